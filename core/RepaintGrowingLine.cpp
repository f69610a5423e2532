// A pencil stroke or an open polygon being drawn: the picture a move starts
// from holds the shapes below it and the part of its line that no move can
// change any more, so a move costs the same however many points the line
// already has. Every part of the line is one colour and each segment sets the
// same pixels whenever it is drawn, so the line drawn in pieces is the line
// drawn whole.
#include "core/Repaint.h"

#include <span>

namespace {

struct TLine {
    std::span<const TPoint> Points;
    std::size_t Settled = 0;  // the first Settled points no move can change
    TColor Color = clBlack;
    std::int32_t Width = 1;
};

// A stroke only grows; an open polygon's last vertex follows the pointer.
// The stroke is drawn with the canvas's pen width, the polygon with its own.
TLine LineOf(const Tnastroj& shape, std::int32_t canvasPenWidth) {
    if (const auto* polygon = ShapeAs<Tpolygon>(&shape)) {
        const std::size_t count = polygon->Vertices.size();
        return {polygon->Vertices, count == 0 ? 0 : count - 1, polygon->PenColor,
                polygon->PenWidth};
    }
    const auto* stroke = ShapeAs<Tceruzka>(&shape);
    if (stroke == nullptr) return {};
    return {stroke->Points, stroke->Points.size(), stroke->PenColor, canvasPenWidth};
}

bool StillGrowing(const TGrowingPicture& growing, const Tnastroj& shape, const TLine& line) {
    if (growing.Shape != &shape || growing.Through > line.Settled) return false;
    return growing.Through == 0 || line.Points[growing.Through - 1] == growing.LastThrough;
}

// Adds the line's settled segments that the picture lacks; only its pixels
// matter, not its canvas's state. Both lines set their first point's pixel.
void AddSettled(TGrowingPicture& growing, const TLine& line) {
    if (growing.Through >= line.Settled) return;
    TCanvas& canvas = growing.Below.Pixels->Canvas();
    canvas.Pen.Color = line.Color;
    canvas.Pen.Width = line.Width;
    if (growing.Through == 0) {
        canvas.SetPixel(line.Points[0].X, line.Points[0].Y, line.Color);
        growing.Through = 1;
    }
    const TPoint from = line.Points[growing.Through - 1];
    canvas.MoveTo(from.X, from.Y);
    for (std::size_t i = growing.Through; i < line.Settled; ++i)
        canvas.LineTo(line.Points[i].X, line.Points[i].Y);
    growing.Through = line.Settled;
    growing.LastThrough = line.Points[line.Settled - 1];
}

}  // namespace

void TRepaint::RepaintUnderLine(Tnastroj& shape) {
    TGrowingPicture& growing = kept_->Growing();
    const std::int32_t penWidth = image_.Canvas().Pen.Width;
    const TLine line = LineOf(shape, penWidth);
    const bool below = growing.Below.Shapes == std::size_t(editor_.Current) &&
                       growing.Below.Shows(editor_.Shapes, penWidth);
    if (!below || !StillGrowing(growing, shape, line)) {
        const TDrawnState state = RedrawFromKept(editor_.Current - 1);
        kept_->Fill(growing.Below, std::size_t(editor_.Current), editor_.Shapes, image_.Picture(),
                    penWidth, state);
        growing.Shape = &shape;
        growing.Through = 0;
    }
    AddSettled(growing, line);
    ShowPicture(growing.Below);
}
