// What keeping a drawing costs: saving the benchmark's drawing of N shapes to
// its .mvl file, and opening that file again up to the picture on screen.
// Both should grow linearly in N.

#include "EditorScene.h"
#include "format/DrawingFile.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The whole save as the window makes it: the shapes to values, the values to
// bytes, the bytes to a new file that replaces the old one.
void BM_Save(benchmark::State& state) {
    EditorScene scene;
    SetUpDrawing(scene, MakeWorkload(int(state.range(0))));
    QTemporaryDir folder;
    const QString path = folder.filePath("kresba.mvl");
    for (auto _ : state) {
        if (SaveEditorDrawing(scene.editor, path)) state.SkipWithError("the drawing was not saved");
    }
    const qint64 bytes = QFileInfo(path).size();
    state.counters["file_MB"] = double(bytes) / double(1 << 20);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The whole open: the file read and checked, the shapes built (texts rendered)
// in place of the editor's drawing, and the first full repaint.
void BM_Open(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath("kresba.mvl");
    {
        EditorScene made;
        SetUpDrawing(made, MakeWorkload(int(state.range(0))));
        if (SaveEditorDrawing(made.editor, path)) state.SkipWithError("the drawing was not saved");
    }
    EditorScene scene;
    for (auto _ : state) {
        if (OpenEditorDrawing(scene.editor, path)) {
            state.SkipWithError("the drawing did not open");
            break;
        }
        benchmark::DoNotOptimize(scene.image.Picture().Bits());
    }
    const qint64 bytes = QFileInfo(path).size();
    state.counters["file_MB"] = double(bytes) / double(1 << 20);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Save)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
