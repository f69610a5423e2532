// Turns bytes into what a user can do to the window and so to the editor:
// presses, moves and releases anywhere in the 32-bit range with any buttons
// and Shift, double clicks, long strokes and runs of clicks, tool buttons,
// palette picks, custom colours, the width and fill boxes, undo, redo, copy
// and Escape at any moment (during a gesture too), the text dialog with any
// text and font, and the object tool: presses and drags on objects, the
// object box, arrow keys and longer moves, the level buttons, restyling and
// deleting, duplicating, copying, cutting, pasting bytes valid and broken,
// editing a text. The editor is checked after every operation, and now and then
// the whole history is undone and redone.
#include "FuzzChecks.h"
#include "FuzzInput.h"
#include "FuzzWindow.h"
#include "core/PalettePicture.h"
#include "format/DrawingWriter.h"
#include "format/StoredDrawing.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

enum class Step : std::uint8_t {
    Press,
    Move,
    Release,
    DoubleClick,
    ToolButton,
    PalettePress,
    CustomColor,
    WidthBox,
    FillBox,
    Undo,
    Redo,
    Copy,
    Stroke,
    Clicks,
    Escape,
    ObjectDrag,
    PressOnObject,
    ChooseObject,
    MoveObject,
    RestackObject,
    RestyleObject,
    DeleteObject,
    WholeHistory,
    HandleDrag,
    ResizeObject,
    Duplicate,
    CopyObject,
    CutObject,
    Paste,
    EditText,
    ArrowItem,
    PictureSize,
    PastePicture,
    kMaxValue = PastePicture  // the name FuzzedDataProvider::ConsumeEnum looks for
};

constexpr std::array<TTool, 8> toolCodes = {kindSelection, kindRectangle, kindEllipse, kindPencil,
                                            kindLine,      kindPolygon,   kindText,    toolObject};
// Bounds one input's work: a repaint draws every shape, so an input of many
// shapes and many repaints grows with their product.
constexpr int maxOperations = 3000;
// The small image most inputs draw on.
constexpr int smallWidth = 161;
constexpr int smallHeight = 97;
constexpr std::size_t smallImageBytes = std::size_t(smallWidth) * smallHeight * 4;
// Undoing and redoing the whole history repaints at every step, and the
// reference repaints every shape each time: the check runs on histories of
// up to so many steps, a few times an input and once at its end.
constexpr std::size_t wholeHistoryShapes = 256;
constexpr std::size_t finalHistoryShapes = 64;
constexpr int wholeHistoriesPerInput = 2;

// What lives for the whole run. libFuzzer's entry points are free functions,
// so it can only be reached from here. The images are reused from input to
// input (a fresh one costs page faults every time) and reset to what a new
// one is; the operation count is the figure to compare between changes.
struct FuzzRun {
    TImage WindowImage{680, 320};
    TImage SmallImage{smallWidth, smallHeight};
    TImage ReferenceImage{smallWidth, smallHeight};
    TEditorChecks Checks;
    std::uint64_t Operations = 0;
    // An input may give the picture another size: the next starts from the
    // images' own sizes again.
    void GiveBackSizes() {
        WindowImage.SetSize(680, 320);
        SmallImage.SetSize(smallWidth, smallHeight);
        ReferenceImage.SetSize(smallWidth, smallHeight);
    }
    std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
};

FuzzRun& Run() {
    static FuzzRun* const run = new FuzzRun;
    return *run;
}

void ReportOperations() {
    const FuzzRun& run = Run();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - run.Start;
    const double seconds = elapsed.count() > 0 ? elapsed.count() : 1;
    std::fprintf(stderr, "operations: %llu\noperations per second: %.0f\n",
                 static_cast<unsigned long long>(run.Operations), double(run.Operations) / seconds);
}

