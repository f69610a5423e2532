// Opening the benchmark drawing of N shapes in the real window, as Ctrl+O
// does once the file is chosen: the file read and checked, the shapes built,
// the first repaint told to the drawing's view and painted. BM_Open/N of the
// same run is the same open without a window listening.
#include "EditorScene.h"
#include "Workload.h"
#include "format/DrawingFile.h"
#include "platform/Clipboard.h"
#include "ui/MainUnit.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

void BM_WindowOpen(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath("kresba.mvl");
    {
        EditorScene made;
        SetUpDrawing(made, MakeWorkload(int(state.range(0))));
        if (SaveEditorDrawing(made.editor, path)) return state.SkipWithError("no drawing saved");
    }
    TMainForm form(std::make_unique<TMemoryClipboard>());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return state.SkipWithError("no window");
    for (auto _ : state) {
        if (!form.OpenDrawingFile(path)) return state.SkipWithError("the drawing did not open");
        // The drawing's update painted, as before the user sees it.
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_WindowOpen)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
