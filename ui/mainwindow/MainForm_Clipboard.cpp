// The edit commands that go through the clipboard, and the duplicate: with
// the object tool, copy and cut take the chosen object as a drawing with its
// picture; paste puts a drawing from the clipboard on top, from this window
// or another program. With any other tool, copy takes the selection frame's
// picture, as it always has.
#include "ui/MainUnit.h"

#include "format/ObjectClipboard.h"

#include <QMessageBox>
#include <QToolButton>

void TMainForm::ShowClipboardError(const char* name, const QString& text) {
    QMessageBox box(QMessageBox::Warning, "Mavelo", text, QMessageBox::Ok, this);
    box.setObjectName(name);
    box.exec();
}

bool TMainForm::CopyObject() {
    if (const auto error = CopyChosenObject(Editor, *clipboard_)) {
        ShowClipboardError("CopyErrorMessage", "Objekt nemožno kopírovať: " + error->Message);
        return false;
    }
    return true;
}

void TMainForm::KopirovatClick() {
    if (Editor.Tool == toolObject) {
        CopyObject();
        return;
    }
    ::KopirovatClick(Editor);
}

// What could not be copied stays in the drawing.
void TMainForm::VystrihnutClick() {
    if (Editor.ChosenCount() == 0 || !CopyObject()) return;
    Editor.DeleteChosenObject();
    ShowDrawingState();
}

// The paste takes the object tool itself, to choose what it pasted; the tool
// buttons follow. A drawing comes before a picture beside it: it is the
// objects themselves. A picture alone comes as a picture object.
void TMainForm::PrilepitClick() {
    if (!clipboard_->Drawing()) {
        if (const std::optional<std::string> picture = clipboard_->PictureData())
            PastePicture(QByteArray::fromStdString(*picture));
        return;
    }
    const TTool before = Editor.Tool;
    if (const auto error = PasteDrawing(Editor, *clipboard_)) {
        ShowClipboardError("PasteErrorMessage",
                           "Objekty zo schránky nemožno prilepiť: " + error->Message);
        return;
    }
    if (Editor.Tool == toolObject && before != toolObject) Vyber_objektSpeedButton->click();
    ShowDrawingState();
}

// Takes the object tool, whose button follows, and chooses every object.
void TMainForm::Vybrat_vsetkoClick() {
    if (Editor.Tool != toolObject) Vyber_objektSpeedButton->click();
    Editor.ChooseAll();
    ShowDrawingState();
}

void TMainForm::DuplikovatClick() {
    Editor.DuplicateChosenObject();
    ShowDrawingState();
}
