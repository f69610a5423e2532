#pragma once

#include <QApplication>
#include <QString>

// Mavelo's command line: a drawing to open at start, the picture of a
// drawing exported without a window (--export DRAWING.mvl PICTURE.png|.bmp),
// and the two usual questions, --help and --version. Qt's own options
// (-platform, -style ...) are taken as by every Qt program.

// What the command line asks of this run, once Qt's options are out.
struct TCommandLine {
    // The drawing to open in the window; empty for a new one.
    QString DrawingFile;
};

// Prints the help or the version and ends the program when either is asked
// for; exports a picture and ends the program when that is asked for. Runs
// before the application object, so neither needs a display.
// (--help-all also lists Qt's window options, which only the application
// object knows: that one is answered after it, like any Qt option.)
void AnswerWithoutWindow(int argc, char** argv);

// After Qt has taken its own options out: what the window should open. Ends
// the program with a message when anything is left that Mavelo does not know.
TCommandLine ReadCommandLine(const QApplication& application);
