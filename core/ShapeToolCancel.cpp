// Escape during a drag: the gesture ends as if it had not begun. The press's
// changes to the drawing are taken back, the picture shows what it showed
// before the press, and the rest of the gesture's moves and its release do
// nothing.
#include "core/ShapeTool.h"

#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/GestureStart.h"
#include "core/Repaint.h"

// Keeps what a press is about to change. Every press starts anew: one made
// while a drag is in progress ends that drag for good.
void TShapeTool::RememberGestureStart() {
    TGestureStart& start = start_;
    const TCanvas& canvas = editor_.Image->Canvas();
    start.NewPolygon = editor_.state_.NewPolygon;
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

void TShapeTool::RememberCorners(const Tnastroj* shape) {
    const Tpolygon* polygon = ShapeAs<Tpolygon>(shape);
    if (polygon == nullptr) return;
    start_.Corners = polygon->Vertices.size();
    if (!polygon->Vertices.empty()) start_.LastCorner = polygon->Vertices.back();
}

// Before the first move of the gesture draws over the picture. The kept
// picture the image shows (TRepaint::ShownKeptPixels) holds the same pixels
// but where either was drawn on since: the journal copies none of the tiles
// it holds too, so putting that picture back, most of what a move draws,
// costs nothing to keep.
void TShapeTool::KeepPictureBeforePress() {
    TGestureStart& start = start_;
    if (start.PictureTaken || start.PictureOutOfDate) return;
    TBitmap& image = editor_.Image->Picture();
    start.Picture.Start(image);
    start.PictureTaken = true;
    if (TBitmap* shown = editor_.repaint_->ShownKeptPixels())
        start.Picture.StartTwin(*shown,
                                Union(image.Canvas().ChangedArea(), shown->Canvas().ChangedArea()));
}

void TShapeTool::ForgetGestureStart() {
    start_.Picture.Forget();
    start_.RedoList.clear();
    start_.UndoneSteps.clear();
    start_.DroppedFrame.reset();
}

// The drawing changed other than through the gesture (a polygon closed, a
// shape changed from outside): the picture kept from before the press no
// longer shows it.
void TShapeTool::DrawingChangedMidGesture() {
    if (!editor_.Drawing) return;
    start_.PictureOutOfDate = true;
    start_.Picture.Forget();
}

// A text is placed by its dialog's OK, not dragged: it is not taken back. A
// gesture that has lost its shape (an undo, a redo, another tool) has
// nothing left to take back and only ends.
void TShapeTool::Cancel() {
    if (!editor_.Drawing || editor_.Tool == kindText) return;
    Tnastroj* shape = GestureShape();
    if (shape == nullptr) {
        KeepShownCorner();
        AbandonGesture();
        return;
    }
    TakeBackPress(*shape);
    ShowPictureBeforePress();
    editor_.state_.NewPolygon = start_.NewPolygon;
    AbandonGesture();
}

// The lists as the press found them: its new shape gone, the redo list and
// a dropped frame back; a polygon it went on with gets its corners back.
void TShapeTool::TakeBackPress(Tnastroj& shape) {
    TGestureStart& start = start_;
    if (start.MadeShape) {
        editor_.ListChanged(editor_.Current);
        editor_.Shapes.pop_back();
        editor_.history_->TakeLastDone();
        --editor_.Current;
        editor_.RedoList = std::move(start.RedoList);
        start.RedoList.clear();
        editor_.history_->PutBackUndone(std::move(start.UndoneSteps));
        start.UndoneSteps.clear();
    } else if (Tpolygon* polygon = ShapeAs<Tpolygon>(&shape)) {
        polygon->Vertices.resize(start.Corners);
        if (!polygon->Vertices.empty()) polygon->Vertices.back() = start.LastCorner;
        editor_.CurrentShapeChanged();
    }
    if (!start.DroppedFrame) return;
    editor_.Shapes.push_back(std::move(start.DroppedFrame));
    editor_.history_->PutBackDone(std::move(start.DroppedFrameStep));
    ++editor_.Current;
    editor_.ListChanged(editor_.Current);
}

// With no move since the press, the picture is still the one from before it.
void TShapeTool::ShowPictureBeforePress() {
    const TGestureStart& start = start_;
    TCanvas& canvas = editor_.Image->Canvas();
    if (start.PictureOutOfDate) {
        editor_.Redraw(editor_.Current);
    } else if (start.PictureTaken) {
        canvas.PutBack(start_.Picture);
    }
    canvas.Pen.Color = start.PenColor;
    canvas.Brush = start.Brush;
    canvas.MoveTo(start.PenPos.X, start.PenPos.Y);
    editor_.repaint_->ImageReplaced();
}
