// The file menu's dialogs.
#include "ui/MainUnit.h"

#include <QFileDialog>

// The program keeps no files yet: these dialogs are set up for the file
// menu and never shown.
void TMainForm::BuildDialogs() {
    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName("OpenDialog1");
    OpenDialog1->setNameFilters({"Mavelo (vector) format(*.mvl)"});
    SaveDialog2 = new QFileDialog(this);
    SaveDialog2->setObjectName("SaveDialog2");
    SaveDialog2->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog2->setNameFilters({"Mavelo (vector) format(*.mvl)", "Bitmapy (*.bmp)"});
}
