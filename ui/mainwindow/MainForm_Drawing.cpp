// The drawing's mouse handlers, the status bar's position, the Escape key
// and the text tool's step through the text dialog.
#include "ui/MainUnit.h"

#include "format/StoredDrawing.h"
#include "ui/scaling/PickSlack.h"
#include "ui/widgets/InUseComboBox.h"
#include "ui/widgets/PictureView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QStyleHints>

#include <utility>

// The text dialog asks only for a text the press will place. A press with
// the polygon tool is a click while it wobbles less than the desktop's drag
// distance; one with the object tool chooses an object within the pointer's
// reach at the drawing's present scale.
void TMainForm::Image1MouseDown(std::int32_t x, std::int32_t y, TShiftState shift) {
    if ((shift & ssDouble) == 0) editTextOnRelease_ = false;
    if (Editor.Tool == kindPencil) HrubkaComboBox->setEnabled(false);
    if (Editor.PressPlacesText(shift)) TextEntryStep();
    Editor.SetPolygonClickDistance(QGuiApplication::styleHints()->startDragDistance());
    Editor.SetPickSlack(PickSlack(Image1->devicePixelRatioF() * Image1->Zoom()));
    Editor.MouseDown(x, y, shift);
    ShowDrawingState();
}

// An object being dragged takes its mark along; over a handle the pointer
// shows how a drag would resize.
void TMainForm::Image1MouseMove(std::int32_t x, std::int32_t y, TShiftState shift) {
    statusPanel_->setText(QString("[%1,%2]").arg(x).arg(y));
    Editor.MouseMove(x, y, shift);
    if (Editor.Tool == toolObject && Editor.Drawing) ShowChosenMark();
    ShowHandleCursor(x, y);
}

// The double click's release on a text with the object tool opens the text
// dialog, once its press has chosen the text and the gesture has ended.
void TMainForm::Image1MouseUp(std::int32_t x, std::int32_t y) {
    Editor.MouseUp(x, y);
    ShowDrawingState();
    if (std::exchange(editTextOnRelease_, false) && Editor.Tool == toolObject) EditChosenText();
}

// Escape takes back the drag in progress, whatever the modifiers held; with
// none, it leaves the object tool's object unchosen.
void TMainForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Editor.EscapeKey();
        ShowDrawingState();
    }
    QMainWindow::keyPressEvent(event);
}

void TMainForm::Image1DblClick() {
    ::Image1DblClick(Editor, state_);
    editTextOnRelease_ = Editor.Tool == toolObject;
    ShowDrawingState();
}

// The text and its font reach the editor only when the dialog ended with OK;
// the editor itself drops the press otherwise. A text that would take the
// drawing's texts past what a file may hold is refused here, when it is
// placed, rather than by Save later: the press is dropped as for Cancel.
void TMainForm::TextEntryStep() {
    FunkciaTextForm->ShowModal();
    if (!state_.Accepted) return;
    if (const auto error = PlacedTextBeyondLimit(Editor, FunkciaTextForm->EnteredText,
                                                 FunkciaTextForm->TextFont)) {
        state_.Accepted = false;
        QMessageBox box(QMessageBox::Warning, "Mavelo", "Text nemožno vložiť: " + error->Message,
                        QMessageBox::Ok, this);
        box.setObjectName("TextTooLargeMessage");
        box.exec();
        return;
    }
    Editor.Text = FunkciaTextForm->EnteredText;
    Editor.Font = FunkciaTextForm->TextFont;
}
