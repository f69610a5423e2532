#pragma once

// The object tool: it chooses an object with a press (or from the list) and
// drags it, and knows which objects are chosen. An object is any shape of
// the drawing but a selection frame; the chosen ones are known by their
// serials, so they stay chosen as they move up and down the list. A drag
// from bare picture draws a rubber band that chooses what it holds.

#include "core/ObjectDrag.h"
#include "core/PointerTool.h"
#include "core/Reach.h"

#include <cstdint>
#include <vector>

class Tmavelo;

class TObjectTool final : public TPointerTool {
public:
    explicit TObjectTool(Tmavelo& editor) : editor_(editor) {}

    // A press chooses the object under the pointer and starts dragging it
    // (with every other chosen one when it is one of them), or on bare
    // picture chooses nothing and starts a band; with Shift it adds the
    // object to the choice or takes it out, and a band adds to it. A drag
    // from a handle of the object chosen alone resizes it instead, and one
    // from a handle of several chosen's common mark resizes them all. The
    // release makes the drag's change one step of the history.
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
        band_ = TBandDrag{};
    }

    // See Tmavelo::ObjectAt and SetPickSlack.
    std::int32_t ObjectAt(std::int32_t x, std::int32_t y, std::int32_t slack);
    void SetPickSlack(std::int32_t pixels);
    // The index in the drawing of the object chosen alone, -1 for none or
    // several.
    std::int32_t Chosen() const;
    std::uint64_t ChosenSerial() const { return chosen_.size() == 1 ? chosen_.front() : 0; }
    // The chosen objects' indices, from the bottom up.
    std::vector<std::size_t> ChosenIndices() const;
    // The indices of the objects with these serials, from the bottom up.
    std::vector<std::size_t> IndicesOf(const std::vector<std::uint64_t>& serials) const;
    std::size_t ChosenCount() const { return chosen_.size(); }
    void Choose(std::int32_t index);
    void ChooseSerial(std::uint64_t serial) { chosen_.assign(1, serial); }
    void ChooseSerials(std::vector<std::uint64_t> serials) { chosen_ = std::move(serials); }
    void ChooseNothing() { chosen_.clear(); }
    // Every object of the drawing.
    void ChooseAll();
    // The object with this serial leaves the drawing: it is chosen no more.
    void Lost(std::uint64_t serial);
    // The common box of the chosen objects' paintings, and each one's
    // (ChosenBoxes.cpp).
    TReach ChosenBox();
    std::vector<TReach> ChosenBoxes();
    // The rubber band being drawn, empty while none.
    TReach Band() const;

private:
    Tmavelo& editor_;
    std::vector<std::uint64_t> chosen_;
    std::int32_t pickSlack_ = 0;
    TObjectDrag drag_;
    TResizeDrag resize_;
    TBandDrag band_;
    bool IsChosen(std::uint64_t serial) const;
    // The places IndicesOf found last (ascending) for these serials (sorted).
    struct TFoundPlaces {
        std::vector<std::uint64_t> Serials;
        std::vector<std::size_t> Indices;
    };
    mutable TFoundPlaces found_;
    bool FoundAgain(const std::vector<std::uint64_t>& wanted) const;
    // Starts a drag of the object at `index` (ObjectToolGroup.cpp): of every
    // chosen one when it is one of them, else of it chosen alone.
    void PressObject(std::int32_t index, std::int32_t x, std::int32_t y);
    void ShiftPress(std::int32_t x, std::int32_t y);
    void StartBand(std::int32_t x, std::int32_t y, bool adding);
    void EndBand();
    void CancelBand();
    void MoveDragged(std::int32_t x, std::int32_t y);
    void PrepareDrag(const std::vector<std::uint64_t>& serials);
    void MoveSeveral(const std::vector<std::size_t>& indices, TPoint step);
    TReach PaintedBoxOf(std::size_t index);
    void EndMove();
    // A press on one of the chosen object's handles readies a resize of it,
    // which its drag makes; a click there chooses as any other click does.
    // Whether the press is on a handle of the chosen object, which its drag
    // then resizes.
    bool PressHandle(std::int32_t x, std::int32_t y);
    bool PressGroupHandle(std::int32_t x, std::int32_t y);
    void MoveHandle(std::int32_t x, std::int32_t y, TShiftState shift);
    void EndResize();
    void CancelResize();
};
