// The rules of the tool buttons, the text tool's dialog and the palette that
// depend on the drawing: the window asks the editor instead of deciding.
#include "core/Editor.h"
#include "core/ObjectTool.h"
#include "core/Repaint.h"
#include "core/ShapeTool.h"

// A polygon that came with an opened drawing is no polygon being built.
void Tmavelo::CloseToolPolygon() {
    if (Tool == kindPolygon && CurrentAboveFloor()) ClosePolygon();
}

// Leaving the object tool ends a drag of an object as its release would, and
// the object is chosen no more. Taking it up ends a drag of a shape, which
// stays as the picture shows it; what that drag drew is repainted with the
// next change to an object.
void Tmavelo::SelectTool(TTool tool) {
    CloseToolPolygon();
    objectTool_->EndDrag();
    if (tool != toolObject) ChooseNothing();
    if (tool == toolObject && Tool != toolObject && Drawing) {
        shapeTool_->KeepShownCorner();
        shapeTool_->AbandonGesture();
        repaint_->ForgetWholeShown();
    }
    Tool = tool;
    if (tool == kindPolygon) state_.NewPolygon = true;
}

bool Tmavelo::PressPlacesText(TShiftState shift) const {
    return Tool == kindText && PressStartsShape(shift);
}

bool Tmavelo::TakesColorPick() const {
    return !(state_.PolygonJustClosed && Current >= 0);
}
