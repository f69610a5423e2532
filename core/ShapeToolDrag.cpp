// Pointer moves and the release of a gesture: the shape follows the pointer,
// rubber-band style, over a drawing repainted from the list at every move.
#include "core/ShapeTool.h"

#include "core/Editor.h"
#include "core/EditorDrawing.h"
#include "core/GestureGeometry.h"
#include "core/Repaint.h"

namespace {

// The tools whose shape Shift turns into a square (the ellipse into a circle).
// The polygon is among them only in that Shift stops its drag.
bool SquareTool(TTool tool) {
    const std::optional<TShapeKind> kind = tool.Kind();
    if (!kind) return false;
    switch (*kind) {
        case TShapeKind::Selection:
        case TShapeKind::Rectangle:
        case TShapeKind::Ellipse:
        case TShapeKind::Polygon:
            return true;
        case TShapeKind::Pencil:
        case TShapeKind::Line:
        case TShapeKind::Text:
        case TShapeKind::Picture:
            return false;
    }
    return false;
}

}  // namespace

// A gesture acts only on the shape its press made or took up, while that is
// still the current shape and of the tool's kind: an undo or redo during the
// drag, or a tool change, leaves it without one.
Tnastroj* TShapeTool::GestureShape() const {
    Tnastroj* current = editor_.CurrentShape();
    if (current == nullptr || current != gestureShape_ || current->Kind != editor_.Tool)
        return nullptr;
    return current;
}

// After its release a gesture leaves the whole drawing on the image, but for
// what it drew, which lies within the canvas's changed area: every move
// repainted from a kept picture and drew the shape, the release drew it where
// it stays. Not a constrained frame or polygon, which the release leaves as
// the last move showed them, unlike a repaint.
void TShapeTool::FinishGesture() {
    const bool leftAsShown =
        editor_.Constrained && (editor_.Tool == kindSelection || editor_.Tool == kindPolygon);
    editor_.repaint_->GestureEnds(!leftAsShown);
    EndGesture();
    if (editor_.state_.PolygonJustClosed) {
        editor_.state_.PolygonJustClosed = false;
    } else {
        editor_.state_.NewPolygon = false;
    }
}

void TShapeTool::AbandonGesture() {
    EndGesture();
    editor_.state_.PolygonJustClosed = false;
}

void TShapeTool::EndGesture() {
    editor_.Drawing = false;
    editor_.Constrained = false;
    gestureShape_ = nullptr;
    shownCorner_.reset();
    cornerStored_ = false;
    ForgetGestureStart();
}

// Only while the gesture's shape is still the current one: once an undo took
// it away, its corner was kept then. A pencil stroke ends where its ink did;
// one pressed and never moved shows no ink yet, and stays the dot a click
// leaves, as every repaint will show it.
void TShapeTool::KeepShownCorner() {
    if (!shownCorner_) {
        Tceruzka* stroke = ShapeAs<Tceruzka>(editor_.CurrentShape());
        if (editor_.Drawing && stroke != nullptr && stroke == gestureShape_) stroke->Draw();
        return;
    }
    Tnastroj* shape = editor_.CurrentShape();
    if (shape != nullptr && shape == gestureShape_) {
        if (HasCorner(shape->Kind)) {
            shape->X2 = shownCorner_->X;
            shape->Y2 = shownCorner_->Y;
            editor_.CurrentShapeChanged();
        } else if (Tceruzka* stroke = ShapeAs<Tceruzka>(shape)) {
            EndStrokeAt(*stroke, *shownCorner_);
        }
    }
    shownCorner_.reset();
}

TPoint TShapeTool::ShownEnd() const {
    const Tnastroj* shape = editor_.CurrentShape();
    if (shape == nullptr) return {};
    if (shownCorner_ && shape == gestureShape_) return *shownCorner_;
    return {shape->X2, shape->Y2};
}

