// The object tool over the benchmark drawing of N shapes: finding the object
// under a pixel, and deleting or restacking an object in the middle of the
// list with the repaint each change does. BM_Repaint_Canvas/N of the same run
// is the cost of repainting the whole drawing; a change to the middle object
// repaints about the half above it. BM_FirstMove/N and
// BM_FirstMoveAfterLowEdit/N time the first drag move of an object near the
// top of the list, the one that makes the pictures below and above it: in
// the drawing as made, and after an object low in the list was dragged.

#include "EditorScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

// 64 pixels spread over the whole 680 x 320 image, in an 8 x 8 grid.
constexpr std::array<TPoint, 64> PickPixels() {
    std::array<TPoint, 64> pixels{};
    for (int i = 0; i < 64; ++i) pixels[std::size_t(i)] = {40 + 85 * (i % 8), 20 + 40 * (i / 8)};
    return pixels;
}

constexpr std::array<TPoint, 64> pickPixels = PickPixels();

// The drawing made, the object tool chosen, and the middle object chosen.
void SetUpMiddleObject(EditorScene& scene, const TWorkload& workload) {
    SetUpDrawing(scene, workload);
    ChooseTool(scene, toolObject);
    scene.editor.ChooseObject(std::int32_t(scene.editor.Shapes.size() / 2));
}

double Microseconds(TClock::duration time) {
    return std::chrono::duration<double, std::micro>(time).count();
}

// ObjectAt at one of the fixed pixels per iteration, each in turn, with the
// second argument as its slack (3: the window's on a screen of scale 1, the
// widest). A pixel of bare picture asks every shape whose reach lies within
// the slack.
void BM_PickObject(benchmark::State& state) {
    const TWorkload workload = MakeWorkload(int(state.range(0)));
    const auto slack = std::int32_t(state.range(1));
    EditorScene scene;
    SetUpDrawing(scene, workload);
    Tmavelo& editor = scene.editor;
    std::size_t step = 0;
    double depth = 0;
    double found = 0;
    for (auto _ : state) {
        const TPoint at = pickPixels[step % pickPixels.size()];
        // Not const: the benchmark library reads a constant only through an
        // overload that newer releases deprecate.
        std::int32_t index = editor.ObjectAt(at.X, at.Y, slack);
        benchmark::DoNotOptimize(index);
        if (index >= 0) {
            found += 1;
            depth += double(editor.Shapes.size()) - 1 - double(index);
        }
        ++step;
    }
    // How many of the pixels have an object, and how far below the top of
    // the list that object lies on average.
    state.counters["found_share"] = found / double(state.iterations());
    state.counters["depth_found"] = found > 0 ? depth / found : 0;
}

// The middle object deleted (the repaint included), then the deletion undone
// (it repaints again and chooses the object again), so every iteration starts
// from the same drawing. The time is the pair's; delete_us and undo_us split
// it. The first pair also makes the pictures of the drawing above the object
// that the later ones show it through: first_pair_us.
void BM_DeleteObject(benchmark::State& state) {
    const TWorkload workload = MakeWorkload(int(state.range(0)));
    EditorScene scene;
    SetUpMiddleObject(scene, workload);
    Tmavelo& editor = scene.editor;
    const TClock::time_point firstStart = TClock::now();
    editor.DeleteChosenObject();
    editor.Undo();
    state.counters["first_pair_us"] = Microseconds(TClock::now() - firstStart);
    TClock::duration deleting{};
    TClock::duration undoing{};
    for (auto _ : state) {
        const TClock::time_point start = TClock::now();
        editor.DeleteChosenObject();
        const TClock::time_point deleted = TClock::now();
        editor.Undo();
        undoing += TClock::now() - deleted;
        deleting += deleted - start;
        benchmark::ClobberMemory();
    }
    if (editor.ChosenObject() != std::int32_t(editor.Shapes.size() / 2))
        state.SkipWithError("the undo did not bring the middle object back");
    state.counters["delete_us"] = Microseconds(deleting) / double(state.iterations());
    state.counters["undo_us"] = Microseconds(undoing) / double(state.iterations());
    state.counters["kept_picture_MB"] = double(editor.KeptPictureBytes()) / double(1 << 20);
}

// The middle object one level up, then one level down again: two steps of
// the history, each with its repaint. raise_us and lower_us split the pair;
// first_pair_us is the first, which makes the pictures the others start from.
void BM_RestackObject(benchmark::State& state) {
    const TWorkload workload = MakeWorkload(int(state.range(0)));
    EditorScene scene;
    SetUpMiddleObject(scene, workload);
    Tmavelo& editor = scene.editor;
    const std::int32_t middle = editor.ChosenObject();
    const TClock::time_point firstStart = TClock::now();
    editor.RestackChosenObject(+1);
    editor.RestackChosenObject(-1);
    state.counters["first_pair_us"] = Microseconds(TClock::now() - firstStart);
    TClock::duration raising{};
    TClock::duration lowering{};
    for (auto _ : state) {
        const TClock::time_point start = TClock::now();
        editor.RestackChosenObject(+1);
        const TClock::time_point raised = TClock::now();
        editor.RestackChosenObject(-1);
        lowering += TClock::now() - raised;
        raising += raised - start;
        benchmark::ClobberMemory();
    }
    if (editor.ChosenObject() != middle) state.SkipWithError("the object did not come back down");
    state.counters["raise_us"] = Microseconds(raising) / double(state.iterations());
    state.counters["lower_us"] = Microseconds(lowering) / double(state.iterations());
}

