#include "platform/qt/QtFont.h"

#include <QString>
#include <QStringList>

namespace {

// The window was laid out for "MS Sans Serif", which Linux desktops lack.
const char* const formFace = "MS Sans Serif";
const QStringList formFaceStandIns{"Liberation Sans", "Arimo", "Nimbus Sans", "Arial", "Helvetica"};

}  // namespace

QFont FontFace(const TFont& font) {
    const QString name = QString::fromStdString(font.Name);
    QStringList families{name};
    if (name == formFace) families << formFaceStandIns;
    QFont result;
    result.setFamilies(families);
    result.setStyleHint(QFont::SansSerif);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    result.setStrikeOut(font.StrikeOut);
    return result;
}
