// mavelo_bench_files OUTDIR N: the benchmarks' drawing of N shapes (Workload.h),
// made through the editor as BM_Save and BM_Open make it, written as
// OUTDIR/drawing-N.mvl and as OUTDIR/drawing-N.svg, an SVG picture of the
// same shapes. scripts/export_bench.sh times `mavelo --export` on the one and
// rsvg-convert on the other.

#include "DrawingSvg.h"
#include "EditorScene.h"
#include "format/AtomicFile.h"
#include "format/DrawingFile.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "mavelo_bench_files: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // Texts are measured and rendered through Qt's fonts: a GUI application,
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    bool isNumber = false;
    const int count = arguments.size() == 3 ? arguments[2].toInt(&isNumber) : 0;
    if (!isNumber || count < 0) return Fail(QStringLiteral("usage: mavelo_bench_files OUTDIR N"));
    const QDir folder(arguments[1]);
    if (!folder.mkpath(QStringLiteral("."))) return Fail(arguments[1] + ": cannot be made");

    EditorScene scene;
    SetUpDrawing(scene, MakeWorkload(count));
    const QString name = QStringLiteral("drawing-%1").arg(count);
    const QString drawing = folder.filePath(name + QStringLiteral(".mvl"));
    if (const auto error = SaveEditorDrawing(scene.editor, drawing))
        return Fail(drawing + ": " + error->Message);
    const QString picture = folder.filePath(name + QStringLiteral(".svg"));
    const QByteArray svg =
        DrawingToSvg(StoreShapes(scene.editor.Shapes), scene.image.Width(), scene.image.Height());
    if (const auto error = WriteFileAtomically(picture, svg))
        return Fail(picture + ": " + error->Message);
    std::printf("%s\n%s\n", qPrintable(drawing), qPrintable(picture));
    return EXIT_SUCCESS;
}
