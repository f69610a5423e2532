// One pointer move while a rectangle is dragged over a drawing of N shapes:
// the editor clears the image, repaints every finished shape and draws the
// rectangle at its new extent. The drawing is the repaint benchmark's
// workload, made through the editor's own presses, moves and releases, so
// BM_Repaint_QPainter/N of the same run gives the scale.

#include "Workload.h"
#include "core/KresliaciUnit.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counting the program's calls of operator new is how a benchmark sees that a
// move allocates nothing. The allocation functions are process-wide by the
// language's own rules, so their counter is too; nothing else reads it.
namespace {
std::atomic<std::size_t> allocationCount{0};
}  // namespace

void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

// An editor on a window-sized image, with the window's start-up fill choice.
struct EditorScene {
    EditorScene() { editor.SetFillColor(clNone); }

    TImage image{TWorkload{}.Width, TWorkload{}.Height};
    TSharedState state;
    TMemoryClipboard clipboard;
    Tmavelo editor{image, state, clipboard};
    TFont textFont;  // the text dialog's font, reused for every text
};

// A tool button: an unfinished polygon is closed before the tool changes.
void ChooseTool(EditorScene& scene, std::uint8_t tool) {
    if (scene.editor.Tool == kindPolygon && !scene.editor.Shapes.empty())
        scene.editor.ClosePolygon();
    scene.editor.Tool = tool;
    if (tool == kindPolygon) scene.state.NewPolygon = true;
}

void Gesture(Tmavelo& editor, const std::vector<TPoint>& points) {
    editor.MouseDown(points.front().X, points.front().Y, ssLeft);
    for (std::size_t i = 1; i < points.size(); ++i)
        editor.MouseMove(points[i].X, points[i].Y, ssLeft);
    editor.MouseUp(points.back().X, points.back().Y);
}

// A polygon clicked corner by corner: the first click makes it, each later
// release adds a corner; then it is closed, as the next tool button would.
void ClickPolygon(Tmavelo& editor, const std::vector<TPoint>& corners) {
    editor.MouseDown(corners[0].X, corners[0].Y, ssLeft);
    editor.MouseUp(corners[1].X, corners[1].Y);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        editor.MouseDown(corners[i].X, corners[i].Y, ssLeft);
        editor.MouseUp(corners[i].X, corners[i].Y);
    }
    editor.ClosePolygon();
}

std::uint8_t ToolFor(TWorkloadKind kind) {
    switch (kind) {
        case TWorkloadKind::Pencil:
            return kindPencil;
        case TWorkloadKind::Rectangle:
            return kindRectangle;
        case TWorkloadKind::Ellipse:
            return kindEllipse;
        case TWorkloadKind::Line:
            return kindLine;
        case TWorkloadKind::Polygon:
            return kindPolygon;
        case TWorkloadKind::Text:
            return kindText;
    }
    return kindPencil;
}

void Draw(EditorScene& scene, const TWorkloadShape& shape) {
    Tmavelo& editor = scene.editor;
    ChooseTool(scene, ToolFor(shape.Kind));
    editor.SetPenColor(shape.PenColor);
    editor.SetPenWidth(shape.PenWidth);
    editor.SetFillColor(shape.FillColor);
    if (shape.Kind == TWorkloadKind::Polygon) return ClickPolygon(editor, shape.Points);
    if (shape.Kind == TWorkloadKind::Text) {
        scene.textFont.Height = shape.FontHeight;
        scene.textFont.Color = shape.PenColor;
        editor.Text = shape.Text;
        editor.Font = &scene.textFont;
    }
    Gesture(editor, shape.Points);
}

// Every move of a gesture repaints all finished shapes, so making 10000 of
// them one after another would take hours. Each shape is made by the editor
// alone on an empty list, set aside, and all go back in order at the end.
void DrawWorkload(EditorScene& scene, const TWorkload& workload) {
    Tmavelo& editor = scene.editor;
    TShapeList finished;
    finished.reserve(workload.Shapes.size());
    for (const TWorkloadShape& shape : workload.Shapes) {
        Draw(scene, shape);
        for (auto& made : editor.Shapes) finished.push_back(std::move(made));
        editor.Shapes.clear();
        editor.Current = -1;
    }
    editor.Shapes = std::move(finished);
    editor.Current = std::int32_t(editor.Shapes.size()) - 1;
    ChooseTool(scene, kindRectangle);
    editor.Redraw(editor.Current);
}

void BM_DragMove(benchmark::State& state) {
    const TWorkload workload = MakeWorkload(int(state.range(0)));
    EditorScene scene;
    const std::size_t heapBefore = mallinfo2().uordblks;
    DrawWorkload(scene, workload);
    const std::size_t heapAfter = mallinfo2().uordblks;
    Tmavelo& editor = scene.editor;
    editor.SetPenWidth(2);
    editor.SetFillColor(clNone);
    editor.MouseDown(100, 80, ssLeft);
    editor.MouseMove(300, 200, ssLeft);
    const std::size_t allocationsBefore = allocationCount.load();
    int step = 0;
    for (auto _ : state) {
        editor.MouseMove(300 + (step & 15), 200 + (step & 7), ssLeft);
        ++step;
        benchmark::ClobberMemory();
    }
    const std::size_t allocations = allocationCount.load() - allocationsBefore;
    editor.MouseUp(300, 200);
    state.counters["allocs_per_move"] = double(allocations) / double(state.iterations());
    state.counters["heap_bytes_per_shape"] =
        double(heapAfter - heapBefore) / double(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_DragMove)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