// What an input is played on, from its layout byte. Most inputs draw on a
// small image: every repaint covers the whole image, and the editor's rules
// do not depend on its size. One in four is also played on an editor that
// repaints from scratch every time, the reference for the picture. One in 64
// draws on an image of the window's size, without the reference: that
// reference repaints 14 times the pixels of a small one at every step and
// took most of a run's time. The byte is read from the input's end, where
// libFuzzer's inputs hold 0x00 or 0xFF far more often than any other value;
// both pick the plain small layout, so no costly layout is favoured.
//
// A copy of a frame more than 16 times the image's area (scaled down only
// past 16M pixels) took a quarter of a second, as much as a thousand other
// operations, and a fuzzer left to choose copies them in input after input:
// one input in 64 may make one.
//
// The editor keeps pictures within a budget of 64 MB, which no input of a
// small image outgrows, so the thinning of its checkpoints is never reached.
// One in four of the inputs with the reference gives the editor a budget of
// six pictures and checkpoints every second shape: they are thinned from
// the tenth shape on, and each picture is compared with a full repaint.
//
// The object tool's slack is that of a screen of scale 1 (3 pixels), 1.5 or
// 2 (2 pixels), or of a denser one (1 pixel), one in three each, the most
// common bytes on scale 1.
struct TLayout {
    bool WindowSize = false;
    bool Reference = false;
    bool HugeCopy = false;
    bool TightBudget = false;
    std::int32_t PickSlack = 3;
};

TLayout LayoutOf(std::uint8_t layout) {
    return {.WindowSize = layout % 64 == 2,
            .Reference = layout % 4 == 1,
            .HugeCopy = layout / 4 == 37,
            .TightBudget = layout / 64 == 1,
            .PickSlack = 3 - layout % 3};
}

// The reference is only ever played on the small image.
TRepaintOptions RepaintOptions(TLayout layout) {
    if (!layout.Reference || !layout.TightBudget) return {};
    return {.BudgetBytes = 6 * smallImageBytes, .Spacing = 2};
}

// Plays one input's steps on a fresh window, checking after each operation.
class Player {
public:
    Player(FuzzRun& run, FuzzedDataProvider& input, TLayout layout)
        : window_(layout.WindowSize ? run.WindowImage : run.SmallImage, RepaintOptions(layout),
                  layout.PickSlack),
          checks_(run.Checks),
          input_(input),
          operations_(run.Operations),
          hugeCopyLeft_(layout.HugeCopy) {
        checks_.Start(window_.Editor);
        if (!layout.Reference) return;
        reference_.emplace(run.ReferenceImage, TRepaintOptions{.KeepPictures = false},
                           layout.PickSlack);
    }

    bool Done() const { return done_ >= maxOperations || input_.remaining_bytes() == 0; }
    void Play(Step step);
    void Finish();

private:
    template <class Action>
    void Operate(TOperation operation, Action&& action) {
        checks_.Before(window_.Editor, window_.Clipboard, operation);
        action(window_);
        // A copy changes neither the picture nor the editor (checked), so the
        // reference, which only stands for the picture, is spared it.
        if (reference_ && operation != TOperation::Copy) action(*reference_);
        ++operations_;
        ++done_;
        checks_.After(window_.Editor, window_.State, window_.Clipboard, operation,
                      reference_ ? &reference_->Editor : nullptr);
    }
    bool HugeFrameOnTop() const;
    // The palette and the style boxes set the next shapes' style, or the
    // chosen object's while one is chosen.
    TOperation StyleOperation() const {
        return window_.Editor.ChosenCount() > 0 ? TOperation::ObjectEdit : TOperation::Setting;
    }
    // How the text dialog is answered, read only when a press shows it.
    TTextDialogAnswer DialogAnswer(bool pressing) {
        if (!pressing || window_.Editor.Tool != kindText) return {};
        return ReadTextDialogAnswer(input_);
    }
    void Pointer(Step step);
    void PalettePress();
    void Stroke();
    void Clicks();
    void ObjectDrag();
    void PressOnObject();
    void ChooseObject();
    void MoveObject();
    void RestackObject();
    void RestyleObject();
    void HandleDrag();
    void ResizeObject();
    void WholeHistory(std::size_t largest);
    void Paste();
    void PastePicture();
    std::string SomeShapesAsFile();
    // A pixel of the picture within a random shape's reach, where a press
    // likely finds an object; any point while the drawing is empty.
    TPoint PointOnObject();
    TPoint Point() {
        const std::int32_t x = Coordinate(input_, window_.Image.Width());
        return {x, Coordinate(input_, window_.Image.Height())};
    }
    TPointerWalk Walk(TPoint start) {
        return {input_.ConsumeIntegral<std::uint64_t>(), start, window_.Image.Width(),
                window_.Image.Height()};
    }

