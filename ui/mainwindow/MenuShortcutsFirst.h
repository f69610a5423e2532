#pragma once

#include <QList>
#include <QObject>

class QAction;

// Lets the menu's shortcuts win over an edit field's own keys: Ctrl+Z, Ctrl+C
// and the rest reach the menu even while a combo box's text has the focus.
// Watches both the combo box and its edit field: the box hands the key on to
// the field directly.
class TMenuShortcutsFirst : public QObject {
public:
    TMenuShortcutsFirst(QList<QAction*> actions, QObject* parent)
        : QObject(parent), actions_(std::move(actions)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QAction*> actions_;
};
