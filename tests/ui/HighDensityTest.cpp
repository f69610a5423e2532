// The window on a screen of any scale, as the user sees it: every picture
// (the drawing, the palette, the two indicators) fills its laid-out area
// with blocks of whole device pixels, and the pointer names the picture pixel
// shown under it. CMakeLists.txt runs these tests once per screen scale.
#include "HighDensityTest.h"

#include "core/PalettePicture.h"
#include "ui/qt/QtConversion.h"

#include <QImage>
#include <QLineEdit>

#include <cmath>
#include <vector>

namespace {

// Every device pixel of the drawing's area shows the pixel that the pointer
// names there: no grey strip, no pixel lost, none shown twice.
TEST_F(HighDensityTest, DrawingFillsItsAreaWithThePixelsThePointerNames) {
    ASSERT_EQ(Form().Image1->size(), QSize(680, 320));
    FillWithCodedPixels();
    const QImage shot = GrabWindow(form_.get());
    const QRect area = DeviceArea(Form().Image1);
    ASSERT_TRUE(shot.rect().contains(area));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint shown = PixelOfCode(shot.pixel(x, y));
            const QPoint named = Named(Form().Image1, {x, y});
            ASSERT_EQ(shown, named) << "device pixel " << Text({x, y}) << " shows " << Text(shown)
                                    << ", the pointer there names " << Text(named);
        }
    }
    EXPECT_EQ(PixelOfCode(shot.pixel(area.topLeft())), QPoint(0, 0));
    EXPECT_EQ(PixelOfCode(shot.pixel(area.bottomRight())), QPoint(679, 319));
}

// Each pixel is a block floor(scale) or ceil(scale) device pixels wide and
// high, the blocks in order: nothing blended, nothing left out.
TEST_F(HighDensityTest, EveryPixelIsABlockOfWholeDevicePixels) {
    FillWithCodedPixels();
    const QImage shot = GrabWindow(form_.get());
    const QRect area = DeviceArea(Form().Image1);
    const int narrow = int(std::floor(Scale()));
    const int wide = int(std::ceil(Scale()));
    const auto expectRuns = [&](QPoint from, QPoint step, int count, bool across) {
        int run = 0;
        int expected = 0;
        for (QPoint at = from; count > 0; at += step, --count) {
            const QPoint shown = PixelOfCode(shot.pixel(at));
            const int pixel = across ? shown.x() : shown.y();
            if (pixel == expected + 1 && (run == narrow || run == wide)) {
                ++expected;
                run = 0;
            }
            ASSERT_EQ(pixel, expected) << "device pixel " << Text(at) << " after a run of " << run;
            ++run;
        }
        EXPECT_TRUE(run == narrow || run == wide) << "the last block is " << run << " wide";
    };
    for (const double y : {0.0, 0.5, 1.0}) {
        const int row = area.top() + int(y * (area.height() - 1));
        expectRuns({area.left(), row}, {1, 0}, area.width(), true);
    }
    for (const double x : {0.0, 0.5, 1.0}) {
        const int column = area.left() + int(x * (area.width() - 1));
        expectRuns({column, area.top()}, {0, 1}, area.height(), false);
    }
}

// Moves, presses and releases at the first and the last device pixel of a
// block report that block's pixel, in the status bar and to the editor.
TEST_F(HighDensityTest, PointerAtABlocksEdgesReportsItsPixel) {
    FillWithCodedPixels();
    const QImage shot = GrabWindow(form_.get());
    const QRect area = DeviceArea(Form().Image1);
    for (const QPoint pixel : {QPoint(0, 0), QPoint(1, 1), QPoint(2, 318), QPoint(339, 160),
                               QPoint(678, 2), QPoint(679, 319)}) {
        const QRect block = BlockOf(shot, area, pixel);
        ASSERT_FALSE(block.isEmpty()) << Text(pixel) << " does not show";
        // Appended, not "[" + Text(...): GCC 12 at -O3 warns falsely
        // (-Wrestrict) of a literal put in front of a temporary string.
        const std::string expected = std::string("[").append(Text(pixel)).append("]");
        for (const QPoint corner :
             {block.topLeft(), block.bottomRight(), block.topRight(), block.bottomLeft()}) {
            EXPECT_EQ(StatusAt(corner), expected)
                << "device pixel " << Text(corner) << " of block " << Text(block.topLeft())
                << " to " << Text(block.bottomRight());
        }
    }
}

