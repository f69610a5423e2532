#include "PictureExportCommand.h"

#include "core/EditorOnImage.h"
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
    // One repaint and no edit after it: the plain repaint from the shapes,
    // with no pictures kept for repaints that never come.
    TRepaintOptions repaint;
    repaint.KeepPictures = false;
    TEditorOnImage drawn(680, 320, repaint);
    drawn.Editor.ClearArea(0, 0, drawn.Image.Width(), drawn.Image.Height(), clWhite);
    if (const auto error = OpenEditorDrawing(drawn.Editor, drawing))
        return Fail(QString("%1: %2").arg(drawing, error->Message));
    if (const auto error = ExportPicture(drawn.Image.Picture(), picture, *type))
        return Fail(QString("%1: %2").arg(picture, error->Message));
    return EXIT_SUCCESS;
}
