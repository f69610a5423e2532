#pragma once

// The tools that make shapes (pencil, line, rectangle, ellipse, polygon,
// text, selection frame): a press starts a shape of the tool's kind, or goes
// on with the polygon being built; moves draw it rubber-band style over the
// drawing below; the release leaves it as it stays. What the press changed
// is kept until the gesture ends, so that Escape can take it back.

#include "core/GestureStart.h"
#include "core/PointerTool.h"
#include "core/Shapes.h"

#include <cstdint>
#include <memory>
#include <optional>

class Tmavelo;

class TShapeTool final : public TPointerTool {
public:
    explicit TShapeTool(Tmavelo& editor) : editor_(editor) {}

    void Press(std::int32_t x, std::int32_t y, TShiftState shift) override;
    void Move(std::int32_t x, std::int32_t y, TShiftState shift) override;
    void Release(std::int32_t x, std::int32_t y) override;
    // The drawing, the redo list and NewPolygon as before the press, the
    // picture as it showed then. A text placed by the press stays.
    void Cancel() override;

    // See Tmavelo::ShownEnd.
    TPoint ShownEnd() const;
    // A gesture ended by anything but its own release (undo, redo, another
    // tool, a second button's press) leaves its shape where the picture last
    // showed it, so a redo or a repaint brings back what the user saw.
    void KeepShownCorner();
    // An undo or redo took the gesture's shape: it stays as the picture
    // showed it, and the gesture's next move or release ends the gesture.
    void LoseShape();
    // Ends a gesture that lost its shape (undo, redo, another tool, another
    // drawing): nothing is drawn and NewPolygon keeps its value.
    void AbandonGesture();
    // The drawing changed other than through the gesture (a polygon closed,
    // a shape changed from outside, an object changed): the picture kept
    // from before the press no longer shows it.
    void DrawingChangedMidGesture();

private:
    // The shape this gesture acts on, when it is still the current one and of
    // the tool's kind; null once the gesture has lost its shape.
    Tnastroj* GestureShape() const;
    // A release's own ending: clears the gesture flags and the polygon flags.
    void FinishGesture();
    // What every ending of a gesture clears: the flags and what the press kept.
    void EndGesture();
    // A press takes a leftover selection frame off the drawing and sets it
    // aside, for Escape to bring back.
    void SetAsideLeftoverFrame();
    // What a press changes, kept so that Cancel can take it back
    // (ShapeToolCancel.cpp).
    void RememberGestureStart();
    void RememberCorners(const Tnastroj* shape);
    void KeepPictureBeforePress();
    void ForgetGestureStart();
    void TakeBackPress(Tnastroj& shape);
    void ShowPictureBeforePress();
    // The polygon a press of the polygon tool goes on with: the current shape
    // while it is a polygon still being built, else none.
    Tnastroj* PolygonToContinue() const;
    void StartShape(std::int32_t x, std::int32_t y);
    std::unique_ptr<Tnastroj> MakeShape(std::int32_t x, std::int32_t y);
    void MoveShape(Tnastroj& shape, std::int32_t x, std::int32_t y);
    void MoveConstrained(Tnastroj& shape, std::int32_t x, std::int32_t y);
    void ReleaseShape(Tnastroj& shape, std::int32_t x, std::int32_t y);
    void ReleaseConstrained(Tnastroj& shape, std::int32_t x, std::int32_t y);
    void ReleasePolygon(Tpolygon& polygon, std::int32_t x, std::int32_t y);
    void MoveStroke(Tceruzka& stroke, std::int32_t x, std::int32_t y);
    void ReleaseStroke(Tceruzka& stroke, std::int32_t x, std::int32_t y);
    // Over the drawing below it: the stroke through its points and its ink on
    // to `inkEnd`.
    void ShowStroke(Tceruzka& stroke, TPoint inkEnd);
    // Adds `end` as the stroke's last point unless it is that already.
    void EndStrokeAt(Tceruzka& stroke, TPoint end);
    void MovePolygon(Tpolygon& polygon, std::int32_t x, std::int32_t y);
    // Whether a move to (x, y) is still part of a click at pressPoint_.
    bool StillAClick(std::int32_t x, std::int32_t y);

    Tmavelo& editor_;
    // Compared with the current shape only, never followed: a shape is only
    // destroyed by a press, and every press sets this anew.
    Tnastroj* gestureShape_ = nullptr;
    // Where the picture shows the far corner of the rectangle, ellipse, line
    // or frame this gesture made; its end point is stored only by a release
    // or a constrained move. For a pencil stroke, where its ink ends, which
    // becomes a point of the stroke only at the end. None for the other kinds.
    std::optional<TPoint> shownCorner_;
    // Where the gesture's button went down, and whether the pointer has gone
    // farther than the click distance from there since.
    TPoint pressPoint_;
    bool draggedAway_ = false;
    // A constrained move of this gesture stored a square's corner as the end
    // point of its rectangle, ellipse or frame.
    bool cornerStored_ = false;
    TGestureStart start_;
};
