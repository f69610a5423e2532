/*
 * Shows the font form modally, starting from Font and centred over the parent if there is one, and
 * assigns Font only when the form is accepted.
 */
#include "ui/FontDialog.h"

#include "ui/DialogWindow.h"
#include "ui/FontDialogForm.h"

bool TFontDialog::Execute() {
    TFontDialogForm dialog(Font, parent_);
    if (parent_ != nullptr) CentreOver(dialog, *parent_);
    if (dialog.exec() != QDialog::Accepted) return false;
    Font = dialog.ChosenFont();
    return true;
}
