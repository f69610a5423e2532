// Recovery copies: the window keeps one of its unsaved drawing
// (RecoveryKeeper), and at start offers those other Mavelo processes left
// when they ended without cleaning up.
#include "ui/MainUnit.h"

#include "format/RecoveryStore.h"
#include "ui/mainwindow/RecoveryKeeper.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace {

// One line a copy: the drawing's name (or "Nová kresba"), its folder, when
// the copy was made.
QString CopyLine(const TRecoveryHeader& header) {
    const QString made =
        QLocale(QLocale::Slovak)
            .toString(header.Made.toLocalTime(), QStringLiteral("d. M. yyyy H:mm:ss"));
    if (header.DrawingFile.isEmpty()) return QString("• Nová kresba, kópia z %1").arg(made);
    const QFileInfo file(header.DrawingFile);
    return QString("• „%1“ v priečinku %2, kópia z %3")
        .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()), made);
}

QString SetAsideText(int setAside, const QString& folder) {
    return QString(
               "Záložné kópie, ktoré sa nedali prečítať alebo pri obnovení dvakrát po sebe "
               "zlyhali (%1), sú odložené v priečinku %2.")
        .arg(setAside)
        .arg(QDir::toNativeSeparators(folder));
}

}  // namespace

bool TMainForm::KeepRecoveryCopies(const QString& folder, const TRecoveryTimes& times) {
    TRecoveryWindow window{[this] { return drawingFile_; }, [this] { return HasUnsavedChanges(); },
                           [this](const QString& text) { statusPanel_->setText(text); }};
    recovery_ = std::make_unique<TRecoveryKeeper>(Editor, std::make_unique<TRecoveryStore>(folder),
                                                  times, std::move(window));
    (void)recovery_->Store().Start();  // a failure is told when a copy is due
    TLeftCopies left = recovery_->Store().FindLeft();
    if (left.Readable.empty()) {
        TellSetAside(left.SetAside);
        return false;
    }
    const bool restored = OfferLeftCopies(left);
    recovery_->Store().ReleaseLeft();
    return restored;
}

// Restore (the default) opens the newest; the others stay for the next start.
// Discard deletes them all; Later leaves them all, as does Escape.
bool TMainForm::OfferLeftCopies(TLeftCopies& left) {
    QStringList lines;
    for (const TLeftCopy& copy : left.Readable) lines << CopyLine(copy.Copy.Header);
    QMessageBox box(
        QMessageBox::Question, "Mavelo",
        "Mavelo sa minule neukončil správne. Zostali záložné kópie neuložených kresieb:",
        QMessageBox::NoButton, this);
    box.setObjectName("RecoveryQuestion");
    QString details = lines.join('\n');
    if (left.Readable.size() > 1)
        details += "\n\nObnoví sa najnovšia; ostatné zostanú na ďalšie spustenie.";
    if (left.SetAside > 0)
        details += "\n\n" + SetAsideText(left.SetAside, recovery_->Store().Folder());
    box.setInformativeText(details);
    QPushButton* restore = box.addButton("Obnoviť", QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton("Zahodiť", QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton("Neskôr", QMessageBox::RejectRole);
    restore->setObjectName("RestoreButton");
    discard->setObjectName("DiscardButton");
    later->setObjectName("LaterButton");
    box.setDefaultButton(restore);
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == restore) return RestoreLeftCopy(left);
    if (box.clickedButton() == discard)
        for (const TLeftCopy& copy : left.Readable) recovery_->Store().DeleteLeft(copy.Session);
    return false;
}

// The copy is this Mavelo's own before it is built, so that a copy that
// crashes Mavelo as it is shown counts the crash. The drawing keeps the
// name of its own file, untouched until the user saves, and shows unsaved.
bool TMainForm::RestoreLeftCopy(TLeftCopies& left) {
    const TLeftCopy& newest = left.Readable.front();
    (void)recovery_->TakeOver(newest);  // a copy not taken over stays offered
    if (const auto error = ReplaceEditorDrawing(Editor, TStoredDrawing(newest.Copy.Drawing))) {
        ShowFileError("Záložnú kópiu sa nepodarilo obnoviť.\n" + error->Message);
        return false;
    }
    drawingFile_ = newest.Copy.Header.DrawingFile;
    saved_.Forget();
    recovery_->DrawingRestored();
    ShowDrawingState();
    return true;
}

void TMainForm::TellSetAside(int setAside) {
    if (setAside == 0) return;
    QMessageBox box(QMessageBox::Information, "Mavelo",
                    SetAsideText(setAside, recovery_->Store().Folder()), QMessageBox::Ok, this);
    box.setObjectName("RecoverySetAsideMessage");
    box.exec();
}