void TShapeTool::Move(std::int32_t x, std::int32_t y, TShiftState shift) {
    // A text is placed, not dragged: the first move ends its gesture. So
    // does it a drag of another shape that the text tool took over, which
    // stays as the picture showed it.
    if (editor_.Tool == kindText) {
        KeepShownCorner();
        AbandonGesture();
        return;
    }
    Tnastroj* shape = GestureShape();
    if (shape == nullptr) {
        KeepShownCorner();
        AbandonGesture();
        return;
    }
    KeepPictureBeforePress();
    editor_.Constrained = (shift & ssShift) != 0;
    if (editor_.Constrained && SquareTool(editor_.Tool)) {
        editor_.Redraw(editor_.Current - 1);
        MoveConstrained(*shape, x, y);
    } else {
        MoveShape(*shape, x, y);
    }
    editor_.repaint_->GestureMoved();
}

// Shift keeps a polygon still and hidden; the others take the square's corner.
void TShapeTool::MoveConstrained(Tnastroj& shape, std::int32_t x, std::int32_t y) {
    if (shape.Kind == kindPolygon) return;
    const std::optional<TPoint> corner = SquareCorner({shape.X1, shape.Y1}, {x, y});
    // With no corner nothing of the shape shows.
    shownCorner_ = corner.value_or(TPoint{shape.X1, shape.Y1});
    if (!corner) return;
    shape.X2 = corner->X;
    shape.Y2 = corner->Y;
    cornerStored_ = true;
    editor_.CurrentShapeChanged();
    DrawToCorner(shape, shape.X2, shape.Y2);
}

// Every shape below the gesture's is repainted, then the shape is drawn to
// the pointer.
void TShapeTool::MoveShape(Tnastroj& shape, std::int32_t x, std::int32_t y) {
    if (Tceruzka* stroke = ShapeAs<Tceruzka>(&shape)) return MoveStroke(*stroke, x, y);
    if (Tpolygon* polygon = ShapeAs<Tpolygon>(&shape)) return MovePolygon(*polygon, x, y);
    editor_.Redraw(editor_.Current - 1);
    shownCorner_ = TPoint{x, y};
    DrawToCorner(shape, x, y);
}

// The stroke keeps a point only more than 10 pixels from its last one, but its
// ink runs on to the pointer, so it keeps up with the hand in between.
void TShapeTool::MoveStroke(Tceruzka& stroke, std::int32_t x, std::int32_t y) {
    if (stroke.Points.empty() || FarEnoughForPencil(stroke.Points.back(), {x, y})) {
        stroke.Points.push_back({x, y});
        editor_.CurrentShapeChanged();
    }
    shownCorner_ = TPoint{x, y};
    ShowStroke(stroke, {x, y});
}

// The stroke only grows, so with kept pictures all of it so far lies in the
// picture under it: a move costs the same however long the stroke is.
void TShapeTool::ShowStroke(Tceruzka& stroke, TPoint inkEnd) {
    if (!editor_.repaint_->KeepsPictures()) {
        editor_.Redraw(editor_.Current - 1);
        stroke.DrawOnTo(0, inkEnd);
        return;
    }
    editor_.repaint_->RepaintUnderLine(stroke);
    stroke.DrawOnTo(stroke.Points.size() - 1, inkEnd);
}

void TShapeTool::EndStrokeAt(Tceruzka& stroke, TPoint end) {
    if (!stroke.Points.empty() && stroke.Points.back() == end) return;
    stroke.Points.push_back(end);
    editor_.CurrentShapeChanged();
}

// A click that wobbles by a pixel or two is still a click: it must not pull
// the previous corner to where the next one goes. Once the pointer has gone
// farther, the press is a drag for the rest of the gesture.
bool TShapeTool::StillAClick(std::int32_t x, std::int32_t y) {
    if (draggedAway_ || editor_.polygonClickDistance_ <= 0) return false;
    draggedAway_ = !WithinDistance(pressPoint_, {x, y}, editor_.polygonClickDistance_);
    return !draggedAway_;
}

