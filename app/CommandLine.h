#pragma once

#include <QApplication>

// Mavelo opens no files and has no settings: its command line answers the two
// usual questions, --help and --version, and otherwise takes only Qt's own
// options (-platform, -style ...).

// Prints the help or the version and ends the program when either is asked
// for. Runs before the application object, so it needs no display.
// (--help-all also lists Qt's window options, which only the application
// object knows: that one is answered after it, like any Qt option.)
void AnswerHelpOrVersion(int argc, char** argv);

// After Qt has taken its own options out: ends the program with a message when
// anything is left that Mavelo does not know.
void RejectUnknownArguments(const QApplication& application);