    TFuzzWindow window_;
    std::optional<TFuzzWindow> reference_;
    TEditorChecks& checks_;
    FuzzedDataProvider& input_;
    std::uint64_t& operations_;
    int done_ = 0;
    // Each copy allocates a picture of the frame's size, tens of megabytes
    // for a frame far larger than the image; more than a few copies, or more
    // than one huge one, within one input find nothing new.
    int copiesLeft_ = 8;
    bool hugeCopyLeft_;
    int wholeHistoriesLeft_ = wholeHistoriesPerInput;
};

void Player::Play(Step step) {
    switch (step) {
        case Step::Press:
        case Step::Move:
        case Step::Release:
        case Step::DoubleClick:
            return Pointer(step);
        case Step::ToolButton:
            return Operate(TOperation::Setting, [&, tool = input_.PickValueInArray(toolCodes)](
                                                    TFuzzWindow& w) { w.ToolButton(tool); });
        case Step::PalettePress:
            return PalettePress();
        case Step::CustomColor:
            return Operate(TOperation::Setting,
                           [&, color = input_.ConsumeIntegral<TColor>()](TFuzzWindow& w) {
                               w.CustomColor(color & 0xFFFFFF);
                           });
        case Step::WidthBox:
            if (!window_.WidthBoxUsable()) return;
            return Operate(StyleOperation(),
                           [&, width = TypedWidth(input_)](TFuzzWindow& w) { w.WidthBox(width); });
        case Step::FillBox:
            return Operate(StyleOperation(), [&](TFuzzWindow& w) { w.FillBox(); });
        case Step::Undo:
            return Operate(TOperation::Undo, [&](TFuzzWindow& w) { w.Undo(); });
        case Step::Redo:
            return Operate(TOperation::Redo, [&](TFuzzWindow& w) { w.Redo(); });
        case Step::Copy:
            if (copiesLeft_ == 0) return;
            --copiesLeft_;
            if (HugeFrameOnTop() && !std::exchange(hugeCopyLeft_, false)) return;
            return Operate(TOperation::Copy, [&](TFuzzWindow& w) { w.Copy(); });
        case Step::Stroke:
            return Stroke();
        case Step::Clicks:
            return Clicks();
        case Step::Escape:
            return Operate(TOperation::Cancel, [&](TFuzzWindow& w) { w.Escape(); });
        case Step::ObjectDrag:
            return ObjectDrag();
        case Step::PressOnObject:
            return PressOnObject();
        case Step::ChooseObject:
            return ChooseObject();
        case Step::MoveObject:
            return MoveObject();
        case Step::RestackObject:
            return RestackObject();
        case Step::RestyleObject:
            return RestyleObject();
        case Step::DeleteObject:
            return Operate(TOperation::ObjectEdit, [&](TFuzzWindow& w) { w.DeleteButton(); });
        case Step::HandleDrag:
            return HandleDrag();
        case Step::ResizeObject:
            return ResizeObject();
        case Step::WholeHistory:
            if (wholeHistoriesLeft_ == 0) return;
            --wholeHistoriesLeft_;
            return WholeHistory(wholeHistoryShapes);
        case Step::Duplicate:
            return Operate(TOperation::Paste, [&](TFuzzWindow& w) { w.Duplicate(); });
        case Step::CopyObject:
        case Step::CutObject:
            Operate(TOperation::ObjectCopy, [&](TFuzzWindow& w) { w.CopyObject(); });
            if (step == Step::CopyObject) return;
            return Operate(TOperation::ObjectEdit, [&](TFuzzWindow& w) { w.DeleteButton(); });
        case Step::Paste:
            return Paste();
        case Step::PastePicture:
            return PastePicture();
        case Step::EditText:
            return Operate(TOperation::ObjectEdit, [&, answer = ReadTextDialogAnswer(input_)](
                                                       TFuzzWindow& w) { w.EditText(answer); });
        case Step::ArrowItem:
            return Operate(StyleOperation(), [&, heads = PickedHeads(input_)](TFuzzWindow& w) {
                w.ArrowItem(heads);
            });
        case Step::PictureSize: {
            // Around the image's size, within what a fuzz run can repaint fast.
            const auto width = input_.ConsumeIntegralInRange<std::int32_t>(0, 2 * smallWidth);
            const auto height = input_.ConsumeIntegralInRange<std::int32_t>(0, 2 * smallHeight);
            return Operate(TOperation::ObjectEdit,
                           [&](TFuzzWindow& w) { w.PictureSize(width, height); });
        }
    }
}

