#include "ui/dialogs/FileListDetails.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QTreeView>

namespace {

// QFileSystemModel's columns.
constexpr int sizeColumn = 1;
constexpr int dateColumn = 3;

}  // namespace

void TFileListDetails::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* files = qobject_cast<const QFileSystemModel*>(index.model());
    if (files == nullptr) return;
    // The application's locale is Slovak; the system's may be anything.
    const QLocale slovak;
    if (index.column() == sizeColumn && !files->isDir(index))
        option->text = slovak.formattedDataSize(files->size(index));
    if (index.column() == dateColumn)
        option->text = slovak.toString(files->lastModified(index), QLocale::ShortFormat);
}

void WriteFileDetailsInSlovak(QFileDialog& dialog) {
    // The list view shows names only; Qt's own dialog names its detail view.
    if (auto* details = dialog.findChild<QTreeView*>("treeView"))
        details->setItemDelegate(new TFileListDetails(details));
}
