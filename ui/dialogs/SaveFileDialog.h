#pragma once

// The dialog that asks where to save: the drawing alone (Save, and the save
// in the question about unsaved changes) or the drawing or its picture (Save
// As). What a file holds always matches its name: the name the user gives
// gets the chosen type's extension unless it already ends in one the dialog
// offers, so a name with a dot of its own is no exception, and a drawing is
// never written under a picture's extension.

#include <QFileDialog>
#include <QString>
#include <QStringList>

class QLineEdit;

// The drawing's own format, as the window's description names it.
inline const QString drawingFileFilter = QStringLiteral("Mavelo (vector) format(*.mvl)");

enum class TSaveChoice { DrawingOnly, DrawingOrPicture };

class TSaveFileDialog : public QFileDialog {
    Q_OBJECT

public:
    explicit TSaveFileDialog(QWidget* parent);

    // Offers the types of `choice`, always starting on the drawing's own
    // whatever was chosen the last time, with `path` proposed (none when
    // empty).
    void Prepare(TSaveChoice choice, const QString& path);

protected:
    // Settles the name's extension before Qt's own dialog asks about
    // replacing the file, so that it asks about the file that is written.
    void accept() override;

private:
    QLineEdit* NameField();
};

// `path` as it is when its name ends in the extension of one of `filters`
// (in any case), otherwise with the extension of `chosenFilter` added.
QString NameWithOfferedExtension(const QString& path, const QStringList& filters,
                                 const QString& chosenFilter);
