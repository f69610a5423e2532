#pragma once

#include "core/KresliaciUnit.h"

#include <string>

// An editor on an image with the state it shares with the window and a
// clipboard of its own, owned together as the window owns them: the one setup
// every test of the editor starts from. Window-sized unless told.
struct TEditorOnImage {
    explicit TEditorOnImage(int width = 680, int height = 320, const TRepaintOptions& repaint = {})
        : image(width, height), editor(image, state, clipboard, repaint) {}
    TEditorOnImage(const TEditorOnImage&) = delete;
    TEditorOnImage& operator=(const TEditorOnImage&) = delete;

    TImage image;
    TSharedState state;
    TMemoryClipboard clipboard;
    Tmavelo editor;
};

// How a reference editor repaints: every shape from scratch, no kept picture.
inline constexpr TRepaintOptions fullRepaint{.KeepPictures = false};

// An editor that repaints from scratch, to be sent the same calls as an
// editor under test and compared with it by DifferenceFromFullRepaint.
struct TRepaintReference : TEditorOnImage {
    explicit TRepaintReference(int width = 680, int height = 320)
        : TEditorOnImage(width, height, fullRepaint) {}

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
    TEditorOnImage tested_;
    TRepaintReference reference_;
};
