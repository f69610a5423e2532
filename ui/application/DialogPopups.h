#pragma once

#include <QObject>

// Closes whatever popup is still open when a modal dialog goes away. Qt's
// file dialog leaves its name field's completion list standing when Enter
// accepts the name while the list shows; the list keeps the mouse, and the
// next click anywhere in the window would only close it. Installed on the
// application, it sees every window's hiding.
class TDialogPopups : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};
