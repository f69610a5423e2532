/*
 * Carries shapes between the editor and the clipboard as the bytes of a drawing file, and holds an
 * edited text to the same limit as a pasted one. A copy stores the chosen shapes, encodes them and
 * hands them over with a picture. Both ways of pasting meet in Paste, which parses, checks the
 * limits and builds the shapes before the editor takes them. Errors come back as values, and
 * nullopt means either success or nothing to do.
 */
#include "format/ObjectClipboard.h"

#include "format/DrawingReader.h"
#include "format/DrawingWriter.h"
#include "format/FormatLimits.h"
#include "format/PicturePixels.h"

#include <new>

namespace {

TFormatError OutOfMemory() {
    return {QStringLiteral("Na prácu s kresbou nie je dosť pamäte.")};
}

// The texts of the editor's drawing, but the one at `skip`.
TStoredDrawing EditorTexts(const Tmavelo& editor, std::int32_t skip) {
    // `skip` is an index into editor.Shapes; -1 equals no index, so every text is considered. A
    // text that StoreShape gives nothing for is left out.
    TStoredDrawing texts;
    for (std::size_t i = 0; i < editor.Shapes.size(); ++i) {
        const Tnastroj& shape = *editor.Shapes[i];
        if (shape.Kind != kindText || std::int32_t(i) == skip) continue;
        if (std::optional<TStoredShape> stored = StoreShape(shape))
            texts.Shapes.push_back(std::move(*stored));
    }
    return texts;
}

// The pasted drawing with the editor's must still be one a file may hold.
std::optional<TFormatError> PasteBeyondLimits(const Tmavelo& editor, const TStoredDrawing& pasted) {
    // Reaching the limit exactly is allowed: 99,990 shapes and 10 pasted make 100,000 and pass,
    // while 11 pasted are refused.
    const std::size_t shapes = editor.Shapes.size() + pasted.Shapes.size();
    if (std::int64_t(shapes) > mvlMaxShapes) {
        return TFormatError{QStringLiteral("Kresba by mala %1 tvarov, najviac smie mať %2.")
                                .arg(shapes)
                                .arg(mvlMaxShapes)};
    }
    // Summed in 64 bits. One picture of 8192 x 8192 is 67,108,864 pixels, the whole allowance, so
    // it passes only when no other picture object adds to the sum.
    std::int64_t pictures = 0;
    for (const TStoredShape& shape : pasted.Shapes)
        if (shape.Pixels.Bitmap != nullptr)
            pictures += std::int64_t(shape.Pixels.Bitmap->Width()) * shape.Pixels.Bitmap->Height();
    if (PictureObjectPixels(editor) + pictures > mvlMaxPicturePixels)
        return TFormatError{PicturesTooLarge()};
    // The limit is on all texts together, so both drawings' texts go into one list. The pasted
    // ones are copied, as BuildShapes still needs them afterwards.
    TStoredDrawing texts = EditorTexts(editor, -1);
    for (const TStoredShape& shape : pasted.Shapes)
        if (shape.Kind == kindText) texts.Shapes.push_back(shape);
    return TextsBeyondLimit(texts, *editor.Image);
}

// The shapes' constructors set the canvas's pen colour; a paste leaves the
// canvas as a repaint does.
std::optional<TFormatError> Paste(Tmavelo& editor, const std::string& bytes) {
    TFormatResult<TStoredDrawing> read =
        DrawingFromBytes(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (const auto* error = std::get_if<TFormatError>(&read)) return *error;
    TStoredDrawing& drawing = std::get<TStoredDrawing>(read);
    if (drawing.Shapes.empty()) return std::nullopt;
    // Must come before BuildShapes, which is given the drawing by move.
    if (std::optional<TFormatError> error = PasteBeyondLimits(editor, drawing)) return error;
    TCanvas& canvas = editor.Image->Canvas();
    const TPen pen = canvas.Pen;
    TFormatResult<TShapeList> shapes = BuildShapes(std::move(drawing), *editor.Image);
    // Put back before the result is looked at, so that a build that returns an error leaves the
    // old pen too.
    canvas.Pen = pen;
    if (const auto* error = std::get_if<TFormatError>(&shapes)) return *error;
    editor.PasteObjects(std::move(std::get<TShapeList>(shapes)));
    return std::nullopt;
}

}  // namespace

std::optional<TFormatError> CopyChosenObject(Tmavelo& editor, TClipboard& clipboard) {
    const std::vector<std::size_t> chosen = editor.ChosenObjects();
    if (chosen.empty()) return std::nullopt;
    try {
        TStoredDrawing drawing;
        for (const std::size_t index : chosen) {
            if (std::optional<TStoredShape> stored = StoreShape(*editor.Shapes[index]))
                drawing.Shapes.push_back(std::move(*stored));
        }
        // Encoded before the clipboard is touched: a drawing that cannot be written leaves the
        // clipboard's contents as they were.
        const TFormatResult<QByteArray> bytes = DrawingToBytes(drawing);
        if (const auto* error = std::get_if<TFormatError>(&bytes)) return *error;
        std::unique_ptr<TBitmap> picture = editor.ChosenObjectPicture();
        // AssignDrawing is given a bitmap by reference, so a default one is passed when the editor
        // has no picture to give.
        if (!picture) picture = std::make_unique<TBitmap>();
        clipboard.AssignDrawing(std::get<QByteArray>(bytes).toStdString(), *picture);
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return OutOfMemory();
    }
}

std::optional<TFormatError> PasteDrawing(Tmavelo& editor, const TClipboard& clipboard) {
    try {
        const std::optional<std::string> bytes = clipboard.Drawing();
        if (!bytes) return std::nullopt;
        return Paste(editor, *bytes);
    } catch (const std::bad_alloc&) {
        return OutOfMemory();
    }
}

std::optional<TFormatError> PasteDrawingBytes(Tmavelo& editor, const std::string& bytes) {
    try {
        return Paste(editor, bytes);
    } catch (const std::bad_alloc&) {
        return OutOfMemory();
    }
}

std::optional<TFormatError> RetextBeyondLimit(const Tmavelo& editor, const std::string& text,
                                              const TFont* font) {
    const std::int32_t index = editor.ChosenObject();
    if (index < 0 || font == nullptr) return std::nullopt;
    // The chosen text's old version is left out and its new one added, so it counts once. With
    // texts at 0, 2 and 5 and 2 chosen, the list holds 0, 5 and the edited one.
    TStoredDrawing texts = EditorTexts(editor, index);
    TStoredShape edited;
    edited.Kind = kindText;
    edited.Text = text;
    edited.Font = *font;
    texts.Shapes.push_back(std::move(edited));
    return TextsBeyondLimit(texts, *editor.Image);
}
