/*
 * Measures an editable combo box's texts whenever its field or arrow is laid out, and shifts the
 * border between the two by what the field lacks. Nothing is cached, so changed items or fonts
 * count at the next query.
 */
#include "ui/widgets/FittingComboStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

namespace {

// What a line edit puts around its text: a margin of 2 on either side and
// the cursor after the last letter.
constexpr int lineEditExtra = 2 + 2 + 1;
constexpr int smallestButton = 12;

int WidestText(const QComboBox& box) {
    const QFontMetricsF metrics(box.font());
    qreal widest = metrics.horizontalAdvance(box.currentText());
    for (int item = 0; item < box.count(); ++item) {
        widest = std::max(widest, metrics.horizontalAdvance(box.itemText(item)));
    }
    return int(std::ceil(widest));
}

int NeededFieldWidth(const QComboBox& box) {
    int needed = WidestText(box) + lineEditExtra;
    if (const QLineEdit* edit = box.lineEdit()) {
        needed += edit->textMargins().left() + edit->textMargins().right();
    }
    return needed;
}

}  // namespace

QRect TFittingComboStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                         SubControl part, const QWidget* widget) const {
    const QRect base = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_ComboBox || (part != SC_ComboBoxEditField && part != SC_ComboBoxArrow)) {
        return base;
    }
    const auto* box = qobject_cast<const QComboBox*>(widget);
    if (box == nullptr || !box->isEditable()) return base;
    // Both rectangles are fetched whichever part was asked for, so the two queries arrive at the
    // same shift and both edges move equally.
    const QRect field = QProxyStyle::subControlRect(control, option, SC_ComboBoxEditField, widget);
    const QRect button = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
    // A need of 60 with a field of 50 and a button of 20 asks for 10 and gets 8, leaving the
    // button 12. The inner max keeps the clamp's bounds in order when the button is already
    // narrower.
    const int given = std::clamp(NeededFieldWidth(*box) - field.width(), 0,
                                 std::max(0, button.width() - smallestButton));
    if (given == 0) return base;
    QRect moved = base;
    const bool fieldGrows = part == SC_ComboBoxEditField;
    if (option->direction == Qt::RightToLeft) {
        fieldGrows ? moved.setLeft(base.left() - given) : moved.setRight(base.right() - given);
    } else {
        fieldGrows ? moved.setRight(base.right() + given) : moved.setLeft(base.left() + given);
    }
    return moved;
}

void FitTextsInside(QComboBox* box) {
    // QProxyStyle takes ownership of its base style, so it gets a fresh instance by name: the
    // application's own would be deleted along with the box.
    auto* style = new TFittingComboStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(box);
    box->setStyle(style);
}
