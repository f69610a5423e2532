// A 4096 x 4096 picture beside the 680 x 320 one: the full repaint of N
// shapes spread over it by the canvas and by QPainter in the same run, and
// a pointer move while a rectangle is dragged over it (BM_DragMove/N is the
// same at 680 x 320). The kept pictures' budget is counted in bytes, so at
// this size it keeps fewer pictures: kept_picture_MB says how much it took.

#include "EditorScene.h"
#include "RepaintMeasure.h"
#include "Workload.h"
#include "WorkloadCanvas.h"
#include "WorkloadQPainter.h"
#include "platform/Bitmap.h"

#include <benchmark/benchmark.h>

#include <QImage>

namespace {

constexpr int side = 4096;

void BM_LargeRepaint_Canvas(benchmark::State& state) {
    MeasureCanvasRepaint(state, MakeWorkloadOn(int(state.range(0)), side, side));
}

void BM_LargeRepaint_QPainter(benchmark::State& state) {
    MeasureQPainterRepaint(state, MakeWorkloadOn(int(state.range(0)), side, side));
}

void BM_LargeDragMove(benchmark::State& state) {
    const TWorkload workload = MakeWorkloadOn(int(state.range(0)), side, side);
    EditorScene scene;
    Tmavelo& editor = scene.editor;
    // Made on the small picture, where what lies past it costs nothing to
    // draw, then repainted once at the large size.
    SetUpDrawing(scene, workload);
    editor.SetPictureSize(side, side);
    editor.SetPenWidth(2);
    editor.SetFillColor(clNone);
    editor.MouseDown(1000, 800, ssLeft);
    for (int warmUp = 0; warmUp < 16; ++warmUp)
        editor.MouseMove(1300 + warmUp, 1200 + warmUp % 8, ssLeft);
    int step = 0;
    for (auto _ : state) {
        editor.MouseMove(1300 + (step & 15), 1200 + (step & 7), ssLeft);
        ++step;
        benchmark::ClobberMemory();
    }
    editor.MouseUp(1300, 1200);
    state.counters["kept_picture_MB"] = double(editor.KeptPictureBytes()) / double(1 << 20);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_LargeRepaint_Canvas)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeRepaint_QPainter)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeDragMove)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
