#include "ui/widgets/InUseComboBox.h"

#include "ui/widgets/ComboBoxText.h"
#include "ui/widgets/OpenListWidth.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <utility>

TInUseComboBox::TInUseComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Qt's own handling of Enter runs first and picks a typed item that the
    // list holds; whatever is left unpicked goes back.
    connect(lineEdit(), &QLineEdit::editingFinished, this, &TInUseComboBox::GoBackToInUse);
}

void TInUseComboBox::ShowInUse(const QString& text) {
    inUse_ = text;
    inUseItem_ = findText(text);
    if (inUseItem_ >= 0) setCurrentIndex(inUseItem_);
    ShowText(this, text);
}

void TInUseComboBox::ShowItemInUse(int item) {
    inUse_ = itemText(item);
    inUseItem_ = item;
    setCurrentIndex(item);
    ShowText(this, inUse_);
}

// A long list is searched only when the item in use is no longer known.
void TInUseComboBox::ShowInUseAgain() {
    if (inUseItem_ >= 0 && itemText(inUseItem_) == inUse_) {
        ShowItemInUse(inUseItem_);
        return;
    }
    ShowInUse(inUse_);
}

void TInUseComboBox::GoBackToInUse() {
    if (currentText() != inUse_) ShowInUseAgain();
}

// Typed text is dropped before the list opens, so the list shows the value in
// use and a pick starts from it.
void TInUseComboBox::showPopup() {
    ShowInUseAgain();
    QComboBox::showPopup();
    if (widenList_) WidenOpenList(*this);
}

// Leaving the box is no pick, whatever was typed: the box goes back before
// Qt's own handling of the lost focus could take a typed item as picked.
void TInUseComboBox::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::PopupFocusReason) GoBackToInUse();
    QComboBox::focusOutEvent(event);
}

// Qt picks the next item within its own handling of these events.
void TInUseComboBox::keyPressEvent(QKeyEvent* event) {
    const bool wasStepping = std::exchange(stepping_, true);
    QComboBox::keyPressEvent(event);
    stepping_ = wasStepping;
}

void TInUseComboBox::wheelEvent(QWheelEvent* event) {
    const bool wasStepping = std::exchange(stepping_, true);
    QComboBox::wheelEvent(event);
    stepping_ = wasStepping;
}
