#include "format/DrawingFile.h"

#include "format/AtomicFile.h"
#include "format/DrawingReader.h"
#include "format/DrawingWriter.h"
#include "format/FormatLimits.h"

#include <QFile>
#include <QFileInfo>

#include <new>

namespace {

// A file's bytes, at most one past the limit, whatever it claims its size to
// be: the size of a file can change between the look and the read.
TFormatResult<QByteArray> ReadLimited(QFile& file) {
    constexpr qint64 chunk = qint64(1) << 16;
    QByteArray bytes;
    while (bytes.size() <= mvlMaxFileBytes) {
        const QByteArray part = file.read(chunk);
        if (file.error() != QFileDevice::NoError)
            return TFormatError{
                QStringLiteral("Súbor sa nedá prečítať: %1.").arg(file.errorString())};
        if (part.isEmpty()) return bytes;
        bytes += part;
    }
    return FileTooLarge(bytes.size());
}

TFormatError OutOfMemory() {
    return {QStringLiteral("Na prácu s kresbou nie je dosť pamäte.")};
}

TFormatResult<TStoredDrawing> ReadFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return TFormatError{QStringLiteral("Súbor neexistuje.")};
    if (info.isDir()) return TFormatError{QStringLiteral("Je to priečinok, nie kresba.")};
    if (!info.isFile()) return TFormatError{QStringLiteral("Nie je to obyčajný súbor.")};
    if (info.size() > mvlMaxFileBytes) return FileTooLarge(info.size());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TFormatError{QStringLiteral("Súbor sa nedá otvoriť: %1.").arg(file.errorString())};
    TFormatResult<QByteArray> bytes = ReadLimited(file);
    if (const auto* error = std::get_if<TFormatError>(&bytes)) return *error;
    return DrawingFromBytes(std::get<QByteArray>(bytes));
}

std::optional<TFormatError> WriteFile(const TStoredDrawing& drawing, const QString& path) {
    const TFormatResult<QByteArray> bytes = DrawingToBytes(drawing);
    if (const auto* error = std::get_if<TFormatError>(&bytes)) return *error;
    return WriteFileAtomically(path, std::get<QByteArray>(bytes));
}

}  // namespace

std::optional<TFormatError> OpenEditorDrawing(Tmavelo& editor, const QString& path) {
    try {
        TFormatResult<TStoredDrawing> drawing = ReadFile(path);
        if (const auto* error = std::get_if<TFormatError>(&drawing)) return *error;
        TFormatResult<TShapeList> shapes =
            BuildShapes(std::move(std::get<TStoredDrawing>(drawing)), *editor.Image);
        if (const auto* error = std::get_if<TFormatError>(&shapes)) return *error;
        ShowDrawing(editor, std::move(std::get<TShapeList>(shapes)));
        return std::nullopt;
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
        const TStoredDrawing drawing = StoreShapes(editor.Shapes);
        if (std::optional<TFormatError> error = TextsBeyondLimit(drawing, *editor.Image)) {
            error->Message = QStringLiteral("Kresbu nemožno uložiť: ") + error->Message;
            return error;
        }
        return WriteFile(drawing, path);
    } catch (const std::bad_alloc&) {
        return OutOfMemory();
    }
}
