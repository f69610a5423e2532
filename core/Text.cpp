// The text shape: the text rendered once, at creation, into a bitmap of its
// own, then copied onto the drawing whenever the picture is rebuilt. A move
// that shows another part of its box cuts that part from a band of the box
// rendered around it (TextBand.h) rather than rendering the letters again.
#include "core/Shapes.h"
#include "core/TextSizing.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// The columns (or rows) of a text box of `extent` pixels starting at `origin`
// that fall on a canvas of `limit` pixels, as offsets into the box.
struct KeptSpan {
    std::int64_t First = 0;
    std::int64_t Count = 0;
};

KeptSpan SpanOnCanvas(std::int64_t origin, std::int64_t extent, std::int64_t limit) {
    const std::int64_t first = std::max<std::int64_t>(0, -origin);
    const std::int64_t end = std::min(extent, limit - origin);
    if (end <= first) return {};
    return {first, end - first};
}

// Whether `count` rendered columns (or rows) from `first` are the span:
// then the same part of the box shows, and rendering it again would give
// the same pixels and the same bitmap.
bool SameSpan(std::int64_t first, std::int64_t count, const KeptSpan& span) {
    return span.First == first && span.Count == count;
}

// A band reaches as far again as the picture on every side of the part that
// shows, within the box: a drag across the picture cuts from one band for
// many moves. It keeps at most 3 x 3 pictures' worth of bits, 9/32 of the
// bytes of the picture-sized bitmap the text budget counts a text for, and
// is a bitmap of that size only while it is rendered.
KeptSpan SpanAround(const KeptSpan& shown, std::int64_t limit, std::int64_t extent) {
    const std::int64_t first = std::max<std::int64_t>(0, shown.First - limit);
    const std::int64_t end = std::min(extent, shown.First + shown.Count + limit);
    return {first, end - first};
}

// Glyphs are laid out in fixed point that holds a few million pixels: a band
// reaching farther, or a text wider, is rendered where it shows, as a text
// made there is, since shifting it might not give the same pixels.
constexpr std::int64_t farthestBandPixel = std::int64_t(1) << 22;

// The pixels Draw copies: every one but the transparent white.
bool Inked(std::uint32_t pixel) {
    return pixel != ColorToPixel(clWhite);
}

}  // namespace

// Sizes the text box from the drawing canvas's own font scaled by the chosen
// font's height, then renders the text in the chosen font. The box may be far
// larger than the image (a huge font, a long text); only its part that can
// show at the press point is allocated and rendered, so what shows is the
// same as with the whole box.
Ttext::Ttext(TShapeKind kind, std::int32_t x, std::int32_t y, const std::string& text,
             const TFont* font, TImage& image) {
    Kind = kind;
    X1 = x;
    Y1 = y;
    Text = text;
    if (font != nullptr) {
        ownFont_ = *font;
        Font = &ownFont_;
    }
    Image = &image;
    Measure();
    Render();
    Draw(X1, Y1);
}

void Ttext::Measure() {
    TCanvas& canvas = Image->Canvas();
    const TextBoxOffset offset = TextBoxOffsetFor(canvas.TextWidth(Text), canvas.TextHeight(Text),
                                                  Font != nullptr ? Font->Height : 0);
    X2 = SaturateToInt32(X1 + offset.Across);
    Y2 = SaturateToInt32(Y1 + offset.Down);
    across_ = std::llabs(offset.Across);
    down_ = std::llabs(offset.Down);
}

void Ttext::SetFontHeight(std::int32_t height) {
    if (Font == nullptr) return;
    ownFont_.Height = height;
    Measure();
    RenderAnew();
}

// Another look: the band was rendered in the old one.
void Ttext::RenderAnew() {
    band_.reset();
    Render();
}

void Ttext::Moved() {
    const KeptSpan columns = SpanOnCanvas(X1, across_, Image->Width());
    const KeptSpan rows = SpanOnCanvas(Y1, down_, Image->Height());
    if (Bitmap != nullptr && SameSpan(BitmapLeft, Bitmap->Width(), columns) &&
        SameSpan(BitmapTop, Bitmap->Height(), rows))
        return;
    if (!CutFromBand()) Render();
}

void Ttext::SetColor(TColor color) {
    if (Font == nullptr) return;
    ownFont_.Color = color;
    RenderAnew();
}

// The part of the box that shows at (X1, Y1), cut from the band, which is
// rendered first when it does not hold that part; false when the text shows
// nothing (rendering it costs nothing then) or no band can stand for it.
bool Ttext::CutFromBand() {
    const KeptSpan columns = SpanOnCanvas(X1, across_, Image->Width());
    const KeptSpan rows = SpanOnCanvas(Y1, down_, Image->Height());
    if (Bitmap == nullptr || Font == nullptr || columns.Count == 0 || rows.Count == 0) return false;
    const TTextBand::TArea shown{columns.First, rows.First, columns.Count, rows.Count};
    if (band_ == nullptr || !band_->Holds(shown)) band_ = RenderBand(shown);
    if (band_ == nullptr) return false;
    band_->CutInto(*Bitmap, shown);
    BitmapLeft = shown.Left;
    BitmapTop = shown.Top;
    FindInk();
    return true;
}

