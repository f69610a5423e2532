// Escape during a drag: the gesture ends as if it had not begun. The press's
// changes to the drawing are taken back, the picture shows what it showed
// before the press, and the rest of the gesture's moves and its release do
// nothing.
#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/GestureStart.h"
#include "core/KeptPictures.h"

// Keeps what a press is about to change. Every press starts anew: one made
// while a drag is in progress ends that drag for good.
void Tmavelo::RememberGestureStart() {
    TGestureStart& start = *start_;
    const TCanvas& canvas = Image->Canvas();
    start.NewPolygon = state_.NewPolygon;
    start.PenColor = canvas.Pen.Color;
    start.Brush = canvas.Brush;
    start.PenPos = canvas.PenPos();
    start.MadeShape = false;
    start.RedoList.clear();
    start.UndoneSteps.clear();
    start.DroppedFrame.reset();
    start.Corners = 0;
    start.Picture.Forget();
    start.PictureTaken = false;
    start.PictureOutOfDate = false;
}

void Tmavelo::RememberCorners(const Tnastroj* shape) {
    const Tpolygon* polygon = ShapeAs<Tpolygon>(shape);
    if (polygon == nullptr) return;
    start_->Corners = polygon->Vertices.size();
    if (!polygon->Vertices.empty()) start_->LastCorner = polygon->Vertices.back();
}

// Before the first move of the gesture draws over the picture. The kept
// picture the image shows (ShowPicture) holds the same pixels but where
// either was drawn on since: the journal copies none of the tiles it holds
// too, so putting that picture back, most of what a move draws, costs
// nothing to keep.
void Tmavelo::KeepPictureBeforePress() {
    TGestureStart& start = *start_;
    if (start.PictureTaken || start.PictureOutOfDate) return;
    start.Picture.Start(Image->Picture());
    start.PictureTaken = true;
    TBitmap* const shown = kept_ ? kept_->PixelsOf(shownStamp_) : nullptr;
    if (shown != nullptr)
        start.Picture.StartTwin(
            *shown, Union(Image->Canvas().ChangedArea(), shown->Canvas().ChangedArea()));
}

void Tmavelo::ForgetGestureStart() {
    start_->Picture.Forget();
    start_->RedoList.clear();
    start_->UndoneSteps.clear();
    start_->DroppedFrame.reset();
}

// The drawing changed other than through the gesture (a polygon closed, a
// shape changed from outside): the picture kept from before the press no
// longer shows it.
void Tmavelo::DrawingChangedMidGesture() {
    if (!Drawing) return;
    start_->PictureOutOfDate = true;
    start_->Picture.Forget();
}

// A text is placed by its dialog's OK, not dragged: it is not taken back. A
// gesture that has lost its shape (an undo, a redo, another tool) has
// nothing left to take back and only ends.
void Tmavelo::CancelGesture() {
    if (Tool == toolObject) return CancelObjectDrag();
    if (!Drawing || Tool == kindText) return;
    Tnastroj* shape = GestureShape();
    if (shape == nullptr) {
        KeepShownCorner();
        AbandonGesture();
        return;
    }
    TakeBackPress(*shape);
    ShowPictureBeforePress();
    state_.NewPolygon = start_->NewPolygon;
    AbandonGesture();
}

// The lists as the press found them: its new shape gone, the redo list and
// a dropped frame back; a polygon it went on with gets its corners back.
void Tmavelo::TakeBackPress(Tnastroj& shape) {
    TGestureStart& start = *start_;
    if (start.MadeShape) {
        ListChanged(Current);
        Shapes.pop_back();
        history_->TakeLastDone();
        --Current;
        RedoList = std::move(start.RedoList);
        start.RedoList.clear();
        history_->PutBackUndone(std::move(start.UndoneSteps));
        start.UndoneSteps.clear();
    } else if (Tpolygon* polygon = ShapeAs<Tpolygon>(&shape)) {
        polygon->Vertices.resize(start.Corners);
        if (!polygon->Vertices.empty()) polygon->Vertices.back() = start.LastCorner;
        CurrentShapeChanged();
    }
    if (!start.DroppedFrame) return;
    Shapes.push_back(std::move(start.DroppedFrame));
    history_->PutBackDone(std::move(start.DroppedFrameStep));
    ++Current;
    ListChanged(Current);
}

// With no move since the press, the picture is still the one from before it.
void Tmavelo::ShowPictureBeforePress() {
    const TGestureStart& start = *start_;
    TCanvas& canvas = Image->Canvas();
    if (start.PictureOutOfDate) {
        Redraw(Current);
    } else if (start.PictureTaken) {
        canvas.PutBack(start_->Picture);
    }
    canvas.Pen.Color = start.PenColor;
    canvas.Brush = start.Brush;
    canvas.MoveTo(start.PenPos.X, start.PenPos.Y);
    shownStamp_ = 0;
    lineShown_ = nullptr;
}
