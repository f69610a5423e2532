#pragma once

// The text dialog and the font dialog behind its font button, in the real
// window: a text tool ready to press, and the font dialog set and read as
// the user sets and reads it.
#include "WindowTest.h"

#include "ui/dialogs/FontDialogForm.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <ostream>

// What the user sets in the font dialog; an empty part is left as it shows.
struct FontChoice {
    QString family;
    QString style;
    QString size;  // in points, typed
    bool underline = false;
    bool strikeOut = false;
    QString color;
};

// What the font dialog shows when it opens.
struct FontShown {
    QString family;
    QString style;
    QString size;
    bool underline = false;
    bool strikeOut = false;
    QString color;
    friend bool operator==(const FontShown&, const FontShown&) = default;
};

inline void PrintTo(const FontShown& shown, std::ostream* out) {
    *out << shown.family.toStdString() << " / " << shown.style.toStdString() << " / "
         << shown.size.toStdString() << (shown.underline ? " / underline" : "")
         << (shown.strikeOut ? " / strike-out" : "") << " / " << shown.color.toStdString();
}

inline FontShown ShownBy(const TFontDialogForm& fonts) {
    const QListWidgetItem* family = fonts.FamilyList->currentItem();
    const QListWidgetItem* style = fonts.StyleList->currentItem();
    return {family != nullptr ? family->text() : QString(),
            style != nullptr ? style->text() : QString(),
            fonts.SizeEdit->text(),
            fonts.UnderlineBox->isChecked(),
            fonts.StrikeOutBox->isChecked(),
            fonts.ColorBox->currentText()};
}

inline void ClickItem(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->scrollToItem(found.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.front()).center());
}

inline void PickFromBox(QComboBox* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView* view = box->view();
    const QModelIndex item = view->model()->index(box->findText(text), 0);
    ASSERT_TRUE(item.isValid()) << text.toStdString();
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
}

// Sets what `choice` names with the mouse and the keys, then presses OK.
inline void MakeChoice(TFontDialogForm& fonts, const FontChoice& choice) {
    if (!choice.family.isEmpty()) ClickItem(fonts.FamilyList, choice.family);
    if (!choice.style.isEmpty()) ClickItem(fonts.StyleList, choice.style);
    if (!choice.size.isEmpty()) {
        QTest::mouseClick(fonts.SizeEdit, Qt::LeftButton);
        QTest::keyClick(fonts.SizeEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(fonts.SizeEdit, choice.size);
    }
    if (choice.underline) QTest::mouseClick(fonts.UnderlineBox, Qt::LeftButton);
    if (choice.strikeOut) QTest::mouseClick(fonts.StrikeOutBox, Qt::LeftButton);
    if (!choice.color.isEmpty()) PickFromBox(fonts.ColorBox, choice.color);
    QTest::mouseClick(fonts.Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

class TextDialogTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Click(Form().TextSpeedButton);
    }

    // Answers the dialog that the next press shows: types `text` and ends it
    // with `finish`. Reports what the edit box held when the dialog showed.
    void AnswerDialog(const QString& text, std::function<void(TFunkciaTextForm&)> finish) {
        WhenModalShows<TFunkciaTextForm>([this, text, finish](TFunkciaTextForm& dialog) {
            textOnShowing_ = dialog.FunkciaTextEdit->text();
            acceptedOnShowing_ = dialog.Accepted();
            dialog.FunkciaTextEdit->insert(text);
            finish(dialog);
        });
    }
    static void PressOk(TFunkciaTextForm& dialog) {
        QTest::mouseClick(dialog.OKBitBtn, Qt::LeftButton);
    }
    static void PressCancel(TFunkciaTextForm& dialog) {
        QTest::mouseClick(dialog.CancelBitBtn, Qt::LeftButton);
    }
    static void CloseByFrame(TFunkciaTextForm& dialog) { dialog.close(); }

    // Chooses `choice` in the font dialog the font button opens; reports what
    // the font dialog showed when it opened.
    FontShown ChooseFont(TFunkciaTextForm& dialog, const FontChoice& choice) {
        FontShown shown;
        WhenModalShows<TFontDialogForm>([&shown, choice](TFontDialogForm& fonts) {
            shown = ShownBy(fonts);
            MakeChoice(fonts, choice);
        });
        QTest::mouseClick(dialog.Vyberfont, Qt::LeftButton);
        return shown;
    }

    // Places a text with the font chosen as `choice`.
    void PlaceTextInFont(QPoint at, const QString& text, const FontChoice& choice) {
        AnswerDialog(text, [this, choice](TFunkciaTextForm& dialog) {
            ChooseFont(dialog, choice);
            PressOk(dialog);
        });
        Click(at);
    }

    QString textOnShowing_;
    bool acceptedOnShowing_ = true;
};
