#pragma once

// An editor with everything it draws with, for drawing without a window (the
// command line's export, the fuzzers): an image of its own, the shared flags
// and a clipboard in memory. The window holds its own, with the desktop's
// clipboard.

#include "core/Editor.h"

struct TEditorOnImage {
    TEditorOnImage(std::int32_t width, std::int32_t height, const TRepaintOptions& repaint = {})
        : Image(width, height), Editor(Image, State, Clipboard, repaint) {}
    TEditorOnImage(const TEditorOnImage&) = delete;
    TEditorOnImage& operator=(const TEditorOnImage&) = delete;

    TImage Image;
    TSharedState State;
    TMemoryClipboard Clipboard;
    Tmavelo Editor;
};
