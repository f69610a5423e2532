#pragma once

// A drawing as plain values: what a file holds and what building the editor's
// shapes needs, free of any image. Reading a file fills one of these first,
// so a bad file is refused before the editor's drawing is touched.

#include "core/Editor.h"
#include "format/FormatError.h"

#include <optional>
#include <string>
#include <vector>

// A picture object's pixels, shared with the object: two compare equal
// when they hold the same pixels.
struct TStoredPixels {
    std::shared_ptr<const TBitmap> Bitmap;
    friend bool operator==(const TStoredPixels& one, const TStoredPixels& two);
};

// One shape. Each kind fills the fields it draws with; the others keep their
// start values, so two stored shapes compare equal exactly when they draw
// the same and hold the same points.
struct TStoredShape {
    TShapeKind Kind = kindPencil;
    TColor PenColor = 0;
    std::int32_t PenWidth = 0;
    std::int32_t X1 = 0;
    std::int32_t Y1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y2 = 0;
    TPointList Points;                    // pencil stroke
    TPointList Vertices;                  // polygon
    bool Closed = false;                  // polygon
    TColor FillColor = clNone;            // rectangle, ellipse, polygon
    TLineHeads Heads = TLineHeads::None;  // line
    std::string Text;                     // text, UTF-8
    std::optional<TFont> Font;            // text; none when it was made without a font
    TStoredPixels Pixels;                 // picture

    friend bool operator==(const TStoredShape&, const TStoredShape&) = default;
};

// Shapes bottom first, in stacking order.
struct TStoredDrawing {
    std::vector<TStoredShape> Shapes;
    // The picture's size.
    std::int32_t Width = Tmavelo::startWidth;
    std::int32_t Height = Tmavelo::startHeight;

    friend bool operator==(const TStoredDrawing&, const TStoredDrawing&) = default;
};

// The drawing of the editor's list. A selection frame is no part of a
// drawing and is left out.
TStoredDrawing StoreShapes(const TShapeList& shapes);
// The editor's drawing: its shapes and its picture's size.
TStoredDrawing StoreEditorDrawing(const Tmavelo& editor);

// The editor's shapes for a stored drawing, on `image`. A text renders itself
// onto the image as it is made, as in the editor; repaint afterwards. An
// error, before anything is built or drawn, when the texts together would
// keep more than mvlMaxTextPixels.
TFormatResult<TShapeList> BuildShapes(const TStoredDrawing& drawing, TImage& image);
// The same, taking the points out of `drawing` rather than copying them: what
// is left of it is for destroying only.
TFormatResult<TShapeList> BuildShapes(TStoredDrawing&& drawing, TImage& image);

// Makes `drawing` the editor's whole drawing at the size it gives (a file
// opened, a copy restored; Tmavelo::ReplaceDrawing). Its texts are counted
// at that size, and built once the picture has it, so what they keep is cut
// to it. On an error the editor, its shapes and its picture's size stay as
// they were.
std::optional<TFormatError> ReplaceEditorDrawing(Tmavelo& editor, TStoredDrawing&& drawing);

// The error for texts beyond mvlMaxTextPixels, if they are: how much they
// would take, and how much of it to remove.
std::optional<TFormatError> TextsBeyondLimit(const TStoredDrawing& drawing, TImage& image);

// The same error when `text` in `font` placed in the editor's drawing would
// take its texts beyond the limit: the text tool refuses such a text when
// it is placed, in the words Save would refuse the drawing in.
std::optional<TFormatError> PlacedTextBeyondLimit(const Tmavelo& editor, const std::string& text,
                                                  const TFont* font);

// One shape's values; none for a selection frame, which is no part of a
// drawing.
std::optional<TStoredShape> StoreShape(const Tnastroj& shape);
