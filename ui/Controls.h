#pragma once

// Small helpers that set up a control the way the window's layout gives it:
// its name, its bounds at 96 dpi and its hint.

#include "ui/Accessibility.h"
#include "ui/DesignMetrics.h"
#include "ui/FittingComboStyle.h"
#include "ui/QtConversion.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QWidget>

template <class Control>
Control* Place(Control* control, const char* name, const QRect& bounds, const QString& hint = {}) {
    control->setObjectName(name);
    control->setGeometry(bounds);
    if (!hint.isEmpty()) control->setToolTip(hint);
    return control;
}

// A caption on the tool panel: bold, height -13.
inline QLabel* MakePanelLabel(QWidget* panel, const char* name, const QRect& bounds,
                              const QString& caption) {
    auto* label = Place(new QLabel(caption, panel), name, bounds);
    label->setFont(ToQFont(CaptionFont(FormFont().Name, -13, true, false)));
    return label;
}

// Shows a text in a combo box from its start, so a text a little wider than
// the box keeps its first letters in view.
inline void ShowText(QComboBox* box, const QString& text) {
    box->setEditText(text);
    box->lineEdit()->home(false);
}

// An editable combo box with the given items; a picked item shows from its
// start, and every item fits beside the drop-down button. It is named for
// screen readers before anything can ask about it.
template <class Box = QComboBox>
Box* MakeComboBox(QWidget* panel, const char* name, const QRect& bounds, const QString& hint,
                  const QString& spokenName, const QStringList& items) {
    auto* box = new Box(panel);
    ExposeAsNamedComboBox(box, spokenName);
    Place(box, name, bounds, hint);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    QObject::connect(box, &QComboBox::activated, box->lineEdit(),
                     [edit = box->lineEdit()] { edit->home(false); });
    FitTextsInside(box);
    return box;
}
