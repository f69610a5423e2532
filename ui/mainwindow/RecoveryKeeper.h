#pragma once

// Keeps a recovery copy of the window's drawing while it has unsaved
// changes: a short while after the last change, and at least every so often
// while changes go on, never in the middle of a gesture and never while
// nothing changed since the last copy. A copy that cannot be written is told
// once in the status bar and tried again later; it never stops the drawing.

#include "format/RecoveryStore.h"
#include "format/SavedState.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

class Tmavelo;

struct TRecoveryTimes {
    // After the last change.
    std::chrono::milliseconds Quiet{5000};
    // At most between a change and its copy, while changes go on.
    std::chrono::milliseconds Longest{60000};
};

// What the keeper asks of the window and tells it.
struct TRecoveryWindow {
    std::function<QString()> DrawingFile;
    std::function<bool()> Unsaved;
    std::function<void(const QString&)> Note;
};

class TRecoveryKeeper : public QObject {
public:
    TRecoveryKeeper(const Tmavelo& editor, std::unique_ptr<TRecoveryStore> store,
                    const TRecoveryTimes& times, TRecoveryWindow window);
    // A window that closes has saved its drawing or let it go: its copy goes.
    ~TRecoveryKeeper() override;

    TRecoveryStore& Store() { return *store_; }
    // After anything that may have changed the drawing.
    void DrawingShown();
    // The drawing was saved, or replaced by another (new, opened, restored):
    // its copy is no longer needed.
    void DrawingSettled();
    // A copy another Mavelo left, made this one's own before it is shown: if
    // showing it brings this Mavelo down too, the next start knows it.
    std::optional<TFormatError> TakeOver(const TLeftCopy& left);
    // The drawing taken over is now the editor's: the copy holds it.
    void DrawingRestored() { copied_.Remember(editor_); }
    // The copy made now, whatever the timers say (for the timers and tests).
    void CopyNow();

private:
    void TimerFired();

    const Tmavelo& editor_;
    std::unique_ptr<TRecoveryStore> store_;
    TRecoveryTimes times_;
    TRecoveryWindow window_;
    QTimer quiet_;
    QTimer longest_;
    // The drawing as the last copy holds it.
    TSavedState copied_;
    // The failure was told; told again only after a copy got written.
    bool failureTold_ = false;
};
