#pragma once

// What the main window does to the editor, handler by handler, without the
// window: the fuzzer cannot run a widget per input. The handlers whose logic
// lives in the core (double click, undo, redo, copy) are called as they are;
// those that live in the window (tool buttons, palette, width and fill
// boxes, the text dialog before a text press) are followed here step by step
// in the window's order.

#include "core/KresliaciUnit.h"
#include "platform/Bitmap.h"
#include "platform/Clipboard.h"
#include "platform/Font.h"
#include "platform/Image.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

// How the user ends the text dialog. Cancel, Esc and the frame's close button
// all leave it without OK.
enum class TDialogAnswer : std::uint8_t { Ok, Cancel, Escape, CloseFrame, kMaxValue = CloseFrame };

class TFuzzWindow {
public:
    // `image` is cleared and its canvas reset: a fresh window's drawing.
    explicit TFuzzWindow(TImage& image);

    TImage& Image;
    TSharedState State;
    TMemoryClipboard Clipboard;
    Tmavelo Editor;

    // A press on the drawing; with the text tool the text dialog is shown
    // first and answered from the input.
    void Press(std::int32_t x, std::int32_t y, TShiftState shift, FuzzedDataProvider& input);
    void Move(std::int32_t x, std::int32_t y, TShiftState shift);
    void Release(std::int32_t x, std::int32_t y);
    // The left button's double-click event, then the press it stands for.
    void DoubleClick(std::int32_t x, std::int32_t y, TShiftState shift, FuzzedDataProvider& input);
    void ToolButton(std::uint8_t tool);
    // A press on the palette at (x, y), anywhere on or off its cells.
    void PalettePress(std::int32_t x, std::int32_t y, TShiftState shift);
    // The colour dialog confirmed with `color`: the next custom cell takes it.
    void CustomColor(TColor color);
    // False when the width box is disabled and cannot be used.
    bool WidthBoxUsable() const { return widthBoxEnabled_; }
    void WidthBox(std::int32_t typedWidth);
    // Picks the fill box's other item; only "no fill" reaches the editor.
    void FillBox();
    void Undo();
    void Redo();
    void Copy();

private:
    void AnswerTextDialog(FuzzedDataProvider& input);
    void ChooseFont(FuzzedDataProvider& input);

    TBitmap palette_;
    bool widthBoxEnabled_ = false;
    bool fillBoxShowsNoFill_ = true;
    // The text dialog: its font object for the whole run, the font it hands
    // over (none until the first OK or confirmed font) and the last OK's text.
    TFont dialogFont_;
    const TFont* textFont_ = nullptr;
    std::string enteredText_;
};
