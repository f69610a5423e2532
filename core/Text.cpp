// The text shape: the text rendered once, at creation, into a bitmap of its
// own, then copied onto the drawing whenever the picture is rebuilt.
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
    Render();
}

void Ttext::Moved() {
    const KeptSpan columns = SpanOnCanvas(X1, across_, Image->Width());
    const KeptSpan rows = SpanOnCanvas(Y1, down_, Image->Height());
    if (Bitmap == nullptr || !SameSpan(BitmapLeft, Bitmap->Width(), columns) ||
        !SameSpan(BitmapTop, Bitmap->Height(), rows))
        Render();
}
void Ttext::SetColor(TColor color) {
    if (Font == nullptr) return;
    ownFont_.Color = color;
    Render();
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
