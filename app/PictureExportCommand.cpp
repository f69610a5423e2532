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

// Draws the drawing and hands its picture to `write`, which names what it
// could not write. Texts are drawn through Qt's fonts, which need a GUI
// application but no screen: the offscreen platform serves without a display.
template <class Write>
int DrawAndWrite(int& argc, char** argv, const QString& drawing, Write write) {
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
    return write(drawn.Image.Picture());
}

}  // namespace

int ExportPictureOfDrawing(int& argc, char** argv, const QString& drawing, const QString& picture) {
    const std::optional<TPictureType> type = PictureTypeOf(picture);
    if (!type) return Fail(QString("%1: the picture must be a .png or .bmp file.").arg(picture));
    return DrawAndWrite(argc, argv, drawing, [&](const TBitmap& drawn) {
        if (const auto error = ExportPicture(drawn, picture, *type))
            return Fail(QString("%1: %2").arg(picture, error->Message));
        return EXIT_SUCCESS;
    });
}

// The thumbnail is a PNG whatever its name: a file manager names the file it
// reads back as it likes.
int WriteThumbnailOfDrawing(int& argc, char** argv, const QString& size, const QString& drawing,
                            const QString& picture) {
    bool whole = false;
    const int pixels = size.toInt(&whole);
    if (!whole || pixels < 1)
        return Fail(QString("--thumbnail: '%1' is no size; it is a whole number of pixels, "
                            "at least 1.")
                        .arg(size));
    return DrawAndWrite(argc, argv, drawing, [&](const TBitmap& drawn) {
        if (const auto error = ExportThumbnail(drawn, pixels, picture))
            return Fail(QString("%1: %2").arg(picture, error->Message));
        return EXIT_SUCCESS;
    });
}
