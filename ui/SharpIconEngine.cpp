/*
 * Draws an icon's images at a requested size, each source pixel enlarged as a block. paint turns
 * the rectangle it is given into a size in device pixels and calls pixmap, which picks the image
 * for the mode and has Enlarged scale it; scaledPixmap takes the same path. The style comes in
 * only for a look that has no image of its own.
 */
#include "ui/SharpIconEngine.h"

#include "ui/BlockImage.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

TSharpIconEngine::TSharpIconEngine(QImage normal, QImage disabled)
    : normal_(std::move(normal)), disabled_(std::move(disabled)) {}

// `size` is in device pixels. The blocks start at the picture's corner: a
// pixmap is always drawn on a whole device pixel.
QPixmap TSharpIconEngine::Enlarged(const QImage& source, QSize size) const {
    if (size == source.size()) return QPixmap::fromImage(source);
    // An image 16 pixels wide asked for at 24 gets 24 / 16 = 1.5 device pixels per source pixel.
    // The source must not be empty, or this divides by zero.
    const TPixelBlocks columns(double(size.width()) / source.width(), 0.0);
    const TPixelBlocks rows(double(size.height()) / source.height(), 0.0);
    const QRect area = PictureOnDevice(source.size(), columns, rows);
    return QPixmap::fromImage(BlockImage(source, columns, rows, area).copy());
}

QPixmap TSharpIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    if (normal_.isNull() || size.isEmpty()) return {};
    if (mode == QIcon::Disabled && !disabled_.isNull()) return Enlarged(disabled_, size);
    const QPixmap enlarged = Enlarged(normal_, size);
    // What is left is a selected or active icon, or a disabled one without its own image: the
    // style derives these from the enlarged picture.
    if (mode == QIcon::Normal) return enlarged;
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, enlarged, &option);
}

QPixmap TSharpIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                       qreal) {
    return pixmap(size, mode, state);
}

void TSharpIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                             QIcon::State state) {
    const qreal scale = painter->device()->devicePixelRatioF();
    // With a 16 x 16 image, a 32 x 32 rectangle and a scale of 2, actualSize gives 16 x 16 and the
    // pixmap is 32 x 32 device pixels, shown as 16 x 16 units in the middle of the rectangle.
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
    // A 32 x 16 image in a 16 x 16 space becomes 16 x 8.
    return own.scaled(size, Qt::KeepAspectRatio);
}

QIconEngine* TSharpIconEngine::clone() const {
    // The caller owns the new engine; the images are implicitly shared, so their pixels are not
    // duplicated here.
    return new TSharpIconEngine(normal_, disabled_);
}

QString TSharpIconEngine::key() const {
    return QStringLiteral("TSharpIconEngine");
}
