#pragma once

// The shapes a drawing is made of: their kinds, the tool that makes each,
// the classes holding their values, and what can be asked of any shape (its
// reach, the pixels it paints, its style, a move).

#include "core/Reach.h"
#include "core/TextBand.h"
#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/Image.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A shape's kind, by the kinds' codes. Code that does something else for
// each kind switches on it listing every kind, with no default, so that the
// compiler (-Wswitch) names every place a new kind must be handled.
enum class TShapeKind : std::uint8_t {
    Selection = 0,
    Rectangle = 1,
    Ellipse = 2,
    Pencil = 3,
    Line = 4,
    Polygon = 7,
    Text = 10,
    Picture = 11,
};
inline constexpr TShapeKind kindSelection = TShapeKind::Selection;
inline constexpr TShapeKind kindRectangle = TShapeKind::Rectangle;
inline constexpr TShapeKind kindEllipse = TShapeKind::Ellipse;
inline constexpr TShapeKind kindPencil = TShapeKind::Pencil;
inline constexpr TShapeKind kindLine = TShapeKind::Line;
inline constexpr TShapeKind kindPolygon = TShapeKind::Polygon;
inline constexpr TShapeKind kindText = TShapeKind::Text;
inline constexpr TShapeKind kindPicture = TShapeKind::Picture;

// The editor's tool: one that makes shapes of a kind (every kind is a tool,
// and a kind converts to its tool), or the object tool, which chooses, moves
// and changes shapes already drawn and makes none. One byte, as the tool has
// always been told: its kind's code, or 20 for the object tool, which is no
// kind's. A tool compares equal to the kind it makes.
class TTool {
public:
    constexpr TTool(TShapeKind kind) : code_(std::uint8_t(kind)) {}
    static constexpr TTool Object() { return TTool(objectCode); }
    // The kind of shape the tool makes; none for the object tool.
    constexpr std::optional<TShapeKind> Kind() const {
        if (code_ == objectCode) return std::nullopt;
        return TShapeKind(code_);
    }
    constexpr std::uint8_t Code() const { return code_; }
    friend constexpr bool operator==(const TTool&, const TTool&) = default;
    friend constexpr auto operator<=>(const TTool&, const TTool&) = default;

private:
    static constexpr std::uint8_t objectCode = 20;
    explicit constexpr TTool(std::uint8_t code) : code_(code) {}
    std::uint8_t code_;
};
inline constexpr TTool toolObject = TTool::Object();

using TPointList = std::vector<TPoint>;

// Which ends of a straight line end in an arrowhead (core/Arrowhead.h).
enum class TLineHeads : std::uint8_t {
    None = 0,
    End = 1,
    Start = 2,
    Both = 3,
};

// How an object is drawn, apart from where: what the palette, the width box
// and the fill box change on a chosen object.
struct TObjectStyle {
    TColor PenColor = clBlack;
    std::int32_t PenWidth = 1;
    TColor FillColor = clNone;            // clNone: no fill, or a kind without one
    TLineHeads Heads = TLineHeads::None;  // a line's; None for every other kind
    bool operator==(const TObjectStyle&) const = default;
};

// The common part of every shape. Never made on its own; the editor tells the
// kinds apart by Kind and reaches a kind's own fields through ShapeAs.
class Tnastroj {
public:
    virtual ~Tnastroj() = default;
    Tnastroj(const Tnastroj&) = delete;
    Tnastroj& operator=(const Tnastroj&) = delete;

    TShapeKind Kind = kindSelection;
    TColor PenColor = 0;
    std::int32_t PenWidth = 0;
    std::int32_t X1 = 0;
    std::int32_t Y1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y2 = 0;
    TPointList Points;
    TImage* Image = nullptr;
    // Which shape this is, unique among the shapes one editor has taken in
    // (0 for a shape no editor has): tells a shape from a later one that
    // happens to hold the same values or take the same memory.
    std::uint64_t Serial = 0;

protected:
    Tnastroj() = default;
    // Also sets the image canvas's pen colour to penColor.
    Tnastroj(TShapeKind kind, std::int32_t x, std::int32_t y, std::int32_t penWidth,
             TColor penColor, TImage& image);
};

// The dashed frame of a selection (kind 0).
class Tvyberobdl : public Tnastroj {
public:
    static constexpr TShapeKind KindCode = kindSelection;
    Tvyberobdl(TShapeKind kind, std::int32_t x, std::int32_t y, std::int32_t penWidth,
               TColor penColor, TImage& image);
    // Erase false: the black dashed frame. Erase true: its outline painted white.
    void Draw(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, bool erase);
};

