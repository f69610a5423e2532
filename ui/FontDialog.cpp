#include "ui/FontDialog.h"

#include "ui/QtConversion.h"

#include <QFontDialog>
#include <QFontInfo>

namespace {

// The dialog finds the starting font's style in its list by name; the name
// Qt makes up from the weight is translated and matches no installed style,
// so the style is named as the font system knows it.
QFont StartingFont(const TFont& font) {
    QFont start = ToQFont(font);
    start.setStyleName(QFontInfo(start).styleName());
    return start;
}

}  // namespace

bool TFontDialog::Execute() {
    QFontDialog dialog(StartingFont(Font), parent_);
    // Qt's own dialog, so it speaks the program's language on every desktop.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setObjectName("FontDialog1");
    if (dialog.exec() != QDialog::Accepted) return false;
    Font = ToTFont(dialog.selectedFont(), Font.Color);
    return true;
}
