// Saving and opening again gives the drawing back: the same shapes, the same
// picture pixel for pixel, and the same bytes when saved once more.
#include "DrawingMaker.h"

#include "core/EditHistory.h"
#include "format/DrawingFile.h"
#include "format/DrawingReader.h"
#include "format/PicturePixels.h"
#include "format/RecoveryCopy.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The original's picture is its own full repaint, once a leftover selection
// frame is gone: a frame is no part of a drawing.
void ExpectReopensTheSame(DrawingEditor& original) {
    original.DropFrame();
    original.Repaint();
    const TStoredDrawing stored = StoreShapes(original.editor.Shapes);
    const QByteArray bytes = BytesOf(stored);
    const TStoredDrawing opened = DrawingOf(bytes);
    EXPECT_TRUE(opened == stored) << bytes.toStdString();

    DrawingEditor reopened;
    reopened.editor.ReplaceDrawing(BuiltShapes(opened, reopened.image));
    EXPECT_TRUE(StoreShapes(reopened.editor.Shapes) == stored);
    EXPECT_EQ(PictureDifference(original.image, reopened.image), "");
    EXPECT_EQ(BytesOf(StoreShapes(reopened.editor.Shapes)), bytes);
}

struct KindCase {
    const char* Name;
    std::function<void(DrawingEditor&)> Draw;
};

// A new value on each call, so tests can change their copy and still compare with the unchanged
// font.
TFont FancyFont() {
    TFont font;
    font.Name = "DejaVu Serif";
    font.Height = -23;
    font.Color = clRed;
    font.Bold = font.Italic = font.Underline = font.StrikeOut = true;
    return font;
}

// Later code relies on the order: the last entry replays the nine before it, and the header test
// draws entries 0 and 2, the rectangle and the pencil stroke.
const KindCase kindCases[] = {
    {"filled rectangle",
     [](DrawingEditor& d) {
         d.ChooseTool(kindRectangle);
         d.editor.SetFillColor(clYellow);
         d.editor.SetPenWidth(7);
         d.Drag({30, 40}, {{100, 90}}, {200, 150});
     }},
    {"square ellipse without fill",
     [](DrawingEditor& d) {
         d.ChooseTool(kindEllipse);
         d.editor.SetPenColor(clPurple);
         d.Drag({300, 20}, {{420, 90}}, {420, 90}, ssShift);
     }},
    {"pencil stroke",
     [](DrawingEditor& d) {
         d.ChooseTool(kindPencil);
         d.editor.SetPenColor(clGreen);
         d.Drag({10, 10}, {{20, 30}, {40, 35}, {41, 80}, {-50, 400}}, {60, 60});
     }},
    {"line from far beyond the image",
     [](DrawingEditor& d) {
         // Both ends fit in 32 bits, but the distance between them, 4000000000, does not, so a
         // width worked out in 32 bits would overflow.
         d.ChooseTool(kindLine);
         d.editor.SetPenWidth(52);
         d.Drag({-2000000000, 5}, {}, {2000000000, 300});
     }},
    {"closed filled polygon",
     [](DrawingEditor& d) {
         d.ChooseTool(kindPolygon);
         d.editor.SetFillColor(clAqua);
         for (const TPoint corner : {TPoint{50, 50}, TPoint{200, 60}, TPoint{120, 250}})
             d.Drag(corner, {}, corner);
         // A double click is the handler's call followed by a press marked ssDouble at the last
         // corner and its release, the order RandomGestures uses too.
         Image1DblClick(d.editor, d.state);
         d.editor.MouseDown(120, 250, TShiftState(ssLeft | ssDouble));
         d.editor.MouseUp(120, 250);
     }},
    {"open polygon",
     [](DrawingEditor& d) {
         // Drawn by itself the polygon stays open; in the stacked case the text that follows
         // chooses another tool, and ChooseTool closes it.
         d.ChooseTool(kindPolygon);
         d.editor.SetFillColor(clRed);
         for (const TPoint corner : {TPoint{400, 50}, TPoint{600, 60}, TPoint{500, 250}})
             d.Drag(corner, {}, corner);
     }},
    {"text in a bold italic underlined struck-out font",
     [](DrawingEditor& d) { d.PlaceText("Žltý kôň úpel ďábelské ódy", FancyFont(), {20, 200}); }},
    {"text made without a font",
     [](DrawingEditor& d) {
         d.ChooseTool(kindText);
         d.editor.Text = "bez písma";
         // Set by hand because PlaceText always gives a font, and in the stacked case the pointer
         // still refers to the font of the text before.
         d.editor.Font = nullptr;
         d.Drag({5, 5}, {}, {5, 5});
     }},
    {"colours with bits above the 24 that paint",
     [](DrawingEditor& d) {
         d.ChooseTool(kindRectangle);
         d.editor.SetPenColor(0x7F123456);
         d.editor.SetFillColor(0xFF00FF00);
         d.Drag({10, 10}, {}, {90, 90});
     }},
    {"every kind stacked",
     [](DrawingEditor& d) {
         // The bound 9 is the number of entries ahead of this one and has to grow when one is
         // added there; reaching itself, the entry would call itself without end. Settings are not
         // reset, so the ellipse named as unfilled is drawn here after the rectangle has set a
         // yellow fill.
         for (const KindCase* each = kindCases; each != &kindCases[0] + 9; ++each) each->Draw(d);
     }},
};

