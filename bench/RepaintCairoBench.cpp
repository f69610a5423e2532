// The repaint of RepaintBench.cpp through Cairo, built when Cairo is found:
// the same workload on an RGB image surface, antialiasing off.

#include "Workload.h"
#include "WorkloadCairo.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Repaint_Cairo(benchmark::State& state) {
    const TWorkload workload = MakeWorkload(int(state.range(0)));
    const TCairoWorkloadPainter painter(workload);
    const TCairoSurface surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, workload.Width, workload.Height));
    for (auto _ : state) {
        painter.Repaint(surface.get());
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface.get()));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_Repaint_Cairo)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
