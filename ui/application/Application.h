#pragma once

#include "ui/application/DialogPopups.h"
#include "ui/application/SlovakButtonTexts.h"

#include <QApplication>
#include <QTranslator>

// The program's application object. It speaks Slovak in Qt's own dialogs
// and buttons, closes the popups a dialog leaves open, and it is the one
// place where an error that escapes a handler ends up: the user is told in a
// message box and the program goes on with the drawing as it was.
class TMaveloApplication : public QApplication {
public:
    TMaveloApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void ShowError(const QString& message);

    QTranslator qtTranslator_;
    TSlovakButtonTexts buttonTexts_;
    TDialogPopups dialogPopups_;
};
