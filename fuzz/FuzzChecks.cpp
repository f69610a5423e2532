#include "FuzzChecks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "editor invariant broken: %s\n", what);
    std::abort();
}

std::vector<const Tnastroj*> Listed(const TShapeList& list) {
    std::vector<const Tnastroj*> shapes;
    shapes.reserve(list.size());
    for (const auto& shape : list) shapes.push_back(shape.get());
    return shapes;
}

bool Contains(const std::vector<const Tnastroj*>& shapes, const Tnastroj* shape) {
    return std::find(shapes.begin(), shapes.end(), shape) != shapes.end();
}

void CheckFrames(const Tmavelo& editor) {
    for (std::size_t i = 0; i + 1 < editor.Shapes.size(); ++i) {
        Require(editor.Shapes[i]->Kind != kindSelection, "a selection frame below the last shape");
    }
}

// A shape gone from both lists was in the redo list, or was the frame on top
// of the drawing, and the step was a press.
void CheckDropped(const ShapeCensus& before, const ShapeCensus& after, bool pressed) {
    for (const Tnastroj* shape : before.Drawing) {
        if (Contains(after.Drawing, shape) || Contains(after.Redo, shape)) continue;
        Require(pressed, "a shape lost without a press");
        Require(shape == before.Drawing.back() && before.FrameOnTop,
                "a press dropped a shape other than the leftover frame");
    }
    for (const Tnastroj* shape : before.Redo) {
        if (Contains(after.Drawing, shape) || Contains(after.Redo, shape)) continue;
        Require(pressed, "the redo list lost a shape without a press");
    }
}

void CheckMade(const ShapeCensus& before, const ShapeCensus& after, bool pressed) {
    int made = 0;
    for (const Tnastroj* shape : after.Drawing) {
        if (Contains(before.Drawing, shape) || Contains(before.Redo, shape)) continue;
        ++made;
        Require(shape == after.Drawing.back(), "a new shape that is not the last one");
    }
    for (const Tnastroj* shape : after.Redo) {
        Require(Contains(before.Drawing, shape) || Contains(before.Redo, shape),
                "a shape appeared in the redo list");
    }
    Require(made <= (pressed ? 1 : 0), "a shape made by something other than one press");
}

void DrawOverSentinelPen(TCanvas& canvas, Tnastroj& shape) {
    constexpr TColor sentinelColor = 0x00A5C3E1;
    constexpr std::int32_t sentinelWidth = 2;
    canvas.Pen.Color = sentinelColor;
    canvas.Pen.Width = sentinelWidth;
    DrawStoredShape(shape);
    Require(canvas.Pen.Color == sentinelColor, "a Draw changed the pen colour");
    Require(canvas.Pen.Width == sentinelWidth, "a Draw changed the pen width");
}

}  // namespace

ShapeCensus TakeCensus(const Tmavelo& editor) {
    const bool frameOnTop = !editor.Shapes.empty() && editor.Shapes.back()->Kind == kindSelection;
    return {Listed(editor.Shapes), Listed(editor.RedoList), frameOnTop};
}

void CheckLists(const Tmavelo& editor, const ShapeCensus& before, bool pressed) {
    Require(std::int64_t(editor.Current) == std::int64_t(editor.Shapes.size()) - 1,
            "Current is not the last index");
    const ShapeCensus after = TakeCensus(editor);
    for (const Tnastroj* shape : after.Drawing) {
        Require(shape != nullptr, "an empty slot in the drawing");
        Require(!Contains(after.Redo, shape), "a shape in both lists");
        Require(std::count(after.Drawing.begin(), after.Drawing.end(), shape) == 1,
                "a shape twice in the drawing");
    }
    for (const Tnastroj* shape : after.Redo)
        Require(shape != nullptr, "an empty slot in the redo list");
    CheckFrames(editor);
    CheckDropped(before, after, pressed);
    CheckMade(before, after, pressed);
}

void CheckPenKept(Tmavelo& editor, bool everyShape, std::vector<std::uint32_t>& scratch) {
    TBitmap& picture = editor.Image->Picture();
    TCanvas& canvas = picture.Canvas();
    const std::size_t pixelCount = std::size_t(picture.Width()) * std::size_t(picture.Height());
    scratch.assign(picture.Bits(), picture.Bits() + pixelCount);
    const TPen pen = canvas.Pen;
    const TBrush brush = canvas.Brush;
    const TPoint penPosition = canvas.PenPos();
    for (TShapeList* list : {&editor.Shapes, &editor.RedoList}) {
        const std::size_t first = everyShape || list->empty() ? 0 : list->size() - 1;
        for (std::size_t i = first; i < list->size(); ++i) DrawOverSentinelPen(canvas, *(*list)[i]);
    }
    std::copy(scratch.begin(), scratch.end(), picture.Bits());
    canvas.Pen = pen;
    canvas.Brush = brush;
    canvas.MoveTo(penPosition.X, penPosition.Y);
}

void CheckGestureFlags(const Tmavelo& editor) {
    Require(editor.Drawing || !editor.Constrained, "Constrained outside a gesture");
}
