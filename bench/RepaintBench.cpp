// A full repaint of a drawing: clear to white, then every shape, as the editor
// does on every pointer move. The canvas and QPainter paint the same workload
// in the same run, so their figures compare.

#include "RepaintMeasure.h"
#include "Workload.h"
#include "WorkloadCanvas.h"
#include "WorkloadQPainter.h"
#include "platform/Bitmap.h"

#include <benchmark/benchmark.h>

#include <QImage>

namespace {

void BM_Repaint_Canvas(benchmark::State& state) {
    MeasureCanvasRepaint(state, MakeWorkload(int(state.range(0))));
}

void BM_Repaint_QPainter(benchmark::State& state) {
    MeasureQPainterRepaint(state, MakeWorkload(int(state.range(0))));
}

// The floor of any repaint: the clear alone.
void BM_Clear(benchmark::State& state) {
    TBitmap bitmap(TWorkload{}.Width, TWorkload{}.Height);
    for (auto _ : state) {
        TCanvasWorkloadPainter::Clear(bitmap.Canvas());
        benchmark::DoNotOptimize(bitmap.Bits());
        benchmark::ClobberMemory();
    }
}

void BM_Clear_QPainter(benchmark::State& state) {
    QImage image(TWorkload{}.Width, TWorkload{}.Height, QImage::Format_RGB32);
    for (auto _ : state) {
        TQPainterWorkloadPainter::Clear(image);
        benchmark::DoNotOptimize(image.bits());
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_Repaint_Canvas)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Repaint_QPainter)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Clear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Clear_QPainter)->Unit(benchmark::kMicrosecond);
