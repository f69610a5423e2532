// Feeds any bytes to the drawing file's reader, and to the recovery copy's
// (the same reader behind a header line of its own): a copy that reads must
// write and read back the same. The bytes are also picture data, as a paste
// or a picture file brings: what decodes must go into a drawing as a
// picture object and come back from its file pixel for pixel. Whatever it refuses it must
// refuse with a message (also texts past their budget, refused when built); whatever it opens must
// save, open again to the same drawing and save to the same bytes, and be built and painted as the
// window would show it.
#include "core/EditorOnImage.h"
#include "format/DrawingReader.h"
#include "format/DrawingWriter.h"
#include "format/PicturePixels.h"
#include "format/RecoveryCopy.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// What lives for the whole run: the editor the opened drawings are shown in
// (its image reused from input to input) and the counts reported at the end.
struct FormatRun {
    // Every repaint from scratch: the plain way, no kept pictures to mask a fault.
    TEditorOnImage Drawn{680, 320, TRepaintOptions{false}};
    unsigned long long Inputs = 0;
    unsigned long long Opened = 0;
    unsigned long long Copies = 0;
};

FormatRun& Run() {
    static FormatRun* const run = new FormatRun;
    return *run;
}

void ReportCounts() {
    std::fprintf(stderr, "recovery copies read: %llu\n", Run().Copies);
    std::fprintf(stderr, "drawings opened: %llu of %llu inputs\n", Run().Opened, Run().Inputs);
}

[[noreturn]] void Fault(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "format fuzzer: %s %s\n", what, detail.toUtf8().constData());
    std::abort();
}

QByteArray MustSave(const TStoredDrawing& drawing) {
    TFormatResult<QByteArray> bytes = DrawingToBytes(drawing);
    if (const auto* error = std::get_if<TFormatError>(&bytes))
        Fault("a drawing that opened does not save:", error->Message);
    return std::get<QByteArray>(bytes);
}

void CheckSavedAgain(const TStoredDrawing& opened) {
    const QByteArray saved = MustSave(opened);
    TFormatResult<TStoredDrawing> reopened = DrawingFromBytes(saved);
    if (const auto* error = std::get_if<TFormatError>(&reopened))
        Fault("a saved drawing does not open:", error->Message);
    if (!(std::get<TStoredDrawing>(reopened) == opened))
        Fault("a saved drawing opens as another drawing");
    if (MustSave(std::get<TStoredDrawing>(reopened)) != saved)
        Fault("saving an opened drawing again gives other bytes");
}

void CheckRecoveryCopy(QByteArrayView bytes) {
    TFormatResult<TRecoveryCopy> copy = RecoveryCopyFromBytes(bytes);
    if (const auto* error = std::get_if<TFormatError>(&copy)) {
        if (error->Message.isEmpty()) Fault("a copy refused without a message");
        return;
    }
    ++Run().Copies;
    const TRecoveryCopy& read = std::get<TRecoveryCopy>(copy);
    TFormatResult<QByteArray> written = RecoveryCopyToBytes(read.Header, read.Drawing);
    if (const auto* error = std::get_if<TFormatError>(&written))
        Fault("a copy that read does not write:", error->Message);
    TFormatResult<TRecoveryCopy> again = RecoveryCopyFromBytes(std::get<QByteArray>(written));
    if (const auto* error = std::get_if<TFormatError>(&again))
        Fault("a written copy does not read:", error->Message);
    const TRecoveryCopy& reread = std::get<TRecoveryCopy>(again);
    if (!(reread.Header == read.Header) || !(reread.Drawing == read.Drawing))
        Fault("a written copy reads as another");
}

// Within a small budget of pixels: a header may tell any size, and a picture
// that decodes is encoded again.
void CheckPictureData(QByteArrayView bytes) {
    constexpr std::int64_t pixelsLeft = std::int64_t(1) << 18;
    TFormatResult<std::shared_ptr<const TBitmap>> decoded =
        DecodePicture(bytes, TPictureData::Any, pixelsLeft);
    if (const auto* error = std::get_if<TFormatError>(&decoded)) {
        if (error->Message.isEmpty()) Fault("picture data refused without a message");
        return;
    }
    TStoredShape picture;
    picture.Kind = kindPicture;
    picture.X1 = -3;
    picture.Y1 = 5;
    picture.X2 = 40;
    picture.Y2 = -9;
    picture.Pixels.Bitmap = std::get<std::shared_ptr<const TBitmap>>(std::move(decoded));
    TStoredDrawing drawing;
    drawing.Shapes.push_back(std::move(picture));
    CheckSavedAgain(drawing);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Opened texts are rendered by Qt's font system, which needs the
    // application object for the whole run; it is never destroyed.
    static QGuiApplication* const application = new QGuiApplication(*argc, *argv);
    (void)application;
    Run();
    std::atexit(ReportCounts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FormatRun& run = Run();
    ++run.Inputs;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CheckRecoveryCopy(bytes);
    CheckPictureData(bytes);
    TFormatResult<TStoredDrawing> opened = DrawingFromBytes(bytes);
    if (const auto* error = std::get_if<TFormatError>(&opened)) {
        if (error->Message.isEmpty()) Fault("a refusal without a message");
        return 0;
    }
    ++run.Opened;
    const TStoredDrawing& drawing = std::get<TStoredDrawing>(opened);
    CheckSavedAgain(drawing);
    TFormatResult<TShapeList> shapes = BuildShapes(drawing, run.Drawn.Image);
    if (auto* built = std::get_if<TShapeList>(&shapes))
        run.Drawn.Editor.ReplaceDrawing(std::move(*built));
    else if (std::get<TFormatError>(shapes).Message.isEmpty())
        Fault("texts refused without a message");
    return 0;
}

// The font library behind Qt keeps some of its caches where the leak checker
// cannot see them referenced.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
