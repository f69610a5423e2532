#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>

#include <vector>

// Mavelo's command line: a drawing to open at start, the picture of a
// drawing exported without a window (--export DRAWING.mvl PICTURE.png|.bmp)
// or shrunk for a file manager (--thumbnail SIZE DRAWING.mvl PICTURE.png),
// and the two usual questions, --help and --version. Qt's own options
// (-platform, -style ...) are taken as by every Qt program. `--` ends the
// options, Mavelo's and Qt's alike: whatever follows it is a file name.
//
// The command line's own words are English, as its manual page; what it
// says about a file is the reason the window gives, in Slovak.

// The program's arguments cut at the first `--`. Only what comes before it
// goes to the application objects, so that Qt never takes a file name for
// one of its options.
class TArguments {
public:
    TArguments(int argc, char** argv);

    // The part before `--`, as QCoreApplication and QApplication take it
    // (they keep the count by reference and may take their options out).
    int& Count() { return count_; }
    char** Values() { return values_.data(); }
    // What follows `--`.
    const QStringList& FileNames() const { return fileNames_; }

private:
    int count_ = 0;
    std::vector<char*> values_;
    QStringList fileNames_;
};

// What the command line asks of this run, once Qt's options are out.
struct TCommandLine {
    // The drawing to open in the window; empty for a new one.
    QString DrawingFile;
};

// Prints the help or the version and ends the program when either is asked
// for; exports a picture or a thumbnail and ends the program when that is
// asked for. Runs
// before the application object, so neither needs a display.
// (--help-all also lists Qt's window options, which only the application
// object knows: that one is answered after it, like any Qt option.)
void AnswerWithoutWindow(TArguments& arguments);

// After Qt has taken its own options out: what the window should open. Ends
// the program with a message when anything is left that Mavelo does not know.
TCommandLine ReadCommandLine(const QApplication& application, const TArguments& arguments);
