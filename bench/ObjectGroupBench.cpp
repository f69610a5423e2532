// Several chosen objects over the benchmark drawing of N shapes: a rubber
// band over half the picture (BM_BandHalf/N, to set beside
// BM_Repaint_Canvas/N: the band should cost a small part of a repaint; the
// first band after the drawing was made, which finds no painted box kept,
// as first_us), and
// the changes a choice of about a thousand objects takes, each one step of
// the history with its repaint: a drag (BM_GroupMove/N, its first move
// apart, to set beside BM_FirstMove/N), a restyle, a deletion with its undo
// and a restack to the top with its undo.

#include "EditorScene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

double Microseconds(TClock::duration time) {
    return std::chrono::duration<double, std::micro>(time).count();
}

// From just off the picture's top-left corner, where no object is, so the
// press starts a band and never a drag.
void Band(Tmavelo& editor, TPoint to) {
    editor.MouseDown(-1, -1, ssLeft);
    editor.MouseMove(to.X, to.Y, ssLeft);
    editor.MouseUp(to.X, to.Y);
}

void BM_BandHalf(benchmark::State& state) {
    const TWorkload workload = MakeWorkload(int(state.range(0)));
    EditorScene scene;
    SetUpDrawing(scene, workload);
    ChooseTool(scene, toolObject);
    Tmavelo& editor = scene.editor;
    const TPoint half{editor.Image->Width() / 2, editor.Image->Height()};
    const TClock::time_point start = TClock::now();
    Band(editor, half);
    state.counters["first_us"] = Microseconds(TClock::now() - start);
    for (auto _ : state) {
        Band(editor, half);
        benchmark::ClobberMemory();
    }
    state.counters["chosen"] = double(editor.ChosenCount());
}

// A band from the top-left corner wide enough to take about `wanted`
// objects; the whole picture when none is.
void ChooseAbout(Tmavelo& editor, std::size_t wanted) {
    const std::int32_t width = editor.Image->Width();
    for (std::int32_t right = 40; right <= width; right += 20) {
        Band(editor, {right, editor.Image->Height()});
        if (editor.ChosenCount() >= wanted) return;
    }
}

// A pixel whose topmost object is one of the chosen, {-1, -1} for none.
TPoint OnAChosenObject(Tmavelo& editor) {
    const std::vector<std::size_t> chosen = editor.ChosenObjects();
    for (std::int32_t y = 4; y < editor.Image->Height(); y += 8) {
        for (std::int32_t x = 4; x < editor.Image->Width() / 4; x += 8) {
            const std::int32_t found = editor.ObjectAt(x, y, 0);
            if (found >= 0 && std::binary_search(chosen.begin(), chosen.end(), std::size_t(found)))
                return {x, y};
        }
    }
    return {-1, -1};
}

struct GroupScene {
    explicit GroupScene(benchmark::State& state) {
        SetUpDrawing(scene, MakeWorkload(int(state.range(0))));
        ChooseTool(scene, toolObject);
        ChooseAbout(scene.editor, 1000);
        state.counters["chosen"] = double(scene.editor.ChosenCount());
    }
    EditorScene scene;
};

// A drag of one of them through ten moves, and its undo; first_move_us is
// the mean of the first moves, which make the pictures the others use.
void BM_GroupMove(benchmark::State& state) {
    GroupScene group(state);
    Tmavelo& editor = group.scene.editor;
    const TPoint at = OnAChosenObject(editor);
    if (at.X < 0) return state.SkipWithError("no chosen object under the grid");
    TClock::duration first{};
    for (auto _ : state) {
        editor.MouseDown(at.X, at.Y, ssLeft);
        const TClock::time_point start = TClock::now();
        editor.MouseMove(at.X + 10, at.Y, ssLeft);
        first += TClock::now() - start;
        for (int step = 2; step <= 10; ++step) editor.MouseMove(at.X + 10 * step, at.Y, ssLeft);
        editor.MouseUp(at.X + 100, at.Y);
        editor.Undo();
        benchmark::ClobberMemory();
    }
    state.counters["first_move_us"] = Microseconds(first) / double(state.iterations());
}

void BM_GroupRestyle(benchmark::State& state) {
    GroupScene group(state);
    Tmavelo& editor = group.scene.editor;
    bool red = false;
    for (auto _ : state) {
        editor.SetChosenPenColor((red = !red) ? clRed : clBlue);
        benchmark::ClobberMemory();
    }
}

// The deletion and its undo, which brings them back chosen.
void BM_GroupDelete(benchmark::State& state) {
    GroupScene group(state);
    Tmavelo& editor = group.scene.editor;
    const std::size_t chosen = editor.ChosenCount();
    TClock::duration deleting{};
    for (auto _ : state) {
        const TClock::time_point start = TClock::now();
        editor.DeleteChosenObject();
        deleting += TClock::now() - start;
        editor.Undo();
        benchmark::ClobberMemory();
    }
    if (editor.ChosenCount() != chosen) state.SkipWithError("the undo did not choose them again");
    state.counters["delete_us"] = Microseconds(deleting) / double(state.iterations());
}

void BM_GroupToTop(benchmark::State& state) {
    GroupScene group(state);
    Tmavelo& editor = group.scene.editor;
    TClock::duration raising{};
    for (auto _ : state) {
        const TClock::time_point start = TClock::now();
        editor.ChosenObjectToTop();
        raising += TClock::now() - start;
        editor.Undo();
        benchmark::ClobberMemory();
    }
    state.counters["to_top_us"] = Microseconds(raising) / double(state.iterations());
}

}  // namespace

// At every size of the comparison repaint (RepaintBench.cpp); a drawing of
// fewer than a thousand objects is chosen whole.
BENCHMARK(BM_BandHalf)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroupMove)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_GroupRestyle)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_GroupDelete)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_GroupToTop)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
