/*
 * Draws a workload with QPainter onto a QImage, in list order. The constructor renders each text
 * to a keyed image and stores a null image for other kinds, keeping both lists on the same index.
 * Repaint clears the image, then sets pen and brush afresh for each shape, so no setting leaks
 * into the next. The workload is held by reference and must outlive the painter.
 */
#include "WorkloadQPainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace {

QColor ToQColor(TColor color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QFont TextFont(const TWorkloadShape& shape) {
    QFont font("DejaVu Sans");
    // Smoothed edges would be blends with white that miss the exact white test in RenderText and
    // leave a pale fringe.
    font.setStyleStrategy(QFont::NoAntialias);
    // Qt wants a positive pixel size, so a FontHeight of -16 becomes 16; zero or a positive height
    // would not be valid.
    font.setPixelSize(-shape.FontHeight);
    return font;
}

// Text on white, then white made transparent: the colour key as an alpha mask.
QImage RenderText(const TWorkloadShape& shape) {
    const QFont font = TextFont(shape);
    const QFontMetrics metrics(font);
    const QString text = QString::fromStdString(shape.Text);
    QImage image(metrics.horizontalAdvance(text), metrics.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(ToQColor(shape.PenColor));
    // drawText takes the baseline, so the ascent as y puts the top of the text line at row 0.
    painter.drawText(0, metrics.ascent(), text);
    // Painting must end before the image is converted and its pixels edited.
    painter.end();
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            // The conversion gave every pixel full alpha, so white reads as 0xFFFFFFFF; zero is
            // fully transparent in premultiplied form.
            if (row[x] == 0xFFFFFFFFu) row[x] = 0;
        }
    }
    return keyed;
}

QRect BoxOf(const TWorkloadShape& shape) {
    // QRect includes both of its points, hence the minus 1: corners 10 and 20 span pixels 10 to
    // 19, a width of 10.
    return QRect(QPoint(shape.Points[0].X, shape.Points[0].Y),
                 QPoint(shape.Points[1].X - 1, shape.Points[1].Y - 1))
        .normalized();
}

QPolygon ToQPolygon(const std::vector<TPoint>& points) {
    QPolygon polygon;
    for (const TPoint& point : points) polygon << QPoint(point.X, point.Y);
    return polygon;
}

void SetPenAndBrush(QPainter& painter, const TWorkloadShape& shape) {
    QPen pen(ToQColor(shape.PenColor), shape.PenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(shape.FillColor == clNone ? QBrush(Qt::NoBrush)
                                               : QBrush(ToQColor(shape.FillColor)));
}

}  // namespace

TQPainterWorkloadPainter::TQPainterWorkloadPainter(const TWorkload& workload)
    : workload_(workload) {
    for (const TWorkloadShape& shape : workload.Shapes) {
        texts_.push_back(shape.Kind == TWorkloadKind::Text ? RenderText(shape) : QImage());
    }
}

void TQPainterWorkloadPainter::Clear(QImage& image) {
    image.fill(Qt::white);
}

void TQPainterWorkloadPainter::Repaint(QImage& image) const {
    Clear(image);
    // Created after the clear, the painter ends by its destructor when Repaint returns.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t i = 0; i < workload_.Shapes.size(); ++i) {
        const TWorkloadShape& shape = workload_.Shapes[i];
        SetPenAndBrush(painter, shape);
        switch (shape.Kind) {
            case TWorkloadKind::Pencil:
                // A polyline is neither closed nor filled, whatever the brush.
                painter.drawPolyline(ToQPolygon(shape.Points));
                break;
            case TWorkloadKind::Rectangle:
                painter.drawRect(BoxOf(shape));
                break;
            case TWorkloadKind::Ellipse:
                painter.drawEllipse(BoxOf(shape));
                break;
            case TWorkloadKind::Line:
                painter.drawPolyline(ToQPolygon(shape.Points));
                break;
            case TWorkloadKind::Polygon:
                painter.drawPolygon(ToQPolygon(shape.Points), Qt::OddEvenFill);
                break;
            case TWorkloadKind::Text:
                // Drawn source-over, so the image's transparent pixels leave earlier shapes
                // visible.
                painter.drawImage(shape.Points[0].X, shape.Points[0].Y, texts_[i]);
                break;
        }
    }
}
