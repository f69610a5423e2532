// Files from anywhere: each bad one is refused with a message that says what
// is wrong, and nothing crashes or runs away with memory.
#include "DrawingMaker.h"

#include "WholePictureText.h"
#include "format/DrawingFile.h"
#include "format/DrawingReader.h"
#include "format/FormatLimits.h"
#include "format/TextPixels.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

namespace {

// Ends inside the open list of shapes, so whatever is added after it must finish with "]}". It is
// a version 1 header without a picture size; cases about versions or sizes write a header of their
// own.
const QByteArray header =
    R"({"format":"Mavelo drawing","version":1,"minReaderVersion":1,"shapes":[)";

// A drawing of one shape written as given, between the header and the end.
QByteArray WithShape(const QByteArray& shape) {
    return header + shape + "]}";
}

// The added text follows the last key of the shape, so it has to begin with a comma. Cases that
// alter a value instead call replace on the whole file, and the text they look for must match
// these literals exactly: after a change here, a replace that finds nothing would leave a good
// file among the bad ones.
QByteArray Line(const QByteArray& changed) {
    return WithShape(R"({"kind":"line","x1":1,"y1":2,"x2":3,"y2":4,"penColor":"#000000",)"
                     R"("penWidth":1)" +
                     changed + "}");
}

// The points go in as raw JSON, so a case can pass a wrong type, or close the list and go on with
// further keys of the shape.
QByteArray Pencil(const QByteArray& points) {
    return WithShape(R"({"kind":"pencil","x1":1,"y1":2,"x2":3,"y2":4,"penColor":"#000000",)"
                     R"("penWidth":1,"points":)" +
                     points + "}");
}

// Both arguments are raw JSON: a string brings its own quotes, and a number or null can stand in
// its place.
QByteArray Text(const QByteArray& text, const QByteArray& font) {
    return WithShape(R"({"kind":"text","x1":1,"y1":2,"x2":3,"y2":4,"text":)" + text +
                     R"(,"font":)" + font + "}");
}

// Cases change the height, the name or the bold flag by replacing their text, each in a copy,
// since replace works in place and this one is shared.
const QByteArray goodFont =
    R"({"name":"DejaVu Sans","height":-11,"color":"#000000","bold":false,"italic":false,)"
    R"("underline":false,"strikeOut":false})";

// A drawing made through the editor, which gives the table a realistic file to cut and to corrupt.
QByteArray ValidFile() {
    DrawingEditor drawing;
    DrawRandomly(drawing, 5, 30);
    drawing.DropFrame();
    return BytesOf(StoreShapes(drawing.editor.Shapes));
}

// The fixed seed gives the same bytes in each run, so a failure can be repeated.
QByteArray RandomBytes(std::size_t count) {
    std::mt19937 random(1234);
    QByteArray bytes;
    for (std::size_t i = 0; i < count; ++i) bytes += char(random());
    return bytes;
}

QByteArray Repeated(const QByteArray& part, qsizetype times) {
    return part.repeated(times);
}

// The last point is written apart because JSON allows no comma before the closing bracket: a count
// of 3 gives two points with a comma and one without. The count must be at least 1.
QByteArray PointsArray(qsizetype count) {
    return "[" + Repeated("[1,2],", count - 1) + "[1,2]]";
}

struct BadCase {
    const char* Name;
    QByteArray Bytes;
    const char* MessageHas;  // a word of the message that says what is wrong
};

// Each case should have one fault, and the word expected in its message names that fault, so a
// file refused for another reason fails the test. Keys of the format are expected as they are
// written in the file, the other words in the Slovak of the messages.
std::vector<BadCase> BadCases() {
    const QByteArray valid = ValidFile();
    QByteArray corrupt = valid;
    // Six bytes in the middle give way to six others, so the length stays the same and only the
    // syntax breaks. The copy leaves the valid bytes as they were for the case that cuts them
    // short.
    corrupt.replace(valid.size() / 2, 6, "\"}]:{#");
    // Limits are passed by one: mvlMaxShapes zeros with commas and a last zero make one shape too
    // many. Of the coordinates, 2147483648 is the first past the 32-bit range, while 4294967296 is
    // 2 to the 32nd and would turn into 0 if it were merely cut to 32 bits. The PNG bytes give
    // their length, 16, because they contain zeros, at which a plain literal would end. The text
    // with invalid UTF-8 is split before its b, which would otherwise be read as another hex digit
    // of the escape.
    return {
        {"empty", "", "prázdny"},
        {"a PNG picture renamed", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "nie je kresba"},
        {"random bytes", RandomBytes(4096), ""},
        {"other JSON", R"({"type":"FeatureCollection","features":[]})", "nie je kresba"},
        {"an array at the top", "[1,2,3]", "nie je kresba"},
        {"a newer version",
         R"({"format":"Mavelo drawing","version":4,"minReaderVersion":4,"shapes":[]})", "novšia"},
        {"a width without its height",
         R"({"format":"Mavelo drawing","version":2,"minReaderVersion":2,"width":90,"shapes":[]})",
         "height"},
        {"a picture 0 pixels wide",
         R"({"format":"Mavelo drawing","version":2,"minReaderVersion":2,"width":0,"height":9,)"
         R"("shapes":[]})",
         "width"},
        {"a picture beyond the largest size",
         R"({"format":"Mavelo drawing","version":2,"minReaderVersion":2,"width":9,)"
         R"("height":8193,"shapes":[]})",
         "height"},
        {"cut short", valid.first(valid.size() * 2 / 3), "neúplná"},
        {"corrupt in the middle", corrupt, "poškodená"},
        {"no shapes key", R"({"format":"Mavelo drawing","version":1,"minReaderVersion":1})",
         "shapes"},
        {"shapes not a list",
         R"({"format":"Mavelo drawing","version":1,"minReaderVersion":1,"shapes":{}})", "shapes"},
        {"version below the oldest reader",
         R"({"format":"Mavelo drawing","version":0,"minReaderVersion":1,"shapes":[]})", "version"},
        {"version as text",
         R"({"format":"Mavelo drawing","version":1,"minReaderVersion":"1","shapes":[]})",
         "minReaderVersion"},
        {"a shape not an object", WithShape("5"), "tvar č. 1"},
        {"an unknown kind", Line(R"(,"kind":"star")").replace(R"("kind":"line",)", ""), "star"},
        {"a missing key",
         WithShape(R"({"kind":"line","x1":1,"y1":2,"x2":3,"penColor":"#000000","penWidth":1})"),
         "y2"},
        {"a coordinate beyond 32 bits",
         Line(R"(,"x9":0)").replace(R"("x1":1)", R"("x1":4294967296)"), "x1"},
        {"a coordinate just past 32 bits", Line("").replace(R"("y1":2)", R"("y1":2147483648)"),
         "y1"},
        {"a coordinate of 1e10", Line("").replace(R"("y1":2)", R"("y1":1e10)"), "y1"},
        {"a coordinate of 3.7", Line("").replace(R"("x2":3)", R"("x2":3.7)"), "x2"},
        {"a coordinate as null, as NaN is written", Line("").replace(R"("x2":3)", R"("x2":null)"),
         "x2"},
        {"a coordinate as text", Line("").replace(R"("x2":3)", R"("x2":"3")"), "x2"},
        {"NaN where a number belongs", Line("").replace(R"("x2":3)", R"("x2":NaN)"), "poškodená"},
        {"a negative width", Line("").replace(R"("penWidth":1)", R"("penWidth":-5)"), "penWidth"},
        {"arrowheads of no known kind", Line(R"(,"heads":"left")"), "heads"},
        {"arrowheads as a number", Line(R"(,"heads":1)"), "heads"},
        {"arrowheads named as no heads", Line(R"(,"heads":"none")"), "heads"},
        {"a huge width", Line("").replace(R"("penWidth":1)", R"("penWidth":2000000000)"),
         "penWidth"},
        {"a colour by name", Line("").replace(R"("#000000")", R"("red")"), "penColor"},
        {"a colour of five digits", Line("").replace(R"("#000000")", R"("#00000")"), "penColor"},
        {"a colour with a sign", Line("").replace(R"("#000000")", R"("#+00000")"), "penColor"},
        {"a colour as a number", Line("").replace(R"("#000000")", "0"), "penColor"},
        {"a stroke without points", Pencil("[]"), "points"},
        {"a point of three numbers", Pencil("[[1,2,3]]"), "points"},
        {"a point as an object", Pencil(R"([{"x":1,"y":2}])"), "points"},
        {"a point beyond 32 bits", Pencil("[[1,-2147483649]]"), "points"},
        {"more points than a shape may have", Pencil(PointsArray(mvlMaxPointsPerShape + 1)),
         "points"},
        {"more shapes than a drawing may have", header + Repeated("0,", mvlMaxShapes) + "0]}",
         "shapes"},
        {"a closed flag as a number",
         WithShape(R"({"kind":"polygon","x1":1,"y1":2,"x2":3,"y2":4,)"
                   R"("penColor":"#000000","penWidth":1,"vertices":[[1,1]],)"
                   R"("closed":1,"fillColor":"none"})"),
         "closed"},
        {"a text too long", Text("\"" + Repeated("a", mvlMaxTextLength + 1) + "\"", goodFont),
         "text"},
        {"a text as a number", Text("5", goodFont), "text"},
        {"a text with a lone surrogate", Text(R"("a\ud800b")", goodFont), "text"},
        {"invalid UTF-8 in a text",
         Text("\"a\xff\xfe"
              "b\"",
              goodFont),
         "UTF-8"},
        {"a stray byte after the end", Line("") + "\xc3", "poškodená"},
        {"a font as a number", Text(R"("a")", "5"), "font"},
        {"a font height beyond the largest",
         Text(R"("a")", QByteArray(goodFont).replace("-11", "-5000")), "height"},
        {"a font name too long",
         Text(R"("a")", QByteArray(goodFont).replace("DejaVu Sans", Repeated("x", 300))), "name"},
        {"nesting deeper than a drawing needs",
         Line(R"(,"x":)" + Repeated("[", 20) + Repeated("]", 20)), "hlboko"},
        {"nesting a million deep",
         Line(R"(,"x":)" + Repeated("[", 1000000) + Repeated("]", 1000000)), "hlboko"},
        {"a million small arrays", Line(R"(,"x":[)" + Repeated("[0],", mvlMaxContainers) + "0]"),
         "priveľa"},
        {"a duplicate key in a shape", Line(R"(,"x1":5)"), "viackrát"},
        {"a duplicate key in the header", header + R"(],"shapes":[]})", "viackrát"},
        {"a duplicate key written with an escape", Line(R"(,"\u0078\u0031":5)"), "viackrát"},
        // Qt keeps one value of a key given twice: the key is what is wrong,
        // also where the value kept, or another, is bad.
        {"a duplicate key whose value kept is bad", Line(R"(,"x1":"a")"), "viackrát"},
        {"a duplicate key beside a bad value",
         Line(R"(,"y1":2)").replace(R"("x2":3)", R"("x2":"3")"), "viackrát"},
        {"a duplicate key in a font",
         Text(R"("a")",
              QByteArray(goodFont).replace(R"("bold":false)", R"("bold":false,"bold":true)")),
         "viackrát"},
        {"a duplicate key deep in a key the reader passes over",
         Line(R"(,"extra":[[{"a":1,"a":2}]])"), "viackrát"},
        {"a duplicate key in a header key the reader passes over",
         QByteArray(header).replace(R"("shapes":[)", R"("extra":{"a":1,"a":2},"shapes":[)") + "]}",
         "viackrát"},
        {"a duplicate key beside a stroke's points", Pencil(R"([[1,2]],"extra":{"a":1,"a":2})"),
         "viackrát"},
        {"a duplicate key in points a line does not have", Line(R"(,"points":[{"a":1,"a":2}])"),
         "viackrát"},
    };
}

TEST(BadFileTest, EachBadFileIsRefusedWithAMessageSayingWhy) {
    for (const BadCase& bad : BadCases()) {
        SCOPED_TRACE(bad.Name);
        // The result holds either the drawing or the error; get_if gives null when the file was
        // accepted.
        const TFormatResult<TStoredDrawing> result = DrawingFromBytes(bad.Bytes);
        const auto* error = std::get_if<TFormatError>(&result);
        // Must stop the test here, as the lines below read through the pointer. The cases after an
        // accepted bad file are then not run.
        ASSERT_NE(error, nullptr);
        EXPECT_FALSE(error->Message.isEmpty());
        // The literals are UTF-8 and some have accents, so they are converted before the search,
        // which minds upper and lower case.
        EXPECT_TRUE(error->Message.contains(QString::fromUtf8(bad.MessageHas)))
            << error->Message.toStdString();
    }
}

// The table's shapes are right where nothing is changed: each case fails for
// the fault it names.
TEST(BadFileTest, TheTablesShapesOpenUnchanged) {
    // These stand just inside the rules that the bad cases break. A stroke may have exactly
    // mvlMaxPointsPerShape points, and a font may be null. Twelve nested lists inside a shape make
    // 15 levels with the shape, the list of shapes and the drawing, where the refused case with
    // twenty makes 23. Unknown keys are passed over, and the same key may come again in an inner
    // object, since only a repeat within one object is a duplicate.
    for (const QByteArray& good :
         {Line(""), Pencil("[[1,2],[3,4]]"), Text(R"("a")", goodFont), Text(R"("a")", "null"),
          Pencil(PointsArray(mvlMaxPointsPerShape)), header + "]}", ValidFile(),
          Line(R"(,"x":)" + Repeated("[", 12) + Repeated("]", 12)),
          Line(R"(,"extra":[[{"a":1,"b":2}]],"points":[{"a":1}])"),
          Pencil(R"([[1,2]],"extra":{"a":1,"b":{"a":2}})")}) {
        const TFormatResult<TStoredDrawing> result = DrawingFromBytes(good);
        const auto* error = std::get_if<TFormatError>(&result);
        // A failure does not stop the loop, so the other files are still tried. The message shows
        // at most 300 bytes of the file, because the one with the most points is very long; the
        // smaller of the two lengths is taken, as first must not be asked for more than there is.
        EXPECT_EQ(error, nullptr)
            << (error ? error->Message.toStdString() : "") << "\n"
            << good.first(std::min<qsizetype>(good.size(), 300)).toStdString();
    }
}

// Each test gets its own empty folder, which is deleted with everything in it when the fixture is
// destroyed.
class BadFileOnDiskTest : public ::testing::Test {
protected:
    // Checked here and not in a constructor, because a failed ASSERT in SetUp keeps the test body
    // from running without a folder.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // A file that opens gives an empty message, so a test that looks for a word in it fails for a
    // wrongly accepted file too.
    QString MessageFor(const QString& path) {
        const TFormatResult<TStoredDrawing> result = ReadDrawingFile(path);
        const auto* error = std::get_if<TFormatError>(&result);
        return error != nullptr ? error->Message : QString();
    }

    QTemporaryDir folder;
};

TEST_F(BadFileOnDiskTest, AFolderIsNoDrawing) {
    // The folder bears the ending of a drawing, so its name gives no reason to refuse it.
    QDir(folder.path()).mkdir("kresba.mvl");
    EXPECT_TRUE(MessageFor(folder.filePath("kresba.mvl")).contains("priečinok"));
}

TEST_F(BadFileOnDiskTest, AMissingFileIsNamedMissing) {
    EXPECT_TRUE(MessageFor(folder.filePath("nie je.mvl")).contains("neexistuje"));
}

// A file claiming billions of bytes (sparse, so it takes no disk) is refused by
// its size before a byte of it is read.
TEST_F(BadFileOnDiskTest, AHugeFileIsRefusedBeforeItIsRead) {
    QFile file(folder.filePath("obrovská.mvl"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file begins like a real drawing, which leaves its size as the reason to refuse it.
    file.write(header);
    // Four times 2 to the 30th is 4 GiB, which a 32-bit int cannot hold, hence the qint64.
    ASSERT_TRUE(file.resize(qint64(4) << 30));
    // Closed before the read, so that what was written is out of the buffer and on disk.
    file.close();
    EXPECT_TRUE(MessageFor(file.fileName()).contains("príliš veľký"));
}

TEST_F(BadFileOnDiskTest, AFileJustOverTheLimitIsRefused) {
    QFile file(folder.filePath("veľká.mvl"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Spaces between the header and the end are valid JSON, so this would be a proper empty
    // drawing but for its size. The spaces alone take up the limit, and the header with the two
    // closing characters goes past it.
    file.write(header + QByteArray(mvlMaxFileBytes, ' ') + "]}");
    file.close();
    EXPECT_TRUE(MessageFor(file.fileName()).contains("príliš veľký"));
}

}  // namespace

namespace {

// A refused file leaves the editor as it was: its shapes, what it can redo
// and its picture.
TEST_F(BadFileOnDiskTest, ARefusedFileLeavesTheEditorsDrawingAsItWas) {
    DrawingEditor drawing;
    DrawRandomly(drawing, 8, 25);
    // Leaves something to redo, so that a refusal which cleared the redo list would show.
    drawing.editor.Undo();
    const TStoredDrawing before = StoreShapes(drawing.editor.Shapes);
    const std::size_t redoable = drawing.editor.RedoList.size();
    // A copy of the pixels, since the editor's own image would change along with a faulty open.
    // Its size has to be that of the editor's image.
    TImage picture(680, 320);
    picture.Canvas().Draw(0, 0, drawing.image.Picture());

    QFile file(folder.filePath("zlá.mvl"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The header is good and the shape is a line without coordinates, so the reader gets as far as
    // the shape before it refuses the file.
    file.write(header + R"({"kind":"line"}]})");
    file.close();
    // A value here is the error; an opened file would return none.
    EXPECT_TRUE(OpenEditorDrawing(drawing.editor, file.fileName()).has_value());
    EXPECT_TRUE(StoreShapes(drawing.editor.Shapes) == before);
    EXPECT_EQ(drawing.editor.RedoList.size(), redoable);
    EXPECT_EQ(PictureDifference(picture, drawing.image), "");
}

// Each text keeps a bitmap of up to a whole picture: a file of many huge
// texts is refused before one of them is rendered.
TEST(BadTextsTest, TextsTooLargeTogetherAreRefusedBeforeAnyIsBuilt) {
    const TStoredShape huge = WholePictureText();
    TStoredDrawing drawing;
    // 400 texts of 680 x 320 pixels at four bytes each come to about 332 MiB, well past the 256
    // MiB allowed.
    drawing.Shapes.assign(400, huge);
    // Written out and read back first, which shows that reading accepts the drawing and that the
    // refusal comes from BuildShapes.
    const TStoredDrawing opened = DrawingOf(BytesOf(drawing));

    DrawingEditor editor;
    const TFormatResult<TShapeList> shapes = BuildShapes(opened, editor.image);
    const auto* error = std::get_if<TFormatError>(&shapes);
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->Message.contains("Texty")) << error->Message.toStdString();
    TImage white(680, 320);
    // The picture is still white, so the refused drawing left no mark on it.
    EXPECT_EQ(PictureDifference(white, editor.image), "");

    // The same texts at half the number take about 166 MiB and are built, so it is their total
    // that was refused and not the single text.
    drawing.Shapes.resize(200);
    EXPECT_TRUE(std::holds_alternative<TShapeList>(BuildShapes(drawing, editor.image)));
}

// Just past the limit (309 texts of a whole picture each, 256.5 MiB): the
// sizes are rounded up, so the drawing never reads as taking what the limit
// allows. A drawing being made is told how much to remove; a file's reader
// can remove nothing and is told the sizes alone.
TEST(BadTextsTest, TheTextsBudgetIsToldRoundedUpWithWhatToRemove) {
    const TStoredShape whole = WholePictureText();
    TStoredDrawing drawing;
    // The smallest number past the limit: 256 MiB is 67108864 pixels of four bytes, divided by
    // 217600 that is 308 whole pictures, and one more makes 309.
    drawing.Shapes.assign(std::size_t(mvlMaxTextPixels / (680 * 320)) + 1, whole);
    DrawingEditor editor;
    // The texts take about 256.5 MiB, told as 257. The excess of about half a MiB is likewise
    // rounded up, to the 1 MiB in the advice below.
    const QString sizes =
        "Texty kresby sú priveľké: spolu by zabrali 257 MiB, najviac smú 256 MiB.";
    const std::optional<TFormatError> beyond = TextsBeyondLimit(drawing, editor.image);
    ASSERT_TRUE(beyond.has_value());
    EXPECT_EQ(
        beyond->Message.toStdString(),
        (sizes + " Odstráňte alebo zmenšite veľké texty tak, aby zabrali aspoň o 1 MiB menej.")
            .toStdString());
    const TFormatResult<TShapeList> shapes = BuildShapes(drawing, editor.image);
    // Has to stop the test on failure, because std::get throws when the result holds the shapes
    // instead.
    ASSERT_TRUE(std::holds_alternative<TFormatError>(shapes));
    EXPECT_EQ(std::get<TFormatError>(shapes).Message.toStdString(), sizes.toStdString());
}

// Opening a drawing takes the picture's size from the file, so its texts
// are counted and kept at that size, whatever the picture's size before: at
// 4096 x 4096 a whole-picture text keeps far more than at 680 x 320. A file
// of such texts that fits the budget only at the smaller size is refused
// when it gives the larger, and leaves the drawing as it was; it opens when
// it gives the smaller, even over a larger picture.
TEST(BadTextsTest, AFilesTextsAreCountedAtThePictureSizeItGives) {
    constexpr std::int32_t side = 4096;
    TStoredDrawing one;
    one.Shapes.push_back(WholePictureText());
    // Counted as if the picture had the given sides, though the image passed in is 680 x 320; the
    // next line counts the same text at the image's own size.
    const std::int64_t large = TextPixels(one, DrawingEditor().image, side, side);
    const std::int64_t small = TextPixels(one, DrawingEditor().image);
    // The first number of texts past the limit at the large size, so one fewer still fits. If a
    // text kept all 16777216 pixels of a 4096 x 4096 picture, four would fill the limit and this
    // would be 5.
    const auto beyond = std::size_t(mvlMaxTextPixels / large + 1);
    // The cases rest on this: if that many texts did not fit at the small size either, a refusal
    // would not show which size was used for counting.
    ASSERT_LE(std::int64_t(beyond) * small, mvlMaxTextPixels);  // fits at 680 x 320
    // The first two cases lie on either side of the limit at the file's larger size. The third has
    // the refused number of texts and opens, because the file gives the small size, although the
    // picture before it was large.
    const struct {
        // A side of 680 stands for a picture of 680 x 320, and another side for a square.
        std::int32_t Before, File;  // the sides of the picture and of the file's
        std::size_t Texts;
        bool Opens;
    } cases[] = {
        {680, side, beyond, false}, {680, side, beyond - 1, true}, {side, 680, beyond, true}};
    QTemporaryDir folder;
    for (const auto& sample : cases) {
        SCOPED_TRACE(std::to_string(sample.Texts) + " texts on " + std::to_string(sample.File));
        DrawingEditor drawing;
        drawing.editor.SetPictureSize(sample.Before, sample.Before == 680 ? 320 : sample.Before);
        // One shape of its own makes a drawing that was kept differ from one that was emptied.
        drawing.Drag({10, 10}, {}, {40, 30});
        const TStoredDrawing before = StoreEditorDrawing(drawing.editor);
        TStoredDrawing file;
        file.Width = sample.File;
        file.Height = sample.File == 680 ? 320 : sample.File;
        file.Shapes.assign(sample.Texts, WholePictureText());
        // The side before and the number of texts together differ in each case, so no case reads
        // the file of another.
        const QString path = folder.filePath(QString::number(sample.Before) + "-" +
                                             QString::number(sample.Texts) + ".mvl");
        // Writing does not hold the file to the budget for texts, which is how the file with too
        // many of them can be made here.
        ASSERT_FALSE(WriteDrawingFile(file, path).has_value());
        const std::optional<TFormatError> error = OpenEditorDrawing(drawing.editor, path);
        EXPECT_EQ(error.has_value(), !sample.Opens);
        if (sample.Opens) {
            // The stored drawing includes the picture's size, so this also checks that the editor
            // took the size from the file.
            EXPECT_TRUE(StoreEditorDrawing(drawing.editor) == file);
            // Counted on the editor's image as it is after opening, that is, at the size the file
            // gave.
            EXPECT_LE(TextPixels(file, *drawing.editor.Image), mvlMaxTextPixels);
        } else {
            // The value is tested first because the EXPECT above lets the test go on without an
            // error, and there would then be no message to read.
            EXPECT_TRUE(error.has_value() && error->Message.contains("Texty"));
            // Covers the size of the picture as well as its shapes: a refused file must not leave
            // the picture resized.
            EXPECT_TRUE(StoreEditorDrawing(drawing.editor) == before);
        }
    }
}

}  // namespace
