#pragma once

// What screen readers and other assistive tools learn about the window's own
// kinds of controls. Qt describes its standard widgets by itself; a picture
// drawn by the program, a plain container and a tool button that works as a
// radio button need to be told what they are. Each call names the control,
// so the tool reads out what it is and not its hint or its glyph.

#include <QString>

class QAbstractButton;
class QComboBox;
class QWidget;

// A picture: the drawing, the palette, a colour indicator.
void ExposeAsGraphic(QWidget* picture, const QString& name);
// A named set of controls that belong together.
void ExposeAsGroup(QWidget* container, const QString& name);
// One choice of a set of which exactly one is chosen: checked or not.
void ExposeAsRadioButton(QAbstractButton* button, const QString& name);
// A combo box, named for what it sets; its text is its value.
void ExposeAsNamedComboBox(QComboBox* box, const QString& name);
