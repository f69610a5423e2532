#pragma once

class QDialog;
class QWidget;

// The program's own dialogs (the text dialog and the font dialog) as the
// window manager should treat them: a dialog with a title and a close
// button, kept above the window it belongs to (Qt makes a dialog transient
// for its parent's window). It cannot be maximised, as its size is fixed.
// Some window managers (openbox) let every dialog be minimised whatever it
// asks for, and minimise the window it belongs to with it, leaving nothing
// to click on a desktop without a task bar: a minimised dialog comes back at
// once, with the windows it belongs to.
void MakeDialogWindow(QDialog& dialog);

// Places `dialog`, frame included, centred over `owner`'s window, within the
// screen that window is on. Called before every showing: the first showing
// has no frame yet, so the frame is taken to be like the owner's, which the
// same window manager draws.
void CentreOver(QDialog& dialog, const QWidget& owner);