TEST_F(HighDensityTest, DragFromCornerToFarCornerReachesBothEnds) {
    Click(Form().Rovna_ciaraSpeedButton);
    const QRect area = DeviceArea(Form().Image1);
    MouseAtDevicePixel(form_.get(), QEvent::MouseButtonPress, area.topLeft(), Qt::LeftButton);
    MouseAtDevicePixel(form_.get(), QEvent::MouseMove, area.center());
    MouseAtDevicePixel(form_.get(), QEvent::MouseMove, area.bottomRight());
    EXPECT_EQ(Form().StatusText().toStdString(), "[679,319]");
    MouseAtDevicePixel(form_.get(), QEvent::MouseButtonRelease, area.bottomRight(), Qt::LeftButton);
    ASSERT_EQ(Editor().Shapes.size(), 1u);
    const Tnastroj& line = *Editor().Shapes[0];
    EXPECT_EQ(QPoint(line.X1, line.Y1), QPoint(0, 0));
    EXPECT_EQ(QPoint(line.X2, line.Y2), QPoint(679, 319));
    EXPECT_EQ(DrawingPixel(679, 319), clBlack);
}

// The first move into the drawing from the tool panel above it or from the
// status bar below it names the pixel under the pointer, also on a window
// that the screen places off Qt's whole units: the move that enters a
// control reaches it with positions Qt works out again from the screen's.
TEST_F(HighDensityTest, FirstMoveInFromAboveOrBelowNamesThePixelUnderThePointer) {
    const TPixelBlocks columns = Form().Image1->ColumnBlocks();
    const TPixelBlocks rows = Form().Image1->RowBlocks();
    struct Entry {
        QPoint Pixel;
        int From;  // device rows above (-) or below (+) the pixel's block
    } const entries[] = {{{139, 0}, -10}, {{139, 319}, +10}, {{0, 0}, -10}, {{679, 319}, +10}};
    for (const double gap : {0.0, -0.5, 0.5}) {
        for (const Entry& entry : entries) {
            const QRect block(
                QPoint(columns.Edge(entry.Pixel.x()), rows.Edge(entry.Pixel.y())),
                QPoint(columns.Edge(entry.Pixel.x() + 1) - 1, rows.Edge(entry.Pixel.y() + 1) - 1));
            const std::string expected = std::string("[").append(Text(entry.Pixel)).append("]");
            for (const QPoint device : {block.topLeft(), block.bottomRight()}) {
                EXPECT_EQ(StatusAfterMove(device + QPoint(0, entry.From), device, gap), expected)
                    << "device pixel " << Text(device) << " from " << entry.From
                    << " rows away, the window " << gap << " device pixels off";
            }
        }
    }
}

// With the button held, the device pixels just beyond the drawing map past
// its edges, never onto its edge pixels.
TEST_F(HighDensityTest, PointerBeyondTheDrawingMapsBeyondTheImage) {
    const QRect area = DeviceArea(Form().Image1);
    MouseAtDevicePixel(form_.get(), QEvent::MouseButtonPress, area.bottomRight(), Qt::LeftButton);
    EXPECT_EQ(StatusAt(area.bottomRight() + QPoint(1, 1)), "[680,320]");
    EXPECT_EQ(StatusAt(area.topLeft() - QPoint(1, 1)), "[-1,-1]");
    MouseAtDevicePixel(form_.get(), QEvent::MouseButtonRelease, area.topLeft(), Qt::LeftButton);
}

// The last device pixel of the drawing lies within half a window unit of the
// status bar and the window's edge; a click there still reaches the drawing.
TEST_F(HighDensityTest, ClickOnTheLastDevicePixelReachesTheFarCorner) {
    Click(Form().Rovna_ciaraSpeedButton);
    const QPoint corner = DeviceArea(Form().Image1).bottomRight();
    EXPECT_EQ(StatusAt(corner), "[679,319]");
    MouseAtDevicePixel(form_.get(), QEvent::MouseButtonPress, corner, Qt::LeftButton);
    MouseAtDevicePixel(form_.get(), QEvent::MouseButtonRelease, corner, Qt::LeftButton);
    ASSERT_EQ(Editor().Shapes.size(), 1u);
    const Tnastroj& line = *Editor().Shapes[0];
    EXPECT_EQ(QPoint(line.X1, line.Y1), QPoint(679, 319));
}

