#pragma once

#include <QStyledItemDelegate>

class QFileDialog;

// Qt's file dialog writes a file's size and date in its detail view as the
// system's locale has them: in English where the desktop sets none. The
// window speaks Slovak on every desktop, so its file lists write them as a
// Slovak desktop does ("13 bajty", "4. 1. 2027 17:22"); the other columns
// and a folder's empty size stay Qt's.
class TFileListDetails : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// Gives the dialog's detail view the details above.
void WriteFileDetailsInSlovak(QFileDialog& dialog);
