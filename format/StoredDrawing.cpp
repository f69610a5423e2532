// Between the editor's shapes and their stored values, both ways. One switch
// on the kind for each way, listing every kind.
#include "format/StoredDrawing.h"

#include "format/FormatLimits.h"
#include "format/TextPixels.h"

// Compares pictures by content. The same bitmap, or none on both sides, is equal without looking
// at pixels, which keeps TSavedState::Matches cheap while an unchanged picture is on top.
bool operator==(const TStoredPixels& one, const TStoredPixels& two) {
    if (one.Bitmap == two.Bitmap) return true;
    if (one.Bitmap == nullptr || two.Bitmap == nullptr) return false;
    const TBitmap& a = *one.Bitmap;
    const TBitmap& b = *two.Bitmap;
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    // Both sizes agree by now, so b has as many pixels as a. Each side is widened first, so the
    // product is computed in size_t.
    return std::equal(a.Bits(), a.Bits() + std::size_t(a.Width()) * std::size_t(a.Height()),
                      b.Bits());
}

namespace {

// Takes the values that are stored for each kind; the other fields keep their defaults, and the
// helpers below add to them by kind.
TStoredShape StoredBase(const Tnastroj& shape) {
    TStoredShape stored;
    stored.Kind = shape.Kind;
    stored.X1 = shape.X1;
    stored.Y1 = shape.Y1;
    stored.X2 = shape.X2;
    stored.Y2 = shape.Y2;
    return stored;
}

// The pen of the kinds that draw with one; a text keeps none.
TStoredShape StoredWithPen(const Tnastroj& shape) {
    TStoredShape stored = StoredBase(shape);
    stored.PenColor = shape.PenColor;
    stored.PenWidth = shape.PenWidth;
    return stored;
}

TStoredShape StoredWithFill(const Tnastroj& shape, TColor fill) {
    TStoredShape stored = StoredWithPen(shape);
    stored.FillColor = fill;
    return stored;
}

TStoredShape StoredStroke(const Tceruzka& stroke) {
    TStoredShape stored = StoredWithPen(stroke);
    stored.Points = stroke.Points;
    return stored;
}

TStoredShape StoredPolygon(const Tpolygon& polygon) {
    TStoredShape stored = StoredWithFill(polygon, polygon.FillColor);
    stored.Vertices = polygon.Vertices;
    stored.Closed = polygon.Closed;
    return stored;
}

// A text keeps no pen: its colour is its font's.
TStoredShape StoredText(const Ttext& text) {
    TStoredShape stored = StoredBase(text);
    stored.Text = text.Text;
    // The font is copied by value, so the stored text keeps no pointer to the shape's font;
    // without one Font stays empty.
    if (text.Font != nullptr) stored.Font = *text.Font;
    return stored;
}

// The constructors record the press point; the end point, and the points a
// drag added, come from the file afterwards, moved out of it.
std::unique_ptr<Tnastroj> Built(TStoredShape& stored, TImage& image) {
    // Only the point lists are moved out of stored, so BuildShapes can still use its X2 and Y2
    // after this returns.
    const TShapeKind kind = stored.Kind;
    switch (kind) {
        case kindRectangle:
            return std::make_unique<Tobdl>(kind, stored.X1, stored.Y1, stored.PenWidth,
                                           stored.PenColor, image, stored.FillColor);
        case kindEllipse:
            return std::make_unique<Telipsa>(kind, stored.X1, stored.Y1, stored.PenWidth,
                                             stored.PenColor, image, stored.FillColor);
        case kindLine:
            return std::make_unique<Trovna_ciara>(kind, stored.X1, stored.Y1, stored.PenWidth,
                                                  stored.PenColor, image, stored.Heads);
        case kindPencil: {
            auto stroke = std::make_unique<Tceruzka>(kind, stored.X1, stored.Y1, stored.PenWidth,
                                                     stored.PenColor, image);
            // Replaces the whole list, including any point the constructor recorded, so the press
            // point is not kept twice.
            stroke->Points = std::move(stored.Points);
            return stroke;
        }
        case kindPolygon: {
            auto polygon = std::make_unique<Tpolygon>(kind, stored.X1, stored.Y1, stored.PenWidth,
                                                      stored.PenColor, image, stored.FillColor);
            polygon->Vertices = std::move(stored.Vertices);
            polygon->Closed = stored.Closed;
            return polygon;
        }
        case kindText:
            // The pointer leads into stored, so it is valid only while stored lives; null stands
            // for a text without a font.
            return std::make_unique<Ttext>(kind, stored.X1, stored.Y1, stored.Text,
                                           stored.Font ? &*stored.Font : nullptr, image);
        case kindPicture:
            return std::make_unique<Tobrazok>(kind, stored.X1, stored.Y1, image,
                                              stored.Pixels.Bitmap);
        case kindSelection:  // no part of a drawing
            return nullptr;
    }
    return nullptr;
}

}  // namespace

