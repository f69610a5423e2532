/*
 * Runs the form modally on the current Font and writes the choice back only after OK.
 */
#include "ui/dialogs/FontChoice.h"

#include "ui/dialogs/DialogPlacement.h"
#include "ui/dialogs/FontDialogForm.h"

bool TFontDialog::Execute() {
    TFontDialogForm dialog(Font, parent_);
    if (parent_ != nullptr) CentreOver(dialog, *parent_);
    if (dialog.exec() != QDialog::Accepted) return false;
    Font = dialog.ChosenFont();
    return true;
}