// The bytes a clipboard may hold: the object copied last, or some shapes of
// the drawing written as a file, as they are, cut short, with a byte
// changed, or bytes of the input's own. The paste takes the object tool
// first, as the window's tool buttons then show.
void Player::Paste() {
    std::string bytes = window_.Clipboard.Drawing().value_or(std::string());
    if (bytes.empty() || input_.ConsumeBool()) bytes = SomeShapesAsFile();
    switch (input_.ConsumeIntegralInRange(0, 3)) {
        case 0:
            break;
        case 1:
            bytes.resize(input_.ConsumeIntegralInRange<std::size_t>(0, bytes.size()));
            break;
        case 2:
            if (!bytes.empty())
                bytes[input_.ConsumeIntegralInRange<std::size_t>(0, bytes.size() - 1)] =
                    char(input_.ConsumeIntegral<std::uint8_t>());
            break;
        default:
            bytes = input_.ConsumeRandomLengthString(256);
    }
    if (window_.Editor.Tool != toolObject)
        Operate(TOperation::Setting, [](TFuzzWindow& w) { w.ToolButton(toolObject); });
    Operate(TOperation::Paste, [&bytes](TFuzzWindow& w) { w.Paste(bytes); });
}

// A small picture of the input's colours, now and then wider or taller
// than the image, so that the window's question to enlarge it comes up.
void Player::PastePicture() {
    const int width = input_.ConsumeIntegralInRange(1, smallWidth + 20);
    const int height =
        input_.ConsumeIntegralInRange(1, input_.ConsumeBool() ? smallHeight + 20 : 12);
    auto pixels = std::make_shared<TBitmap>(width, height);
    const auto base = input_.ConsumeIntegral<std::uint32_t>();
    const auto stride = input_.ConsumeIntegral<std::uint32_t>() | 1u;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels->ScanLine(y)[x] =
                0xFF000000u | ((base + stride * std::uint32_t(x + 7 * y)) & 0xFFFFFFu);
    const TPoint at = Point();
    const bool enlarge = input_.ConsumeBool();
    Operate(TOperation::Paste, [&](TFuzzWindow& w) { w.PastePicture(pixels, at, enlarge); });
}