// Gives the stored values of one shape, or none for a selection frame or when ShapeAs yields null
// for the kind; StoreShapes leaves such shapes out.
std::optional<TStoredShape> StoreShape(const Tnastroj& shape) {
    switch (shape.Kind) {
        case kindRectangle:
            if (const auto* box = ShapeAs<Tobdl>(&shape))
                return StoredWithFill(*box, box->FillColor);
            break;
        case kindEllipse:
            if (const auto* ellipse = ShapeAs<Telipsa>(&shape))
                return StoredWithFill(*ellipse, ellipse->FillColor);
            break;
        case kindLine:
            if (const auto* line = ShapeAs<Trovna_ciara>(&shape)) {
                TStoredShape stored = StoredWithPen(*line);
                stored.Heads = line->Heads;
                return stored;
            }
            break;
        case kindPencil:
            if (const auto* stroke = ShapeAs<Tceruzka>(&shape)) return StoredStroke(*stroke);
            break;
        case kindPolygon:
            if (const auto* polygon = ShapeAs<Tpolygon>(&shape)) return StoredPolygon(*polygon);
            break;
        case kindText:
            if (const auto* text = ShapeAs<Ttext>(&shape)) return StoredText(*text);
            break;
        case kindPicture:
            if (const auto* picture = ShapeAs<Tobrazok>(&shape)) {
                TStoredShape stored = StoredBase(*picture);
                // Only the pointer is taken, so storing a picture copies no pixels, and a later
                // comparison with the same bitmap ends at once.
                stored.Pixels.Bitmap = picture->Pixels;
                return stored;
            }
            break;
        case kindSelection:  // no part of a drawing
            break;
    }
    return std::nullopt;
}

// Keeps the order of the list and leaves out null entries and shapes that StoreShape gives nothing
// for. Width and Height are not set here, since a list of shapes has no size; StoreEditorDrawing
// fills them from the image.
TStoredDrawing StoreShapes(const TShapeList& shapes) {
    TStoredDrawing drawing;
    drawing.Shapes.reserve(shapes.size());
    for (const auto& shape : shapes) {
        if (shape == nullptr) continue;
        if (std::optional<TStoredShape> stored = StoreShape(*shape))
            drawing.Shapes.push_back(*stored);
    }
    return drawing;
}

TStoredDrawing StoreEditorDrawing(const Tmavelo& editor) {
    TStoredDrawing drawing = StoreShapes(editor.Shapes);
    drawing.Width = editor.Image->Width();
    drawing.Height = editor.Image->Height();
    return drawing;
}

namespace {

std::int64_t MiBRoundedUp(std::int64_t bytes) {
    constexpr std::int64_t mib = std::int64_t(1) << 20;
    // Adding one less than a MiB before dividing rounds up: 1,048,576 bytes give 1, 1,048,577 give
    // 2, and 0 stays 0.
    return (bytes + mib - 1) / mib;
}

// The sizes in whole MiB, rounded up: a drawing just past the limit never
// reads as taking what the limit allows.
QString TextsTooLarge(std::int64_t pixels) {
    return QStringLiteral("Texty kresby sú priveľké: spolu by zabrali %1 MiB, najviac smú %2 MiB.")
        .arg(MiBRoundedUp(pixels * 4))
        .arg(MiBRoundedUp(mvlMaxTextPixels * 4));
}

}  // namespace

