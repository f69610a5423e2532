#pragma once

// The text entry dialog: asks for the string and the font of a text shape.

#include "core/Editor.h"
#include "ui/dialogs/FontChoice.h"

#include <QDialog>

#include <optional>
#include <string>

class QLineEdit;
class QPushButton;

// Shown modally before every press with the text tool, and on a placed text
// to edit it (EditModal). Its outcome is the shared Accepted flag: each
// showing clears it, OK sets it; Cancel, Esc and closing by the frame leave it
// cleared, and the editor then drops the press.
class TFunkciaTextForm : public QDialog {
    Q_OBJECT

public:
    TFunkciaTextForm(TSharedState& state, QWidget* parent);

    // Shows the dialog and returns when it has closed. Its result is not
    // looked at: Accepted is.
    void ShowModal();
    // Shows the dialog on a text already placed: `text` in the box and
    // `font` for the font button. True for OK, with `text` and `font` then
    // the ones confirmed. What the text tool goes on with (the dialog's own
    // font, TextFont, EnteredText, Accepted) stays as it was either way.
    bool EditModal(std::string& text, TFont& font);

    // Controls; the dialog owns them as their Qt parent.
    QLineEdit* FunkciaTextEdit = nullptr;
    TFontDialog FontDialog1{this};
    QPushButton* Vyberfont = nullptr;
    QPushButton* OKBitBtn = nullptr;
    QPushButton* CancelBitBtn = nullptr;

    // Always FontDialog1.Font once set, never a copy; null until the first OK
    // or confirmed font choice.
    const TFont* TextFont = nullptr;
    bool Accepted() const { return state_.Accepted; }
    // The text confirmed with the last OK, UTF-8.
    std::string EnteredText;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void FormCreate();
    void FormActivate();
    void VyberfontClick();
    void OKBitBtnClick();
    void CancelBitBtnClick();

    TSharedState& state_;
    // The text the next showing puts in the box; none: an empty box.
    std::optional<std::string> shownText_;
};
