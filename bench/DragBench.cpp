// One pointer move while a rectangle is dragged over a drawing of N shapes:
// the editor shows the kept picture of the finished shapes and draws the
// rectangle at its new extent. The drawing is the repaint benchmark's
// workload, made through the editor's own presses, moves and releases, so
// BM_Repaint_QPainter/N of the same run gives the scale.

#include "EditorScene.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

void BM_DragMove(benchmark::State& state) {
    const TWorkload workload = MakeWorkload(int(state.range(0)));
    EditorScene scene;
    const std::size_t heapBefore = mallinfo2().uordblks;
    SetUpDrawing(scene, workload);
    Tmavelo& editor = scene.editor;
    // The shapes' own memory, without the pictures the repaint kept.
    const std::size_t heapAfter = mallinfo2().uordblks - editor.KeptPictureBytes();
    editor.SetPenWidth(2);
    editor.SetFillColor(clNone);
    editor.MouseDown(100, 80, ssLeft);
    // The first moves of a drag grow buffers the canvas keeps for good (the
    // copy back of the area drawn over): one pass over the loop's positions.
    for (int warmUp = 0; warmUp < 16; ++warmUp)
        editor.MouseMove(300 + warmUp, 200 + warmUp % 8, ssLeft);
    const std::size_t allocationsBefore = AllocationCount();
    int step = 0;
    for (auto _ : state) {
        editor.MouseMove(300 + (step & 15), 200 + (step & 7), ssLeft);
        ++step;
        benchmark::ClobberMemory();
    }
    const std::size_t allocations = AllocationCount() - allocationsBefore;
    editor.MouseUp(300, 200);
    state.counters["allocs_per_move"] = double(allocations) / double(state.iterations());
    state.counters["heap_bytes_per_shape"] =
        double(heapAfter - heapBefore) / double(state.range(0));
    state.counters["kept_picture_MB"] = double(editor.KeptPictureBytes()) / double(1 << 20);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_DragMove)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