TEST(RoundTripTest, EachKindComesBackAsDrawn) {
    for (const KindCase& kind : kindCases) {
        SCOPED_TRACE(kind.Name);
        DrawingEditor original;
        kind.Draw(original);
        // An empty drawing would pass the comparison without testing anything.
        ASSERT_FALSE(original.editor.Shapes.empty());
        ExpectReopensTheSame(original);
    }
}

TEST(RoundTripTest, RandomDrawingsComeBackAsDrawn) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        DrawingEditor original;
        DrawRandomly(original, seed, 30);
        ExpectReopensTheSame(original);
    }
}

TEST(RoundTripTest, TheFontChosenLaterLeavesASavedTextAsItShows) {
    DrawingEditor original;
    original.PlaceText("Mavelo", FancyFont(), {100, 100});
    // The editor was given a pointer to this very font, so the change reaches whatever still looks
    // through it; the text has to keep the font as it was when placed.
    original.fonts.back().Height = -60;
    original.fonts.back().Name = "DejaVu Sans Mono";
    const TStoredDrawing stored = StoreShapes(original.editor.Shapes);
    ASSERT_EQ(stored.Shapes.size(), 1u);
    EXPECT_TRUE(stored.Shapes[0].Font == FancyFont());
}

TEST(RoundTripTest, AFaceNotOnTheMachineShowsAsTheTextToolShowsItAndKeepsItsName) {
    DrawingEditor original;
    TFont missing = FancyFont();
    missing.Name = "Písmo, ktoré nikde nie je";
    original.PlaceText("Mavelo", missing, {100, 100});
    ExpectReopensTheSame(original);
    const TStoredDrawing opened = DrawingOf(BytesOf(StoreShapes(original.editor.Shapes)));
    ASSERT_EQ(opened.Shapes.size(), 1u);
    // The name asked for, not that of the face shown in its place.
    EXPECT_EQ(opened.Shapes[0].Font->Name, missing.Name);
}

TEST(RoundTripTest, ThroughARealFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("kresba.mvl");
    DrawingEditor original;
    DrawRandomly(original, 77, 40);
    original.DropFrame();
    original.Repaint();
    ASSERT_FALSE(SaveEditorDrawing(original.editor, path).has_value());
    DrawingEditor reopened;
    // Gives the second editor shapes of its own, so the comparisons fail if opening adds to them
    // rather than replacing them.
    DrawRandomly(reopened, 78, 10);
    ASSERT_FALSE(OpenEditorDrawing(reopened.editor, path).has_value());
    EXPECT_TRUE(StoreShapes(reopened.editor.Shapes) == StoreShapes(original.editor.Shapes));
    EXPECT_TRUE(reopened.editor.RedoList.empty());
    EXPECT_EQ(PictureDifference(original.image, reopened.image), "");
}

