// The chosen objects' painted boxes, which the window marks after every
// move of a drag: measuring one draws the object again, so a drag keeps
// what it measured and moves it with the objects.
#include "core/Editor.h"
#include "core/ObjectTool.h"
#include "core/Repaint.h"

namespace {

TReach Shifted(const TReach& box, std::int64_t x, std::int64_t y) {
    return {box.Left + x, box.Top + y, box.Right + x, box.Bottom + y};
}

bool Same(const TReach& a, const TReach& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

bool Inside(const TReach& box, const TImage& image) {
    return box.Left >= 0 && box.Top >= 0 && box.Right <= image.Width() &&
           box.Bottom <= image.Height();
}

}  // namespace

TReach TObjectTool::ChosenBox() {
    TReach box;
    for (const std::size_t index : ChosenIndices()) box = Union(box, PaintedBoxOf(index));
    return box;
}

std::vector<TReach> TObjectTool::ChosenBoxes() {
    std::vector<TReach> boxes;
    for (const std::size_t index : ChosenIndices()) boxes.push_back(PaintedBoxOf(index));
    return boxes;
}

// A box measured with all of the painting on the picture is its whole box,
// and while the box moved on stays on the picture, so does the painting, all
// of which a fresh measure would find. Its reach moved as far checks that
// nothing but the drag changed the object since.
TReach TObjectTool::PaintedBoxOf(std::size_t index) {
    Tnastroj& shape = *editor_.Shapes[index];
    TImage& scratch = editor_.Scratch();
    if (!editor_.Drawing || drag_.Serials.empty()) return editor_.repaint_->PaintedBoxOf(index);
    const TReach reach = ShapeReach(shape);
    const auto kept = drag_.Boxes.find(shape.Serial);
    if (kept != drag_.Boxes.end()) {
        const TMeasuredBox& measured = kept->second;
        const std::int64_t x = std::int64_t(drag_.Moved.X) - measured.At.X;
        const std::int64_t y = std::int64_t(drag_.Moved.Y) - measured.At.Y;
        const TReach box = Shifted(measured.Box, x, y);
        if (Same(Shifted(measured.Reach, x, y), reach) && Inside(box, scratch)) return box;
    }
    const TReach box = editor_.repaint_->PaintedBoxOf(index);
    if (!box.Empty() && Inside(reach, scratch)) {
        drag_.Boxes[shape.Serial] = {reach, box, drag_.Moved};
    } else if (kept != drag_.Boxes.end()) {
        drag_.Boxes.erase(kept);
    }
    return box;
}
