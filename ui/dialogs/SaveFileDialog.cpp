#include "ui/dialogs/SaveFileDialog.h"

#include "format/PictureExport.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

const QString bitmapFilter = QStringLiteral("Bitmapy (*.%1)").arg(PictureSuffix(TPictureType::Bmp));
const QString pngFilter =
    QStringLiteral("Obrázok PNG (*.%1)").arg(PictureSuffix(TPictureType::Png));

// "Bitmapy (*.bmp)" offers "bmp".
QString ExtensionOfFilter(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^)*.]+)\\)$"));
    return pattern.match(filter).captured(1);
}

}  // namespace

TSaveFileDialog::TSaveFileDialog(QWidget* parent) : QFileDialog(parent) {
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    // The extension is ours to add (accept): Qt's default suffix is left out
    // of any name with a dot in it.
    setDefaultSuffix(QString());
    Prepare(TSaveChoice::DrawingOrPicture, QString());
}

void TSaveFileDialog::Prepare(TSaveChoice choice, const QString& path) {
    if (choice == TSaveChoice::DrawingOnly)
        setNameFilters({drawingFileFilter});
    else
        setNameFilters({drawingFileFilter, bitmapFilter, pngFilter});
    selectNameFilter(drawingFileFilter);
    if (!path.isEmpty()) {
        selectFile(path);
    } else if (QLineEdit* name = NameField()) {
        name->clear();
    }
}

// Qt's own dialog keeps the typed name in a field of this name.
QLineEdit* TSaveFileDialog::NameField() {
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// The name typed is the one saved to: a row of the file list still chosen
// from before would otherwise go first.
void TSaveFileDialog::accept() {
    QLineEdit* name = NameField();
    if (name == nullptr || name->text().isEmpty()) return QFileDialog::accept();
    const QString typed = QDir(directory()).absoluteFilePath(name->text());
    // A folder's name opens the folder, as in any save dialog.
    if (QFileInfo(typed).isDir()) return QFileDialog::accept();
    // Qt's own dialog shows the folder in a list and a table of these names.
    for (const char* view : {"listView", "treeView"}) {
        auto* files = findChild<QAbstractItemView*>(QString::fromLatin1(view));
        if (files != nullptr && files->selectionModel() != nullptr)
            files->selectionModel()->clearSelection();
    }
    const QString path = NameWithOfferedExtension(typed, nameFilters(), selectedNameFilter());
    // selectFile leaves the field alone while the user is typing in it.
    if (path != name->text()) name->setText(path);
    QFileDialog::accept();
}

QString NameWithOfferedExtension(const QString& path, const QStringList& filters,
                                 const QString& chosenFilter) {
    const QString suffix = QFileInfo(path).suffix();
    for (const QString& filter : filters) {
        if (suffix.compare(ExtensionOfFilter(filter), Qt::CaseInsensitive) == 0) return path;
    }
    return path + "." + ExtensionOfFilter(chosenFilter);
}