// Up to four shapes from a place of the drawing on.
std::string Player::SomeShapesAsFile() {
    const TShapeList& shapes = window_.Editor.Shapes;
    TStoredDrawing drawing;
    const std::size_t first = input_.ConsumeIntegralInRange<std::size_t>(0, shapes.size());
    const std::size_t count = input_.ConsumeIntegralInRange<std::size_t>(1, 4);
    for (std::size_t i = first; i < shapes.size() && i < first + count; ++i)
        if (std::optional<TStoredShape> stored = StoreShape(*shapes[i]))
            drawing.Shapes.push_back(std::move(*stored));
    const TFormatResult<QByteArray> written = DrawingToBytes(drawing);
    if (const auto* bytes = std::get_if<QByteArray>(&written)) return bytes->toStdString();
    return {};
}

// The input's last drag is released first, so that its history can be
// walked as well.
void Player::Finish() {
    if (window_.Editor.Drawing) {
        const TPoint end = window_.Editor.ShownEnd();
        Operate(TOperation::Release, [&](TFuzzWindow& w) { w.Release(end.X, end.Y); });
    }
    WholeHistory(finalHistoryShapes);
    checks_.AtEnd(window_.Editor);
}

bool Player::HugeFrameOnTop() const {
    const TShapeList& shapes = window_.Editor.Shapes;
    if (shapes.empty() || shapes.back()->Kind != kindSelection) return false;
    const Tnastroj& frame = *shapes.back();
    const TPoint end = window_.Editor.ShownEnd();
    const std::int64_t width = std::llabs(std::int64_t(frame.X1) - end.X);
    const std::int64_t height = std::llabs(std::int64_t(frame.Y1) - end.Y);
    return width * height > 16 * std::int64_t(window_.Image.Width()) * window_.Image.Height();
}

void Player::Pointer(Step step) {
    const TPoint at = Point();
    const auto shift = input_.ConsumeIntegral<TShiftState>();
    const TTextDialogAnswer answer = DialogAnswer(step != Step::Move && step != Step::Release);
    switch (step) {
        case Step::Press:
            return Operate(TOperation::Press,
                           [&](TFuzzWindow& w) { w.Press(at.X, at.Y, shift, answer); });
        case Step::Move:
            return Operate(TOperation::Move, [&](TFuzzWindow& w) { w.Move(at.X, at.Y, shift); });
        case Step::Release:
            return Operate(TOperation::Release, [&](TFuzzWindow& w) { w.Release(at.X, at.Y); });
        default:
            return Operate(TOperation::Press,
                           [&](TFuzzWindow& w) { w.DoubleClick(at.X, at.Y, shift, answer); });
    }
}

// Cells, grid lines and the pixels just outside the palette.
void Player::PalettePress() {
    const auto x = input_.ConsumeIntegralInRange<std::int32_t>(-2, paletteWidth + 1);
    const auto y = input_.ConsumeIntegralInRange<std::int32_t>(-2, paletteHeight + 1);
    const auto shift = input_.ConsumeIntegral<TShiftState>();
    Operate(StyleOperation(), [&](TFuzzWindow& w) { w.PalettePress(x, y, shift); });
}

// One left-button drag through many points, Shift held now and then, now and
// then taken back with Escape before the release.
void Player::Stroke() {
    const TPoint start = Point();
    const int moves = BurstLength(input_);
    const auto pressShift = TShiftState(input_.ConsumeIntegral<TShiftState>() | ssLeft);
    TPointerWalk walk = Walk(start);
    const TTextDialogAnswer answer = DialogAnswer(true);
    Operate(TOperation::Press,
            [&](TFuzzWindow& w) { w.Press(start.X, start.Y, pressShift, answer); });
    TPoint at = start;
    for (int i = 0; i < moves && done_ < maxOperations; ++i) {
        at = walk.Next();
        const auto shift = TShiftState(ssLeft | ((walk.Bits() & 3) == 0 ? ssShift : 0));
        Operate(TOperation::Move, [&](TFuzzWindow& w) { w.Move(at.X, at.Y, shift); });
    }
    if ((walk.Bits() & 7) == 0) Operate(TOperation::Cancel, [&](TFuzzWindow& w) { w.Escape(); });
    Operate(TOperation::Release, [&](TFuzzWindow& w) { w.Release(at.X, at.Y); });
}

