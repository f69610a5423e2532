// Turns bytes into what a user and the window can do to the editor: presses,
// moves and releases anywhere in the 32-bit range with any flags, double
// clicks, tool buttons, colours, widths, fills, undo, redo, copy, polygon
// closing and the text dialog, and checks the editor after every step.
#include "FuzzChecks.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QGuiApplication>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

enum class Step : std::uint8_t {
    Press,
    Move,
    Release,
    DoubleClick,
    ToolButton,
    PenColor,
    PenWidth,
    FillColor,
    Undo,
    Redo,
    Copy,
    ClosePolygon,
    TextDialog,
    kMaxValue = TextDialog  // the name FuzzedDataProvider::ConsumeEnum looks for
};

constexpr std::array<std::uint8_t, 7> toolCodes = {
    kindSelection, kindRectangle, kindEllipse, kindPencil, kindLine, kindPolygon, kindText};
constexpr int maxSteps = 400;

// The window's drawing image, the shared flags, the clipboard and the text
// dialog's font, with an editor set up as the window does it.
struct Session {
    Session() { editor.SetFillColor(clNone); }

    TImage image{680, 320};
    TSharedState state;
    TMemoryClipboard clipboard;
    Tmavelo editor{image, state, clipboard};
    TFont dialogFont;
    std::vector<std::uint32_t> pixelScratch;
    // A copy of a frame far larger than the image takes a second or more
    // under the sanitizers; repeating it finds nothing new.
    int copiesLeft = 3;
};

// Mostly near the image, where the pixels are; sometimes anywhere at all.
std::int32_t Coordinate(FuzzedDataProvider& input, std::int32_t extent) {
    if (input.ConsumeIntegralInRange<int>(0, 7) != 0) {
        return input.ConsumeIntegralInRange<std::int32_t>(-40, extent + 40);
    }
    return input.ConsumeIntegral<std::int32_t>();
}

std::int32_t Width(FuzzedDataProvider& input) {
    if (input.ConsumeIntegralInRange<int>(0, 15) != 0) {
        return input.ConsumeIntegralInRange<std::int32_t>(-2, 60);
    }
    return input.ConsumeIntegral<std::int32_t>();
}

void ChooseTool(Session& s, std::uint8_t tool) {
    if (s.editor.Tool == kindPolygon && !s.editor.Shapes.empty()) s.editor.ClosePolygon();
    s.editor.Tool = tool;
    if (tool == kindPolygon) s.state.NewPolygon = true;
}

// The text dialog shown before a text-tool press: cancelled, or accepted
// with its text and font handed to the editor.
void TextDialog(Session& s, FuzzedDataProvider& input) {
    s.state.Accepted = input.ConsumeBool();
    if (!s.state.Accepted) return;
    s.editor.Text = input.ConsumeRandomLengthString(80);
    s.dialogFont.Height = input.ConsumeIntegralInRange<int>(0, 7) != 0
                              ? input.ConsumeIntegralInRange<std::int32_t>(-200, 200)
                              : input.ConsumeIntegral<std::int32_t>();
    s.dialogFont.Color = input.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF;
    s.dialogFont.Bold = input.ConsumeBool();
    s.editor.Font = &s.dialogFont;
}

void Pointer(Session& s, Step step, FuzzedDataProvider& input) {
    const std::int32_t x = Coordinate(input, s.image.Width());
    const std::int32_t y = Coordinate(input, s.image.Height());
    const auto shift = input.ConsumeIntegral<TShiftState>();
    if (step == Step::Press) s.editor.MouseDown(x, y, shift);
    if (step == Step::Move) s.editor.MouseMove(x, y, shift);
    if (step == Step::Release) s.editor.MouseUp(x, y);
}

void Apply(Session& s, Step step, FuzzedDataProvider& input) {
    switch (step) {
        case Step::Press:
        case Step::Move:
        case Step::Release:
            Pointer(s, step, input);
            return;
        case Step::DoubleClick:
            Image1DblClick(s.editor, s.state);
            return;
        case Step::ToolButton:
            ChooseTool(s, input.PickValueInArray(toolCodes));
            return;
        case Step::PenColor:
            s.editor.SetPenColor(input.ConsumeIntegral<TColor>() & 0xFFFFFF);
            return;
        case Step::PenWidth:
            s.editor.SetPenWidth(Width(input));
            return;
        case Step::FillColor:
            s.editor.SetFillColor(input.ConsumeBool() ? clNone
                                                      : input.ConsumeIntegral<TColor>() & 0xFFFFFF);
            return;
        case Step::Undo:
            Sp1Click(s.editor);
            return;
        case Step::Redo:
            Opakova1Click(s.editor);
            return;
        case Step::Copy:
            if (s.copiesLeft-- > 0) KopirovatClick(s.editor);
            return;
        case Step::ClosePolygon:
            s.editor.ClosePolygon();
            return;
        case Step::TextDialog:
            TextDialog(s, input);
            return;
    }
}

// What the whole run has done, reported when libFuzzer ends it: the number
// of editor operations is the figure to compare between changes, since
// inputs differ in length. libFuzzer's entry points are free functions, so
// the run's tally can only live here.
struct RunTally {
    std::uint64_t Operations = 0;
    std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
};

RunTally& Tally() {
    static RunTally tally;
    return tally;
}

void ReportTally() {
    const RunTally& tally = Tally();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - tally.Start;
    const double seconds = elapsed.count() > 0 ? elapsed.count() : 1;
    std::fprintf(stderr, "operations: %llu\noperations per second: %.0f\n",
                 static_cast<unsigned long long>(tally.Operations),
                 double(tally.Operations) / seconds);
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
    Tally();
    std::atexit(ReportTally);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Session session;
    for (int i = 0; i < maxSteps && input.remaining_bytes() > 0; ++i) {
        const Step step = input.ConsumeEnum<Step>();
        const ShapeCensus before = TakeCensus(session.editor);
        Apply(session, step, input);
        ++Tally().Operations;
        CheckLists(session.editor, before, step == Step::Press);
        CheckGestureFlags(session.editor);
        CheckPenKept(session.editor, false, session.pixelScratch);
    }
    CheckPenKept(session.editor, true, session.pixelScratch);
    return 0;
}
