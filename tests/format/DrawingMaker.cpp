/*
 * Plays mouse gestures on an editor in place of a user, and turns a seed into a repeatable run of
 * them. Random gestures go mainly through the same Drag, ChooseTool and PlaceText that tests can
 * call directly, so both work on one editor, one polygon state and one store of fonts. The
 * remaining helpers compare two images or convert between shapes, stored drawings and bytes; a
 * failed conversion becomes a test failure and an empty result.
 */
#include "DrawingMaker.h"

#include "format/DrawingReader.h"
#include "format/DrawingWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

void DrawingEditor::Drag(TPoint from, const TPointList& moves, TPoint to, TShiftState moveShift) {
    editor.MouseDown(from.X, from.Y, ssLeft);
    for (const TPoint move : moves)
        editor.MouseMove(move.X, move.Y, TShiftState(ssLeft | moveShift));
    editor.MouseUp(to.X, to.Y);
}

void DrawingEditor::ChooseTool(TTool tool) {
    // Closing comes before the tool changes, since the condition looks at the tool still in force.
    // With no shapes there is nothing to close.
    if (editor.Tool == kindPolygon && !editor.Shapes.empty()) editor.ClosePolygon();
    editor.Tool = tool;
    if (tool == kindPolygon) state.NewPolygon = true;
}

void DrawingEditor::PlaceText(const std::string& text, const TFont& font, TPoint at) {
    ChooseTool(kindText);
    // A deque keeps its elements in place when it grows at the end, so font pointers taken by
    // earlier calls stay valid; in a vector they could dangle.
    fonts.push_back(font);
    editor.Text = text;
    editor.Font = &fonts.back();
    Drag(at, {}, at);
}

void DrawingEditor::DropFrame() {
    if (editor.Shapes.empty() || editor.Shapes.back()->Kind != kindSelection) return;
    editor.Shapes.pop_back();
    // The cast comes before the subtraction so that an emptied list gives -1, not a huge unsigned
    // number; the next line then passes 0 in its place.
    editor.Current = std::int32_t(editor.Shapes.size()) - 1;
    editor.ShapeChanged(editor.Current < 0 ? 0 : editor.Current);
}

namespace {

// Picked by index, so reordering or extending this list changes what a given seed draws.
constexpr std::array<TTool, 7> tools = {kindSelection, kindRectangle, kindEllipse, kindPencil,
                                        kindLine,      kindPolygon,   kindText};
constexpr std::array<const char*, 5> faces = {"DejaVu Sans", "Liberation Serif", "MS Sans Serif",
                                              "Písmo, ktoré nikde nie je", "DejaVu Sans Mono"};
// Quotes, a backslash, a tab, a newline, accented letters and an empty text are cases that saving
// must carry through unchanged.
constexpr std::array<const char*, 5> texts = {"Ahoj", "Žltý kôň \"úpel\" \\ ďábel", "", "A1",
                                              "tab\tnový\nriadok"};

class RandomGestures {
public:
    // The drawing is held by reference and must outlive this object. A seed is sure to repeat its
    // drawing only with the same compiler and standard library, which settle the distribution's
    // algorithm and the order of random calls among function arguments.
    RandomGestures(DrawingEditor& drawing, std::uint32_t seed) : d_(drawing), random_(seed) {}

    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    // Mostly on the image, sometimes far beyond it, as a held button allows.
    TPoint Point() {
        // One point in twenty may be far away. Braces evaluate left to right, so X is drawn before
        // Y.
        if (Between(0, 19) == 0) return {Between(-100000, 100000), Between(-100000, 100000)};
        return {Between(-20, 700), Between(-20, 340)};
    }
    TColor Color() {
        return Between(0, 9) == 0
                   ? TColor(random_())
                   : RGB(std::uint8_t(Between(0, 255)), std::uint8_t(Between(0, 255)),
                         std::uint8_t(Between(0, 255)));
    }

    void Settings() {
        d_.editor.SetPenColor(Color());
        d_.editor.SetPenWidth(Between(1, 52));
        d_.editor.SetFillColor(Between(0, 2) == 0 ? clNone : Color());
    }

