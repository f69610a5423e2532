#pragma once

// A shown main window with a clipboard the test can read, and the gestures a
// user makes on it.

#include "PixelPicture.h"
#include "platform/Clipboard.h"
#include "ui/MainUnit.h"
#include "ui/widgets/InUseComboBox.h"
#include "ui/widgets/PictureView.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

// A dialog closed while QDialog::exec is still showing it (a slow machine
// can run the test's timer from within the showing) is closed before exec
// enters its own event loop, which then waits for ever. Once that loop runs
// (one level deeper than where the dialog was closed) it is closed again.
inline void CloseAgainOnceItsLoopRuns(QDialog* dialog) {
    const int closedAt = QThread::currentThread()->loopLevel();
    auto* watch = new QTimer(qApp);
    const QDeadlineTimer deadline(2000);
    QObject::connect(watch, &QTimer::timeout, watch,
                     [watch, deadline, closedAt, guarded = QPointer<QDialog>(dialog)] {
                         const int level = QThread::currentThread()->loopLevel();
                         const bool stranded =
                             guarded != nullptr && !guarded->isVisible() && level > closedAt;
                         if (stranded) guarded->done(guarded->result());
                         if (!stranded && !deadline.hasExpired() && level >= closedAt) return;
                         watch->stop();
                         watch->deleteLater();
                     });
    watch->start(10);
}

// The name of the timers that wait for a dialog, so a test's end finds one
// still waiting.
inline const char* const waitingForDialog = "WaitingForDialog";

// Runs `act` on the next modal dialog of type Dialog as soon as it shows. The
// act must close the dialog: one it leaves up is a failure and is closed, so
// the test fails instead of hanging. A dialog that never shows is a failure,
// by the deadline or by the test's end, whichever comes first.
template <class Dialog>
void WhenModalShows(std::function<void(Dialog&)> act) {
    auto* timer = new QTimer(qApp);
    timer->setObjectName(waitingForDialog);
    const QDeadlineTimer deadline(5000);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act, deadline] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            if (!deadline.hasExpired()) return;
            ADD_FAILURE() << "the expected dialog did not show";
            // Whatever else is up is closed, so the test fails instead of hanging.
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
        } else {
            act(*dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog stayed up after its answer";
                dialog->close();
            }
            CloseAgainOnceItsLoopRuns(dialog);
        }
        timer->stop();
        timer->deleteLater();
    });
    timer->start(5);
}

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        auto clipboard = std::make_unique<TMemoryClipboard>();
        clipboard_ = clipboard.get();
        form_ = std::make_unique<TMainForm>(std::move(clipboard));
        form_->show();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }

    // Picks an item from a combo box's open list with the mouse.
    void ChooseItem(QComboBox* box, const QString& text) {
        box->showPopup();
        QAbstractItemView* list = box->view();
        const QModelIndex item = list->model()->index(box->findText(text), 0);
        ASSERT_TRUE(item.isValid()) << text.toStdString();
        list->scrollTo(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    }

    // A wait for a dialog left over would answer the next test's dialogs.
    void TearDown() override {
        for (QTimer* waiting :
             qApp->findChildren<QTimer*>(waitingForDialog, Qt::FindDirectChildrenOnly)) {
            if (!waiting->isActive()) continue;
            ADD_FAILURE() << "a dialog the test waited for never showed";
            delete waiting;
        }
    }

    TMainForm& Form() { return *form_; }
    Tmavelo& Editor() { return form_->Editor; }
    const TMemoryClipboard& Clipboard() const { return *clipboard_; }
    const TCanvas& Drawing() const { return form_->Image1->Picture().Canvas(); }
    TColor DrawingPixel(int x, int y) const { return Drawing().GetPixel(x, y); }

    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(form_->Image1, button, {}, at);
    }
    void MoveTo(QPoint at) { QTest::mouseMove(form_->Image1, at); }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(form_->Image1, button, {}, at);
    }
    void Drag(QPoint from, QPoint to) {
        Press(from);
        MoveTo((from + to) / 2);
        MoveTo(to);
        Release(to);
    }
    void Click(QPoint at) { QTest::mouseClick(form_->Image1, Qt::LeftButton, {}, at); }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void Keys(QKeySequence keys) { QTest::keySequence(form_.get(), keys); }

    std::unique_ptr<TMainForm> form_;
    TMemoryClipboard* clipboard_ = nullptr;
};