// The first bytes say what the file is, so the desktop can tell a drawing by
// them; one shape a line keeps a file readable and its changes small.
TEST(RoundTripTest, AFileBeginsWithItsHeaderAndHoldsOneShapeALine) {
    DrawingEditor original;
    kindCases[0].Draw(original);
    kindCases[2].Draw(original);
    const QByteArray bytes = BytesOf(StoreShapes(original.editor.Shapes));
    EXPECT_TRUE(
        bytes.startsWith(R"({"format":"Mavelo drawing","version":1,"minReaderVersion":1,"shapes":[)"
                         "\n"));
    // One newline ends the header, one each of the two shapes and one the closing "]}": 1 + 2 + 1
    // = 4. The empty drawing below has the first and the last.
    EXPECT_EQ(bytes.count('\n'), 4);
    EXPECT_TRUE(bytes.endsWith("]}\n"));
    EXPECT_EQ(BytesOf({}), QByteArray(R"({"format":"Mavelo drawing","version":1,)"
                                      R"("minReaderVersion":1,"shapes":[)"
                                      "\n]}\n"));
}

// A line's arrowheads come back; a drawing with any raises the version and
// its oldest reader to 2, since a reader of 1 would show plain lines, and
// the same drawing without them is written in version 1 to the byte, as it
// always was.
TEST(RoundTripTest, ArrowheadsComeBackAndOnlyThemRaiseTheVersion) {
    const QByteArray plain =
        R"({"format":"Mavelo drawing","version":1,"minReaderVersion":1,"shapes":[)"
        "\n"
        R"({"kind":"line","penColor":"#ff0000","penWidth":3,"x1":10,"x2":200,"y1":20,"y2":120})"
        ",\n"
        R"({"fillColor":"none","kind":"rectangle","penColor":"#000000","penWidth":1,)"
        R"("x1":5,"x2":50,"y1":6,"y2":60})"
        "\n]}\n";
    const TStoredDrawing drawing = DrawingOf(plain);
    EXPECT_EQ(BytesOf(drawing), plain);
    for (const auto& [heads, name] :
         {std::pair{TLineHeads::End, "end"}, std::pair{TLineHeads::Start, "start"},
          std::pair{TLineHeads::Both, "both"}}) {
        SCOPED_TRACE(name);
        DrawingEditor original;
        original.editor.ReplaceDrawing(BuiltShapes(drawing, original.image));
        auto* line = ShapeAs<Trovna_ciara>(original.editor.Shapes[0].get());
        ASSERT_NE(line, nullptr);
        line->Heads = heads;
        original.editor.ShapeChanged(0);
        ExpectReopensTheSame(original);
        const QByteArray bytes = BytesOf(StoreShapes(original.editor.Shapes));
        QByteArray expected = plain;
        expected.replace(R"("version":1,"minReaderVersion":1)",
                         R"("version":2,"minReaderVersion":2)");
        expected.replace(R"({"kind":"line")",
                         QByteArray(R"({"heads":")") + name + R"(","kind":"line")");
        EXPECT_EQ(bytes, expected);
    }
}

// A picture of another size than the start's records it, and only then asks
// for a reader of version 2: a reader of version 1 refuses the file rather
// than show the picture cut. Every shape is kept, also past the picture.
TEST(RoundTripTest, APictureOfAnotherSizeRecordsItAndAsksForANewerReader) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("kresba.mvl");
    DrawingEditor original;
    kindCases[0].Draw(original);
    original.editor.SetPictureSize(1200, 90);
    ASSERT_FALSE(SaveEditorDrawing(original.editor, path).has_value());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith(R"({"format":"Mavelo drawing","version":2,)"
                                          R"("minReaderVersion":2,"width":1200,"height":90,)"
                                          R"("shapes":[)"
                                          "\n"));
    DrawingEditor reopened;
    ASSERT_FALSE(OpenEditorDrawing(reopened.editor, path).has_value());
    EXPECT_EQ(reopened.image.Width(), 1200);
    EXPECT_EQ(reopened.image.Height(), 90);
    EXPECT_TRUE(reopened.editor.History().Steps().empty());
    EXPECT_TRUE(StoreShapes(reopened.editor.Shapes) == StoreShapes(original.editor.Shapes));
    EXPECT_EQ(PictureDifference(original.image, reopened.image), "");

    original.editor.Undo();
    ASSERT_FALSE(SaveEditorDrawing(original.editor, path).has_value());
    ASSERT_FALSE(OpenEditorDrawing(reopened.editor, path).has_value());
    EXPECT_EQ(reopened.image.Width(), 680);
    EXPECT_EQ(reopened.image.Height(), 320);
}

