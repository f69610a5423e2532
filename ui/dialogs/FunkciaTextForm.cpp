/*
 * Asks for one line of text and its font in a modal dialog and leaves the answer in EnteredText,
 * TextFont and the shared state_.Accepted; exec's own result is ignored. A showing passes through
 * showEvent to FormActivate, which clears the flag and refills the edit box, and of the buttons
 * only OK sets the flag again. EditModal borrows the same fields to change an existing text and
 * then puts them back.
 */
#include "ui/FunkciaTextUnit.h"

#include "ui/dialogs/DialogPlacement.h"
#include "ui/qt/DesignMetrics.h"
#include "ui/qt/QtConversion.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The dialog's buttons close it from their own handlers: none is the default
// or the cancel button, so Enter in the edit box does not press OK.
QPushButton* MakeButton(const QString& caption, const QRect& bounds, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(bounds);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace

TFunkciaTextForm::TFunkciaTextForm(TSharedState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName("FunkciaTextForm");
    MakeDialogWindow(*this);
    BuildControls();
    FormCreate();
}

void TFunkciaTextForm::BuildControls() {
    setWindowTitle("Text");
    setFont(ToQFont(FormFont()));
    setFixedSize(ClientOfOuter(284, 124));
    FunkciaTextEdit = new QLineEdit(this);
    FunkciaTextEdit->setObjectName("FunkciaTextEdit");
    FunkciaTextEdit->setGeometry(63, 18, 147, 21);
    Vyberfont = MakeButton("Abc", QRect(230, 16, 24, 24), this);
    Vyberfont->setObjectName("Vyberfont");
    Vyberfont->setFont(ToQFont(AbcCaptionFont()));
    OKBitBtn = MakeButton("OK", QRect(49, 53, 75, 25), this);
    OKBitBtn->setObjectName("OKBitBtn");
    CancelBitBtn = MakeButton("Cancel", QRect(153, 53, 75, 25), this);
    CancelBitBtn->setObjectName("CancelBitBtn");
    setTabOrder(FunkciaTextEdit, Vyberfont);
    setTabOrder(Vyberfont, OKBitBtn);
    setTabOrder(OKBitBtn, CancelBitBtn);
    connect(Vyberfont, &QPushButton::clicked, this, [this] { VyberfontClick(); });
    connect(OKBitBtn, &QPushButton::clicked, this, [this] { OKBitBtnClick(); });
    connect(CancelBitBtn, &QPushButton::clicked, this, [this] { CancelBitBtnClick(); });
}

void TFunkciaTextForm::ShowModal() {
    if (parentWidget() != nullptr) CentreOver(*this, *parentWidget());
    exec();
}

// `text` and `font` change only on OK. The answer is copied out before the saved values go back,
// as both use the same fields: when "abc" is edited to "abcd", the caller gets "abcd" and
// EnteredText ends as it began.
bool TFunkciaTextForm::EditModal(std::string& text, TFont& font) {
    const TFont toolFont = FontDialog1.Font;
    const TFont* const toolChoice = TextFont;
    const std::string toolText = EnteredText;
    const bool accepted = state_.Accepted;
    FontDialog1.Font = font;
    // FormActivate reads this during ShowModal; it is reset afterwards so that a plain ShowModal
    // opens with an empty box.
    shownText_ = text;
    ShowModal();
    shownText_.reset();
    const bool ok = state_.Accepted;
    if (ok) {
        text = EnteredText;
        font = FontDialog1.Font;
    }
    FontDialog1.Font = toolFont;
    TextFont = toolChoice;
    EnteredText = toolText;
    state_.Accepted = accepted;
    return ok;
}

void TFunkciaTextForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TFunkciaTextForm::FormCreate() {
    state_.Accepted = true;
}

void TFunkciaTextForm::FormActivate() {
    // Closing by the title bar runs neither button's handler, so the flag must already say no.
    state_.Accepted = false;
    FunkciaTextEdit->setText(shownText_ ? QString::fromStdString(*shownText_) : QString());
    FunkciaTextEdit->setFocus();
}

// The user goes on typing after the font dialog: the keys go to the text
// box, not to the font button, where a space would open the dialog again.
void TFunkciaTextForm::VyberfontClick() {
    // A confirmed font counts at once; Cancel in this dialog does not take it back.
    if (FontDialog1.Execute()) TextFont = &FontDialog1.Font;
    FunkciaTextEdit->setFocus();
}

void TFunkciaTextForm::OKBitBtnClick() {
    // This hides the dialog, but exec returns only after the handler ends, so the answer below is
    // complete before ShowModal's caller reads it.
    reject();
    TextFont = &FontDialog1.Font;
    EnteredText = FunkciaTextEdit->text().toStdString();
    state_.Accepted = true;
}

void TFunkciaTextForm::CancelBitBtnClick() {
    reject();
    state_.Accepted = false;
    FunkciaTextEdit->clear();
}
