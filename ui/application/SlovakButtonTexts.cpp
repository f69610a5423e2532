#include "ui/application/SlovakButtonTexts.h"

#include <cstring>

namespace {

struct TMissingText {
    const char* Context;
    const char* Source;
    const char* Slovak;
};

constexpr TMissingText missingTexts[] = {
    {"QPlatformTheme", "Cancel", "Zrušiť"},
    {"QPlatformTheme", "Close", "Zavrieť"},
    {"QPlatformTheme", "Save", "Uložiť"},
    {"QPlatformTheme", "Discard", "Zahodiť"},
    {"QPlatformTheme", "Don't Save", "Neuložiť"},
    {"QPlatformTheme", "Open", "Otvoriť"},
    // The file dialog's questions: replacing a file, deleting one.
    {"QPlatformTheme", "&Yes", "&Áno"},
    {"QPlatformTheme", "&No", "&Nie"},
    {"QColorDialog", "&Pick Screen Color", "&Vybrať farbu z obrazovky"},
    // The file list's type column.
    {"QAbstractFileIconProvider", "Folder", "Priečinok"},
    {"QAbstractFileIconProvider", "Drive", "Jednotka"},
    // Qt's Slovak lost the space before the column's name in the list
    // header's menu ("ZobraziťVeľkosť"), and has "nová priečinok".
    {"QFileDialog", "Show ", "Zobraziť "},
    {"QFileDialog", "Create a New Folder", "Vytvoriť nový priečinok"},
};

}  // namespace

QString TSlovakButtonTexts::translate(const char* context, const char* sourceText,
                                      const char* /*disambiguation*/, int /*n*/) const {
    if (context == nullptr || sourceText == nullptr) return {};
    for (const TMissingText& text : missingTexts) {
        // Both must match exactly, the ampersand of a shortcut included.
        if (std::strcmp(context, text.Context) == 0 && std::strcmp(sourceText, text.Source) == 0)
            return QString::fromUtf8(text.Slovak);
    }
    // A null string tells Qt that this translator has no answer, so it asks the next one.
    return {};
}
