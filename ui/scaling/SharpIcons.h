#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QSize>

class QWidget;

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

// An icon that keeps its pixels on a scaled screen: each pixel of the
// pictures of `icon` at `size` (its normal and its disabled look) becomes a
// block of whole device pixels, never blended, by the rule the drawing
// follows (TPixelBlocks). The other looks are derived from the enlarged
// picture pixel by pixel. A null icon stays null.
QIcon SharpIcon(const QIcon& icon, QSize size);
// Gives every button on `panel` a sharp icon (SharpIcon) of its icon size.
void KeepGlyphsSharp(QWidget* panel);
