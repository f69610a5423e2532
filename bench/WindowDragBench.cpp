// One pointer move while a rectangle is dragged across the real window over
// a drawing of N shapes, on the offscreen platform: Qt delivers the move to
// the drawing, the editor repaints the image, and the window paints Image1
// before the next move comes. BM_DragMove/N of the same run is the editor's
// share of it. BM_WindowObjectDrag/N drags an object from the middle of the
// list the same way: each move moves the object and repaints what shows it;
// BM_WindowObjectResize/N drags one of its handles; BM_WindowGroupDrag/N
// drags about a thousand chosen objects at once, BM_WindowGroupResize/N a
// handle of the common mark of about a tenth of the objects. Each reports the
// press (`press_us`, which makes the pictures the moves show the objects
// through) and the first move (`first_move_us`) apart from the later moves.
#define QTEST_QPA_MOUSE_HANDLING

#include "EditorScene.h"
#include "Workload.h"
#include "core/EditHistory.h"
#include "core/Editor.h"
#include "platform/Clipboard.h"
#include "ui/MainUnit.h"
#include "ui/widgets/PictureView.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <vector>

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
QToolButton* ToolButton(TMainForm& form, TTool tool) {
    const std::map<TTool, QToolButton*> buttons{
        {kindPencil, form.CeruzkaSpeedButton},  {kindRectangle, form.Obdlznik_SpeedButton},
        {kindEllipse, form.Elipsa_SpeedButton}, {kindLine, form.Rovna_ciaraSpeedButton},
        {kindPolygon, form.PolygonSpeedButton}, {kindText, form.TextSpeedButton},
    };
    return buttons.at(tool);
}

// The window shown with `workload`'s drawing, made through its own tool
// buttons; false when no window can be shown.
bool ShowWithDrawing(TMainForm& form, const TWorkload& workload) {
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return false;
    TFont textFont;
    SetUpDrawing(
        form.Editor, textFont, [&form](TTool tool) { ToolButton(form, tool)->click(); }, workload);
    return true;
}

bool ShowWithDrawing(TMainForm& form, int shapes) {
    return ShowWithDrawing(form, MakeWorkload(shapes));
}

