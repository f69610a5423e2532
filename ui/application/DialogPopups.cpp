#include "ui/application/DialogPopups.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// While a modal window is up, only it takes input: every popup still open
// when it hides is one of its own (or of a dialog it opened), whether Qt
// parented the popup to it (a combo box's list) or not (a completer's list).
void CloseLeftPopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        // A popup that refuses to close is left rather than waited for.
        if (QApplication::activePopupWidget() == popup) return;
    }
}

}  // namespace

bool TDialogPopups::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Hide || !watched->isWidgetType()) return false;
    const auto* widget = static_cast<const QWidget*>(watched);
    if (widget->isWindow() && widget->isModal() && !widget->isVisible()) CloseLeftPopups();
    return false;
}
