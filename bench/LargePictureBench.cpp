// A 4096 x 4096 picture beside the 680 x 320 one: the full repaint of N
// shapes spread over it by the canvas and by QPainter in the same run, a
// pointer move while a rectangle is dragged over it (BM_DragMove/N is the
// same at 680 x 320), and a move of an object from the middle of the list
// dragged with the object tool (BM_ObjectDragMove/N at 680 x 320,
// BM_LargeObjectDragMove/N at 4096 x 4096; first_move_us is the first move,
// which makes the pictures below and above the object). The kept pictures'
// budget is counted in bytes, so at this size it keeps fewer pictures:
// kept_picture_MB says how much it took.

#include "EditorScene.h"
#include "RepaintMeasure.h"
#include "Workload.h"
#include "WorkloadCanvas.h"
#include "WorkloadQPainter.h"
#include "platform/Bitmap.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <chrono>
#include <cstdint>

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

// A pixel a press chooses object `index` at, near the point the object
// starts from; false when none.
bool PixelOfObject(Tmavelo& editor, std::int32_t index, TPoint& at) {
    const Tnastroj& shape = *editor.Shapes[std::size_t(index)];
    for (std::int32_t dy = -8; dy <= 8; ++dy) {
        for (std::int32_t dx = -8; dx <= 8; ++dx) {
            const TPoint pixel{shape.X1 + dx, shape.Y1 + dy};
            if (pixel.X < 0 || pixel.Y < 0 || pixel.X + 40 >= editor.Image->Width() ||
                pixel.Y + 8 >= editor.Image->Height())
                continue;
            if (editor.ObjectAt(pixel.X, pixel.Y, 0) != index) continue;
            at = pixel;
            return true;
        }
    }
    return false;
}

// The object nearest the middle of the list that a press can choose, dragged
// move after move over the picture of `width` x `height`.
void MeasureObjectDragMove(benchmark::State& state, int width, int height) {
    const TWorkload workload = MakeWorkloadOn(int(state.range(0)), width, height);
    EditorScene scene;
    Tmavelo& editor = scene.editor;
    SetUpDrawing(scene, workload);
    if (width != editor.Image->Width() || height != editor.Image->Height())
        editor.SetPictureSize(width, height);
    ChooseTool(scene, toolObject);
    auto index = std::int32_t(editor.Shapes.size() / 2);
    TPoint at;
    while (index < std::int32_t(editor.Shapes.size()) && !PixelOfObject(editor, index, at)) ++index;
    if (index == std::int32_t(editor.Shapes.size()))
        return state.SkipWithError("no object above the middle shows");
    editor.MouseDown(at.X, at.Y, ssLeft);
    const auto firstStart = std::chrono::steady_clock::now();
    editor.MouseMove(at.X + 20, at.Y, ssLeft);
    const std::chrono::duration<double, std::micro> first =
        std::chrono::steady_clock::now() - firstStart;
    if (editor.ChosenObject() != index) return state.SkipWithError("the press chose another");
    int step = 0;
    for (auto _ : state) {
        editor.MouseMove(at.X + 21 + (step & 15), at.Y + (step & 7), ssLeft);
        ++step;
        benchmark::ClobberMemory();
    }
    editor.MouseUp(at.X + 20, at.Y);
    state.counters["object_index"] = index;
    state.counters["first_move_us"] = first.count();
    state.counters["kept_picture_MB"] = double(editor.KeptPictureBytes()) / double(1 << 20);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ObjectDragMove(benchmark::State& state) {
    MeasureObjectDragMove(state, TWorkload{}.Width, TWorkload{}.Height);
}

void BM_LargeObjectDragMove(benchmark::State& state) {
    MeasureObjectDragMove(state, side, side);
}

}  // namespace

BENCHMARK(BM_LargeRepaint_Canvas)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeRepaint_QPainter)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeDragMove)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObjectDragMove)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LargeObjectDragMove)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
