#pragma once

#include <QTranslator>

// Qt's Slovak translation leaves a few texts of its standard dialogs in
// English (the Cancel, Save, Discard, Yes and No buttons, the colour
// dialog's screen picker, "Folder" in the file list) and gets two wrong.
// This translator, asked before Qt's, supplies them; every other text falls
// through to Qt's own.
class TSlovakButtonTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
};