class Tobdl : public Tnastroj {
public:
    static constexpr TShapeKind KindCode = kindRectangle;
    Tobdl(TShapeKind kind, std::int32_t x, std::int32_t y, std::int32_t penWidth, TColor penColor,
          TImage& image, TColor fillColor);
    void Draw(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    TColor FillColor = clNone;
};

class Telipsa : public Tnastroj {
public:
    static constexpr TShapeKind KindCode = kindEllipse;
    Telipsa(TShapeKind kind, std::int32_t x, std::int32_t y, std::int32_t penWidth, TColor penColor,
            TImage& image, TColor fillColor);
    void Draw(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    TColor FillColor = clNone;
};

class Tceruzka : public Tnastroj {
public:
    static constexpr TShapeKind KindCode = kindPencil;
    Tceruzka(TShapeKind kind, std::int32_t x, std::int32_t y, std::int32_t penWidth,
             TColor penColor, TImage& image);
    // A stroke of one point is drawn as that point's pixel.
    void Draw();
    // Draws the stroke from point `first` on, leaving the canvas as Draw does;
    // the line before that point is taken as on the image already.
    void DrawFrom(std::size_t first);
    // The same, and on from the last point to `pointer`, its pixel left out:
    // the ink while the button is held, before the pointer's position has
    // become a point of the stroke. The pen is left at `pointer`.
    void DrawOnTo(std::size_t first, TPoint pointer);
};

class Trovna_ciara : public Tnastroj {
public:
    static constexpr TShapeKind KindCode = kindLine;
    Trovna_ciara(TShapeKind kind, std::int32_t x, std::int32_t y, std::int32_t penWidth,
                 TColor penColor, TImage& image, TLineHeads heads = TLineHeads::None);
    // The line and its heads, each head a solid triangle in the line's
    // colour; the pen is left at (x2, y2), as a plain line leaves it.
    void Draw(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    TLineHeads Heads = TLineHeads::None;
};

class Tpolygon : public Tnastroj {
public:
    static constexpr TShapeKind KindCode = kindPolygon;
    Tpolygon(TShapeKind kind, std::int32_t x, std::int32_t y, std::int32_t penWidth,
             TColor penColor, TImage& image, TColor fillColor);
    void Draw();
    // An open polygon's line from vertex `first` on, leaving the canvas as
    // Draw does; the line before that vertex, and the first vertex's pixel
    // when `first` is past it, are taken as on the image already.
    void DrawFrom(std::size_t first);
    TPointList Vertices;
    bool Closed = false;
    TColor FillColor = clNone;
};

class Ttext : public Tnastroj {
public:
    static constexpr TShapeKind KindCode = kindText;
    // Renders the text once and draws it on the image at (x, y).
    Ttext(TShapeKind kind, std::int32_t x, std::int32_t y, const std::string& text,
          const TFont* font, TImage& image);
    // Draws the kept part of the rendered text where it belongs when the text's
    // top-left corner is at (x, y); white pixels leave the image unchanged.
    void Draw(std::int32_t x, std::int32_t y);
    // After the text moved: a text drawn at a new place is the same pixels
    // shifted, so the rendered part is kept while the same part of its box
    // shows at (X1, Y1) (all of it, for a text within the picture), and cut
    // out of a band of the box rendered around it otherwise; the band is
    // rendered again only when the part that shows leaves it. Either way the
    // text holds what a text made there holds.
    void Moved();
    // Gives the text's own font another colour and renders it again.
    void SetColor(TColor color);
    // Gives the text's own font another height, sizes its box for it as a
    // text made with that font is, and renders it again, drawing nothing.
    void SetFontHeight(std::int32_t height);
    // The size of the box the characters take, from (X1, Y1) right and down.
    std::int64_t BoxWidth() const { return across_; }
    std::int64_t BoxHeight() const { return down_; }
    // The pixels the rendered text paints on the picture (those of Bitmap
    // that are not white and show with its corner at (X1, Y1)), as a box from
    // (X1, Y1); empty when it paints none.
    const TReach& InkFromCorner() const { return ink_; }
    // Only the part of the text box that can ever show on the image is kept:
    // Bitmap holds the box's columns from BitmapLeft and rows from BitmapTop.
    std::unique_ptr<TBitmap> Bitmap;
    // The font the text was rendered in: the shape's own copy of the font it
    // was made with, or null when it was made without one. The text dialog's
    // font changes later; a saved drawing must keep the font the text shows.
    const TFont* Font = nullptr;
    std::string Text;
    std::int64_t BitmapLeft = 0;
    std::int64_t BitmapTop = 0;

private:
    void Measure();
    void Render();
    // Renders a text whose font changed, dropping the band of the old font.
    void RenderAnew();
    bool CutFromBand();
    std::unique_ptr<TTextBand> RenderBand(const TTextBand::TArea& shown) const;
    void FindInk();
    TFont ownFont_;
    TReach ink_;
    // The box's extent from (X1, Y1), as measured when the text was made.
    std::int64_t across_ = 0;
    std::int64_t down_ = 0;
    // Made by the first move that shows another part of the box: the band
    // that part is cut from, null until then.
    std::unique_ptr<TTextBand> band_;
};

// A picture from elsewhere (a pasted screenshot, a picture file): Pixels,
// W x H, shown in the box between its corners, from (min(X1, X2),
// min(Y1, Y2)) in to (max(X1, X2), max(Y1, Y2)) out, BW x BH pixels; a
// box of no width or height shows nothing. Each pixel of the box takes the
// pixel of Pixels under its centre (TCanvas::StretchDraw): column j of the
// box, counted from its left edge, takes source column
// ceil((j + 0.5) * W / BW) - 1, rows alike, so a box of the picture's own
// size shows it pixel for pixel. X2 < X1 mirrors it left to right, Y2 < Y1
// top to bottom: a handle dragged past the opposite side flips it. No tool
// makes one and the palette does not restyle it; its pen is never used.
class Tobrazok : public Tnastroj {
public:
    static constexpr TShapeKind KindCode = kindPicture;
    // At (x, y) in its own size; the canvas is left as it is.
    Tobrazok(TShapeKind kind, std::int32_t x, std::int32_t y, TImage& image,
             std::shared_ptr<const TBitmap> pixels);
    void Draw();
    // Never changed once made: copies of the object (a duplicate, a paste,
    // what the history holds) share one.
    std::shared_ptr<const TBitmap> Pixels;
};

// The one checked way from a shape to its kind: null when the kind differs.
// The class is checked too, since Kind is a plain field that any constructor
// call can set to another kind's code.
template <class Shape>
Shape* ShapeAs(Tnastroj* shape) {
    if (shape == nullptr || shape->Kind != Shape::KindCode) return nullptr;
    return dynamic_cast<Shape*>(shape);
}

template <class Shape>
const Shape* ShapeAs(const Tnastroj* shape) {
    return ShapeAs<Shape>(const_cast<Tnastroj*>(shape));
}

using TShapeList = std::vector<std::unique_ptr<Tnastroj>>;

// The bytes of the pixels of the picture objects in `shapes`, each bitmap
// counted once however many objects share it.
std::size_t PictureObjectBytes(const TShapeList& shapes);

// Every pixel a shape can paint lies in its reach (a text's: TextReach). A
// conservative bound, cheap to compute, for skipping shapes far from a point.
TReach ShapeReach(const Tnastroj& shape);
// The box a text's characters take, from its corner (X1, Y1). It is sized
// by the canvas's own font and is often much wider than the text shows.
TReach TextBox(const Ttext& text);
// The box of the pixels the text paints on the picture: its reach, which
// a click chooses it in and the window marks. A text that paints none
// (white, or off the picture) is known by its whole box instead.
TReach TextReach(const Ttext& text);
// How near pixel (x, y) of its image the shape's own painting, drawn alone,
// sets a pixel of that image: the squared distance between the two pixels'
// centres, 0 when it sets (x, y) itself, looking no farther than a squared
// distance of `farthest` (0: at (x, y) only); -1 when it sets none so near.
// A text counts by its reach, gaps between letters included. `scratch` is
// any image of the same size, whose pixels may be overwritten.
std::int64_t PaintedNear(Tnastroj& shape, std::int32_t x, std::int32_t y, std::int64_t farthest,
                         TImage& scratch);
// The pixels of the image that the shape's own painting sets, as the smallest
// box holding them (a text: its reach, within the image); empty when none.
TReach PaintedBox(Tnastroj& shape, TImage& scratch);
// Whether the shape's own painting sets a pixel of the image outside
// `inside` (a text: whether its reach within the image does). Only the parts
// of its reach outside are drawn, so a shape that crosses the edge by a
// little costs little.
bool PaintsOutside(Tnastroj& shape, const TReach& inside, TImage& scratch);
// What earlier questions found of where a shape paints on the image, so
// that the next one asks less: a box its pixels lie in (at first its reach
// within the image; the box of its pixels itself once Exact), and one pixel
// it paints, once found.
struct TPaintedKnown {
    TReach Bound;
    bool Exact = false;
    std::optional<TPoint> Witness;
};
// Nothing known yet but the shape's reach.
TPaintedKnown NothingPaintedKnown(const Tnastroj& shape, const TReach& reach,
                                  const TImage& scratch);
// PaintsOutside, answered from what is known where it can be, and learning
// from what it draws: a band dragged again over the same objects draws none.
bool PaintsOutside(Tnastroj& shape, const TReach& inside, TImage& scratch, TPaintedKnown& known);
// The style an object is drawn in, and the way to give it another.
TObjectStyle StyleOf(const Tnastroj& shape);
void ApplyStyle(Tnastroj& shape, const TObjectStyle& style);
// How far a shape can move and keep every coordinate in 32 bits: the move
// (dx, dy) brought into that range.
TPoint MoveWithinRange(const Tnastroj& shape, std::int64_t dx, std::int64_t dy);
// Moves every point of the shape by (dx, dy), which MoveWithinRange allows.
void MoveShapeBy(Tnastroj& shape, std::int32_t dx, std::int32_t dy);

// Draws a shape at its stored corners, the way a repaint of the whole drawing
// does (a selection frame as its outline painted white).
void DrawStoredShape(Tnastroj& shape);
// The same on `target` instead of the shape's own image, which it keeps.
void DrawStoredShapeOn(Tnastroj& shape, TImage& target);
