/*
 * Joins the steps between an editor's drawing and its file: bytes are read, then parsed on the way
 * in, and encoded, then written on the way out. Each step gives its value or a TFormatError, and
 * the first error ends the chain. The helpers let std::bad_alloc pass through; the public
 * functions turn it into an error like the others.
 */
#include "format/DrawingFile.h"

#include "format/AtomicFile.h"
#include "format/DrawingReader.h"
#include "format/DrawingWriter.h"
#include "format/RegularFile.h"

#include <new>

namespace {

// The text is a QStringLiteral, built into the program, so it takes no heap memory at the moment
// when that has run out.
TFormatError OutOfMemory() {
    return {QStringLiteral("Na prácu s kresbou nie je dosť pamäte.")};
}

TFormatResult<TStoredDrawing> ReadFile(const QString& path) {
    TFormatResult<QByteArray> bytes = ReadRegularFile(path);
    if (const auto* error = std::get_if<TFormatError>(&bytes)) return *error;
    return DrawingFromBytes(std::get<QByteArray>(bytes));
}

std::optional<TFormatError> WriteFile(const TStoredDrawing& drawing, const QString& path) {
    // The whole file is encoded in memory before the path is touched, so a drawing the format
    // refuses never reaches the disk.
    const TFormatResult<QByteArray> bytes = DrawingToBytes(drawing);
    if (const auto* error = std::get_if<TFormatError>(&bytes)) return *error;
    return WriteFileAtomically(path, std::get<QByteArray>(bytes));
}

}  // namespace

std::optional<TFormatError> OpenEditorDrawing(Tmavelo& editor, const QString& path) {
    try {
        TFormatResult<TStoredDrawing> drawing = ReadFile(path);
        if (const auto* error = std::get_if<TFormatError>(&drawing)) return *error;
        // Reached only with a drawing read and checked whole, so a bad file fails before the
        // editor is handed over.
        return ReplaceEditorDrawing(editor, std::move(std::get<TStoredDrawing>(drawing)));
    } catch (const std::bad_alloc&) {
        return OutOfMemory();
    }
}

// Memory can run out on the way with a large drawing; that is a failure to
// report like any other, with the drawing on screen untouched.
TFormatResult<TStoredDrawing> ReadDrawingFile(const QString& path) {
    try {
        return ReadFile(path);
    } catch (const std::bad_alloc&) {
        return OutOfMemory();
    }
}

std::optional<TFormatError> WriteDrawingFile(const TStoredDrawing& drawing, const QString& path) {
    try {
        return WriteFile(drawing, path);
    } catch (const std::bad_alloc&) {
        return OutOfMemory();
    }
}

std::optional<TFormatError> SaveEditorDrawing(const Tmavelo& editor, const QString& path) {
    try {
        const TStoredDrawing drawing = StoreEditorDrawing(editor);
        if (std::optional<TFormatError> error = TextsBeyondLimit(drawing, *editor.Image)) {
            error->Message = QStringLiteral("Kresbu nemožno uložiť: ") + error->Message;
            return error;
        }
        return WriteFile(drawing, path);
    } catch (const std::bad_alloc&) {
        return OutOfMemory();
    }
}
