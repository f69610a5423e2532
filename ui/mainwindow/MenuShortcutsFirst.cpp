#include "ui/mainwindow/MenuShortcutsFirst.h"

#include <QAction>
#include <QKeyEvent>

// An edit field claims a key by accepting its shortcut override; leaving the
// override unaccepted hands the key to the shortcut.
bool TMenuShortcutsFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const QAction* action : actions_) {
        if (action->shortcuts().contains(pressed)) return true;
    }
    return QObject::eventFilter(watched, event);
}
