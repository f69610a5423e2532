/*
 * Looks up a text of Qt's dialogs in a small fixed table by its context and English source, and
 * answers with the Slovak wording or with nothing.
 */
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
    {"QColorDialog", "&Pick Screen Color", "&Vybrať farbu z obrazovky"},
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
