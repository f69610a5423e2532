#pragma once

// The repaint of the editor's picture and the caches that make it fast,
// behind one interface. The editor tells it what changed in the drawing (the
// notices) and asks it to show the drawing (the repaints); it keeps in step
// the three caches:
// - the kept pictures (KeptPictures.h): pictures of the drawing's first
//   shapes, which a repaint starts from;
// - the growing line: the picture under a pencil stroke or open polygon
//   being drawn, with the part of its line no move can change any more;
// - the object layers (ObjectLayers.h): the drawing below and above the
//   chosen object, which a change to it shows through.
// Without kept pictures (TRepaintOptions::KeepPictures off) every repaint
// clears the image and draws every shape: the plain way, the reference the
// caches are checked against pixel for pixel.

#include "core/Editor.h"
#include "core/GroupLayers.h"
#include "core/KeptPictures.h"
#include "core/ObjectChange.h"
#include "core/ObjectLayers.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Whether two bitmaps hold the same pixels within `area`, which lies in both.
bool SameWithin(const TBitmap& a, const TBitmap& b, const TRect& area);

class TRepaint {
public:
    TRepaint(Tmavelo& editor, TImage& image, const TRepaintOptions& options);
    TRepaint(const TRepaint&) = delete;
    TRepaint& operator=(const TRepaint&) = delete;

    // Notices. The shape at `index` of the list was changed, added or
    // removed: the pictures that show it go (0: the whole list).
    void ShapeChanged(std::int32_t index);
    // The current shape changed in place: pictures that show it go, except
    // the picture of its own growing line.
    void CurrentShapeChanged();
    // Shapes from `lowest` to `highest` changed place or look within `area`;
    // from `highest` + 1 on the list holds the shapes it held (noShape:
    // every shape from `lowest` on moved a place). The kept pictures above
    // `highest` stay, stale within the area.
    void ObjectsChanged(std::size_t lowest, std::size_t highest, const TRect& area);
    // The image was drawn on other than by a repaint (cleared, a text drew
    // itself, a picture put back): it shows no growing line any more.
    void ImageDrawnOn();
    // The image got pixels of its own from elsewhere: no kept picture it
    // showed can be taken as its picture but for a changed area.
    void ImageReplaced();

    // Repaints. The drawing's shapes up to `last` (not past the current one).
    void Redraw(std::int32_t last);
    // The picture under a pencil stroke or open polygon being drawn.
    void RepaintUnderLine(Tnastroj& shape);
    // The open polygon whose line the image now shows through its first
    // `through` vertices (null: none), and whether it shows this one's.
    void LineShown(const Tnastroj* polygon, std::size_t through);
    bool ShowsLine(const Tnastroj& polygon, std::size_t through) const;
    // Shows a change to an object within `area` of the picture, made since
    // the image last showed the whole drawing: through the object layers
    // where they can serve, else by RepaintShapesFrom.
    void ShowChangedObject(const TObjectChange& change, const TReach& area);
    // Shapes from `lowest` to `highest` changed (see ObjectsChanged): the
    // drawing is repainted within `area`, or whole where that cannot serve.
    void RepaintShapesFrom(std::size_t lowest, std::size_t highest, const TReach& area);
    // A press that may start a drag of the object: the layers its moves show
    // through are made now, over the whole picture, so that the first move
    // only puts them together as every later one does.
    void PrepareObjectDrag(const TObjectChange& change);
    // The same for a press that may start a drag of the objects at `moved`
    // (from the bottom up): several also get the group layers their moves
    // show through (GroupLayers.h, RepaintGroup.cpp).
    void PrepareGroupDrag(const std::vector<std::size_t>& moved);
    // The objects at `moved` (two or more, from the bottom up) were moved
    // within `area` while they are dragged, by `offset` in all since the
    // drag's press; the others stay as they are.
    void ShowMovedObjects(const std::vector<std::size_t>& moved, const TReach& area, TPoint offset);
    // The run from the lowest of `moved` to the highest, as one change.
    TObjectChange RunOf(const std::vector<std::size_t>& moved) const;
    // Keeps the picture of the whole drawing the image shows, for the next
    // shape to be drawn on.
    void KeepWholePicture();

    // Shape `index`'s reach and the box of the pixels it paints on the
    // picture (PaintedBox), kept while the shape stays unchanged in its place
    // when pictures are kept (RepaintHeld.cpp).
    // Whether it paints a pixel outside `inside` (PaintsOutside), answered
    // from what earlier questions found where pictures are kept.
    TReach ReachOf(std::size_t index);
    TReach PaintedBoxOf(std::size_t index);
    bool PaintsOutside(std::size_t index, const TReach& inside);

    // Changes to several objects at once (RepaintHeld.cpp): each is heard of
    // as ShowChangedObject or RepaintShapesFrom would hear of it, and all
    // are shown together by ShowHeldChanges, as one RepaintShapesFrom over
    // the areas they changed.
    void HoldChangedObject(const TObjectChange& change, const TReach& area);
    void HoldChangedShapes(std::size_t lowest, std::size_t highest, const TReach& area);
    bool HoldsChanges() const { return !held_.empty(); }
    void ShowHeldChanges();

    // Whether the image shows the whole drawing, through a gesture: the
    // press puts it aside (the gesture draws over it), every move repaints
    // it anew, the release gives it back unless what the release leaves is
    // no repaint's picture. A tool change mid-gesture forgets it.
    void GestureStarts();
    void GestureMoved();
    void GestureEnds(bool showsRepaint);
    void ForgetWholeShown() { wholeShownAtPenWidth_.reset(); }

