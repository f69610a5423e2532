#pragma once

// A drawing's .mvl file: reading it whole and checked, saving it atomically.
// The window calls these and shows the error, its file's name in front.

#include "format/FormatError.h"
#include "format/StoredDrawing.h"

#include <QString>

#include <optional>

// The drawing in the file, or why it cannot be opened. Nothing of the
// editor is touched; OpenEditorDrawing shows it.
TFormatResult<TStoredDrawing> ReadDrawingFile(const QString& path);

// Opens the file as the editor's whole drawing (Tmavelo::ReplaceDrawing): nothing to
// redo, no gesture under way, repainted. On any error the editor, its shapes
// and its picture stay as they were.
std::optional<TFormatError> OpenEditorDrawing(Tmavelo& editor, const QString& path);

// Saves the drawing; on failure an earlier file at `path` stays byte for byte.
std::optional<TFormatError> WriteDrawingFile(const TStoredDrawing& drawing, const QString& path);

// The editor's drawing (its selection frame left out) to the file; also
// refused when its texts are beyond what opening allows.
std::optional<TFormatError> SaveEditorDrawing(const Tmavelo& editor, const QString& path);
