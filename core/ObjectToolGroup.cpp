// The object tool's choice of several objects: Shift+click adds or takes
// out one, a rubber band from bare picture chooses what it holds, and a
// drag of one of several chosen moves them all as one step of the history.
#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/ObjectTool.h"
#include "core/Repaint.h"

#include <algorithm>

namespace {

// The pixels the band covers, both corners included.
TReach BandBox(TPoint a, TPoint b) {
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::int64_t(std::max(a.X, b.X)) + 1,
            std::int64_t(std::max(a.Y, b.Y)) + 1};
}

bool Holds(const TReach& outer, const TReach& inner) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

}  // namespace

void TObjectTool::PressObject(std::int32_t index, std::int32_t x, std::int32_t y) {
    const std::uint64_t serial = editor_.Shapes[std::size_t(index)]->Serial;
    if (chosen_.size() > 1 && IsChosen(serial)) {
        drag_.Serials = chosen_;
        drag_.ClickChooses = serial;
    } else {
        ChooseSerial(serial);
        drag_.Serials = chosen_;
    }
    drag_.Press = {x, y};
}

// Shift never drags: it only changes the choice, or starts a band that adds.
void TObjectTool::ShiftPress(std::int32_t x, std::int32_t y) {
    const std::int32_t index = ObjectAt(x, y, pickSlack_);
    if (index < 0) return StartBand(x, y, true);
    const std::uint64_t serial = editor_.Shapes[std::size_t(index)]->Serial;
    if (IsChosen(serial)) {
        Lost(serial);
    } else {
        chosen_.push_back(serial);
    }
}

void TObjectTool::StartBand(std::int32_t x, std::int32_t y, bool adding) {
    band_.On = true;
    band_.Adding = adding;
    band_.Press = {x, y};
    band_.At = {x, y};
    band_.Before = chosen_;
}

TReach TObjectTool::Band() const {
    return band_.On ? BandBox(band_.Press, band_.At) : TReach{};
}

// An object is taken in when its reach on the picture meets the band and
// its painting sets no pixel of the picture outside it. The reach holds the
// painting, so only the objects whose reach crosses the band's edge are
// drawn, and only outside the band; what that finds is kept while the
// object stays as it is: a band over thousands of objects draws little,
// and the same band again nothing.
void TObjectTool::EndBand() {
    const TReach band = BandBox(band_.Press, band_.At);
    std::vector<std::uint64_t> chosen = band_.Adding ? band_.Before : std::vector<std::uint64_t>{};
    std::vector<std::uint64_t> before = chosen;
    std::sort(before.begin(), before.end());
    band_ = TBandDrag{};
    const std::int32_t width = editor_.Image->Width();
    const std::int32_t height = editor_.Image->Height();
    TRepaint& repaint = *editor_.repaint_;
    const TShapeList& shapes = editor_.Shapes;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Tnastroj& shape = *shapes[i];
        if (shape.Kind == kindSelection) continue;
        const TReach reach = ReachOf(OnPicture(repaint.ReachOf(i), width, height));
        if (reach.Empty() || Intersection(reach, band).Empty()) continue;
        if (!Holds(band, reach) && repaint.PaintsOutside(i, band)) continue;
        if (!std::binary_search(before.begin(), before.end(), shape.Serial))
            chosen.push_back(shape.Serial);
    }
    chosen_ = std::move(chosen);
}

void TObjectTool::CancelBand() {
    chosen_ = std::move(band_.Before);
    band_ = TBandDrag{};
}

// A click on one of several chosen chooses it alone; a drag is one step for
// all of them.
void TObjectTool::EndMove() {
    const TObjectDrag drag = std::move(drag_);
    drag_ = TObjectDrag{};
    if (!drag.DraggedAway && drag.ClickChooses != 0) return ChooseSerial(drag.ClickChooses);
    if (drag.Moved.X == 0 && drag.Moved.Y == 0) return;
    editor_.repaint_->KeepWholePicture();
    std::vector<TEditStep> parts;
    for (const std::size_t index : IndicesOf(drag.Serials)) {
        TEditStep step;
        step.Kind = TEditKind::Moved;
        step.Serial = editor_.Shapes[index]->Serial;
        step.Offset = drag.Moved;
        parts.push_back(std::move(step));
    }
    editor_.PushParts(std::move(parts), drag.Serials);
}
