#pragma once

#include "core/EditorOnImage.h"
#include "core/KresliaciUnit.h"

#include <string>

// The core's editor on an image, with the state it shares with the window
// and a clipboard of its own, under the short names the tests use: the one
// setup every test of the editor starts from. Window-sized unless told.
struct TTestEditor : TEditorOnImage {
    explicit TTestEditor(int width = 680, int height = 320, const TRepaintOptions& repaint = {})
        : TEditorOnImage(width, height, repaint) {}

    TImage& image = Image;
    TSharedState& state = State;
    TMemoryClipboard& clipboard = Clipboard;
    Tmavelo& editor = Editor;
};

// How a reference editor repaints: every shape from scratch, no kept picture.
inline constexpr TRepaintOptions fullRepaint{.KeepPictures = false};

// An editor that repaints from scratch, to be sent the same calls as an
// editor under test and compared with it by DifferenceFromFullRepaint.
struct TRepaintReference : TTestEditor {
    explicit TRepaintReference(int width = 680, int height = 320)
        : TTestEditor(width, height, fullRepaint) {}

    std::string DifferenceFrom(Tmavelo& tested) {
        return DifferenceFromFullRepaint(tested, editor);
    }
};

// An editor under test and its repaint twin, driven alike: each step goes to
// both, and Difference says whether the tested one still paints and sets its
// canvas as a full repaint does.
class TRepaintTwin {
public:
    TRepaintTwin(int width, int height, const TRepaintOptions& tested)
        : tested_(width, height, tested), reference_(width, height) {}

    // `step(editor, state)` for each editor, the tested one first.
    template <class Step>
    void Both(Step step) {
        step(tested_.editor, tested_.state);
        step(reference_.editor, reference_.state);
    }

    std::string Difference() { return reference_.DifferenceFrom(tested_.editor); }
    const Tmavelo& Editor() const { return tested_.editor; }

private:
    TTestEditor tested_;
    TRepaintReference reference_;
};