// Many clicks across the image, some dragged a little: many shapes, or one
// polygon of many corners.
void Player::Clicks() {
    const int clicks = BurstLength(input_);
    TPointerWalk walk = Walk(Point());
    for (int i = 0; i < clicks && done_ < maxOperations; ++i) {
        TPoint at = walk.Next();
        const std::uint32_t bits = walk.Bits();
        const auto shift = TShiftState(ssLeft | ((bits & 7) == 0 ? ssShift : 0));
        const TTextDialogAnswer answer = DialogAnswer(true);
        Operate(TOperation::Press, [&](TFuzzWindow& w) { w.Press(at.X, at.Y, shift, answer); });
        if (bits & 8) {
            at = walk.Next();
            Operate(TOperation::Move, [&](TFuzzWindow& w) { w.Move(at.X, at.Y, shift); });
        }
        Operate(TOperation::Release, [&](TFuzzWindow& w) { w.Release(at.X, at.Y); });
    }
}

TPoint Player::PointOnObject() {
    const TShapeList& shapes = window_.Editor.Shapes;
    if (shapes.empty()) return Point();
    const Tnastroj& shape =
        *shapes[input_.ConsumeIntegralInRange<std::size_t>(0, shapes.size() - 1)];
    const TReach reach = ShapeReach(shape);
    const std::int64_t left = std::max<std::int64_t>(reach.Left, 0);
    const std::int64_t top = std::max<std::int64_t>(reach.Top, 0);
    const std::int64_t right = std::min<std::int64_t>(reach.Right, window_.Image.Width());
    const std::int64_t bottom = std::min<std::int64_t>(reach.Bottom, window_.Image.Height());
    if (left >= right || top >= bottom) return Point();
    return {std::int32_t(input_.ConsumeIntegralInRange<std::int64_t>(left, right - 1)),
            std::int32_t(input_.ConsumeIntegralInRange<std::int64_t>(top, bottom - 1))};
}

// The object tool's button, then a left-button drag from a pixel of an
// object: along a walk, now and then far away, now and then taken back with
// Escape or ended by an undo before the release.
void Player::ObjectDrag() {
    Operate(TOperation::Setting, [&](TFuzzWindow& w) { w.ToolButton(toolObject); });
    const TPoint start = PointOnObject();
    const int moves = BurstLength(input_);
    const auto pressShift = TShiftState(input_.ConsumeIntegral<TShiftState>() | ssLeft);
    TPointerWalk walk = Walk(start);
    const TTextDialogAnswer answer;
    Operate(TOperation::Press,
            [&](TFuzzWindow& w) { w.Press(start.X, start.Y, pressShift, answer); });
    TPoint at = start;
    for (int i = 0; i < moves && done_ < maxOperations; ++i) {
        at = walk.Next();
        if ((walk.Bits() & 31) == 0) at = Point();
        Operate(TOperation::Move, [&](TFuzzWindow& w) { w.Move(at.X, at.Y, ssLeft); });
    }
    const std::uint32_t ending = walk.Bits() & 15;
    if (ending == 0) Operate(TOperation::Cancel, [&](TFuzzWindow& w) { w.Escape(); });
    if (ending == 1) Operate(TOperation::Undo, [&](TFuzzWindow& w) { w.Undo(); });
    Operate(TOperation::Release, [&](TFuzzWindow& w) { w.Release(at.X, at.Y); });
}

