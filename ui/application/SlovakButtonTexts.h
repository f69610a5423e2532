#pragma once

#include <QTranslator>

// Qt's Slovak translation leaves a few texts of its standard dialogs in
// English (the Cancel, Save and Discard buttons, the colour dialog's screen
// picker). This translator supplies them; every other text falls through to
// Qt's own.
class TSlovakButtonTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
};
