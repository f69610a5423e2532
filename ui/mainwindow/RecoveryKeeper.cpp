/*
 * Two single-shot timers decide when the drawing is copied: a change seen by DrawingShown restarts
 * quiet_, while longest_ runs on from the first. Either one leads through TimerFired to CopyNow,
 * which writes the copy and remembers the state in copied_ for later comparisons.
 */
#include "ui/mainwindow/RecoveryKeeper.h"

#include "core/KresliaciUnit.h"
#include "format/StoredDrawing.h"

#include <QDateTime>

#include <algorithm>

namespace {

// A gesture in progress is looked at again this soon.
constexpr std::chrono::milliseconds gestureRetry{500};

}  // namespace

TRecoveryKeeper::TRecoveryKeeper(const Tmavelo& editor, std::unique_ptr<TRecoveryStore> store,
                                 const TRecoveryTimes& times, TRecoveryWindow window)
    : editor_(editor), store_(std::move(store)), times_(times), window_(std::move(window)) {
    for (QTimer* timer : {&quiet_, &longest_}) {
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, &TRecoveryKeeper::TimerFired);
    }
    // The drawing at the start counts as copied, so no wait begins until the editor differs from
    // it.
    copied_.Remember(editor_);
}

TRecoveryKeeper::~TRecoveryKeeper() {
    store_->DeleteOwn();
}

void TRecoveryKeeper::DrawingShown() {
    if (copied_.Matches(editor_)) {
        quiet_.stop();
        longest_.stop();
        return;
    }
    quiet_.start(times_.Quiet);
    // Restarting this one too would let steady changes put the copy off for ever: at the default
    // times, a change every 3 seconds keeps pushing quiet_ back, yet longest_ fires after 60.
    if (!longest_.isActive()) longest_.start(times_.Longest);
}

void TRecoveryKeeper::DrawingSettled() {
    quiet_.stop();
    longest_.stop();
    store_->DeleteOwn();
    copied_.Remember(editor_);
}

std::optional<TFormatError> TRecoveryKeeper::TakeOver(const TLeftCopy& left) {
    TRecoveryHeader header = left.Copy.Header;
    ++header.Restored;
    // Written before the left copy is deleted, so a failed write leaves that one in place.
    if (auto error = store_->Write(header, left.Copy.Drawing)) return error;
    store_->DeleteLeft(left.Session);
    return std::nullopt;
}

void TRecoveryKeeper::TimerFired() {
    if (editor_.Drawing) {
        quiet_.start(std::min(times_.Quiet, gestureRetry));
        return;
    }
    CopyNow();
}

// A failure keeps `copied_` as it was, so the next change, or the longest
// wait, tries again.
void TRecoveryKeeper::CopyNow() {
    quiet_.stop();
    longest_.stop();
    if (!window_.Unsaved()) {
        DrawingSettled();
        return;
    }
    const TRecoveryHeader header{window_.DrawingFile(), QDateTime::currentDateTimeUtc(), 0};
    if (auto error = store_->Write(header, StoreEditorDrawing(editor_))) {
        if (!failureTold_)
            window_.Note(QStringLiteral("Záložné kópie kresby sa nedajú ukladať. %1 Mavelo to "
                                        "skúsi znova neskôr.")
                             .arg(error->Message));
        failureTold_ = true;
        // Both timers were stopped above; without this start, a drawing that no longer changes
        // would get no further try.
        longest_.start(times_.Longest);
        return;
    }
    failureTold_ = false;
    copied_.Remember(editor_);
}
