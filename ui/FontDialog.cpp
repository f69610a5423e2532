#include "ui/FontDialog.h"

#include "ui/QtConversion.h"

#include <QFontDialog>

bool TFontDialog::Execute() {
    QFontDialog dialog(ToQFont(Font), parent_);
    // Qt's own dialog, so it speaks the program's language on every desktop.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setObjectName("FontDialog1");
    if (dialog.exec() != QDialog::Accepted) return false;
    Font = ToTFont(dialog.selectedFont(), Font.Color);
    return true;
}
