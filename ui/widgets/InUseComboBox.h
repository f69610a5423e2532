#pragma once

#include <QComboBox>

// An editable combo box that shows the value in use. The user may type in
// it, but a text that has not been taken into use goes back to the value in
// use once the user leaves the box or presses Enter, and the list always
// opens on that value. The owner says what is in use.
class TInUseComboBox : public QComboBox {
public:
    explicit TInUseComboBox(QWidget* parent);

    // Takes `text` as the value in use and shows it from its start, its item
    // made current when the list has one.
    void ShowInUse(const QString& text);
    // Takes the text of item `item` as the value in use and shows it, the
    // item made current, without searching the list for it.
    void ShowItemInUse(int item);
    // Takes the text already shown as the value in use.
    void SetInUse(const QString& text) {
        inUse_ = text;
        inUseItem_ = -1;
    }
    const QString& InUse() const { return inUse_; }

    // From now on the open list is as wide as its widest item needs
    // (WidenOpenList).
    void WidenListToItems() { widenList_ = true; }

    // Whether the box is being stepped through while closed, by the arrow
    // or page keys or the mouse wheel: true while the pick that makes comes.
    bool Stepping() const { return stepping_; }

    void showPopup() override;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void GoBackToInUse();
    void ShowInUseAgain();

    QString inUse_;
    // The item that shows the value in use, when it is known (-1 when not).
    int inUseItem_ = -1;
    bool widenList_ = false;
    bool stepping_ = false;
};