    TFont Font() {
        TFont font;
        font.Name = faces[std::size_t(Between(0, int(faces.size()) - 1))];
        // One height in four is positive, 1 to 40; the others run from 0 down to -40, so zero
        // occurs too.
        font.Height = Between(0, 3) == 0 ? Between(1, 40) : -Between(0, 40);
        font.Color = Color();
        font.Bold = Between(0, 1) == 1;
        font.Italic = Between(0, 1) == 1;
        font.Underline = Between(0, 1) == 1;
        font.StrikeOut = Between(0, 1) == 1;
        return font;
    }

    void Gesture() {
        Settings();
        const TTool tool = tools[std::size_t(Between(0, int(tools.size()) - 1))];
        if (tool == kindText) {
            d_.PlaceText(texts[std::size_t(Between(0, int(texts.size()) - 1))], Font(), Point());
            return;
        }
        // Choosing a tool closes an open polygon, so when the polygon tool comes up again it is
        // left alone three times in four and the polygon can go on over several gestures.
        if (tool != d_.editor.Tool || Between(0, 3) == 0) d_.ChooseTool(tool);
        TPointList moves(std::size_t(Between(0, 12)));
        for (TPoint& move : moves) move = Point();
        d_.Drag(Point(), moves, Point(), Between(0, 4) == 0 ? ssShift : 0);
        if (tool == kindPolygon && Between(0, 3) == 0) {
            // The drag above was the first click; the double-click handler comes next, then the
            // second press marked ssDouble and its release.
            Image1DblClick(d_.editor, d_.state);
            const TPoint at = Point();
            d_.editor.MouseDown(at.X, at.Y, TShiftState(ssLeft | ssDouble));
            d_.editor.MouseUp(at.X, at.Y);
        }
        // Text gestures have returned by now, so this undo follows only the other tools.
        if (Between(0, 9) == 0) d_.editor.Undo();
    }

private:
    DrawingEditor& d_;
    std::mt19937 random_;
};

}  // namespace

// Adds to whatever the drawing already holds. The last gesture may leave a selection frame behind,
// which callers remove with DropFrame when they need the shapes alone.
void DrawRandomly(DrawingEditor& drawing, std::uint32_t seed, int gestures) {
    RandomGestures maker(drawing, seed);
    for (int i = 0; i < gestures; ++i) maker.Gesture();
}

std::string PictureDifference(TImage& expected, TImage& actual) {
    // Sizes go first because the loops index both bitmaps by the expected one's bounds.
    if (expected.Width() != actual.Width() || expected.Height() != actual.Height())
        return "the sizes differ";
    const TBitmap& want = expected.Picture();
    const TBitmap& got = actual.Picture();
    for (int y = 0; y < want.Height(); ++y)
        for (int x = 0; x < want.Width(); ++x)
            if (want.ScanLine(y)[x] != got.ScanLine(y)[x])
                return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
}

QByteArray BytesOf(const TStoredDrawing& drawing) {
    TFormatResult<QByteArray> bytes = DrawingToBytes(drawing);
    if (const auto* error = std::get_if<TFormatError>(&bytes)) {
        // ADD_FAILURE marks the test failed without leaving it, so a value must still be returned.
        ADD_FAILURE() << "not saved: " << error->Message.toStdString();
        return {};
    }
    return std::get<QByteArray>(bytes);
}

TShapeList BuiltShapes(const TStoredDrawing& drawing, TImage& image) {
    TFormatResult<TShapeList> shapes = BuildShapes(drawing, image);
    if (const auto* error = std::get_if<TFormatError>(&shapes)) {
        ADD_FAILURE() << "not built: " << error->Message.toStdString();
        return {};
    }
    // The get names a part of the local variant, which a plain return would copy; the move hands
    // the list over instead.
    return std::move(std::get<TShapeList>(shapes));
}

TStoredDrawing DrawingOf(const QByteArray& bytes) {
    TFormatResult<TStoredDrawing> drawing = DrawingFromBytes(bytes);
    if (const auto* error = std::get_if<TFormatError>(&drawing)) {
        ADD_FAILURE() << "not opened: " << error->Message.toStdString();
        return {};
    }
    return std::get<TStoredDrawing>(drawing);
}
