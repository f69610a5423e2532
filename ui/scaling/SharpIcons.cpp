#include "ui/scaling/SharpIcons.h"

#include "ui/scaling/BlockEnlargement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

// Remembers the size QIcon asks it for a scaled pixmap in.
class TSizeProbe : public QIconEngine {
public:
    explicit TSizeProbe(QSize& asked) : asked_(asked) {}

    void paint(QPainter*, const QRect&, QIcon::Mode, QIcon::State) override {}
    QIconEngine* clone() const override { return new TSizeProbe(asked_); }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal) override {
        asked_ = size;
        return {};
    }

private:
    QSize& asked_;
};

// Whether QIcon asks its engine for a pixmap of `size` at scale 2 by that
// size itself, in window units, rather than by its size in device pixels.
bool QIconAsksInWindowUnits() {
    constexpr QSize size(8, 8);
    QSize asked;
    QIcon(new TSizeProbe(asked)).pixmap(size, 2.0);
    return asked == size;
}

}  // namespace

TSharpIconEngine::TSharpIconEngine(QImage normal, QImage disabled)
    : normal_(std::move(normal)),
      disabled_(std::move(disabled)),
      scaledSizesInUnits_(QIconAsksInWindowUnits()) {}

// `size` is in device pixels. The blocks start at the picture's corner: a
// pixmap is always drawn on a whole device pixel.
QPixmap TSharpIconEngine::Enlarged(const QImage& source, QSize size) const {
    if (size == source.size()) return QPixmap::fromImage(source);
    const TPixelBlocks columns(double(size.width()) / source.width(), 0.0);
    const TPixelBlocks rows(double(size.height()) / source.height(), 0.0);
    const QRect area = PictureOnDevice(source.size(), columns, rows);
    return QPixmap::fromImage(EnlargeInBlocks(source, columns, rows, area).copy());
}

QPixmap TSharpIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    if (normal_.isNull() || size.isEmpty()) return {};
    if (mode == QIcon::Disabled && !disabled_.isNull()) return Enlarged(disabled_, size);
    const QPixmap enlarged = Enlarged(normal_, size);
    if (mode == QIcon::Normal) return enlarged;
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, enlarged, &option);
}

// A size in window units becomes the device size of the picture served
// there, its edges rounded by the blocks' rule.
QPixmap TSharpIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                       qreal scale) {
    if (!scaledSizesInUnits_) return pixmap(size, mode, state);
    const QSize served = actualSize(size, mode, state);
    const TPixelBlocks blocks(scale, 0.0);
    return pixmap(QSize(blocks.Edge(served.width()), blocks.Edge(served.height())), mode, state);
}

void TSharpIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                             QIcon::State state) {
    const qreal scale = painter->device()->devicePixelRatioF();
    QPixmap picture = pixmap(actualSize(rect.size(), mode, state) * scale, mode, state);
    picture.setDevicePixelRatio(scale);
    const QSize shown = (QSizeF(picture.size()) / scale).toSize();
    painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, shown, rect),
                        picture);
}

// Never larger than the picture, like an icon made of pixmaps.
QSize TSharpIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const QSize own = normal_.size();
    if (own.width() <= size.width() && own.height() <= size.height()) return own;
    return own.scaled(size, Qt::KeepAspectRatio);
}

QIconEngine* TSharpIconEngine::clone() const {
    return new TSharpIconEngine(normal_, disabled_);
}

QString TSharpIconEngine::key() const {
    return QStringLiteral("TSharpIconEngine");
}

QIcon SharpIcon(const QIcon& icon, QSize size) {
    if (icon.isNull()) return icon;
    // The pictures at one device pixel per pixel, as they were drawn.
    const QImage normal = icon.pixmap(size, 1.0, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(size, 1.0, QIcon::Disabled).toImage();
    const auto format = QImage::Format_ARGB32_Premultiplied;
    return QIcon(
        new TSharpIconEngine(normal.convertToFormat(format), disabled.convertToFormat(format)));
}

void KeepGlyphsSharp(QWidget* panel) {
    for (QAbstractButton* button : panel->findChildren<QAbstractButton*>()) {
        button->setIcon(SharpIcon(button->icon(), button->iconSize()));
    }
}
