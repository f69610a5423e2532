// One pointer move while a rectangle is dragged across the real window over
// a drawing of N shapes, on the offscreen platform: Qt delivers the move to
// the drawing, the editor repaints the image, and the window paints Image1
// before the next move comes. BM_DragMove/N of the same run is the editor's
// share of it.
#define QTEST_QPA_MOUSE_HANDLING

#include "Workload.h"
#include "core/KresliaciUnit.h"
#include "platform/Clipboard.h"
#include "ui/MainUnit.h"
#include "ui/PictureView.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <map>
#include <memory>

namespace {

// Counts the paints of the widget it watches: every move must be painted.
class TPaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Paints;
        return false;
    }
    long Paints = 0;
};

// The tool button a user presses for a shape of the workload.
QToolButton* ToolButton(TMainForm& form, TWorkloadKind kind) {
    const std::map<TWorkloadKind, QToolButton*> buttons{
        {TWorkloadKind::Pencil, form.CeruzkaSpeedButton},
        {TWorkloadKind::Rectangle, form.Obdlznik_SpeedButton},
        {TWorkloadKind::Ellipse, form.Elipsa_SpeedButton},
        {TWorkloadKind::Line, form.Rovna_ciaraSpeedButton},
        {TWorkloadKind::Polygon, form.PolygonSpeedButton},
        {TWorkloadKind::Text, form.TextSpeedButton},
    };
    return buttons.at(kind);
}

// One shape, made by the editor alone: the window would repaint the whole
// drawing at every move of every gesture, which for 10,000 shapes takes hours.
void Draw(TMainForm& form, const TWorkloadShape& shape, TFont& textFont) {
    Tmavelo& editor = form.Editor;
    ToolButton(form, shape.Kind)->click();
    editor.SetPenColor(shape.PenColor);
    editor.SetPenWidth(shape.PenWidth);
    editor.SetFillColor(shape.FillColor);
    if (shape.Kind == TWorkloadKind::Text) {
        textFont.Height = shape.FontHeight;
        textFont.Color = shape.PenColor;
        editor.Text = shape.Text;
        editor.Font = &textFont;
    }
    const bool polygon = shape.Kind == TWorkloadKind::Polygon;
    editor.MouseDown(shape.Points.front().X, shape.Points.front().Y, ssLeft);
    for (std::size_t i = 1; i < shape.Points.size(); ++i) {
        if (polygon) {
            editor.MouseUp(shape.Points[i].X, shape.Points[i].Y);
            if (i + 1 < shape.Points.size()) {
                editor.MouseDown(shape.Points[i + 1].X, shape.Points[i + 1].Y, ssLeft);
            }
        } else {
            editor.MouseMove(shape.Points[i].X, shape.Points[i].Y, ssLeft);
        }
    }
    if (polygon) return editor.ClosePolygon();
    editor.MouseUp(shape.Points.back().X, shape.Points.back().Y);
}

// Each shape is made on an empty list and set aside; all go back in order.
void DrawWorkload(TMainForm& form, const TWorkload& workload, TFont& textFont) {
    Tmavelo& editor = form.Editor;
    TShapeList finished;
    finished.reserve(workload.Shapes.size());
    for (const TWorkloadShape& shape : workload.Shapes) {
        Draw(form, shape, textFont);
        for (auto& made : editor.Shapes) finished.push_back(std::move(made));
        editor.Shapes.clear();
        editor.Current = -1;
    }
    editor.Shapes = std::move(finished);
    editor.Current = std::int32_t(editor.Shapes.size()) - 1;
    form.Obdlznik_SpeedButton->click();
    editor.Redraw(editor.Current);
}

void BM_WindowDragMove(benchmark::State& state) {
    TMainForm form(std::make_unique<TMemoryClipboard>());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return state.SkipWithError("no window");
    TFont textFont;
    DrawWorkload(form, MakeWorkload(int(state.range(0))), textFont);
    form.Editor.SetPenWidth(2);
    form.Editor.SetFillColor(clNone);
    TPaintCounter counter;
    form.Image1->installEventFilter(&counter);
    QTest::mousePress(form.Image1, Qt::LeftButton, {}, QPoint(100, 80));
    QTest::mouseMove(form.Image1, QPoint(300, 200));
    const long paintsBefore = counter.Paints;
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
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_WindowDragMove)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
