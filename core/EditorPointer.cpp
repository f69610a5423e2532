// The pointer on the picture: the editor hands each press, move, release and
// Escape to the tool in use (PointerTool.h).
#include "core/Editor.h"
#include "core/ObjectTool.h"
#include "core/ShapeTool.h"

TPointerTool& Tmavelo::PointerTool() {
    if (Tool == toolObject) return *objectTool_;
    return *shapeTool_;
}

void Tmavelo::MouseDown(std::int32_t x, std::int32_t y, TShiftState shift) {
    // A cancelled text dialog swallows the press that asked for it.
    if (!state_.Accepted) {
        state_.Accepted = true;
        return;
    }
    PointerTool().Press(x, y, shift);
}

void Tmavelo::MouseMove(std::int32_t x, std::int32_t y, TShiftState shift) {
    if (Drawing) PointerTool().Move(x, y, shift);
}

void Tmavelo::MouseUp(std::int32_t x, std::int32_t y) {
    if (Drawing) PointerTool().Release(x, y);
}

void Tmavelo::CancelGesture() {
    PointerTool().Cancel();
}

TPoint Tmavelo::ShownEnd() const {
    return shapeTool_->ShownEnd();
}

Tnastroj* Tmavelo::CurrentShape() const {
    if (Current < 0) return nullptr;
    return Shapes[std::size_t(Current)].get();
}

bool Tmavelo::PressStartsShape(TShiftState shift) const {
    return ((shift & ssLeft) != 0 || Drawing) && !state_.PolygonJustClosed;
}
