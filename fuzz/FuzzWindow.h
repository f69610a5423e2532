#pragma once

// What the main window does to the editor, handler by handler, without the
// window: the fuzzer cannot run a widget per input. The handlers whose logic
// lives in the core (double click, undo, redo, copy, the palette and the
// width and fill boxes) are called as they are; those that live in the
// window (tool buttons, the text dialog before a text press) are followed
// here step by step in the window's order.

#include "FuzzClipboard.h"
#include "core/Editor.h"
#include "core/StyleBoxes.h"
#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "platform/Image.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

// What the user does in the text dialog that a press with the text tool
// shows: now and then the font button first, its dialog confirmed with a
// font or cancelled; then OK with a text, or Cancel, Esc or the frame's close
// button, which all leave the dialog without OK.
struct TTextDialogAnswer {
    bool FontConfirmed = false;
    TFont Font;
    bool KeepFontColor = true;  // the font dialog does not choose colours
    bool Ok = false;
    std::string Text;
};

TTextDialogAnswer ReadTextDialogAnswer(FuzzedDataProvider& input);

class TFuzzWindow {
public:
    // `image` is cleared and its canvas reset: a fresh window's drawing.
    // `repaint` chooses how the editor rebuilds its picture. `pickSlack` is
    // how near an object a press of the object tool chooses it, as the
    // window hands it in for its screen's scale (3 at scale 1, 2 at 1.5 and
    // 2).
    explicit TFuzzWindow(TImage& image, const TRepaintOptions& repaint = {},
                         std::int32_t pickSlack = 3);

    TImage& Image;
    TSharedState State;
    TSizeClipboard Clipboard;
    Tmavelo Editor;
    // The palette's and the boxes' rules, the window's own.
    TStyleBoxes Styles{Editor};

    // A press on the drawing; with the text tool, when the press will place
    // a text, the text dialog is shown first and gets `answer`.
    void Press(std::int32_t x, std::int32_t y, TShiftState shift, const TTextDialogAnswer& answer);
    void Move(std::int32_t x, std::int32_t y, TShiftState shift);
    void Release(std::int32_t x, std::int32_t y);
    // The left button's double-click event, then the press it stands for.
    void DoubleClick(std::int32_t x, std::int32_t y, TShiftState shift,
                     const TTextDialogAnswer& answer);
    void ToolButton(TTool tool);
    // A press on the palette at (x, y), anywhere on or off its cells.
    void PalettePress(std::int32_t x, std::int32_t y, TShiftState shift);
    // The colour dialog confirmed with `color`: the next custom cell takes it.
    void CustomColor(TColor color);
    // False when the width box is disabled and cannot be used: by the tool,
    // or while the chosen object has no width of its own.
    bool WidthBoxUsable() const { return widthBoxEnabled_ && Styles.Shown().Width.has_value(); }
    void WidthBox(std::int32_t typedWidth);
    // Picks the fill box's other item, while the box applies.
    void FillBox();
    // An item of the Edit menu's choice of arrowheads, while the choice
    // can be used (not while an object other than a line is chosen).
    void ArrowItem(TLineHeads heads);
    void Undo();
    void Redo();
    void Copy();
    // "Veľkosť obrázka…" confirmed with this size; the dialog is modal, so
    // never within a gesture.
    void PictureSize(std::int32_t width, std::int32_t height);
    // The Escape key: takes back a drag, or with the object tool chooses
    // nothing.
    void Escape();

    // The object controls and keys, each acting on the chosen object
    // (nothing while none is); the palette, the width box and the fill box
    // act on it too while one is chosen. The object box chooses the object
    // at `index` (choosing the object tool first), or none for -1.
    void ObjectBox(std::int32_t index);
    // "Vybrať všetko": the object tool and every object.
    void SelectAll();
    // An arrow key's move of one pixel, or any other.
    void MoveChosen(std::int32_t dx, std::int32_t dy);
    // Shift with an arrow key on the drawing.
    void ResizeChosen(std::int32_t dx, std::int32_t dy);
    // The level buttons: one level up (+1) or down (-1).
    void LevelButton(int direction);
    void ChosenToTop();
    void ChosenToBottom();
    void DeleteButton();
    // The Edit menu's items on objects: the duplicate, the copy of the chosen
    // object (the cut is the copy, then the delete button), the paste of
    // bytes as the clipboard held them, and the chosen text's words and font
    // through the text dialog (`answer`, its OK or not).
    void Duplicate();
    void CopyObject();
    void Paste(const std::string& bytes);
    // A picture from elsewhere, as the window puts it in once decoded: at
    // `at`, or with the picture enlarged to hold it, when `enlarge` answers
    // the window's question so, at the corner.
    void PastePicture(std::shared_ptr<const TBitmap> pixels, TPoint at, bool enlarge);
    void EditText(const TTextDialogAnswer& answer);
    void ChosenPenColor(TColor color);
    // clNone takes the fill away.
    void ChosenFillColor(TColor color);
    void ChosenPenWidth(std::int32_t width);

private:
    void ShowTextDialog(const TTextDialogAnswer& answer);

    TBitmap palette_;
    bool widthBoxEnabled_ = false;
    // The text dialog: its font object for the whole run, the font it hands
    // over (none until the first OK or confirmed font) and the last OK's text.
    TFont dialogFont_;
    const TFont* textFont_ = nullptr;
    std::string enteredText_;
};
