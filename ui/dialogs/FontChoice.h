#pragma once

#include "platform/Font.h"

class QWidget;

// The font dialog together with the font object it keeps. Font is one
// object for the whole run: whoever holds its address (the editor, the text
// shapes while they are made) sees every confirmed choice.
class TFontDialog {
public:
    explicit TFontDialog(QWidget* parent) : parent_(parent) {}
    TFontDialog(const TFontDialog&) = delete;
    TFontDialog& operator=(const TFontDialog&) = delete;

    // Opens the dialog on Font, its style, effects and colour included. On OK
    // the choice goes into Font and the result is true; on Cancel Font stays
    // as it was.
    bool Execute();

    // Starts as "MS Sans Serif", height -11, regular, in the window-text colour.
    TFont Font;

private:
    QWidget* parent_;
};
