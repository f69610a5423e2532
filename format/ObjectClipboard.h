#pragma once

// Objects through the clipboard: the chosen object copied as a drawing of
// its own (the .mvl file's bytes) with its picture, and a drawing on the
// clipboard pasted into the editor's. The clipboard is outside input: a
// paste reads it as a file is read, every value checked, and refuses what a
// file would be refused for, or what would take the drawing past the file's
// limits, before the drawing is touched. The window shows the errors.

#include "format/FormatError.h"
#include "format/StoredDrawing.h"
#include "platform/Clipboard.h"

#include <optional>

// The chosen object to the clipboard; nothing while none is chosen.
std::optional<TFormatError> CopyChosenObject(Tmavelo& editor, TClipboard& clipboard);

// The drawing on the clipboard pasted on top (Tmavelo::PasteObjects); nothing
// when it holds none, or a drawing without shapes. On an error the editor,
// its drawing and its picture stay as they were.
std::optional<TFormatError> PasteDrawing(Tmavelo& editor, const TClipboard& clipboard);
// The same for bytes already read from a clipboard.
std::optional<TFormatError> PasteDrawingBytes(Tmavelo& editor, const std::string& bytes);

// Why the chosen text cannot take these words and this font: its drawing's
// texts would keep more than a file allows. None when it can, or when no
// text is chosen.
std::optional<TFormatError> RetextBeyondLimit(const Tmavelo& editor, const std::string& text,
                                              const TFont* font);
