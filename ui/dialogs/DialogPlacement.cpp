#include "ui/dialogs/DialogPlacement.h"

#include <QDialog>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// The window manager's frame around a shown window's client area.
QMargins FrameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

// The frame a dialog of fixed size will get from the window manager that
// framed `window`: the same caption and sides, and a bottom edge as thin as
// the sides, as the thicker bottom edge of a window that can be resized is
// its grip.
QMargins EstimatedFrame(const QWidget& window) {
    QMargins frame = FrameOf(window);
    frame.setBottom(frame.right());
    return frame;
}

// Moves `frame` into `area` where it fits; where it does not, its top-left
// corner stays in view, so the caption can still be grabbed.
QRect Within(QRect frame, const QRect& area) {
    frame.moveLeft(std::max(std::min(frame.left(), area.right() - frame.width() + 1), area.left()));
    frame.moveTop(std::max(std::min(frame.top(), area.bottom() - frame.height() + 1), area.top()));
    return frame;
}

// The dialog shown again, over the windows it belongs to, shown again too.
void BringBack(QWidget& dialog) {
    for (QWidget* owner = dialog.parentWidget(); owner != nullptr; owner = owner->parentWidget()) {
        owner = owner->window();
        if (owner->isMinimized()) owner->showNormal();
    }
    dialog.showNormal();
    dialog.raise();
    dialog.activateWindow();
}

// Watches a shown dialog for the window manager minimising it. The dialog
// comes back once the state change has been delivered.
class TStayShown : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowStateChange) return false;
        auto* dialog = static_cast<QWidget*>(watched);
        if (dialog->isVisible() && dialog->isMinimized()) {
            QTimer::singleShot(0, dialog, [dialog] { BringBack(*dialog); });
        }
        return false;
    }
};

}  // namespace

void MakeDialogWindow(QDialog& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    dialog.installEventFilter(new TStayShown(&dialog));
}

// The client area is placed, not the frame: a window that has never been
// shown has no frame yet, and its client's place is the one the window
// manager keeps on every showing alike.
void CentreOver(QDialog& dialog, const QWidget& owner) {
    const QWidget& window = *owner.window();
    if (!dialog.testAttribute(Qt::WA_Resized)) dialog.adjustSize();
    QMargins frame = FrameOf(dialog);
    if (frame.isNull()) frame = EstimatedFrame(window);
    QRect outer(QPoint(0, 0), dialog.size().grownBy(frame));
    outer.moveCenter(window.frameGeometry().center());
    if (const QScreen* screen = window.screen()) outer = Within(outer, screen->availableGeometry());
    dialog.setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), dialog.size()));
}
