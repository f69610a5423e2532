// The editor's side of the object tool (ObjectTool.h): which object is
// chosen, and what comes before a change to one.
#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/ObjectTool.h"

TImage& Tmavelo::Scratch() {
    if (!scratch_) scratch_ = std::make_unique<TImage>(Image->Width(), Image->Height());
    return *scratch_;
}

std::int32_t Tmavelo::IndexOfSerial(std::uint64_t serial) const {
    if (serial == 0) return -1;
    for (std::size_t i = Shapes.size(); i-- > 0;) {
        if (Shapes[i]->Serial == serial) return std::int32_t(i);
    }
    return -1;
}

std::int32_t Tmavelo::ObjectAt(std::int32_t x, std::int32_t y, std::int32_t slack) {
    return objectTool_->ObjectAt(x, y, slack);
}

void Tmavelo::SetPickSlack(std::int32_t pixels) {
    objectTool_->SetPickSlack(pixels);
}

// An object is chosen only while the object tool is.
std::int32_t Tmavelo::ChosenObject() const {
    if (Tool != toolObject) return -1;
    return objectTool_->Chosen();
}

void Tmavelo::ChooseObject(std::int32_t index) {
    if (Tool != toolObject) return ChooseNothing();
    objectTool_->Choose(index);
}

void Tmavelo::ChooseNothing() {
    objectTool_->ChooseNothing();
}

TReach Tmavelo::ChosenBox() {
    if (Tool != toolObject) return {};
    return objectTool_->ChosenBox();
}

// A leftover frame is no part of the drawing; it goes before an object
// changes, as at the next press, and is not taken back.
void Tmavelo::DiscardLeftoverFrame() {
    if (Current < 0 || Shapes[std::size_t(Current)]->Kind != kindSelection) return;
    ListChanged(Current);
    TakeFrameStep();
    Shapes.pop_back();
    --Current;
}

void Tmavelo::PrepareObjectChange() {
    objectTool_->EndDrag();
    DiscardLeftoverFrame();
}

void Tmavelo::EscapeKey() {
    if (Drawing) {
        CancelGesture();
    } else if (Tool == toolObject) {
        ChooseNothing();
    }
}
