#pragma once

// Small helpers that set up a control the way the window's layout gives it:
// its name, its bounds in 96-dpi design pixels and its hint.

#include "ui/qt/DesignMetrics.h"
#include "ui/qt/QtConversion.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/ComboBoxText.h"
#include "ui/widgets/FittingComboStyle.h"
#include "ui/widgets/SpeedButton.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QToolButton>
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

// A tool-panel button with its 16 x 16 glyph. It takes no keyboard focus of
// its own; the window decides which buttons the keyboard reaches.
inline QToolButton* SetUpPanelButton(QToolButton* button, const char* name, const QRect& bounds,
                                     const QString& hint, const QIcon& glyph) {
    Place(button, name, bounds, hint);
    button->setIcon(glyph);
    button->setIconSize(QSize(16, 16));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// A flat panel button that springs back after a click, named for screen
// readers.
inline QToolButton* MakeFlatButton(QWidget* panel, const char* name, const QRect& bounds,
                                   const QString& hint, const QString& spokenName,
                                   const QIcon& glyph) {
    auto* button = new TSpeedButton(panel);
    button->setAccessibleName(spokenName);
    SetUpPanelButton(button, name, bounds, hint, glyph);
    button->setAutoRaise(true);
    return button;
}

// An editable combo box whose picked item shows from its start. It is named
// for screen readers before anything can ask about it.
template <class Box = QComboBox>
Box* MakeEmptyComboBox(QWidget* panel, const char* name, const QRect& bounds, const QString& hint,
                       const QString& spokenName) {
    auto* box = new Box(panel);
    ExposeAsNamedComboBox(box, spokenName);
    Place(box, name, bounds, hint);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(box, &QComboBox::activated, box, [box] { ShowFromStart(box); });
    return box;
}

// The same with the given items, every one of which fits beside the
// drop-down button.
template <class Box = QComboBox>
Box* MakeComboBox(QWidget* panel, const char* name, const QRect& bounds, const QString& hint,
                  const QString& spokenName, const QStringList& items) {
    auto* box = MakeEmptyComboBox<Box>(panel, name, bounds, hint, spokenName);
    box->addItems(items);
    FitTextsInside(box);
    return box;
}
