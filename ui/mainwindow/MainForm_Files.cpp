// The file menu: a new drawing, opening one, saving it as a .mvl file and
// exporting its picture; the question about unsaved changes, and the title
// that names the drawing's file.
#include "ui/MainUnit.h"

#include "format/DrawingFile.h"
#include "format/PictureExport.h"
#include "format/StoredDrawing.h"
#include "ui/desktop/RecentDrawings.h"
#include "ui/dialogs/FileListDetails.h"
#include "ui/dialogs/SaveFileDialog.h"
#include "ui/mainwindow/RecoveryKeeper.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

QString Quoted(const QString& path) {
    return QString("„%1“").arg(QFileInfo(path).fileName());
}

// The name a drawing's own file is proposed under in a save dialog: a file
// named like a picture gets the drawing's extension in place of the
// picture's.
QString ProposedDrawingName(const QString& drawingFile) {
    if (drawingFile.isEmpty() || !PictureTypeOf(drawingFile)) return drawingFile;
    const QFileInfo file(drawingFile);
    return file.dir().filePath(file.completeBaseName() + ".mvl");
}

}  // namespace

// Qt's own dialogs, as for the colours: they speak Slovak on every desktop.
// Each is built when first needed: building one takes longer than the rest
// of the window, and its file list starts a thread that reads the folder.
QFileDialog* TMainForm::OpenDialog() {
    if (OpenDialog1 != nullptr) return OpenDialog1;
    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName("OpenDialog1");
    OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setNameFilters({drawingFileFilter, "Všetky súbory (*)"});
    WriteFileDetailsInSlovak(*OpenDialog1);
    return OpenDialog1;
}

TSaveFileDialog* TMainForm::SaveDialog() {
    if (SaveDialog2 != nullptr) return SaveDialog2;
    SaveDialog2 = new TSaveFileDialog(this);
    SaveDialog2->setObjectName("SaveDialog2");
    WriteFileDetailsInSlovak(*SaveDialog2);
    return SaveDialog2;
}

void TMainForm::Nov1Click() {
    if (!AskToSaveChanges()) return;
    Editor.ReplaceDrawing({}, Tmavelo::startWidth, Tmavelo::startHeight);
    DrawingReplaced(QString());
}

void TMainForm::Otvori1Click() {
    if (!AskToSaveChanges()) return;
    QFileDialog* const dialog = OpenDialog();
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
    OpenDrawingFile(dialog->selectedFiles().constFirst());
}

void TMainForm::Uloi1Click() {
    SaveChanges();
}

void TMainForm::Uloiako1Click() {
    SaveDrawingAs();
}

bool TMainForm::OpenDrawingFile(const QString& path) {
    if (const auto error = OpenEditorDrawing(Editor, path)) {
        ShowFileError(
            QString("Kresbu %1 sa nepodarilo otvoriť.\n%2").arg(Quoted(path), error->Message));
        return false;
    }
    DrawingReplaced(QFileInfo(path).absoluteFilePath());
    RememberRecentDrawing(drawingFile_);
    return true;
}

bool TMainForm::HasUnsavedChanges() const {
    return !saved_.Matches(Editor);
}

// The opened or new drawing took the place of the old one whole
// (Tmavelo::ReplaceDrawing): the window names its file and remembers it as
// saved. The tool and the colours stay as they were.
void TMainForm::DrawingReplaced(const QString& fileName) {
    drawingFile_ = fileName;
    saved_.Remember(Editor);
    if (recovery_) recovery_->DrawingSettled();
    ShowDrawingState();
}

// Where to save, asked in the save dialog; none when it is cancelled.
std::optional<QString> TMainForm::AskWhereToSave(TSaveChoice choice) {
    TSaveFileDialog* const dialog = SaveDialog();
    dialog->Prepare(choice, ProposedDrawingName(drawingFile_));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return dialog->selectedFiles().constFirst();
}

// The drawing or its picture, by the extension of the name chosen. A dialog
// that is cancelled, or a save that fails, saves nothing: the drawing stays
// as unsaved as it was.
bool TMainForm::SaveDrawingAs() {
    const std::optional<QString> path = AskWhereToSave(TSaveChoice::DrawingOrPicture);
    if (!path) return false;
    if (const std::optional<TPictureType> picture = PictureTypeOf(*path))
        return ExportPictureTo(*path, *picture);
    return SaveDrawingTo(*path);
}

// A picture is an export: the drawing keeps its own file (or none) and stays
// unsaved, so that a later Ctrl+S never puts pixels in place of the shapes.
bool TMainForm::ExportPictureTo(const QString& path, TPictureType type) {
    const auto error = ExportPicture(image_.Picture(), path, type);
    if (!error) return true;
    ShowFileError(
        QString("Obrázok sa nepodarilo uložiť do %1.\n%2").arg(Quoted(path), error->Message));
    return false;
}

// The drawing's shapes, whatever the name's extension: the caller has
// chosen a drawing's name.
bool TMainForm::SaveDrawingTo(const QString& path) {
    if (const auto error = SaveEditorDrawing(Editor, path)) {
        ShowFileError(
            QString("Kresbu sa nepodarilo uložiť do %1.\n%2").arg(Quoted(path), error->Message));
        return false;
    }
    drawingFile_ = QFileInfo(path).absoluteFilePath();
    saved_.Remember(Editor);
    if (recovery_) recovery_->DrawingSettled();
    ShowDrawingState();
    RememberRecentDrawing(drawingFile_);
    return true;
}

// Save (the default), Don't save or Cancel; Escape is Cancel. True when the
// caller may go on: the changes were saved, or the user let them go.
bool TMainForm::AskToSaveChanges() {
    if (!HasUnsavedChanges()) return true;
    const QString name = drawingFile_.isEmpty() ? QString("bez názvu") : Quoted(drawingFile_);
    QMessageBox box(QMessageBox::Warning, "Mavelo",
                    QString("Kresba %1 má neuložené zmeny.").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName("UnsavedChangesQuestion");
    box.setInformativeText("Chcete zmeny uložiť?");
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            return SaveChanges();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

// The drawing itself, always as a drawing: to its own file, or to a .mvl
// file the user names when it has none. A drawing opened from a file named
// like a picture is saved under a drawing's name the user confirms, so that
// its file never holds shapes under a picture's name. True only when the
// drawing is saved now.
bool TMainForm::SaveChanges() {
    if (!drawingFile_.isEmpty() && !PictureTypeOf(drawingFile_)) return SaveDrawingTo(drawingFile_);
    const std::optional<QString> path = AskWhereToSave(TSaveChoice::DrawingOnly);
    return path && SaveDrawingTo(*path);
}

void TMainForm::ShowFileError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, "Mavelo", text, QMessageBox::Ok, this);
    box.setObjectName("FileErrorMessage");
    box.exec();
}

// "Mavelo" while the drawing has no file; the file's name and the program's
// once it has one; a star in front while it has unsaved changes.
void TMainForm::ShowDrawingState() {
    QString title = "Mavelo";
    if (!drawingFile_.isEmpty()) title = QFileInfo(drawingFile_).fileName() + " – Mavelo";
    setWindowTitle(HasUnsavedChanges() ? "*" + title : title);
    ShowChosenObject();
    if (recovery_) recovery_->DrawingShown();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (AskToSaveChanges()) {
        event->accept();
        return;
    }
    event->ignore();
}
