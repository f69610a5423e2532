#include "FuzzWindow.h"

#include "FuzzInput.h"
#include "core/KresliaciUnit.h"
#include "core/PalettePicture.h"
#include "format/ObjectClipboard.h"

namespace {

constexpr std::int32_t desktopDragDistance = 10;

// A reused image back to what a new one is: white, with a new canvas's pen,
// brush, font and pen position.
TImage& FreshImage(TImage& image) {
    TCanvas& canvas = image.Canvas();
    canvas.Pen = TPen{};
    canvas.Font = TFont{};
    canvas.Brush = TBrush{};
    canvas.FillRect({0, 0, image.Width(), image.Height()});
    canvas.Brush = TBrush{};
    canvas.MoveTo(0, 0);
    return image;
}

}  // namespace

// The window's start-up as far as the editor sees it.
TFuzzWindow::TFuzzWindow(TImage& image, const TRepaintOptions& repaint, std::int32_t pickSlack)
    : Image(FreshImage(image)),
      Editor(image, State, Clipboard, repaint),
      palette_(paletteWidth, paletteHeight) {
    Editor.ClearArea(0, 0, Image.Width(), Image.Height(), clWhite);
    Editor.SetFillColor(clNone);
    PaintPalette(palette_.Canvas());
    // The desktop's usual drag distance, so polygon clicks may wobble.
    Editor.SetPolygonClickDistance(desktopDragDistance);
    Editor.SetPickSlack(pickSlack);
}

void TFuzzWindow::Press(std::int32_t x, std::int32_t y, TShiftState shift,
                        const TTextDialogAnswer& answer) {
    if (Editor.Tool == kindPencil) widthBoxEnabled_ = false;
    if (Editor.PressPlacesText(shift)) {
        ShowTextDialog(answer);
        if (State.Accepted) {
            Editor.Text = enteredText_;
            Editor.Font = textFont_;
        }
    }
    Editor.MouseDown(x, y, shift);
}

void TFuzzWindow::Move(std::int32_t x, std::int32_t y, TShiftState shift) {
    Editor.MouseMove(x, y, shift);
}

void TFuzzWindow::Release(std::int32_t x, std::int32_t y) {
    Editor.MouseUp(x, y);
}

// Only the left button's double click reaches the handler; the press that
// the event stands for comes with the double-click flag whatever the button.
void TFuzzWindow::DoubleClick(std::int32_t x, std::int32_t y, TShiftState shift,
                              const TTextDialogAnswer& answer) {
    if (shift & ssLeft) Image1DblClick(Editor, State);
    Press(x, y, TShiftState(shift | ssDouble), answer);
}

// Every tool button closes a polygon under construction first; the width box
// follows the tool (the text tool leaves it as it is).
void TFuzzWindow::ToolButton(TTool tool) {
    Editor.SelectTool(tool);
    if (tool == kindText) return;
    widthBoxEnabled_ = tool != kindPencil && tool != kindSelection;
}

void TFuzzWindow::PalettePress(std::int32_t x, std::int32_t y, TShiftState shift) {
    if (x < 0 || y < 0 || x >= paletteWidth || y >= paletteHeight) return;
    if (!IsInsideCell(x, y)) return;
    Styles.PickColor(palette_.Canvas().GetPixel(x, y), shift);
}

void TFuzzWindow::CustomColor(TColor color) {
    TCanvas& canvas = palette_.Canvas();
    canvas.Brush.SetColor(color);
    canvas.FillRect(CustomCellRect(State.CustomColorSlot));
    State.CustomColorSlot = (State.CustomColorSlot + 1) % customCellCount;
}

void TFuzzWindow::WidthBox(std::int32_t typedWidth) {
    if (!WidthBoxUsable()) return;
    Styles.PickPenWidth(typedWidth);
}

// The box disabled for a chosen object without a fill takes no pick.
void TFuzzWindow::FillBox() {
    switch (Styles.Shown().FillStyle) {
        case TFillStyle::NoFill:
            Styles.PickFill();
            return;
        case TFillStyle::Colour:
        case TFillStyle::Mixed:
            Styles.PickNoFill();
            return;
        case TFillStyle::NotApplying:
            return;
    }
}

void TFuzzWindow::ArrowItem(TLineHeads heads) {
    if (!Styles.ShownHeads()) return;
    Styles.PickHeads(heads);
}

