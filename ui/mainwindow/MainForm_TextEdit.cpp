// Editing a text already placed: the text dialog shows its words and font,
// and OK gives it the ones confirmed, as one step of the history.
#include "ui/MainUnit.h"

#include "format/ObjectClipboard.h"

#include <QMessageBox>

// A text that would take the drawing's texts past what a file may hold is
// refused as the text tool refuses one: the text stays as it was.
bool TMainForm::EditChosenText() {
    const std::int32_t chosen = Editor.ChosenObject();
    const Ttext* text =
        chosen < 0 ? nullptr : ShapeAs<Ttext>(Editor.Shapes[std::size_t(chosen)].get());
    if (text == nullptr) return false;
    std::string words = text->Text;
    TFont font = text->Font != nullptr ? *text->Font : FunkciaTextForm->FontDialog1.Font;
    if (!FunkciaTextForm->EditModal(words, font)) return true;
    if (const auto error = RetextBeyondLimit(Editor, words, &font)) {
        QMessageBox box(QMessageBox::Warning, "Mavelo", "Text nemožno zmeniť: " + error->Message,
                        QMessageBox::Ok, this);
        box.setObjectName("TextTooLargeMessage");
        box.exec();
        return true;
    }
    Editor.RetextChosenObject(words, &font);
    ShowDrawingState();
    return true;
}
