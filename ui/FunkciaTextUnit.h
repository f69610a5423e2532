#pragma once

// The text entry dialog: asks for the string and the font of a text shape.

#include "core/Editor.h"
#include "ui/dialogs/FontChoice.h"

#include <QDialog>

#include <string>

class QLineEdit;
class QPushButton;

// Shown modally before every press with the text tool. Its outcome is the
// shared Accepted flag: each showing clears it, OK sets it; Cancel, Esc and
// closing by the frame leave it cleared, and the editor then drops the press.
class TFunkciaTextForm : public QDialog {
    Q_OBJECT

public:
    TFunkciaTextForm(TSharedState& state, QWidget* parent);

    // Shows the dialog and returns when it has closed. Its result is not
    // looked at: Accepted is.
    void ShowModal();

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
};
