// Objects put on top at once and a text given other words, over the
// benchmark drawing of N shapes: a duplicate of the middle object, a paste
// of one object and of 1,000, a new text for the text nearest the middle of
// the list; each undone after, so every iteration finds the same drawing.
// BM_Repaint_Canvas/N of the same run is the cost of repainting the whole
// drawing.

#include "EditorScene.h"
#include "format/DrawingWriter.h"
#include "format/ObjectClipboard.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace {

using TClock = std::chrono::steady_clock;

double Microseconds(TClock::duration time) {
    return std::chrono::duration<double, std::micro>(time).count();
}

void SetUpChosen(EditorScene& scene, const TWorkload& workload, std::int32_t index) {
    SetUpDrawing(scene, workload);
    ChooseTool(scene, toolObject);
    scene.editor.ChooseObject(index);
}

// `change` then the undo, timed apart: change_us and undo_us split the
// pair. The first pair, which makes the pictures the later ones start from,
// is timed alone (first_change_us).
template <class Change>
void MeasureWithUndo(benchmark::State& state, Tmavelo& editor, Change change) {
    TClock::time_point start = TClock::now();
    change();
    state.counters["first_change_us"] = Microseconds(TClock::now() - start);
    editor.Undo();
    TClock::duration changing{};
    TClock::duration undoing{};
    for (auto _ : state) {
        start = TClock::now();
        change();
        const TClock::time_point changed = TClock::now();
        editor.Undo();
        undoing += TClock::now() - changed;
        changing += changed - start;
        benchmark::ClobberMemory();
    }
    state.counters["change_us"] = Microseconds(changing) / double(state.iterations());
    state.counters["undo_us"] = Microseconds(undoing) / double(state.iterations());
    if (editor.BrokenSteps() != 0) state.SkipWithError("a step did not find its objects");
}

void BM_DuplicateObject(benchmark::State& state) {
    const TWorkload workload = MakeWorkload(int(state.range(0)));
    EditorScene scene;
    SetUpChosen(scene, workload, std::int32_t(workload.Shapes.size() / 2));
    Tmavelo& editor = scene.editor;
    MeasureWithUndo(state, editor, [&] {
        editor.ChooseObject(std::int32_t(workload.Shapes.size() / 2));
        editor.DuplicateChosenObject();
    });
}

// The middle object's own copy, read and checked as a file, lands on the
// object and steps aside.
void BM_PasteObject(benchmark::State& state) {
    const TWorkload workload = MakeWorkload(int(state.range(0)));
    EditorScene scene;
    SetUpChosen(scene, workload, std::int32_t(workload.Shapes.size() / 2));
    Tmavelo& editor = scene.editor;
    if (CopyChosenObject(editor, scene.clipboard)) return state.SkipWithError("no copy");
    MeasureWithUndo(state, editor, [&] { PasteDrawing(editor, scene.clipboard); });
}

// The first 1,000 shapes of the workload, copied from a drawing of their own.
void BM_Paste1000Objects(benchmark::State& state) {
    const TWorkload workload = MakeWorkload(int(state.range(0)));
    std::string bytes;
    {
        EditorScene source;
        SetUpDrawing(source, MakeWorkload(1000));
        const TFormatResult<QByteArray> written = DrawingToBytes(StoreShapes(source.editor.Shapes));
        bytes = std::get<QByteArray>(written).toStdString();
    }
    EditorScene scene;
    SetUpChosen(scene, workload, -1);
    Tmavelo& editor = scene.editor;
    MeasureWithUndo(state, editor, [&] { PasteDrawingBytes(editor, bytes); });
    state.counters["pasted"] = 1000;
}

std::int32_t TextNearestTheMiddle(const Tmavelo& editor) {
    const auto middle = std::int32_t(editor.Shapes.size() / 2);
    for (std::int32_t away = 0; away <= middle; ++away) {
        for (const std::int32_t index : {middle + away, middle - away}) {
            if (index >= 0 && std::size_t(index) < editor.Shapes.size() &&
                editor.Shapes[std::size_t(index)]->Kind == kindText)
                return index;
        }
    }
    return -1;
}

void BM_RetextObject(benchmark::State& state) {
    const TWorkload workload = MakeWorkload(int(state.range(0)));
    EditorScene scene;
    SetUpChosen(scene, workload, -1);
    Tmavelo& editor = scene.editor;
    const std::int32_t text = TextNearestTheMiddle(editor);
    if (text < 0) return state.SkipWithError("the drawing has no text");
    editor.ChooseObject(text);
    TFont font = scene.textFont;
    font.Height = -14;
    MeasureWithUndo(state, editor, [&] { editor.RetextChosenObject("Nový text", &font); });
    state.counters["text_index"] = text;
}

}  // namespace

BENCHMARK(BM_DuplicateObject)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PasteObject)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paste1000Objects)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RetextObject)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
