// One pointer move while a rectangle is dragged across the real window over
// a drawing of N shapes, on the offscreen platform: Qt delivers the move to
// the drawing, the editor repaints the image, and the window paints Image1
// before the next move comes. BM_DragMove/N of the same run is the editor's
// share of it.
#define QTEST_QPA_MOUSE_HANDLING

#include "EditorScene.h"
#include "Workload.h"
#include "core/KresliaciUnit.h"
#include "platform/Clipboard.h"
#include "ui/MainUnit.h"
#include "ui/widgets/PictureView.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <QToolButton>

#include <map>
#include <memory>

namespace {

// Counts the paints of the widget it watches, and the area they cover:
// every move must be painted, and only where the drawing changed.
class TPaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        ++Paints;
        for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
            Pixels += double(rect.width()) * double(rect.height());
        return false;
    }
    long Paints = 0;
    double Pixels = 0;  // in the widget's units
};

// The tool button a user presses for a tool.
QToolButton* ToolButton(TMainForm& form, std::uint8_t tool) {
    const std::map<std::uint8_t, QToolButton*> buttons{
        {kindPencil, form.CeruzkaSpeedButton},  {kindRectangle, form.Obdlznik_SpeedButton},
        {kindEllipse, form.Elipsa_SpeedButton}, {kindLine, form.Rovna_ciaraSpeedButton},
        {kindPolygon, form.PolygonSpeedButton}, {kindText, form.TextSpeedButton},
    };
    return buttons.at(tool);
}

void BM_WindowDragMove(benchmark::State& state) {
    TMainForm form(std::make_unique<TMemoryClipboard>());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return state.SkipWithError("no window");
    TFont textFont;
    SetUpDrawing(
        form.Editor, textFont, [&form](std::uint8_t tool) { ToolButton(form, tool)->click(); },
        MakeWorkload(int(state.range(0))));
    form.Editor.SetPenWidth(2);
    form.Editor.SetFillColor(clNone);
    TPaintCounter counter;
    form.Image1->installEventFilter(&counter);
    QTest::mousePress(form.Image1, Qt::LeftButton, {}, QPoint(100, 80));
    QTest::mouseMove(form.Image1, QPoint(300, 200));
    const long paintsBefore = counter.Paints;
    const double pixelsBefore = counter.Pixels;
    int step = 0;
    for (auto _ : state) {
        // Qt Test hands the move to the window and runs the event loop once,
        // which paints the window's pending update.
        QTest::mouseMove(form.Image1, QPoint(301 + (step & 15), 200 + (step & 7)));
        ++step;
    }
    QTest::mouseRelease(form.Image1, Qt::LeftButton, {}, QPoint(300, 200));
    state.counters["paints_per_move"] =
        double(counter.Paints - paintsBefore) / double(state.iterations());
    state.counters["painted_pixels_per_move"] =
        (counter.Pixels - pixelsBefore) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_WindowDragMove)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