// A drag of one of the chosen object's handles, or of the common mark's of
// several chosen (an object, or all, is chosen first when none is),
// pressed on it or near it, with or without Shift: along a walk, now and
// then far away, now and then taken back with Escape or ended by an undo
// before the release.
void Player::HandleDrag() {
    Operate(TOperation::Setting, [&](TFuzzWindow& w) { w.ToolButton(toolObject); });
    if (window_.Editor.ChosenCount() == 0) ChooseObject();
    const std::vector<THandlePlace> handles = window_.Editor.ChosenHandles();
    if (handles.empty()) return;
    TPoint start = handles[input_.ConsumeIntegralInRange<std::size_t>(0, handles.size() - 1)].At;
    // Near it, within 32 bits: a handle may sit at the range's very edge.
    const auto near = [this](std::int32_t at) {
        const std::int64_t by = input_.ConsumeIntegralInRange<std::int32_t>(-3, 3);
        return std::int32_t(std::clamp<std::int64_t>(at + by, INT32_MIN, INT32_MAX));
    };
    start.X = near(start.X);
    start.Y = near(start.Y);
    const int moves = BurstLength(input_);
    const TShiftState shift = input_.ConsumeBool() ? TShiftState(ssLeft | ssShift) : ssLeft;
    TPointerWalk walk = Walk(start);
    const TTextDialogAnswer answer;
    Operate(TOperation::Press, [&](TFuzzWindow& w) { w.Press(start.X, start.Y, ssLeft, answer); });
    TPoint at = start;
    for (int i = 0; i < moves && done_ < maxOperations; ++i) {
        at = walk.Next();
        if ((walk.Bits() & 31) == 0) at = Point();
        Operate(TOperation::Move, [&](TFuzzWindow& w) { w.Move(at.X, at.Y, shift); });
    }
    const std::uint32_t ending = walk.Bits() & 15;
    if (ending == 0) Operate(TOperation::Cancel, [&](TFuzzWindow& w) { w.Escape(); });
    if (ending == 1) Operate(TOperation::Undo, [&](TFuzzWindow& w) { w.Undo(); });
    Operate(TOperation::Release, [&](TFuzzWindow& w) { w.Release(at.X, at.Y); });
}

// Shift with an arrow key: the bottom-right corner by a pixel, of the
// chosen object or of the common box of several.
void Player::ResizeObject() {
    const bool across = input_.ConsumeBool();
    const std::int32_t step = input_.ConsumeBool() ? 1 : -1;
    Operate(TOperation::ObjectEdit,
            [&](TFuzzWindow& w) { w.ResizeChosen(across ? step : 0, across ? 0 : step); });
}

// A press, move or release with any buttons at a pixel of an object, with
// whatever tool is chosen.
void Player::PressOnObject() {
    const TPoint at = PointOnObject();
    const auto shift = input_.ConsumeIntegral<TShiftState>();
    switch (input_.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            return Operate(TOperation::Move, [&](TFuzzWindow& w) { w.Move(at.X, at.Y, shift); });
        case 1:
            return Operate(TOperation::Release, [&](TFuzzWindow& w) { w.Release(at.X, at.Y); });
        default: {
            const TTextDialogAnswer answer = DialogAnswer(true);
            return Operate(TOperation::Press,
                           [&](TFuzzWindow& w) { w.Press(at.X, at.Y, shift, answer); });
        }
    }
}

// The object box: mostly one of the drawing's shapes, frames included, now
// and then "none" or past the end.
void Player::ChooseObject() {
    const auto count = std::int32_t(std::min<std::size_t>(window_.Editor.Shapes.size(), 1 << 30));
    std::int32_t index = input_.ConsumeIntegralInRange<std::int32_t>(-1, count);
    if (input_.ConsumeIntegralInRange<int>(0, 15) == 0)
        index = input_.ConsumeIntegral<std::int32_t>();
    // One past the last object: "Vybrať všetko" instead.
    if (index == count) {
        return Operate(TOperation::ObjectEdit, [](TFuzzWindow& w) { w.SelectAll(); });
    }
    Operate(TOperation::ObjectEdit, [&](TFuzzWindow& w) { w.ObjectBox(index); });
}