// Rendered the way Render renders the part that shows, in a bitmap of the
// band's size with the text shifted by the band's corner.
std::unique_ptr<TTextBand> Ttext::RenderBand(const TTextBand::TArea& shown) const {
    const KeptSpan columns = SpanAround({shown.Left, shown.Width}, Image->Width(), across_);
    const KeptSpan rows = SpanAround({shown.Top, shown.Height}, Image->Height(), down_);
    if (columns.First + columns.Count > farthestBandPixel ||
        rows.First + rows.Count > farthestBandPixel)
        return nullptr;
    TBitmap rendered(int(columns.Count), int(rows.Count));
    TCanvas& canvas = rendered.Canvas();
    canvas.Font = *Font;
    if (canvas.TextWidth(Text) > farthestBandPixel || canvas.TextHeight(Text) > farthestBandPixel)
        return nullptr;
    canvas.TextOut(std::int32_t(-columns.First), std::int32_t(-rows.First), Text);
    return TTextBand::Pack(rendered, {columns.First, rows.First, columns.Count, rows.Count});
}

TReach TextBox(const Ttext& text) {
    return {text.X1, text.Y1, std::int64_t(text.X1) + text.BoxWidth(),
            std::int64_t(text.Y1) + text.BoxHeight()};
}

TReach TextReach(const Ttext& text) {
    const TReach& ink = text.InkFromCorner();
    if (ink.Empty()) return TextBox(text);
    return {text.X1 + ink.Left, text.Y1 + ink.Top, text.X1 + ink.Right, text.Y1 + ink.Bottom};
}

// Only the part of the box that can show with its corner at (X1, Y1).
void Ttext::Render() {
    TCanvas& canvas = Image->Canvas();
    const TBrushStyle brushStyle = canvas.Brush.Style();
    canvas.Brush.SetStyle(bsClear);
    const KeptSpan columns = SpanOnCanvas(X1, across_, Image->Width());
    const KeptSpan rows = SpanOnCanvas(Y1, down_, Image->Height());
    BitmapLeft = columns.First;
    BitmapTop = rows.First;
    Bitmap = std::make_unique<TBitmap>(int(columns.Count), int(rows.Count));
    if (Font != nullptr && columns.Count > 0 && rows.Count > 0) {
        Bitmap->Canvas().Font = *Font;
        Bitmap->Canvas().TextOut(std::int32_t(-BitmapLeft), std::int32_t(-BitmapTop), Text);
    }
    Bitmap->TransparentColor = clWhite;
    Bitmap->Transparent = true;
    canvas.Brush.SetStyle(brushStyle);
    FindInk();
}

// Within the part of the bitmap that shows with the corner at (X1, Y1).
void Ttext::FindInk() {
    const KeptSpan columns = SpanOnCanvas(X1, across_, Image->Width());
    const KeptSpan rows = SpanOnCanvas(Y1, down_, Image->Height());
    const std::int64_t firstColumn = std::max<std::int64_t>(columns.First - BitmapLeft, 0);
    const std::int64_t endColumn =
        std::min<std::int64_t>(columns.First + columns.Count - BitmapLeft, Bitmap->Width());
    const std::int64_t firstRow = std::max<std::int64_t>(rows.First - BitmapTop, 0);
    const std::int64_t endRow =
        std::min<std::int64_t>(rows.First + rows.Count - BitmapTop, Bitmap->Height());
    std::int64_t left = endColumn, top = endRow, right = 0, bottom = 0;
    for (std::int64_t y = firstRow; y < endRow; ++y) {
        const std::uint32_t* row = Bitmap->ScanLine(int(y));
        const auto* first = std::find_if(row + firstColumn, row + endColumn, Inked);
        if (first == row + endColumn) continue;
        const auto last = std::find_if(std::make_reverse_iterator(row + endColumn),
                                       std::make_reverse_iterator(first), Inked);
        left = std::min<std::int64_t>(left, first - row);
        right = std::max<std::int64_t>(right, last.base() - row);
        top = std::min<std::int64_t>(top, y);
        bottom = y + 1;
    }
    ink_ = right > left
               ? TReach{BitmapLeft + left, BitmapTop + top, BitmapLeft + right, BitmapTop + bottom}
               : TReach{};
}

void Ttext::Draw(std::int32_t x, std::int32_t y) {
    if (Bitmap == nullptr || Bitmap->Width() == 0 || Bitmap->Height() == 0) return;
    Image->Canvas().Draw(SaturateToInt32(x + BitmapLeft), SaturateToInt32(y + BitmapTop), *Bitmap);
}