    bool KeepsPictures() const { return kept_ != nullptr; }
    // The pixels of the kept picture the image shows but within the changed
    // areas of both (ShowPicture), for a journal of the image to share; null
    // for none.
    TBitmap* ShownKeptPixels() const { return kept_ ? kept_->PixelsOf(shownStamp_) : nullptr; }
    // The area of the image, in its bounds (OnPicture).
    TRect ClipToImage(const TReach& area) const;
    std::size_t KeptPictureBytes() const { return kept_ ? kept_->Bytes() : 0; }
    std::uint64_t ShapesRepainted() const { return shapesRepainted_; }

    static constexpr std::size_t noShape = std::size_t(-1);

private:
    void RedrawFromScratch(std::int32_t last);
    // Returns the canvas state the shapes drawn leave as their own.
    TDrawnState RedrawFromKept(std::int32_t last);
    void ShowPicture(const TKeptPicture& picture);
    void ClearImage();
    // Repaints the drawing within `area` of the image alone, pixel for pixel
    // as the full repaint does, and leaves the canvas as that does.
    void RepaintArea(const TReach& area);
    // Whether the image shows the whole drawing as a repaint with the
    // canvas's pen as it is now would (wholeShownAtPenWidth_).
    bool ShowsWholeDrawing() const;
    // Draws again, painting nothing, the last shapes that set the brush and
    // move the pen, so the canvas is left as a repaint of the list leaves it.
    void LeaveCanvasAsRepainted();
    // Among the first `count` shapes; noShape for none.
    std::size_t LastPenMover(std::size_t count) const;
    std::size_t LastBrushSetter(std::size_t count) const;
    // The kept picture a repaint of the first `count` shapes starts from,
    // mended first when it is a stale checkpoint (RepaintLayers.cpp).
    const TKeptPicture* KeptToStartFrom(std::size_t count, std::int32_t penWidth);
    void MendCheckpoints(std::size_t count, std::int32_t penWidth);
    TDrawnState StateAfter(std::size_t count, TImage& work);
    // Draws a shape of the list on `target` for a picture of the drawing.
    void DrawRepainted(Tnastroj& shape, TImage& target);
    // The highest place whose shape the change moved (see ObjectsChanged).
    static std::size_t HighestChanged(const TObjectChange& change);
    bool LayersGoodFor(const TObjectChange& change, const TRect& need) const;
    void DrawLayers(const TObjectChange& change, TImage& below, TImage& above, const TRect& area);
    // Makes them good for the change within `need` where they can serve;
    // false where they cannot (no kept pictures, an image that may not show
    // the whole drawing).
    bool PrepareLayers(const TObjectChange& change, const TRect& need);
    void ShowThroughLayers(const TObjectChange& change, const TRect& area);
    bool ShowsLayersWithin(const TObjectChange& change, const TRect& area);
    void DrawBetweenLayers(const TObjectChange& change, TImage& target, const TRect& area);
    TPaintedKnown& PaintedKnown(std::size_t index);
    // Whether the area covers half the picture or more.
    bool CoversMost(const TRect& area) const;
    bool GroupLayersGoodFor(const std::vector<std::size_t>& moved) const;
    // Made for the objects at `moved`, lying `at` from their place at the
    // press.
    bool Keepable(const Tnastroj& shape) const;
    void MakeGroupLayers(const std::vector<std::size_t>& moved, TPoint at);
    void MakeStillLayer(const std::vector<std::size_t>& moved);
    void MakeMovingLayer(const std::vector<std::size_t>& moved);
    void ShowThroughGroupLayers(TPoint moved, const TRect& area);
    void DrawUnkept(const TRect& clip);

    Tmavelo& editor_;
    TImage& image_;
    // Null when the editor repaints from scratch.
    std::unique_ptr<TKeptPictures> kept_;
    TObjectLayers layers_;
    // Counts the makings of layers_, which the group layers go with.
    std::uint64_t layersMade_ = 0;
    TGroupLayers group_;
    // The open polygon whose line the image shows through its first
    // lineShownThrough_ vertices, drawn since the image was last repainted.
    const Tnastroj* lineShown_ = nullptr;
    std::size_t lineShownThrough_ = 0;
    // The Stamp of the kept picture the image showed when its canvas's
    // changed area was last forgotten: the image is that picture but within
    // the area drawn over since. 0 for none.
    std::uint64_t shownStamp_ = 0;
    // Counts the notices of changes to the list.
    std::uint64_t listStamp_ = 0;
    // Set while the image shows the whole drawing as a repaint of every
    // shape left it, but for what was drawn since within the canvas's changed
    // area: the canvas's pen width then, which pencil strokes are drawn in.
    // None while a gesture draws over it (its release sets it again), and
    // after a repaint that left shapes out.
    //
    // A width rather than a flag: a repaint's pencil strokes take the
    // canvas's pen width, so the picture is the drawing's only for the width
    // it was repainted with. The window never changes that width (every
    // shape hands the pen back as it found it), but the editor does not own
    // its canvas: a caller may set the pen between calls, as the tests do,
    // and the image then no longer shows what a repaint would. The kept
    // pictures are known by the pen width for the same reason.
    std::optional<std::int32_t> wholeShownAtPenWidth_;
    // wholeShownAtPenWidth_ as the gesture's press found it; each move of the
    // gesture repaints the drawing and sets it anew, a repaint of part of
    // the list takes it away.
    std::optional<std::int32_t> wholeShownAtPress_;
    std::uint64_t shapesRepainted_ = 0;
    // The changes held for ShowHeldChanges, in the order they were made,
    // and the union of their areas.
    struct THeldChange {
        std::size_t Lowest = 0;
        std::size_t Highest = 0;
        TRect Area;
    };
    std::vector<THeldChange> held_;
    TReach heldArea_;
};
