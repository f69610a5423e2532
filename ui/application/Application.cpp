/*
 * Sets up the Slovak locale, the translators and the popup filter once, in the constructor, then
 * passes each event on to Qt inside a try block, so that an exception leaving a handler becomes a
 * message box.
 */
#include "ui/application/Application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>

#include <exception>
#include <new>

TMaveloApplication::TMaveloApplication(int& argc, char** argv) : QApplication(argc, argv) {
    const QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
    QLocale::setDefault(slovak);
    // Without the translations Qt's dialogs speak English; the window still works.
    if (qtTranslator_.load(slovak, "qtbase", "_",
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(&qtTranslator_);
    }
    // Qt asks the translator installed last first, so this one has to follow qtbase's.
    installTranslator(&buttonTexts_);
    installEventFilter(&dialogPopups_);
}

bool TMaveloApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base class, which would otherwise take it and show
        // the general message.
        ShowError("Na túto operáciu nie je dosť pamäte.");
    } catch (const std::exception& error) {
        ShowError(QString("Operácia sa nepodarila: %1").arg(QString::fromUtf8(error.what())));
    } catch (...) {
        ShowError("Operácia sa nepodarila.");
    }
    return false;
}

void TMaveloApplication::ShowError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, "Mavelo", message + "\nKresba zostáva, ako bola.",
                    QMessageBox::Ok, activeWindow());
    box.setObjectName("ErrorMessage");
    box.exec();
}
