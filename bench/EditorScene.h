#pragma once

// An editor on a window-sized image, set up as the window sets it up, and the
// user's gestures that make the benchmark drawing through it.

#include "Workload.h"
#include "core/Editor.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct EditorScene {
    EditorScene() { editor.SetFillColor(clNone); }

    TImage image{TWorkload{}.Width, TWorkload{}.Height};
    TSharedState state;
    TMemoryClipboard clipboard;
    Tmavelo editor{image, state, clipboard};
    TFont textFont;  // the text dialog's font, reused for every text
};

// A tool button: an unfinished polygon is closed before the tool changes.
void ChooseTool(EditorScene& scene, TTool tool);

// How a benchmark picks a tool: the scene's own ChooseTool, or a click on the
// real window's tool button.
using TToolChooser = std::function<void(TTool tool)>;

// One workload shape made through the editor's presses, moves and releases.
void DrawThroughEditor(Tmavelo& editor, TFont& textFont, const TToolChooser& chooseTool,
                       const TWorkloadShape& shape);
void DrawThroughEditor(EditorScene& scene, const TWorkloadShape& shape);

// The whole workload, each shape made by the editor alone on an empty list
// and all put back in order at the end, then repainted with the rectangle
// tool chosen: quick to set up at any size, the same shapes as made one after
// another (through the window, every move would repaint everything before it).
void SetUpDrawing(Tmavelo& editor, TFont& textFont, const TToolChooser& chooseTool,
                  const TWorkload& workload);
void SetUpDrawing(EditorScene& scene, const TWorkload& workload);

// Calls of operator new so far in the program.
std::size_t AllocationCount();
