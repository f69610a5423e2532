// Objects through the clipboard: the chosen object copied as a drawing of its
// own, and a drawing on the clipboard, here or from another program, read and
// checked as a file before it is pasted.
#include "DrawingMaker.h"

#include "core/EditHistory.h"
#include "format/DrawingReader.h"
#include "format/DrawingWriter.h"
#include "format/FormatLimits.h"
#include "format/ObjectClipboard.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::string Bytes(const TStoredDrawing& drawing) {
    return std::get<QByteArray>(DrawingToBytes(drawing)).toStdString();
}

// The editor's drawing, history and picture, to tell that nothing changed.
struct Snapshot {
    explicit Snapshot(DrawingEditor& drawing)
        : Shapes(StoreShapes(drawing.editor.Shapes)),
          Mark(drawing.editor.History().Mark()),
          Pixels(drawing.image.Width(), drawing.image.Height()) {
        Pixels.Picture().AssignPixels(drawing.image.Picture());
    }
    TStoredDrawing Shapes;
    std::uint64_t Mark;
    TImage Pixels;
};

class ObjectClipboardTest : public ::testing::Test {
protected:
    ObjectClipboardTest() {
        DrawRandomly(source, 7, 12);
        source.DropFrame();
        source.ChooseTool(toolObject);
    }

    // Each object of the source copied in turn; the clipboard's drawing read.
    TStoredDrawing CopyObject(std::int32_t index) {
        source.editor.ChooseObject(index);
        EXPECT_EQ(CopyChosenObject(source.editor, source.clipboard), std::nullopt);
        const std::optional<std::string> bytes = source.clipboard.Drawing();
        EXPECT_TRUE(bytes.has_value());
        TFormatResult<TStoredDrawing> read = DrawingFromBytes(QByteArray::fromStdString(*bytes));
        EXPECT_TRUE(std::holds_alternative<TStoredDrawing>(read));
        return std::get<TStoredDrawing>(read);
    }

    void ExpectUnchanged(Snapshot& before) {
        EXPECT_EQ(StoreShapes(target.editor.Shapes), before.Shapes);
        EXPECT_EQ(target.editor.History().Mark(), before.Mark);
        EXPECT_EQ(PictureDifference(before.Pixels, target.image), "");
    }

    DrawingEditor source;
    DrawingEditor target;
};

TEST_F(ObjectClipboardTest, ACopyHoldsTheObjectAloneAndItsPicture) {
    for (std::int32_t index = 0; index < std::int32_t(source.editor.Shapes.size()); ++index) {
        SCOPED_TRACE(index);
        const TStoredDrawing copied = CopyObject(index);
        ASSERT_EQ(copied.Shapes.size(), 1u);
        EXPECT_EQ(copied.Shapes[0], StoreShape(*source.editor.Shapes[std::size_t(index)]));
        const TReach box = source.editor.ChosenBox();
        if (box.Empty()) continue;
        ASSERT_TRUE(source.clipboard.HasPicture());
        EXPECT_EQ(source.clipboard.Picture().Width(), box.Right - box.Left);
        EXPECT_EQ(source.clipboard.Picture().Height(), box.Bottom - box.Top);
    }
    source.editor.ChooseNothing();
    source.clipboard.Assign(TBitmap(2, 2));
    EXPECT_EQ(CopyChosenObject(source.editor, source.clipboard), std::nullopt);
    EXPECT_FALSE(source.clipboard.Drawing()) << "nothing chosen, nothing copied";
}

