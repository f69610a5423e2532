// Mavelo starts into its window and runs until the window is closed. It reads
// only the drawing the command line names, the list of recent drawings and
// the recovery copies of unsaved drawings, and writes only what the user
// saves, those lists (ui/desktop/) and those copies, in a folder of their own
// (format/RecoveryStore.h); --export and --thumbnail write a drawing's
// picture without a window.
#include "CommandLine.h"
#include "RecoverySettings.h"
#include "format/RecoveryStore.h"
#include "ui/MainUnit.h"
#include "ui/application/Application.h"

#include <QIcon>

int main(int argc, char** argv) {
    // Qt sees only what comes before `--`: a file named "-platform" after it
    // is a file, not Qt's option.
    TArguments arguments(argc, argv);
    AnswerWithoutWindow(arguments);
    TMaveloApplication application(arguments.Count(), arguments.Values());
    const TCommandLine commandLine = ReadCommandLine(application, arguments);
    QIcon icon;
    for (const char* size : {"16", "32", "48"})
        icon.addFile(QString(":/icons/mavelo-%1.png").arg(size));
    application.setWindowIcon(icon);
    // Names the menu entry, so that a desktop shows the window under its name and icon.
    application.setDesktopFileName("org.example.mavelo");
    TMainForm MainForm;
    MainForm.show();
    // Copies left by a Mavelo that did not end well are offered first; one
    // restored takes the place of the drawing the command line names.
    const bool restored =
        MainForm.KeepRecoveryCopies(RecoveryFolder(), RecoveryTimesFromEnvironment());
    // A drawing that cannot be opened is told about over the window, which
    // then holds a new drawing.
    if (!restored && !commandLine.DrawingFile.isEmpty())
        MainForm.OpenOrStartDrawingFile(commandLine.DrawingFile);
    return application.exec();
}