// A press a few device pixels above or below a line 1 pixel wide chooses it
// on a screen of any scale; one farther off chooses nothing.
TEST_F(HighDensityTest, PressJustOffAThinLineChoosesIt) {
    Click(Form().Rovna_ciaraSpeedButton);
    QTest::mouseClick(Form().HrubkaComboBox->lineEdit(), Qt::LeftButton);
    QTest::keyClick(form_->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form_->windowHandle(), Qt::Key_1);
    QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
    ASSERT_EQ(Editor().PenWidth, 1);
    Drag({100, 150}, {300, 150});
    ASSERT_EQ(DrawingPixel(200, 150), clBlack);
    ASSERT_EQ(DrawingPixel(200, 149), clWhite);
    Click(Form().Vyber_objektSpeedButton);
    const int column = Form().Image1->ColumnBlocks().Edge(200);
    const TPixelBlocks rows = Form().Image1->RowBlocks();
    const int above = rows.Edge(150) - 1;  // the device rows next to the line's
    const int below = rows.Edge(151);
    struct Case {
        int Row;
        std::int32_t Chosen;
    } const cases[] = {{above, 0},     {above - 8, -1}, {above - 1, 0}, {above - 7, -1},
                       {above - 2, 0}, {below + 8, -1}, {below, 0},     {below + 7, -1},
                       {below + 1, 0}, {below + 9, -1}, {below + 2, 0}};
    for (const Case& c : cases) {
        const QPoint device(column, c.Row);
        MouseAtDevicePixel(form_.get(), QEvent::MouseButtonPress, device, Qt::LeftButton);
        MouseAtDevicePixel(form_.get(), QEvent::MouseButtonRelease, device, Qt::LeftButton);
        EXPECT_EQ(Editor().ChosenObject(), c.Chosen)
            << "device row " << c.Row << ", the line's rows " << rows.Edge(150) << " to "
            << below - 1;
    }
}

// The palette and the two indicators follow the drawing's rule.
TEST_F(HighDensityTest, SmallPicturesShowTheirPixelsWhereThePointerNamesThem) {
    for (TPictureView* view : {Form().Paleta, Form().Obrys_Image, Form().Vypln_Image}) {
        const QImage shot = GrabWindow(form_.get());
        const QRect area = DeviceArea(view);
        const TCanvas& picture = view->Picture().Canvas();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QPoint named = Named(view, {x, y});
                ASSERT_TRUE(QRect(QPoint(0, 0), view->size()).contains(named))
                    << view->objectName().toStdString() << " at device " << Text({x, y});
                ASSERT_EQ(shot.pixel(x, y), ToQColor(picture.GetPixel(named.x(), named.y())).rgb())
                    << view->objectName().toStdString() << " at device " << Text({x, y});
            }
        }
    }
}

// Across the top row of cells and down the second column, device pixel by
// device pixel: a press picks the colour shown under the pointer, or nothing
// where the red grid shows.
TEST_F(HighDensityTest, PalettePressPicksTheColourShownUnderThePointer) {
    const QImage shot = GrabWindow(form_.get());
    const QRect area = DeviceArea(Form().Paleta);
    const int middleOfTopRow = area.top() + int(7.5 * Scale());
    const int middleOfSecondColumn = area.left() + int(22.5 * Scale());
    std::vector<QPoint> line;
    for (int x = area.left(); x <= area.right(); ++x) line.emplace_back(x, middleOfTopRow);
    for (int y = area.top(); y <= area.bottom(); ++y) line.emplace_back(middleOfSecondColumn, y);
    const TColor untouched = RGB(1, 2, 3);
    for (const QPoint device : line) {
        Editor().SetPenColor(untouched);
        MouseAtDevicePixel(form_.get(), QEvent::MouseButtonPress, device, Qt::LeftButton);
        MouseAtDevicePixel(form_.get(), QEvent::MouseButtonRelease, device, Qt::LeftButton);
        // No cell on this row and column is red: red is the grid.
        const TColor shown = ToTColor(QColor(shot.pixel(device)));
        const TColor expected = shown == clRed ? untouched : shown;
        EXPECT_EQ(Editor().PenColor, expected)
            << "device pixel " << Text(device) << " on palette pixel "
            << Text(Named(Form().Paleta, device)) << " shows " << std::hex << shown;
    }
}

}  // namespace