// Only the last vertex follows the pointer: with kept pictures the open line
// up to the one before it lies in the picture under it, and a move draws one
// edge. A closed polygon is drawn whole. A move that is part of a click
// leaves the vertices alone and draws the polygon as it is.
void TShapeTool::MovePolygon(Tpolygon& polygon, std::int32_t x, std::int32_t y) {
    if (!StillAClick(x, y)) {
        if (polygon.Vertices.empty()) polygon.Vertices.emplace_back();
        polygon.Vertices.back() = {x, y};
        editor_.CurrentShapeChanged();
    }
    if (!editor_.repaint_->KeepsPictures() || polygon.Closed) {
        editor_.Redraw(editor_.Current - 1);
        polygon.Draw();
        return;
    }
    editor_.repaint_->RepaintUnderLine(polygon);
    const std::size_t vertices = polygon.Vertices.size();
    polygon.DrawFrom(vertices >= 2 ? vertices - 2 : 0);
    editor_.repaint_->LineShown(&polygon, vertices);
}

void TShapeTool::Release(std::int32_t x, std::int32_t y) {
    Tnastroj* shape = GestureShape();
    if (shape == nullptr) {
        KeepShownCorner();
        AbandonGesture();
        return;
    }
    if (editor_.Constrained && SquareTool(editor_.Tool)) {
        ReleaseConstrained(*shape, x, y);
    } else {
        ReleaseShape(*shape, x, y);
    }
    FinishGesture();
}

// The end point becomes the square's corner, if the release point gives one,
// else stays the corner a constrained move stored. A gesture that never had
// a corner showed nothing of its shape and ends at its start point, as one
// ended by anything else does: the shape stays as small as the user saw it,
// where the end point its creation gave it would reach to the image's corner.
// Only a rectangle or an ellipse is drawn again; the frame the last move drew
// stays, and a polygon gets no vertex.
void TShapeTool::ReleaseConstrained(Tnastroj& shape, std::int32_t x, std::int32_t y) {
    std::optional<TPoint> corner = SquareCorner({shape.X1, shape.Y1}, {x, y});
    if (!corner && !cornerStored_ && HasCorner(shape.Kind)) corner = TPoint{shape.X1, shape.Y1};
    if (corner) {
        shape.X2 = corner->X;
        shape.Y2 = corner->Y;
        editor_.CurrentShapeChanged();
    }
    if (shape.Kind == kindRectangle || shape.Kind == kindEllipse) {
        DrawToCorner(shape, shape.X2, shape.Y2);
    }
}

// The release point is the end point of every kind. A polygon takes it as a
// new vertex, a pencil stroke as its last point.
void TShapeTool::ReleaseShape(Tnastroj& shape, std::int32_t x, std::int32_t y) {
    shape.X2 = x;
    shape.Y2 = y;
    editor_.CurrentShapeChanged();
    if (Tpolygon* polygon = ShapeAs<Tpolygon>(&shape)) return ReleasePolygon(*polygon, x, y);
    if (Tceruzka* stroke = ShapeAs<Tceruzka>(&shape)) return ReleaseStroke(*stroke, x, y);
    DrawToCorner(shape, shape.X2, shape.Y2);
}

// The stroke ends where the hand lifts, which need not be where the last move
// ran the ink to: the stroke is shown again as it now stays.
void TShapeTool::ReleaseStroke(Tceruzka& stroke, std::int32_t x, std::int32_t y) {
    EndStrokeAt(stroke, {x, y});
    ShowStroke(stroke, stroke.Points.back());
}

// The polygon is drawn whole over the image as it is. Where the image
// already shows its open line up to the vertex before the new one, drawing the
// new edge alone sets the same pixels: every part of the line is one colour.
void TShapeTool::ReleasePolygon(Tpolygon& polygon, std::int32_t x, std::int32_t y) {
    const std::size_t shown = polygon.Vertices.size();
    polygon.Vertices.push_back({x, y});
    TRepaint& repaint = *editor_.repaint_;
    const bool lineOnImage = repaint.KeepsPictures() && !polygon.Closed && shown > 0 &&
                             repaint.ShowsLine(polygon, shown);
    if (lineOnImage) {
        polygon.DrawFrom(shown - 1);
    } else {
        polygon.Draw();
    }
    repaint.LineShown(repaint.KeepsPictures() && !polygon.Closed ? &polygon : nullptr,
                      polygon.Vertices.size());
}

void TShapeTool::LoseShape() {
    KeepShownCorner();
    gestureShape_ = nullptr;
}
