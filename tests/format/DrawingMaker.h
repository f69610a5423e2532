#pragma once

// Editors that draw as a user does, for the file tests: a drawing made by
// the editor's own gestures holds exactly what the editor can hold.

#include "format/StoredDrawing.h"

#include "EditorOnImage.h"

#include <QByteArray>

#include <cstdint>
#include <deque>

// An editor on a window-sized image, set up as the window sets it up.
struct DrawingEditor : TTestEditor {
    DrawingEditor() { editor.SetFillColor(clNone); }

    // Left-button press, the moves, release.
    void Drag(TPoint from, const TPointList& moves, TPoint to, TShiftState moveShift = 0);
    // A tool button: an unfinished polygon is closed before the tool changes.
    void ChooseTool(TTool tool);
    // The text tool's press after the dialog gave `text` in `font`.
    void PlaceText(const std::string& text, const TFont& font, TPoint at);
    // The editor repaints its whole drawing; the picture is its image's.
    void Repaint() { editor.Redraw(editor.Current); }
    // A leftover selection frame is dropped, as the next press would.
    void DropFrame();

    // The text dialog's fonts; the editor refers to the one last chosen.
    std::deque<TFont> fonts;
};

// A drawing of `gestures` random gestures of every tool, with random colours,
// widths, fills, fonts and texts, from a seed.
void DrawRandomly(DrawingEditor& drawing, std::uint32_t seed, int gestures);

// Whether the two images are the same pixel for pixel; else where they differ.
std::string PictureDifference(TImage& expected, TImage& actual);

// The bytes of the drawing, which the test expects to be savable.
QByteArray BytesOf(const TStoredDrawing& drawing);
// The shapes of the drawing on `image`, which the test expects to be built.
TShapeList BuiltShapes(const TStoredDrawing& drawing, TImage& image);
// The drawing in the bytes, which the test expects to open.
TStoredDrawing DrawingOf(const QByteArray& bytes);
