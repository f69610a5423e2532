#pragma once

// The object tool: it chooses an object with a press (or from the list) and
// drags it, and knows which object is chosen. An object is any shape of the
// drawing but a selection frame; the chosen one is known by its serial, so
// it stays chosen as it moves up and down the list.

#include "core/ObjectDrag.h"
#include "core/PointerTool.h"
#include "core/Reach.h"

#include <cstdint>

class Tmavelo;

class TObjectTool final : public TPointerTool {
public:
    explicit TObjectTool(Tmavelo& editor) : editor_(editor) {}

    // A press chooses the object under the pointer, or nothing on bare
    // picture, and starts dragging it; a drag from a handle of the object
    // chosen before the press resizes that one instead. The release makes
    // the drag's change one step of the history.
    void Press(std::int32_t x, std::int32_t y, TShiftState shift) override;
    void Move(std::int32_t x, std::int32_t y, TShiftState shift) override;
    void Release(std::int32_t x, std::int32_t y) override;
    void Cancel() override;
    // Ends a drag by anything that comes before its release (undo, redo, a
    // tool change, another change to an object), as the release would.
    void EndDrag();
    // Forgets a drag without a step: the drawing it moved is gone.
    void ForgetDrag() {
        drag_ = TObjectDrag{};
        resize_ = TResizeDrag{};
    }

    // See Tmavelo::ObjectAt and SetPickSlack.
    std::int32_t ObjectAt(std::int32_t x, std::int32_t y, std::int32_t slack);
    void SetPickSlack(std::int32_t pixels);
    // The chosen object's index in the drawing, -1 for none.
    std::int32_t Chosen() const;
    std::uint64_t ChosenSerial() const { return chosenSerial_; }
    void Choose(std::int32_t index);
    void ChooseSerial(std::uint64_t serial) { chosenSerial_ = serial; }
    void ChooseNothing() { chosenSerial_ = 0; }
    // The object with this serial leaves the drawing: it is chosen no more.
    void Lost(std::uint64_t serial);
    TReach ChosenBox();

private:
    Tmavelo& editor_;
    std::uint64_t chosenSerial_ = 0;
    std::int32_t pickSlack_ = 0;
    TObjectDrag drag_;
    TResizeDrag resize_;
    // A press on one of the chosen object's handles readies a resize of it,
    // which its drag makes; a click there chooses as any other click does.
    // Whether the press is on a handle of the chosen object, which its drag
    // then resizes.
    bool PressHandle(std::int32_t x, std::int32_t y);
    void MoveHandle(std::int32_t x, std::int32_t y, TShiftState shift);
    void EndResize();
    void CancelResize();
};
