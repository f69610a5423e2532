#pragma once

// What must hold after every operation on the editor, whatever came before.
// A broken rule aborts with a message, which libFuzzer reports as a crash.
// The checks cost little next to the operation itself: they compare what an
// operation may have changed and copy the picture only around an undo, a
// redo, a copy or a change to an object; undoing the whole history and
// redoing it, the costly check, runs only when asked for.

#include "FuzzClipboard.h"
#include "core/Editor.h"
#include "platform/Image.h"
#include "platform/Pen.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// What an operation is allowed to do to the shape lists, the pen and the
// clipboard.
enum class TOperation : std::uint8_t {
    Press,  // may drop a leftover frame, empty the redo list, make one shape
    Move,
    Release,  // ends the gesture
    Undo,     // moves the last shape to the redo list, or nothing
    Redo,     // moves it back, or nothing
    Copy,     // may fill the clipboard; the picture stays
    Setting,  // a tool, colour or width: no list or picture changes
    Cancel,   // Escape: the lists as the gesture's press found them
    // A control acting on the chosen object: may end its drag and drop a
    // leftover frame, then move, restack, restyle or delete that object.
    ObjectEdit,
    // The chosen object to the clipboard: the lists and the picture stay.
    ObjectCopy,
    // A duplicate or a paste: may drop a leftover frame, then puts objects
    // on top in one step.
    Paste,
};

// A picture's pixels, kept to compare a later picture with exactly. The
// buffer is reused, so keeping costs one copy and no allocation.
class TKeptPixels {
public:
    void Keep(const TBitmap& picture);
    bool Same(const TBitmap& picture) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

class TEditorChecks {
public:
    // A new input starts on `editor`, whose lists were made anew.
    void Start(const Tmavelo& editor);
    // Remembers what the operation's checks compare against.
    void Before(Tmavelo& editor, const TSizeClipboard& clipboard, TOperation operation);
    // `reference`, when given, is an editor that repaints from scratch every
    // time and was sent the same calls: the pictures must match.
    void After(Tmavelo& editor, const TSharedState& state, const TSizeClipboard& clipboard,
               TOperation operation, Tmavelo* reference);
    // The checks too costly for every step, once the input has been played.
    void AtEnd(Tmavelo& editor);
    // Undoes everything, then redoes as much: the drawing, the redo list, the
    // history's top and the picture must come back as they were. Only
    // between gestures and with another tool than the polygon's, where the
    // user can undo without closing a polygon first. `reference` is sent the
    // same calls and compared at the bottom of the history and at the end.
    void CheckWholeHistory(Tmavelo& editor, Tmavelo* reference);

private:
    void CheckListChange(const Tmavelo& editor, TOperation operation);
    void CheckPress(const Tmavelo& editor) const;
    void CheckObjectPress(const Tmavelo& editor) const;
    void CheckUndo(const Tmavelo& editor);
    void CheckRedo(const Tmavelo& editor);
    void CheckObjectEdit(const Tmavelo& editor);
    void CheckPaste(const Tmavelo& editor) const;
    // An undo or redo of objects put on top at once, or of a text made
    // again with other words: whether it did that and no more. Null when
    // the step was of another kind.
    std::optional<bool> StepOfSeveral(const Tmavelo& editor, bool undone);
    static std::size_t DeletedBy(const Tmavelo& editor, bool undone);
    // The drawing holds the shapes it held before the operation, in any
    // order, with `added` new ones and `removed` of them gone (at most).
    bool Rearranged(const TShapeList& list, std::size_t added, std::size_t removed);
    void CheckCancel(const Tmavelo& editor) const;
    void CheckPen(const Tmavelo& editor, TOperation operation) const;
    void CheckCopy(Tmavelo& editor, const TSizeClipboard& clipboard);
    void CheckHistoryRoundTrip(Tmavelo& editor, Tmavelo* reference, bool undoFirst);

    std::vector<const Tnastroj*> drawing_;
    std::vector<const Tnastroj*> redo_;
    std::vector<const Tnastroj*> scratch_;
    std::vector<const Tnastroj*> sortedBefore_;
    // The history's top and the tool before the operation.
    std::uint64_t editMark_ = 0;
    TTool tool_ = kindPencil;
    // Remembered as a flag: a press destroys the frame it drops once its
    // gesture has ended.
    bool frameOnTop_ = false;
    // The lists' lengths and last shapes as the latest press found them.
    struct TListEnd {
        std::size_t Size = 0;
        const Tnastroj* Last = nullptr;
    };
    TListEnd pressDrawing_;
    TListEnd pressRedo_;
    TPen pen_;
    int clipboardAssigns_ = 0;
    TKeptPixels picture_;
    // A small surface for drawing every shape over a known pen at the end.
    TImage sentinelImage_{8, 8};
};
