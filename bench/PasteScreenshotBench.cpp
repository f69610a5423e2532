// Pasting a 1920 x 1080 screenshot as a picture object into a picture of
// that size holding 100 shapes, beside a full repaint of the same drawing
// with the screenshot in it: the goal is a paste within one full repaint.
//
// BM_PasteScreenshot/1 decodes the clipboard's PNG (what Ctrl+V does with a
// picture from another program: Qt's PNG reader, then the pixels laid over
// white) and pastes it through the core's paste path, which makes the
// repaint anew for the smaller budget and repaints the drawing;
// BM_PasteScreenshot/0 is the paste alone, of pixels decoded once. The
// undo that takes each paste back is left out of the time.

#include "EditorScene.h"
#include "Workload.h"
#include "format/PicturePixels.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace {

constexpr int screenWidth = 1920;
constexpr int screenHeight = 1080;

// Like a desktop: flat panels, a gradient, lines of small marks as text
// leaves them; PNG compresses it as it compresses a screenshot.
QByteArray ScreenshotPng() {
    QImage screen(screenWidth, screenHeight, QImage::Format_RGB32);
    QPainter painter(&screen);
    QLinearGradient sky(0, 0, 0, screenHeight);
    sky.setColorAt(0, QColor(40, 70, 120));
    sky.setColorAt(1, QColor(200, 210, 230));
    painter.fillRect(screen.rect(), sky);
    for (int window = 0; window < 6; ++window) {
        const QRect frame(80 + 260 * window, 60 + 120 * window, 700, 420);
        painter.fillRect(frame, QColor(245, 245, 245));
        painter.fillRect(frame.adjusted(0, 0, 0, -390), QColor(60, 60, 70));
        for (int line = 0; line < 24; ++line)
            for (int mark = 0; mark < 60; ++mark)
                if ((mark * 7 + line * 3 + window) % 5 != 0)
                    painter.fillRect(frame.left() + 12 + 11 * mark, frame.top() + 44 + 15 * line, 7,
                                     9, QColor(30 + mark, 30, 40 + line));
    }
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    screen.save(&buffer, "PNG");
    return png;
}

std::shared_ptr<const TBitmap> Decoded(const QByteArray& png) {
    return std::get<std::shared_ptr<const TBitmap>>(
        DecodePicture(png, TPictureData::Any, std::int64_t(screenWidth) * screenHeight));
}

void SetUpScreenDrawing(EditorScene& scene) {
    SetUpDrawing(scene, MakeWorkloadOn(100, screenWidth, screenHeight));
    scene.editor.SetPictureSize(screenWidth, screenHeight);
}

void BM_PasteScreenshot(benchmark::State& state) {
    const bool decoding = state.range(0) != 0;
    const QByteArray png = ScreenshotPng();
    const std::shared_ptr<const TBitmap> once = Decoded(png);
    EditorScene scene;
    SetUpScreenDrawing(scene);
    Tmavelo& editor = scene.editor;
    for (auto _ : state) {
        editor.PastePicture(decoding ? Decoded(png) : once, {0, 0});
        state.PauseTiming();
        editor.Undo();
        state.ResumeTiming();
    }
    state.counters["png_KiB"] = double(png.size()) / 1024;
}

// The whole drawing from scratch, as the repaint's oracle paints it: white,
// then every shape, the screenshot last.
void BM_PasteScreenshotFullRepaint(benchmark::State& state) {
    EditorScene scene;
    SetUpScreenDrawing(scene);
    Tmavelo& editor = scene.editor;
    editor.PastePicture(Decoded(ScreenshotPng()), {0, 0});
    TCanvas& canvas = scene.image.Canvas();
    for (auto _ : state) {
        canvas.Brush.SetStyle(bsSolid);
        canvas.Brush.SetColor(clWhite);
        canvas.FillRect({0, 0, screenWidth, screenHeight});
        canvas.Brush.SetStyle(bsClear);
        for (const auto& shape : editor.Shapes) DrawStoredShape(*shape);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_PasteScreenshot)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteScreenshotFullRepaint)->Unit(benchmark::kMillisecond);
