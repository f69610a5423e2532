#include "PictureExportCommand.h"

#include "core/KresliaciUnit.h"
#include "format/DrawingFile.h"
#include "format/PictureExport.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "mavelo: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

}  // namespace

int ExportPictureOfDrawing(int& argc, char** argv, const QString& drawing, const QString& picture) {
    const std::optional<TPictureType> type = PictureTypeOf(picture);
    if (!type) return Fail(QString("%1: the picture must be a .png or .bmp file.").arg(picture));
    // Texts are drawn through Qt's fonts, which need a GUI application but no
    // screen: the offscreen platform serves without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    TImage image(680, 320);
    TSharedState state;
    TMemoryClipboard clipboard;
    // One repaint and no edit after it: the plain repaint from the shapes,
    // with no pictures kept for repaints that never come.
    TRepaintOptions repaint;
    repaint.KeepPictures = false;
    Tmavelo editor(image, state, clipboard, repaint);
    editor.ClearArea(0, 0, image.Width(), image.Height(), clWhite);
    if (const auto error = OpenEditorDrawing(editor, drawing))
        return Fail(QString("%1: %2").arg(drawing, error->Message));
    if (const auto error = ExportPicture(image.Picture(), picture, *type))
        return Fail(QString("%1: %2").arg(picture, error->Message));
    return EXIT_SUCCESS;
}
