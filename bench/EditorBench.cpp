// What the editor costs beyond a pointer move over a finished drawing: undo
// and redo at the end of a long drawing, making a whole drawing through the
// editor, and one polygon or pencil stroke of many points. Each should grow
// no faster than the work the user did.

#include "EditorScene.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

// Undo, then redo, of the last shape of an N-shape drawing.
void BM_UndoRedo(benchmark::State& state) {
    const TWorkload workload = MakeWorkload(int(state.range(0)));
    EditorScene scene;
    SetUpDrawing(scene, workload);
    Tmavelo& editor = scene.editor;
    for (auto _ : state) {
        editor.Undo();
        editor.Redo();
        benchmark::ClobberMemory();
    }
    state.counters["kept_picture_MB"] = double(editor.KeptPictureBytes()) / double(1 << 20);
}

// Every shape of an N-shape drawing undone, last first, then all redone: the
// figure per shape is what one undo or redo costs anywhere along the list.
void BM_UndoAllRedoAll(benchmark::State& state) {
    const TWorkload workload = MakeWorkload(int(state.range(0)));
    EditorScene scene;
    SetUpDrawing(scene, workload);
    Tmavelo& editor = scene.editor;
    for (auto _ : state) {
        while (!editor.Shapes.empty()) editor.Undo();
        while (!editor.RedoList.empty()) editor.Redo();
        benchmark::ClobberMemory();
    }
    state.counters["kept_picture_MB"] = double(editor.KeptPictureBytes()) / double(1 << 20);
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

// N shapes made one after another through the editor's presses, moves and
// releases, as a user makes them.
void BM_BuildDrawing(benchmark::State& state) {
    const TWorkload workload = MakeWorkload(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<EditorScene>();
        state.ResumeTiming();
        for (const TWorkloadShape& shape : workload.Shapes) DrawThroughEditor(*scene, shape);
        benchmark::DoNotOptimize(scene->editor.Shapes.data());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A corner that every click moves on: the points wander over the whole image.
TPoint Wandering(std::int64_t i) {
    return {std::int32_t(20 + (i * 37) % 640), std::int32_t(20 + (i * 53) % 280)};
}

// One open polygon of V corners, each placed by a press, a move and a release.
void BM_PolygonVertices(benchmark::State& state) {
    const std::int64_t vertices = state.range(0);
    std::size_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<EditorScene>();
        ChooseTool(*scene, kindPolygon);
        scene->editor.SetPenWidth(3);
        state.ResumeTiming();
        const std::size_t before = AllocationCount();
        for (std::int64_t i = 0; i < vertices; ++i) {
            const TPoint at = Wandering(i);
            scene->editor.MouseDown(at.X, at.Y, ssLeft);
            scene->editor.MouseMove(at.X + 3, at.Y + 2, ssLeft);
            scene->editor.MouseUp(at.X + 3, at.Y + 2);
        }
        allocations = AllocationCount() - before;
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["allocs_per_vertex"] = double(allocations) / double(vertices);
    state.SetItemsProcessed(state.iterations() * vertices);
}

// One pencil stroke of P points: every move lies far enough from the last
// point to become the next one.
void BM_PencilPoints(benchmark::State& state) {
    const std::int64_t points = state.range(0);
    std::size_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<EditorScene>();
        ChooseTool(*scene, kindPencil);
        state.ResumeTiming();
        const std::size_t before = AllocationCount();
        scene->editor.MouseDown(20, 20, ssLeft);
        for (std::int64_t i = 1; i < points; ++i) {
            const TPoint at = Wandering(i);
            scene->editor.MouseMove(at.X, at.Y, ssLeft);
        }
        scene->editor.MouseUp(20, 20);
        allocations = AllocationCount() - before;
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["allocs_per_point"] = double(allocations) / double(points);
    state.SetItemsProcessed(state.iterations() * points);
}

}  // namespace

BENCHMARK(BM_UndoRedo)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoAllRedoAll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildDrawing)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolygonVertices)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PencilPoints)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