void TFuzzWindow::Undo() {
    Sp1Click(Editor);
}

void TFuzzWindow::Redo() {
    Opakova1Click(Editor);
}

void TFuzzWindow::Copy() {
    KopirovatClick(Editor);
}

void TFuzzWindow::Escape() {
    Editor.EscapeKey();
}

// An object picked from the box is chosen with the object tool, which the
// pick chooses first when another tool is in use.
void TFuzzWindow::ObjectBox(std::int32_t index) {
    if (index < 0) return Editor.ChooseNothing();
    if (Editor.Tool != toolObject) ToolButton(toolObject);
    Editor.ChooseObject(index);
}

void TFuzzWindow::SelectAll() {
    if (Editor.Tool != toolObject) ToolButton(toolObject);
    Editor.ChooseAll();
}

void TFuzzWindow::PictureSize(std::int32_t width, std::int32_t height) {
    if (!Editor.Drawing) Editor.SetPictureSize(width, height);
}

void TFuzzWindow::MoveChosen(std::int32_t dx, std::int32_t dy) {
    Editor.MoveChosenObject(dx, dy);
}

void TFuzzWindow::ResizeChosen(std::int32_t dx, std::int32_t dy) {
    Editor.ResizeChosenObject(dx, dy);
}

void TFuzzWindow::LevelButton(int direction) {
    Editor.RestackChosenObject(direction);
}

void TFuzzWindow::ChosenToTop() {
    Editor.ChosenObjectToTop();
}

void TFuzzWindow::ChosenToBottom() {
    Editor.ChosenObjectToBottom();
}

void TFuzzWindow::DeleteButton() {
    Editor.DeleteChosenObject();
}

void TFuzzWindow::Duplicate() {
    Editor.DuplicateChosenObject();
}

void TFuzzWindow::CopyObject() {
    CopyChosenObject(Editor, Clipboard);
}

// A refused paste is a message in the window and no change.
void TFuzzWindow::Paste(const std::string& bytes) {
    PasteDrawingBytes(Editor, bytes);
}

void TFuzzWindow::PastePicture(std::shared_ptr<const TBitmap> pixels, TPoint at, bool enlarge) {
    const std::optional<TPoint> size = enlarge ? Editor.SizeToHold(*pixels) : std::nullopt;
    Editor.PastePicture(std::move(pixels), size ? TPoint{0, 0} : at, size);
}

// The window refuses words that would take the texts past a file's limit.
void TFuzzWindow::EditText(const TTextDialogAnswer& answer) {
    if (!answer.Ok || RetextBeyondLimit(Editor, answer.Text, &answer.Font)) return;
    Editor.RetextChosenObject(answer.Text, &answer.Font);
}

void TFuzzWindow::ChosenPenColor(TColor color) {
    Editor.SetChosenPenColor(color);
}

void TFuzzWindow::ChosenFillColor(TColor color) {
    Editor.SetChosenFillColor(color);
}

void TFuzzWindow::ChosenPenWidth(std::int32_t width) {
    Editor.SetChosenPenWidth(width);
}

// Each showing clears Accepted; a confirmed font replaces the contents of
// the dialog's font object and makes it the font handed over; only OK hands
// over the text and sets Accepted.
void TFuzzWindow::ShowTextDialog(const TTextDialogAnswer& answer) {
    State.Accepted = false;
    if (answer.FontConfirmed) {
        const TColor color = dialogFont_.Color;
        dialogFont_ = answer.Font;
        if (answer.KeepFontColor) dialogFont_.Color = color;
        textFont_ = &dialogFont_;
    }
    if (!answer.Ok) return;
    textFont_ = &dialogFont_;
    enteredText_ = answer.Text;
    State.Accepted = true;
}

TTextDialogAnswer ReadTextDialogAnswer(FuzzedDataProvider& input) {
    enum class Ending : std::uint8_t { Ok, Cancel, Escape, CloseFrame, kMaxValue = CloseFrame };
    TTextDialogAnswer answer;
    if (input.ConsumeIntegralInRange<int>(0, 3) == 0 && input.ConsumeBool()) {
        answer.FontConfirmed = true;
        answer.Font = ChosenFont(input);
        answer.KeepFontColor = input.ConsumeBool();
    }
    answer.Ok = input.ConsumeEnum<Ending>() == Ending::Ok;
    if (answer.Ok) answer.Text = TypedText(input);
    return answer;
}