// Another editor pastes what one copied, at its place, and shows it as a
// full repaint of its drawing would.
TEST_F(ObjectClipboardTest, AnotherEditorPastesTheObjectWhereItWas) {
    for (std::int32_t index = 0; index < std::int32_t(source.editor.Shapes.size()); ++index) {
        SCOPED_TRACE(index);
        source.editor.ChooseObject(index);
        ASSERT_EQ(CopyChosenObject(source.editor, source.clipboard), std::nullopt);
        ASSERT_EQ(PasteDrawing(target.editor, source.clipboard), std::nullopt);
        ASSERT_EQ(target.editor.Shapes.size(), std::size_t(index) + 1);
        EXPECT_EQ(StoreShape(*target.editor.Shapes.back()),
                  StoreShape(*source.editor.Shapes[std::size_t(index)]));
        EXPECT_EQ(target.editor.ChosenObject(), index);
    }
    source.Repaint();
    target.Repaint();
    EXPECT_EQ(PictureDifference(source.image, target.image), "");
}

// Whatever a clipboard holds that a file would be refused for is refused
// with the file's reason, and the drawing stays as it was.
TEST_F(ObjectClipboardTest, BadBytesAreRefusedAndChangeNothing) {
    DrawRandomly(target, 3, 5);
    target.DropFrame();
    source.editor.ChooseObject(0);
    ASSERT_EQ(CopyChosenObject(source.editor, source.clipboard), std::nullopt);
    const std::string good = *source.clipboard.Drawing();
    std::mt19937 random(11);
    std::vector<std::string> bad = {"", "hello", good.substr(0, good.size() / 2),
                                    std::string(std::size_t(mvlMaxFileBytes) + 1, ' ')};
    for (const auto& [key, value] : {std::pair{"\"penWidth\":", "99999"},
                                     {"\"x1\":", "1e99"},
                                     {"\"text\":", "7"},
                                     {"\"kind\":", "\"star\""}}) {
        const std::size_t at = good.find(key);
        if (at == std::string::npos) continue;
        const std::size_t keyEnd = at + std::string(key).size();
        bad.push_back(good.substr(0, keyEnd) + value + ",\"x\":" + good.substr(keyEnd));
    }
    for (int i = 0; i < 200; ++i) {
        std::string mutated = good;
        mutated[std::uniform_int_distribution<std::size_t>(0, good.size() - 1)(random)] =
            char(std::uniform_int_distribution<int>(0, 255)(random));
        bad.push_back(mutated);
    }
    int refused = 0;
    for (const std::string& bytes : bad) {
        Snapshot before(target);
        const std::optional<TFormatError> error = PasteDrawingBytes(target.editor, bytes);
        if (!error) {
            // A mutation may still be a drawing: then it was pasted whole.
            EXPECT_NE(target.editor.History().Mark(), before.Mark);
            Sp1Click(target.editor);
            continue;
        }
        ++refused;
        EXPECT_FALSE(error->Message.isEmpty());
        ExpectUnchanged(before);
    }
    EXPECT_GT(refused, 100);
}

// A paste may not take the drawing past what a file may hold.
TEST_F(ObjectClipboardTest, APasteBeyondTheDrawingsLimitsIsRefused) {
    TStoredShape dot;
    dot.Kind = kindLine;
    dot.PenColor = clBlack;
    dot.PenWidth = 1;
    TStoredDrawing many;
    many.Shapes.assign(std::size_t(mvlMaxShapes) / 2 + 1, dot);
    const std::string bytes = Bytes(many);
    ASSERT_EQ(PasteDrawingBytes(target.editor, bytes), std::nullopt);
    Snapshot before(target);
    const std::optional<TFormatError> error = PasteDrawingBytes(target.editor, bytes);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->Message.contains(QString::number(mvlMaxShapes)))
        << error->Message.toStdString();
    ExpectUnchanged(before);
}

TEST_F(ObjectClipboardTest, APictureAloneOrADrawingWithoutShapesPastesNothing) {
    Snapshot before(target);
    target.clipboard.Assign(TBitmap(4, 4));
    EXPECT_EQ(PasteDrawing(target.editor, target.clipboard), std::nullopt);
    EXPECT_EQ(PasteDrawingBytes(target.editor, Bytes(TStoredDrawing{})), std::nullopt);
    ExpectUnchanged(before);
}

}  // namespace
