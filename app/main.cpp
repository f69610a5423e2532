// Mavelo starts into its window and runs until the window is closed. Nothing
// is read at start and nothing is written at the end; the command line only
// answers --help and --version.
#include "CommandLine.h"
#include "ui/MainUnit.h"
#include "ui/application/Application.h"

#include <QIcon>

int main(int argc, char** argv) {
    AnswerHelpOrVersion(argc, argv);
    TMaveloApplication application(argc, argv);
    RejectUnknownArguments(application);
    QIcon icon;
    for (const char* size : {"16", "32", "48"})
        icon.addFile(QString(":/icons/mavelo-%1.png").arg(size));
    application.setWindowIcon(icon);
    // Names the menu entry, so that a desktop shows the window under its name and icon.
    application.setDesktopFileName("org.example.mavelo");
    TMainForm MainForm;
    MainForm.show();
    return application.exec();
}
