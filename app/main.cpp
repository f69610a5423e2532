// Mavelo starts into its window and runs until the window is closed. Nothing
// is read at start and nothing is written at the end.
#include "ui/Application.h"
#include "ui/MainUnit.h"

int main(int argc, char** argv) {
    TMaveloApplication application(argc, argv);
    TMainForm MainForm;
    MainForm.show();
    return application.exec();
}
