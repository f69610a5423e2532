// What a desktop program is expected to do beyond its own menus: the File
// menu's recent drawings and "Koniec", a drawing named on the command line
// that is yet to be made, and a drawing dropped from a file manager.
#include "ui/MainUnit.h"

#include "format/DrawingFile.h"
#include "ui/desktop/RecentDrawings.h"
#include "ui/mainwindow/PictureFiles.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <variant>

namespace {

// The one local file a drag carries; empty for anything else (several files,
// a web address, text), which the window does not take.
QString DraggedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

// After the file items: the recent drawings, then Koniec below a line, as
// the last item of the menu on every desktop.
void TMainForm::BuildDesktopMenuItems() {
    // N is Nový's letter.
    Nedavne1 = Sbor1->addMenu("N&edávne kresby");
    Nedavne1->setObjectName("Nedavne1");
    Nedavne1->setFont(Sbor1->font());
    Nedavne1->setToolTipsVisible(true);
    connect(Sbor1, &QMenu::aboutToShow, this, &TMainForm::ShowRecentDrawings);
    ShowRecentDrawings();
    Sbor1->addSeparator()->setObjectName("Ciara2");
    Koniec1 = Sbor1->addAction("&Koniec");
    Koniec1->setObjectName("Koniec1");
    Koniec1->setShortcut(QKeySequence("Ctrl+Q"));
    // Closing asks about unsaved changes (closeEvent), whichever way it comes.
    connect(Koniec1, &QAction::triggered, this, &QWidget::close);
}

// The list as it stands now (another Mavelo may have changed it), each
// drawing by its name, its folder in the hint.
void TMainForm::ShowRecentDrawings() {
    Nedavne1->clear();
    const QStringList paths = RecentDrawings();
    for (const QString& path : paths) {
        const QFileInfo file(path);
        QAction* item = Nedavne1->addAction(file.fileName().replace('&', "&&"));
        const QString folder = QDir::toNativeSeparators(file.absolutePath());
        item->setToolTip(folder);
        item->setStatusTip(folder);
        connect(item, &QAction::triggered, this, [this, path] { OpenRecentDrawing(path); });
    }
    Nedavne1->menuAction()->setEnabled(!paths.isEmpty());
}

// A drawing gone from its place is told as opening it would tell, without a
// question first (nothing would be opened), and leaves the list.
void TMainForm::OpenRecentDrawing(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink()) {
        OpenDrawingFile(path);
        ForgetRecentDrawing(path);
        return;
    }
    if (AskToSaveChanges()) OpenDrawingFile(path);
}

// As text editors do: a name in an existing folder that no file has yet is
// a new drawing under that name, which Save then writes there.
bool TMainForm::OpenOrStartDrawingFile(const QString& path) {
    const QFileInfo file(path);
    const bool nameFree = !file.exists() && !file.isSymLink() && !file.fileName().isEmpty();
    if (!nameFree || !QFileInfo(file.absolutePath()).isDir()) return OpenDrawingFile(path);
    Editor.ReplaceDrawing({}, Tmavelo::startWidth, Tmavelo::startHeight);
    DrawingReplaced(file.absoluteFilePath());
    return true;
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (DraggedFile(event->mimeData()).isEmpty()) return event->ignore();
    event->acceptProposedAction();
}

// The drop is over once accepted; the file is opened afterwards, so that
// the questions it may bring never hold the file manager's drag.
void TMainForm::dropEvent(QDropEvent* event) {
    const QString path = DraggedFile(event->mimeData());
    if (path.isEmpty()) return event->ignore();
    event->acceptProposedAction();
    QMetaObject::invokeMethod(this, [this, path] { OpenDroppedFile(path); }, Qt::QueuedConnection);
}

// A file that is no drawing is told as opening it would tell, and the
// drawing in the window is not put at risk by a question first; one named
// as a picture comes into the drawing as a picture object.
void TMainForm::OpenDroppedFile(const QString& path) {
    if (std::holds_alternative<TFormatError>(ReadDrawingFile(path))) {
        if (IsPictureFileName(path)) {
            InsertPictureFile(path);
            return;
        }
        OpenDrawingFile(path);
        return;
    }
    if (AskToSaveChanges()) OpenDrawingFile(path);
}