// Pixels on an 8-pixel grid whose topmost object lies within the top
// `fromTop` of the list, one per object, as many as `wanted`; and the pixel
// whose topmost object lies lowest in the list (`low`). Drags from them stay
// on the picture.
struct TDragPixels {
    std::vector<TPoint> NearTop;
    TPoint Low;
    std::int32_t LowIndex = -1;
};

TDragPixels FindDragPixels(Tmavelo& editor, std::size_t fromTop, std::size_t wanted) {
    TDragPixels pixels;
    std::vector<std::int32_t> taken;
    const auto top = std::int32_t(editor.Shapes.size()) - 1;
    for (std::int32_t y = 4; y + 8 < editor.Image->Height(); y += 8) {
        for (std::int32_t x = 4; x + 40 < editor.Image->Width(); x += 8) {
            const std::int32_t found = editor.ObjectAt(x, y, 0);
            if (found < 0) continue;
            if (pixels.LowIndex < 0 || found < pixels.LowIndex) {
                pixels.LowIndex = found;
                pixels.Low = {x, y};
            }
            if (top - found >= std::int32_t(fromTop) || pixels.NearTop.size() >= wanted ||
                std::find(taken.begin(), taken.end(), found) != taken.end())
                continue;
            taken.push_back(found);
            pixels.NearTop.push_back({x, y});
        }
    }
    return pixels;
}

// A drag with the object tool from `at`, 20 pixels right and back by 10:
// the times of its first move and of its release, the press that chooses
// the object left out.
struct TDragTimes {
    TClock::duration FirstMove{};
    TClock::duration Release{};
};

TDragTimes DragFrom(Tmavelo& editor, TPoint at) {
    TDragTimes times;
    editor.MouseDown(at.X, at.Y, ssLeft);
    const TClock::time_point start = TClock::now();
    editor.MouseMove(at.X + 20, at.Y, ssLeft);
    times.FirstMove = TClock::now() - start;
    editor.MouseMove(at.X + 10, at.Y, ssLeft);
    const TClock::time_point release = TClock::now();
    editor.MouseUp(at.X + 10, at.Y);
    times.Release = TClock::now() - release;
    return times;
}

// Each iteration's first move is of an object near the top that the one
// before did not move (two take turns); `beforeEach` runs untimed first, and
// the moves are undone after, so every iteration finds the same drawing.
// It returns how many steps it made and the time of the release that ended
// them (release_us, the mean), where what a change left behind is put right.
template <class Before>
void MeasureFirstMoves(benchmark::State& state, Before beforeEach) {
    const TWorkload workload = MakeWorkload(int(state.range(0)));
    EditorScene scene;
    SetUpDrawing(scene, workload);
    ChooseTool(scene, toolObject);
    Tmavelo& editor = scene.editor;
    const TDragPixels pixels = FindDragPixels(editor, 16, 2);
    if (pixels.NearTop.size() < 2) return state.SkipWithError("no two objects near the top show");
    std::size_t step = 0;
    std::uint64_t repainted = 0;
    TClock::duration releases{};
    for (auto _ : state) {
        const auto [undos, release] = beforeEach(editor, pixels);
        releases += release;
        const std::uint64_t before = editor.ShapesRepainted();
        state.SetIterationTime(
            std::chrono::duration<double>(DragFrom(editor, pixels.NearTop[step % 2]).FirstMove)
                .count());
        repainted += editor.ShapesRepainted() - before;
        for (std::size_t i = 0; i <= undos; ++i) editor.Undo();
        ++step;
    }
    state.counters["low_index"] = pixels.LowIndex;
    state.counters["release_us"] = Microseconds(releases) / double(state.iterations());
    // Shapes drawn by the first move and the release after it.
    state.counters["shapes_repainted"] = double(repainted) / double(state.iterations());
}

void BM_FirstMove(benchmark::State& state) {
    MeasureFirstMoves(state, [](Tmavelo&, const TDragPixels&) {
        return std::pair<std::size_t, TClock::duration>{0, {}};
    });
}

// Before each first move, the object that lies lowest in the list of those
// a press can reach is dragged (and undone with it after).
void BM_FirstMoveAfterLowEdit(benchmark::State& state) {
    MeasureFirstMoves(state, [](Tmavelo& editor, const TDragPixels& pixels) {
        return std::pair<std::size_t, TClock::duration>{1, DragFrom(editor, pixels.Low).Release};
    });
}

// The untimed steps around each first move cost a few repaints: a fixed
// count keeps the run short however quick the moves.
constexpr benchmark::IterationCount firstMoves = 500;

}  // namespace

BENCHMARK(BM_PickObject)->ArgsProduct({{100, 1000, 10000}, {0, 3}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteObject)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestackObject)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstMove)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Iterations(firstMoves)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstMoveAfterLowEdit)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Iterations(firstMoves)
    ->Unit(benchmark::kMicrosecond);
