#pragma once

// The drawing core: the shapes a drawing is made of (Shapes.h), the editor
// that makes and changes them (Editor.h), and the window's handlers and
// checks that belong to the drawing.

#include "core/Editor.h"
#include "core/Shapes.h"

#include <string>

// The window's handlers that belong to the drawing: what a double click on the
// image, the copy command and the undo command do to the editor.
void Image1DblClick(Tmavelo& editor, TSharedState& state);
void KopirovatClick(Tmavelo& editor);
void Sp1Click(Tmavelo& editor);
void Opakova1Click(Tmavelo& editor);

// The check of the kept pictures: `reference` is an editor that repaints from
// scratch (KeepPictures off) and has been sent the same calls as `editor`.
// Empty when their images match pixel for pixel and their canvases agree on
// pen, brush, font and pen position; otherwise the first difference found.
std::string DifferenceFromFullRepaint(Tmavelo& editor, Tmavelo& reference);
