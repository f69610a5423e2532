// Text through Qt: the canvas font resolved to a QFont, measured with its
// metrics and rendered without antialiasing straight into the bitmap memory.

#include "RasterScratch.h"
#include "Surface.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/QtImage.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>

namespace {

// Character heights beyond this render as this: larger glyphs cannot show
// whole in any bitmap the editor makes, and the font engine would build them
// at full size.
constexpr int maxPixelSize = 4096;
constexpr int defaultPixelSize = 11;

// Texts are drawn in whole pixels: their pixels are a rule of the picture
// like any shape's.
QFont BaseFont(const TFont& font) {
    QFont result = FontFace(font);
    result.setStyleStrategy(QFont::NoAntialias);
    return result;
}

// The largest character height whose line (ascent + descent) fits the cell.
// Line height grows almost in proportion to character height, so the search
// starts just above the proportional guess.
int PixelSizeForCell(QFont font, int cellHeight) {
    constexpr int reference = 100;
    font.setPixelSize(reference);
    const double lineRatio = double(QFontMetrics(font).height()) / reference;
    int size = int(std::clamp(double(cellHeight) / lineRatio + 2.0, 1.0, double(maxPixelSize)));
    for (; size > 1; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).height() <= cellHeight) break;
    }
    return size;
}

QFont MakeQFont(const TFont& font) {
    QFont result = BaseFont(font);
    int pixelSize = defaultPixelSize;
    if (font.Height < 0)
        pixelSize = int(std::min<std::int64_t>(-std::int64_t(font.Height), maxPixelSize));
    if (font.Height > 0) pixelSize = PixelSizeForCell(result, font.Height);
    result.setPixelSize(pixelSize);
    return result;
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Pixel bounds [Left, Right) x [Top, Bottom).
struct TTextArea {
    std::int64_t Left, Top, Right, Bottom;
};

// The cell and the ink: a mark on a capital, an italic slant or an
// underline may reach beyond the cell. A pixel more on every side covers
// the rounding of the glyph outlines to pixels. advance is the text's, known
// to the caller: laying the text out is most of what a text costs that
// shows nothing.
TTextArea TextArea(const QFontMetrics& metrics, std::int32_t x, std::int32_t y, const QString& text,
                   int advance) {
    const std::int64_t baseline = std::int64_t(y) + metrics.ascent();
    const QRect ink = metrics.boundingRect(text);
    const std::int64_t inkLeft = std::int64_t(x) + ink.left();
    const std::int64_t inkTop = baseline + ink.top();
    const std::int64_t underline = baseline + metrics.underlinePos() + metrics.lineWidth();
    const std::int64_t right = std::int64_t(x) + advance;
    const std::int64_t bottom = std::int64_t(y) + metrics.height();
    return {std::min<std::int64_t>(x, inkLeft) - 1, std::min<std::int64_t>(y, inkTop) - 1,
            std::max<std::int64_t>(right, inkLeft + ink.width()) + 1,
            std::max({bottom, inkTop + ink.height(), underline}) + 1};
}

}  // namespace

struct TTextEngine {
    explicit TTextEngine(const TFont& font)
        : Font(font), Resolved(MakeQFont(font)), Metrics(Resolved) {}
    TFont Font;
    QFont Resolved;
    QFontMetrics Metrics;
};

void TTextEngineDeleter::operator()(TTextEngine* engine) const {
    delete engine;
}

TTextEngine& TCanvas::Text() const {
    if (!text_ || !(text_->Font == Font)) text_.reset(new TTextEngine(Font));
    return *text_;
}

int TCanvas::TextWidth(std::string_view text) const {
    return Text().Metrics.horizontalAdvance(FromUtf8(text));
}

int TCanvas::TextHeight(std::string_view) const {
    return Text().Metrics.height();
}

void TCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
    if (text.empty()) return;
    const TTextEngine& engine = Text();
    const QString string = FromUtf8(text);
    const int advance = engine.Metrics.horizontalAdvance(string);
    const std::int64_t right = std::int64_t(x) + advance;
    const std::int64_t bottom = std::int64_t(y) + engine.Metrics.height();
    // A text whose cell misses the bitmap draws nothing, clip rect or not.
    if (right <= 0 || bottom <= 0 || x >= Width() || y >= Height()) return;
    const TTextArea bounds = TextArea(engine.Metrics, x, y, string, advance);
    const TRect area = Visible(bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
    if (IsEmpty(area)) return;
    const TRect clip = ClipRect();
    if (Brush.Style() == bsSolid) {
        const raster::TSurface surface(surface_, clip);
        const std::uint32_t pixel = ColorToPixel(Brush.Color());
        const std::int64_t last = std::min(bottom, surface.Rows().Last + 1);
        for (std::int64_t row = std::max<std::int64_t>(y, surface.Rows().First); row < last; ++row)
            surface.FillSpan(row, x, right - 1, pixel);
    }
    QImage image = PixelsAsPaintableImage(surface_.Bits(), Width(), Height());
    QPainter painter(&image);
    painter.setClipRect(QRect(clip.Left, clip.Top, clip.Right - clip.Left, clip.Bottom - clip.Top));
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(engine.Resolved);
    const TColor color = Font.Color;
    painter.setPen(QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF)));
    painter.drawText(QPoint(x, y + engine.Metrics.ascent()), string);
    painter.end();
    Changed(area);
}
