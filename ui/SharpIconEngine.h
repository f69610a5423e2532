#pragma once

#include <QIconEngine>
#include <QImage>

// Serves an icon's pictures at any size by enlarging them in blocks of whole
// device pixels (see TPixelBlocks) instead of smoothing them.
class TSharpIconEngine : public QIconEngine {
public:
    // `disabled` may be null: the style derives the disabled look then.
    TSharpIconEngine(QImage normal, QImage disabled);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    QPixmap Enlarged(const QImage& source, QSize size) const;

    QImage normal_;
    QImage disabled_;
    // How QIcon hands this engine the size of a scaled pixmap: in window
    // units (the engine scales it) or already in device pixels. Qt has done
    // both, so the engine asks the Qt it runs on.
    bool scaledSizesInUnits_;
};