// An arrow key's pixel, a longer step, or a move as far as 32 bits go.
void Player::MoveObject() {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    switch (input_.ConsumeIntegralInRange<int>(0, 7)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const bool across = input_.ConsumeBool();
            const std::int32_t step = input_.ConsumeBool() ? 1 : -1;
            (across ? dx : dy) = step;
            break;
        }
        case 4:
        case 5:
            dx = input_.ConsumeIntegralInRange<std::int32_t>(-40, 40);
            dy = input_.ConsumeIntegralInRange<std::int32_t>(-40, 40);
            break;
        case 6:
            dx = input_.ConsumeIntegralInRange<std::int32_t>(-2000, 2000);
            dy = input_.ConsumeIntegralInRange<std::int32_t>(-2000, 2000);
            break;
        default:
            dx = input_.ConsumeIntegral<std::int32_t>();
            dy = input_.ConsumeIntegral<std::int32_t>();
            break;
    }
    Operate(TOperation::ObjectEdit, [&](TFuzzWindow& w) { w.MoveChosen(dx, dy); });
}

void Player::RestackObject() {
    switch (input_.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            return Operate(TOperation::ObjectEdit, [&](TFuzzWindow& w) { w.LevelButton(1); });
        case 1:
            return Operate(TOperation::ObjectEdit, [&](TFuzzWindow& w) { w.LevelButton(-1); });
        case 2:
            return Operate(TOperation::ObjectEdit, [&](TFuzzWindow& w) { w.ChosenToTop(); });
        default:
            return Operate(TOperation::ObjectEdit, [&](TFuzzWindow& w) { w.ChosenToBottom(); });
    }
}

// A pen colour, a fill (or none) or a width for the chosen object; the
// colours of the palette's first cells as often as any other.
void Player::RestyleObject() {
    const auto color = [&] {
        constexpr std::array<TColor, 4> common = {clBlack, clWhite, clRed, clBlue};
        if (input_.ConsumeBool()) return input_.PickValueInArray(common);
        return TColor(input_.ConsumeIntegral<TColor>() & 0xFFFFFF);
    };
    switch (input_.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            return Operate(TOperation::ObjectEdit,
                           [&, pen = color()](TFuzzWindow& w) { w.ChosenPenColor(pen); });
        case 1:
            return Operate(TOperation::ObjectEdit,
                           [&, fill = color()](TFuzzWindow& w) { w.ChosenFillColor(fill); });
        case 2:
            return Operate(TOperation::ObjectEdit,
                           [&](TFuzzWindow& w) { w.ChosenFillColor(clNone); });
        default:
            return Operate(TOperation::ObjectEdit, [&, width = TypedWidth(input_)](TFuzzWindow& w) {
                w.ChosenPenWidth(width);
            });
    }
}

void Player::WholeHistory(std::size_t largest) {
    const Tmavelo& editor = window_.Editor;
    // Each change to an object took one number of the history's names.
    if (editor.Shapes.size() + editor.RedoList.size() + editor.EditMark() > largest) return;
    checks_.CheckWholeHistory(window_.Editor, reference_ ? &reference_->Editor : nullptr);
    ++operations_;
}

}  // namespace

// The font library behind Qt keeps some of its caches where the leak checker
// cannot see them; they are not ours and do not grow with the drawing.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Text is rendered by Qt's font system, which needs the application
    // object for the whole run; it is never destroyed.
    static QGuiApplication* const application = new QGuiApplication(*argc, *argv);
    (void)application;
    Run();
    std::atexit(ReportOperations);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Run().GiveBackSizes();
    Player player(Run(), input, LayoutOf(input.ConsumeIntegral<std::uint8_t>()));
    while (!player.Done()) player.Play(input.ConsumeEnum<Step>());
    player.Finish();
    return 0;
}