// Exactly the limit still passes. Beyond it the message also says how much must go, rounded up
// from the excess itself: one pixel over is 4 bytes and asks for 1 MiB, so the figure can differ
// from the difference of the two sizes shown.
std::optional<TFormatError> TextsBeyondLimit(const TStoredDrawing& drawing, TImage& image) {
    const std::int64_t pixels = TextPixels(drawing, image);
    if (pixels <= mvlMaxTextPixels) return std::nullopt;
    return TFormatError{TextsTooLarge(pixels) +
                        QStringLiteral(" Odstráňte alebo zmenšite veľké texty tak, aby zabrali "
                                       "aspoň o %1 MiB menej.")
                            .arg(MiBRoundedUp((pixels - mvlMaxTextPixels) * 4))};
}

std::optional<TFormatError> PlacedTextBeyondLimit(const Tmavelo& editor, const std::string& text,
                                                  const TFont* font) {
    if (font == nullptr) return std::nullopt;  // a text without a font keeps no picture
    // A drawing of texts alone is put together for the count, with the new text as its last shape;
    // editor.Shapes is only read, so a refusal needs no undoing.
    TStoredDrawing texts;
    for (const auto& shape : editor.Shapes)
        if (shape != nullptr && shape->Kind == kindText)
            if (std::optional<TStoredShape> stored = StoreShape(*shape))
                texts.Shapes.push_back(std::move(*stored));
    TStoredShape placed;
    placed.Kind = kindText;
    placed.Text = text;
    placed.Font = *font;
    texts.Shapes.push_back(std::move(placed));
    return TextsBeyondLimit(texts, *editor.Image);
}

// The temporary copy picks the overload below, which moves values out of what it is given; the
// caller's drawing stays whole. Passing drawing itself would call this function again.
TFormatResult<TShapeList> BuildShapes(const TStoredDrawing& drawing, TImage& image) {
    return BuildShapes(TStoredDrawing(drawing), image);
}

// A file's texts beyond the limit: the user cannot remove any of them here.
TFormatResult<TShapeList> BuildShapes(TStoredDrawing&& drawing, TImage& image) {
    if (const std::int64_t pixels = TextPixels(drawing, image); pixels > mvlMaxTextPixels)
        return TFormatError{TextsTooLarge(pixels)};
    TShapeList shapes;
    shapes.reserve(drawing.Shapes.size());
    for (TStoredShape& stored : drawing.Shapes) {
        std::unique_ptr<Tnastroj> shape = Built(stored, image);
        // Selection frames build nothing and are skipped, so the result may be shorter than
        // drawing.Shapes.
        if (shape == nullptr) continue;
        shape->X2 = stored.X2;
        shape->Y2 = stored.Y2;
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

// The texts are counted before the picture changes, so a drawing refused
// for them leaves it alone.
std::optional<TFormatError> ReplaceEditorDrawing(Tmavelo& editor, TStoredDrawing&& drawing) {
    // The drawing's own size is passed because the image still has the old one here.
    const std::int64_t pixels = TextPixels(drawing, *editor.Image, drawing.Width, drawing.Height);
    if (pixels > mvlMaxTextPixels) return TFormatError{TextsTooLarge(pixels)};
    std::optional<TFormatError> error;
    // The callback builds the shapes against editor.Image as it stands when called. On refusal it
    // returns false, leaves the list it was handed alone and carries the reason out through error,
    // which stays empty on success.
    editor.ReplaceDrawing(drawing.Width, drawing.Height, [&](TShapeList& shapes) {
        TFormatResult<TShapeList> built = BuildShapes(std::move(drawing), *editor.Image);
        if (auto* refused = std::get_if<TFormatError>(&built)) {
            error = std::move(*refused);
            return false;
        }
        shapes = std::move(std::get<TShapeList>(built));
        return true;
    });
    return error;
}