// A newer program may add keys and raise the version while older readers can
// still read its files: what this one does not know, it passes over.
TEST(RoundTripTest, KeysFromANewerVersionArePassedOver) {
    // What decides is minReaderVersion: version 7 with 1 opens here, while 2 with 2 is refused in
    // BadFileTest. The unknown keys stand at the top, in a shape and in a font, so all three
    // levels are tried.
    const QByteArray newer = R"({"format":"Mavelo drawing","version":7,"minReaderVersion":1,
        "layers":[{"name":"pozadie","deep":{"a":[1,2,{"b":null}]}}],
        "shapes":[{"kind":"line","x1":1,"y1":2,"x2":30,"y2":40,"penColor":"#ff0000",
                   "penWidth":3,"dashes":[4,2],"opacity":0.5},
                  {"kind":"text","x1":5,"y1":6,"x2":0,"y2":0,"text":"A",
                   "font":{"name":"DejaVu Sans","height":-11,"color":"#000000","bold":false,
                           "italic":false,"underline":false,"strikeOut":false,"kerning":true}}]})";
    const TStoredDrawing opened = DrawingOf(newer);
    ASSERT_EQ(opened.Shapes.size(), 2u);
    EXPECT_EQ(opened.Shapes[0].Kind, kindLine);
    EXPECT_EQ(opened.Shapes[0].PenColor, clRed);
    EXPECT_EQ(opened.Shapes[0].X2, 30);
    EXPECT_EQ(opened.Shapes[1].Text, "A");
}

}  // namespace

namespace {

// The fuzzer starts from these files: each must open, and save to bytes that
// open to the same drawing, or decode as picture data.
TEST(RoundTripTest, TheFuzzersSeedsAreDrawings) {
    const QDir seeds(QStringLiteral(MAVELO_FORMAT_SEEDS));
    const QStringList names = seeds.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // A recovery copy's seed: the same drawing behind its header line.
        if (name.endsWith(".mvl-recovery")) {
            QFile copy(seeds.filePath(name));
            ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
            TFormatResult<TRecoveryCopy> read = RecoveryCopyFromBytes(copy.readAll());
            EXPECT_TRUE(std::holds_alternative<TRecoveryCopy>(read))
                << std::get<TFormatError>(read).Message.toStdString();
            continue;
        }
        // A picture's seed: data a paste brings, which must decode.
        if (QRegularExpression(QStringLiteral("\\.(png|bmp|jpg)$")).match(name).hasMatch()) {
            QFile picture(seeds.filePath(name));
            ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
            EXPECT_TRUE(std::holds_alternative<std::shared_ptr<const TBitmap>>(
                DecodePicture(picture.readAll(), TPictureData::Any, 1 << 20)));
            continue;
        }
        TFormatResult<TStoredDrawing> opened = ReadDrawingFile(seeds.filePath(name));
        const auto* drawing = std::get_if<TStoredDrawing>(&opened);
        ASSERT_NE(drawing, nullptr) << std::get<TFormatError>(opened).Message.toStdString();
        const QByteArray saved = BytesOf(*drawing);
        EXPECT_TRUE(DrawingOf(saved) == *drawing);
        EXPECT_EQ(BytesOf(DrawingOf(saved)), saved);
    }
}

}  // namespace

namespace {

// A drawing opened while a drag is under way: the drag's moves and release
// belong to the drawing it replaced and change nothing of the opened one.
TEST(RoundTripTest, ADragUnderWayLeavesTheOpenedDrawingAlone) {
    DrawingEditor original;
    DrawRandomly(original, 21, 20);
    original.DropFrame();
    original.Repaint();
    const TStoredDrawing stored = StoreShapes(original.editor.Shapes);

    for (const TTool tool : {kindRectangle, kindPencil, kindPolygon, kindLine}) {
        SCOPED_TRACE(int(tool.Code()));
        DrawingEditor opening;
        opening.ChooseTool(tool);
        opening.editor.MouseDown(10, 10, ssLeft);
        opening.editor.MouseMove(50, 60, ssLeft);
        opening.editor.ReplaceDrawing(BuiltShapes(stored, opening.image));
        opening.editor.MouseMove(300, 200, ssLeft);
        opening.editor.MouseUp(310, 210);
        EXPECT_TRUE(StoreShapes(opening.editor.Shapes) == stored);
        opening.Repaint();
        EXPECT_EQ(PictureDifference(original.image, opening.image), "");
    }
}

}  // namespace
