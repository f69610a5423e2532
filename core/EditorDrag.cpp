// Pointer moves and the release of a gesture: the shape follows the pointer,
// rubber-band style, over a drawing repainted from the list at every move.
#include "core/EditorDrawing.h"
#include "core/GestureGeometry.h"
#include "core/KresliaciUnit.h"

namespace {

// The tools whose shape Shift turns into a square (the ellipse into a circle).
// The polygon is among them only in that Shift stops its drag.
bool SquareTool(std::uint8_t tool) {
    return tool == kindSelection || tool == kindRectangle || tool == kindEllipse ||
           tool == kindPolygon;
}

}  // namespace

Tnastroj* Tmavelo::CurrentShape() const {
    if (Current < 0) return nullptr;
    return Shapes[std::size_t(Current)].get();
}

// A gesture acts only on the shape its press made or took up, while that is
// still the current shape and of the tool's kind: an undo or redo during the
// drag, or a tool change, leaves it without one.
Tnastroj* Tmavelo::GestureShape() const {
    Tnastroj* current = CurrentShape();
    if (current == nullptr || current != gestureShape_ || current->Kind != Tool) return nullptr;
    return current;
}

void Tmavelo::FinishGesture() {
    Drawing = false;
    Constrained = false;
    gestureShape_ = nullptr;
    if (state_.PolygonJustClosed) {
        state_.PolygonJustClosed = false;
    } else {
        state_.NewPolygon = false;
    }
}

void Tmavelo::AbandonGesture() {
    Drawing = false;
    Constrained = false;
    gestureShape_ = nullptr;
    state_.PolygonJustClosed = false;
}

void Tmavelo::MouseMove(std::int32_t x, std::int32_t y, TShiftState shift) {
    if (!Drawing) return;
    // A text is placed, not dragged: the first move ends its gesture.
    if (Tool == kindText) {
        AbandonGesture();
        return;
    }
    Tnastroj* shape = GestureShape();
    if (shape == nullptr) {
        AbandonGesture();
        return;
    }
    Constrained = (shift & ssShift) != 0;
    Redraw(Current - 1);
    if (Constrained && SquareTool(Tool)) {
        MoveConstrained(*shape, x, y);
    } else {
        MoveShape(*shape, x, y);
    }
}

// Shift keeps a polygon still and hidden; the others take the square's corner.
void Tmavelo::MoveConstrained(Tnastroj& shape, std::int32_t x, std::int32_t y) {
    if (shape.Kind == kindPolygon) return;
    const std::optional<TPoint> corner = SquareCorner({shape.X1, shape.Y1}, {x, y});
    if (!corner) return;
    shape.X2 = corner->X;
    shape.Y2 = corner->Y;
    DrawToCorner(shape, shape.X2, shape.Y2);
}

void Tmavelo::MoveShape(Tnastroj& shape, std::int32_t x, std::int32_t y) {
    if (Tceruzka* stroke = ShapeAs<Tceruzka>(&shape)) {
        if (stroke->Points.empty() || FarEnoughForPencil(stroke->Points.back(), {x, y})) {
            stroke->Points.push_back({x, y});
        }
        stroke->Draw();
        return;
    }
    if (Tpolygon* polygon = ShapeAs<Tpolygon>(&shape)) {
        if (polygon->Vertices.empty()) polygon->Vertices.emplace_back();
        polygon->Vertices.back() = {x, y};
        polygon->Draw();
        return;
    }
    DrawToCorner(shape, x, y);
}

void Tmavelo::MouseUp(std::int32_t x, std::int32_t y) {
    if (!Drawing) return;
    Tnastroj* shape = GestureShape();
    if (shape == nullptr) {
        AbandonGesture();
        return;
    }
    if (Constrained && SquareTool(Tool)) {
        ReleaseConstrained(*shape, x, y);
    } else {
        ReleaseShape(*shape, x, y);
    }
    FinishGesture();
}

// The end point becomes the square's corner, if the release point gives one.
// Only a rectangle or an ellipse is drawn again; the frame the last move drew
// stays, and a polygon gets no vertex.
void Tmavelo::ReleaseConstrained(Tnastroj& shape, std::int32_t x, std::int32_t y) {
    if (const std::optional<TPoint> corner = SquareCorner({shape.X1, shape.Y1}, {x, y})) {
        shape.X2 = corner->X;
        shape.Y2 = corner->Y;
    }
    if (shape.Kind == kindRectangle || shape.Kind == kindEllipse) {
        DrawToCorner(shape, shape.X2, shape.Y2);
    }
}

// The release point is the end point of every kind. The pencil neither adds
// nor draws it; a polygon takes it as a new vertex.
void Tmavelo::ReleaseShape(Tnastroj& shape, std::int32_t x, std::int32_t y) {
    shape.X2 = x;
    shape.Y2 = y;
    if (Tpolygon* polygon = ShapeAs<Tpolygon>(&shape)) {
        polygon->Vertices.push_back({x, y});
        polygon->Draw();
        return;
    }
    DrawToCorner(shape, shape.X2, shape.Y2);
}