void BM_WindowDragMove(benchmark::State& state) {
    TMainForm form(std::make_unique<TMemoryClipboard>());
    if (!ShowWithDrawing(form, int(state.range(0)))) return state.SkipWithError("no window");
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

// The same drag with the view zoomed (range(1): 1 for 100 %, 4 for 400 %):
// each move paints the blocks of the changed pixels, zoom x zoom device
// pixels each, over the same area of the window.
void BM_WindowDragMoveZoomed(benchmark::State& state) {
    TMainForm form(std::make_unique<TMemoryClipboard>());
    if (!ShowWithDrawing(form, int(state.range(0)))) return state.SkipWithError("no window");
    form.Image1->SetZoom(int(state.range(1)), QPoint(0, 0));
    form.Editor.SetPenWidth(2);
    form.Editor.SetFillColor(clNone);
    QTest::mousePress(form.Image1, Qt::LeftButton, {}, QPoint(100, 80));
    QTest::mouseMove(form.Image1, QPoint(300, 200));
    int step = 0;
    for (auto _ : state) {
        QTest::mouseMove(form.Image1, QPoint(301 + (step & 15), 200 + (step & 7)));
        ++step;
    }
    QTest::mouseRelease(form.Image1, Qt::LeftButton, {}, QPoint(300, 200));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// How far right and down the drag takes the pointer from its press.
constexpr std::int32_t dragAcross = 36;
constexpr std::int32_t dragDown = 7;

// A pixel on an 8-pixel grid whose topmost object lies as near the middle of
// the list as any: pressing there chooses that object. The drag from it
// stays on the picture.
TPoint PixelOfMiddleObject(Tmavelo& editor, std::int32_t& index) {
    const std::int64_t middle = std::int64_t(editor.Shapes.size() / 2);
    TPoint best{4, 4};
    index = -1;
    for (std::int32_t y = 4; y + dragDown < editor.Image->Height(); y += 8) {
        for (std::int32_t x = 4; x + dragAcross < editor.Image->Width(); x += 8) {
            const std::int32_t found = editor.ObjectAt(x, y, 0);
            if (found < 0) continue;
            if (index >= 0 && std::llabs(found - middle) >= std::llabs(index - middle)) continue;
            index = found;
            best = {x, y};
        }
    }
    return best;
}

using TClock = std::chrono::steady_clock;

double MicrosecondsSince(TClock::time_point start) {
    return std::chrono::duration<double, std::micro>(TClock::now() - start).count();
}

// Drags the object at `index`, pressed at `at` with the object tool, move
// after move; the press, which makes the pictures the moves show the object
// through, and the first move are timed apart.
void MeasureDrag(benchmark::State& state, TMainForm& form, TPoint at,
                 const std::function<bool()>& chosen) {
    TPaintCounter counter;
    form.Image1->installEventFilter(&counter);
    const auto pressStart = TClock::now();
    QTest::mousePress(form.Image1, Qt::LeftButton, {}, QPoint(at.X, at.Y));
    // What the press left for the event loop (the mark's and the object
    // box's repaints) is the press's, as a real press gets the loop to itself
    // before the pointer moves.
    QCoreApplication::processEvents();
    state.counters["press_us"] = MicrosecondsSince(pressStart);
    // Past the desktop's drag distance: from here on every move moves it.
    const double pixelsBeforeFirst = counter.Pixels;
    const auto firstStart = TClock::now();
    QTest::mouseMove(form.Image1, QPoint(at.X + 20, at.Y));
    const double first = MicrosecondsSince(firstStart);
    state.counters["first_move_painted_pixels"] = counter.Pixels - pixelsBeforeFirst;
    if (!chosen()) return state.SkipWithError("the press chose others");
    const long paintsBefore = counter.Paints;
    const double pixelsBefore = counter.Pixels;
    const std::uint64_t shapesBefore = form.Editor.ShapesRepainted();
    int step = 0;
    for (auto _ : state) {
        QTest::mouseMove(form.Image1, QPoint(at.X + 21 + (step & 15), at.Y + (step & dragDown)));
        ++step;
    }
    QTest::mouseRelease(form.Image1, Qt::LeftButton, {}, QPoint(at.X + 20, at.Y));
    state.counters["first_move_us"] = first;
    state.counters["shapes_repainted_per_move"] =
        double(form.Editor.ShapesRepainted() - shapesBefore) / double(state.iterations());
    state.counters["paints_per_move"] =
        double(counter.Paints - paintsBefore) / double(state.iterations());
    state.counters["painted_pixels_per_move"] =
        (counter.Pixels - pixelsBefore) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void MeasureObjectDrag(benchmark::State& state, TMainForm& form, TPoint at, std::int32_t index) {
    state.counters["object_index"] = index;
    MeasureDrag(state, form, at, [&form, index] { return form.Editor.ChosenObject() == index; });
}

bool ChooseObjectTool(TMainForm& form) {
    form.Vyber_objektSpeedButton->click();
    return form.Editor.Tool == toolObject;
}

void BM_WindowObjectDrag(benchmark::State& state) {
    TMainForm form(std::make_unique<TMemoryClipboard>());
    if (!ShowWithDrawing(form, int(state.range(0)))) return state.SkipWithError("no window");
    if (!ChooseObjectTool(form)) return state.SkipWithError("no object tool");
    std::int32_t index = -1;
    const TPoint at = PixelOfMiddleObject(form.Editor, index);
    if (index < 0) return state.SkipWithError("no object shows on the picture");
    MeasureObjectDrag(state, form, at, index);
}

// A handle of the chosen object whose drag stays on the picture; false for
// none.
bool HandleToDrag(Tmavelo& editor, TPoint& at) {
    for (const THandlePlace& place : editor.ChosenHandles()) {
        if (place.At.X < 0 || place.At.Y < 0 ||
            place.At.X + dragAcross + 16 >= editor.Image->Width() ||
            place.At.Y + dragDown >= editor.Image->Height())
            continue;
        at = place.At;
        return true;
    }
    return false;
}

// The same drag of a handle of the object from the middle of the list, once
// it is chosen: each move resizes it from its size at the press.
void BM_WindowObjectResize(benchmark::State& state) {
    TMainForm form(std::make_unique<TMemoryClipboard>());
    if (!ShowWithDrawing(form, int(state.range(0)))) return state.SkipWithError("no window");
    if (!ChooseObjectTool(form)) return state.SkipWithError("no object tool");
    std::int32_t index = -1;
    const TPoint on = PixelOfMiddleObject(form.Editor, index);
    if (index < 0) return state.SkipWithError("no object shows on the picture");
    const auto clickStart = TClock::now();
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(on.X, on.Y));
    state.counters["choosing_click_us"] = MicrosecondsSince(clickStart);
    TPoint handle;
    if (!HandleToDrag(form.Editor, handle)) return state.SkipWithError("no handle to drag");
    const std::uint64_t steps = form.Editor.History().Steps().size();
    MeasureObjectDrag(state, form, handle, index);
    if (form.Editor.History().Steps().size() != steps + 1 ||
        form.Editor.History().Steps().back().Kind != TEditKind::Resized)
        state.SkipWithError("the drag did not resize");
}

// A band from just off the picture's top-left corner, where no object is,
// wide enough to choose about `wanted` objects: they lie side by side on the
// picture and all through the list.
void ChooseAbout(Tmavelo& editor, std::size_t wanted) {
    for (std::int32_t right = 20; right <= editor.Image->Width(); right += 10) {
        editor.MouseDown(-1, -1, ssLeft);
        editor.MouseMove(right, editor.Image->Height(), ssLeft);
        editor.MouseUp(right, editor.Image->Height());
        if (editor.ChosenCount() >= wanted) return;
    }
}

// A pixel whose topmost object is one of the chosen and whose drag stays on
// the picture; {-1, -1} for none.
TPoint OnAChosenObject(Tmavelo& editor) {
    const std::vector<std::size_t> chosen = editor.ChosenObjects();
    for (std::int32_t y = 4; y + dragDown < editor.Image->Height(); y += 8) {
        for (std::int32_t x = 4; x + dragAcross < editor.Image->Width(); x += 8) {
            const std::int32_t found = editor.ObjectAt(x, y, 0);
            if (found >= 0 && std::binary_search(chosen.begin(), chosen.end(), std::size_t(found)))
                return {x, y};
        }
    }
    return {-1, -1};
}

// The same drag of one of about a thousand chosen objects (a tenth of the
// drawing at the smaller N), each move moving them all.
void BM_WindowGroupDrag(benchmark::State& state) {
    TMainForm form(std::make_unique<TMemoryClipboard>());
    if (!ShowWithDrawing(form, int(state.range(0)))) return state.SkipWithError("no window");
    if (!ChooseObjectTool(form)) return state.SkipWithError("no object tool");
    Tmavelo& editor = form.Editor;
    ChooseAbout(editor, std::min<std::size_t>(1000, editor.Shapes.size() / 10));
    const std::size_t chosen = editor.ChosenCount();
    const TPoint at = OnAChosenObject(editor);
    if (chosen < 2 || at.X < 0) return state.SkipWithError("no chosen object to press");
    state.counters["chosen"] = double(chosen);
    const std::vector<std::size_t> indices = editor.ChosenObjects();
    state.counters["lowest_chosen"] = double(indices.front());
    state.counters["highest_chosen"] = double(indices.back());
    MeasureDrag(state, form, at, [&editor, chosen] { return editor.ChosenCount() == chosen; });
    if (editor.History().Steps().empty() ||
        editor.History().Steps().back().Kind != TEditKind::Grouped)
        state.SkipWithError("the drag did not move them");
}

// The same drag of the right side's handle of the mark round a tenth of the
// objects, chosen by a band: each move resizes every one of them from its
// geometry at the press, and the window's mark follows.
void BM_WindowGroupResize(benchmark::State& state) {
    TMainForm form(std::make_unique<TMemoryClipboard>());
    if (!ShowWithDrawing(form, int(state.range(0)))) return state.SkipWithError("no window");
    if (!ChooseObjectTool(form)) return state.SkipWithError("no object tool");
    ChooseAbout(form.Editor, std::size_t(state.range(0) / 10));
    state.counters["chosen"] = double(form.Editor.ChosenCount());
    if (form.Editor.ChosenCount() < 2) return state.SkipWithError("no group chosen");
    TPoint handle{-1, -1};
    for (const THandlePlace& place : form.Editor.ChosenHandles())
        if (place.Handle == TResizeHandle::Right) handle = place.At;
    if (handle.X < 0 || handle.X + dragAcross + 16 >= form.Editor.Image->Width())
        return state.SkipWithError("no handle to drag");
    const std::uint64_t steps = form.Editor.History().Steps().size();
    const std::size_t chosen = form.Editor.ChosenCount();
    MeasureDrag(state, form, handle,
                [&form, chosen] { return form.Editor.ChosenCount() == chosen; });
    if (form.Editor.History().Steps().size() != steps + 1 ||
        form.Editor.History().Steps().back().Kind != TEditKind::Grouped)
        state.SkipWithError("the drag did not resize the group");
}

// The same drag of a text of 1,000 characters laid on top of the drawing,
// far wider than the picture.
void BM_WindowTextDrag(benchmark::State& state) {
    TWorkload workload = MakeWorkload(int(state.range(0)));
    TWorkloadShape text;
    text.Kind = TWorkloadKind::Text;
    text.Points = {{20, 150}};
    text.FontHeight = -16;
    while (text.Text.size() < 1000) text.Text += "Mavelo kreslí. ";
    text.Text.resize(1000);
    workload.Shapes.push_back(text);
    TMainForm form(std::make_unique<TMemoryClipboard>());
    if (!ShowWithDrawing(form, workload)) return state.SkipWithError("no window");
    if (!ChooseObjectTool(form)) return state.SkipWithError("no object tool");
    const std::int32_t index = std::int32_t(form.Editor.Shapes.size()) - 1;
    for (std::int32_t y = 150; y < 175; ++y) {
        for (std::int32_t x = 20; x < 60; ++x) {
            if (form.Editor.ObjectAt(x, y, 0) == index)
                return MeasureObjectDrag(state, form, {x, y}, index);
        }
    }
    state.SkipWithError("the text shows nowhere");
}

}  // namespace

BENCHMARK(BM_WindowDragMove)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowDragMoveZoomed)
    ->ArgsProduct({{100, 1000, 10000}, {1, 4}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowObjectDrag)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowObjectResize)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowGroupDrag)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowGroupResize)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowTextDrag)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
