// The window on a screen of any scale, as the user sees it: every picture
// (the drawing, the palette, the two indicators) fills its laid-out area
// with blocks of whole device pixels, and the pointer names the picture pixel
// shown under it. CMakeLists.txt runs these tests once per screen scale.
#include "DevicePixels.h"
#include "WindowTest.h"

#include "core/PalettePicture.h"
#include "ui/qt/QtConversion.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegion>
#include <QStatusBar>
#include <QToolButton>

#include <array>
#include <cmath>
#include <sstream>
#include <vector>

namespace {

// Each drawing pixel gets its own colour, so a grab tells which pixel shows
// at every device pixel: red is x's low byte, green y's, blue their high bits.
QRgb CodeOf(QPoint pixel) {
    return qRgb(pixel.x() & 0xFF, pixel.y() & 0xFF, (pixel.x() >> 8) | ((pixel.y() >> 8) << 4));
}

QPoint PixelOfCode(QRgb code) {
    return QPoint(qRed(code) | (qBlue(code) & 0x0F) << 8, qGreen(code) | (qBlue(code) >> 4) << 8);
}

std::string Text(QPoint point) {
    std::ostringstream text;
    text << point.x() << "," << point.y();
    return text.str();
}

class HighDensityTest : public WindowTest {
protected:
    double Scale() const { return form_->devicePixelRatioF(); }

    void FillWithCodedPixels() {
        TBitmap& picture = Editor().Image->Picture();
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) picture.ScanLine(y)[x] = CodeOf({x, y});
        }
    }

    // The picture pixel that the view's pointer mapping names for a device
    // pixel of the window: where the platform would report the pointer.
    static QPoint Named(const TPictureView* view, QPoint device) {
        return view->PictureAt(QPointF(device) / view->devicePixelRatioF());
    }

    // Where the drawing pixel shows: the device pixels of its block in `shot`.
    static QRect BlockOf(const QImage& shot, const QRect& area, QPoint pixel) {
        QRect block;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (PixelOfCode(shot.pixel(x, y)) == pixel) block |= QRect(x, y, 1, 1);
            }
        }
        return block;
    }

    // The status bar after a move to `device` from elsewhere (Qt drops a
    // move that does not move); empty when the drawing did not get the move.
    std::string StatusAt(QPoint device) {
        return StatusAfterMove(device + QPoint(device.x() > 40 ? -20 : 20, 0), device);
    }

    // The same from device pixel `from`, with the window `originGap` device
    // pixels off Qt's place for it (see MouseAtDevicePixel).
    std::string StatusAfterMove(QPoint from, QPoint device, double originGap = 0) {
        MouseAtDevicePixel(form_.get(), QEvent::MouseMove, from, Qt::NoButton, originGap);
        Form().StatusBar1->findChild<QLabel*>("StatusBar1Panel0")->clear();
        MouseAtDevicePixel(form_.get(), QEvent::MouseMove, device, Qt::NoButton, originGap);
        return Form().StatusText().toStdString();
    }
};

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

// What a block of the window's shot shows: '#' black, '.' white, 'o' another
// colour, '?' more than one colour.
char BlockShows(const QImage& shot, const QRect& block) {
    const QRgb first = shot.pixel(block.topLeft());
    for (int y = block.top(); y <= block.bottom(); ++y) {
        for (int x = block.left(); x <= block.right(); ++x) {
            if (shot.pixel(x, y) != first) return '?';
        }
    }
    if (first == qRgb(0, 0, 0)) return '#';
    return first == qRgb(255, 255, 255) ? '.' : 'o';
}

char ColourShows(TColor color) {
    if (color == clBlack) return '#';
    return color == clWhite ? '.' : 'o';
}

struct MarkCase {
    const char* name;
    QPoint from, to;     // the drag that draws the rectangle
    QPoint click;        // a pixel of its outline
    const char* text{};  // or a text placed with a click at `from`
};

const MarkCase markCases[] = {
    {"in the middle", {300, 100}, {321, 113}, {300, 105}},
    {"beyond the top left corner", {25, 18}, {-10, -10}, {25, 5}},
    {"a text", {200, 150}, {}, {}, "Legenda"},
};

// The box of the drawing's pixels that are not white.
TReach InkOn(const TCanvas& drawing, int width, int height) {
    TReach box{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (drawing.GetPixel(x, y) == clWhite) continue;
            box = {std::min<std::int64_t>(box.Left, x), std::min<std::int64_t>(box.Top, y),
                   std::max<std::int64_t>(box.Right, x + 1),
                   std::max<std::int64_t>(box.Bottom, y + 1)};
        }
    }
    return box;
}

// The chosen object's mark lies one pixel outside the box its painting
// takes, each of its pixels shown as the block where the drawing's pixel
// would show: dashes of 2 pixels, black and white in turn, counted along each
// side from the outline's top-left corner; what lies off the picture is left
// out. The drawing's own pixels stay as they were, under the mark and beside
// it. The mark frames what the object paints: for a text, its letters, not
// the wider box they are given.
TEST_F(HighDensityTest, ChosenObjectsMarkShowsInBlocksAroundIt) {
    for (const MarkCase& c : markCases) {
        SCOPED_TRACE(c.name);
        WindowTest::SetUp();
        QPoint on = c.click;
        if (c.text != nullptr) {
            Click(Form().TextSpeedButton);
            WhenModalShows<TFunkciaTextForm>([&c](TFunkciaTextForm& dialog) {
                dialog.FunkciaTextEdit->insert(c.text);
                QTest::mouseClick(dialog.OKBitBtn, Qt::LeftButton);
            });
            Click(c.from);
            ASSERT_EQ(Editor().Shapes.size(), 1u);
            const TReach ink = TextReach(*ShapeAs<Ttext>(Editor().Shapes[0].get()));
            on = QPoint(int(ink.Left + ink.Right) / 2, int(ink.Top + ink.Bottom) / 2);
        } else {
            Click(Form().Obdlznik_SpeedButton);
            Drag(c.from, c.to);
        }
        Click(Form().Vyber_objektSpeedButton);
        Click(on);
        const TReach box = Editor().ChosenBox();
        ASSERT_FALSE(box.Empty());
        const TReach ink = InkOn(Drawing(), 680, 320);
        EXPECT_EQ((std::array{box.Left, box.Top, box.Right, box.Bottom}),
                  (std::array{ink.Left, ink.Top, ink.Right, ink.Bottom}))
            << "the mark frames the drawing's painted pixels";
        const QImage shot = GrabWindow(form_.get());
        const TPixelBlocks columns = Form().Image1->ColumnBlocks();
        const TPixelBlocks rows = Form().Image1->RowBlocks();
        const auto shows = [&](int x, int y) {
            return BlockShows(shot, QRect(QPoint(columns.Edge(x), rows.Edge(y)),
                                          QPoint(columns.Edge(x + 1) - 1, rows.Edge(y + 1) - 1)));
        };
        const auto dash = [](std::int64_t along) { return (along / 2) % 2 == 0 ? '#' : '.'; };
        const int left = int(box.Left) - 1;
        const int top = int(box.Top) - 1;
        const int right = int(box.Right);
        const int bottom = int(box.Bottom);
        std::string shown, expected, under;
        const auto onMark = [&](int x, int y, std::int64_t along) {
            shown += shows(x, y);
            expected += dash(along);
            under += ColourShows(DrawingPixel(x, y));
        };
        for (const int y : {top, bottom}) {
            if (y < 0) continue;
            for (int x = std::max(left, 0); x <= right; ++x) onMark(x, y, x - left);
        }
        for (const int x : {left, right}) {
            if (x < 0) continue;
            for (int y = std::max(top + 1, 0); y < bottom; ++y) onMark(x, y, y - top);
        }
        EXPECT_EQ(shown, expected) << "the mark, side by side";
        EXPECT_EQ(under, std::string(under.size(), '.')) << "the drawing under the mark";
        // The rows next to the mark, outside it and inside: the drawing's.
        std::string besideShown, besideDrawn;
        const auto beside = [&](int x, int y) {
            if (x < 0 || y < 0) return;
            besideShown += shows(x, y);
            besideDrawn += ColourShows(DrawingPixel(x, y));
        };
        for (int x = left - 1; x <= right + 1; ++x) {
            beside(x, top - 1);
            beside(x, bottom + 1);
        }
        for (int x = left + 1; x < right; ++x) {
            beside(x, top + 1);
            beside(x, bottom - 1);
        }
        EXPECT_EQ(besideShown, besideDrawn);
    }
}

// The device pixels of `shot` in `area` that differ from `before`.
int Differing(const QImage& shot, const QImage& before, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += shot.pixel(x, y) != before.pixel(x, y);
    }
    return count;
}

// Where the focus ring must show, in device pixels of the window: two
// picture pixels' blocks on each side of the picture, as far as the window
// shows them.
QRegion RingArea(const TPictureView& view, const QSize& shown) {
    const TPixelBlocks columns = view.ColumnBlocks();
    const TPixelBlocks rows = view.RowBlocks();
    const int width = view.Picture().Width();
    const int height = view.Picture().Height();
    const QRect outer(QPoint(columns.Edge(-2), rows.Edge(-2)),
                      QPoint(columns.Edge(width + 2) - 1, rows.Edge(height + 2) - 1));
    const QRect inner(QPoint(columns.Edge(0), rows.Edge(0)),
                      QPoint(columns.Edge(width) - 1, rows.Edge(height) - 1));
    return (QRegion(outer) - QRegion(inner)) & QRegion(QRect(QPoint(0, 0), shown));
}

// While the drawing has the keyboard a ring in the highlight colour shows
// right around the picture and never on it: not a device pixel of the
// picture changes, the drawing does not move, and the ring follows the
// picture when the window grows. Without the keyboard the window looks as
// it did before, pixel for pixel.
TEST_F(HighDensityTest, FocusRingShowsAroundThePictureAndNeverOnIt) {
    FillWithCodedPixels();
    Click(Form().Vyber_objektSpeedButton);
    const QPoint bare(300, 200);  // a click there chooses nothing
    Click(bare);
    Form().Vypln_Styl_ComboBox->setFocus();
    const QImage before = GrabWindow(form_.get());
    const QRect picture = DeviceArea(Form().Image1);
    const QRect place = Form().Image1->geometry();
    const QRgb highlight =
        Form().Image1->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    Click(bare);
    ASSERT_TRUE(Form().Image1->hasFocus());
    for (const bool grown : {false, true}) {
        SCOPED_TRACE(grown ? "the window grown" : "at the design size");
        if (grown) {
            Form().resize(Form().size() + QSize(30, 20));
            QCoreApplication::processEvents();
        }
        const QImage shot = GrabWindow(form_.get());
        EXPECT_EQ(Differing(shot, before, picture), 0) << "picture pixels changed";
        EXPECT_EQ(Form().Image1->geometry().topLeft(), place.topLeft());
        const QRegion ring = RingArea(*Form().Image1, shot.size());
        ASSERT_FALSE(ring.isEmpty());
        int wrong = 0;
        for (const QRect& band : ring) {
            for (int y = band.top(); y <= band.bottom(); ++y) {
                for (int x = band.left(); x <= band.right(); ++x)
                    wrong += shot.pixel(x, y) != highlight;
            }
        }
        EXPECT_EQ(wrong, 0) << "ring pixels not in the highlight colour";
        if (grown) {
            // Its right side now lies in the window, beside the picture.
            EXPECT_TRUE(ring.contains(QPoint(picture.right() + 1, picture.center().y())));
        } else {
            const QRegion around =
                QRegion(picture.adjusted(-8, -8, 8, 8)) - QRegion(picture) - ring;
            int changed = 0;
            for (const QRect& band : around& QRegion(shot.rect()))
                changed += Differing(shot, before, band);
            EXPECT_EQ(changed, 0) << "pixels beyond the ring changed";
        }
    }
    Form().resize(Form().size() - QSize(30, 20));
    Form().Vypln_Styl_ComboBox->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(GrabWindow(form_.get()) == before) << "the window looks otherwise than before";
}

// A picture enlarged by the drawing's rule, with its blocks starting at the
// picture's corner: pixel i covers device pixels floor(i s + 1/2) up to the
// next pixel's.
QImage Enlarged(const QImage& picture, double scale) {
    const auto edge = [scale](int pixel) { return int(std::floor(pixel * scale + 0.5)); };
    QImage enlarged(edge(picture.width()), edge(picture.height()), picture.format());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            for (int by = edge(y); by < edge(y + 1); ++by) {
                for (int bx = edge(x); bx < edge(x + 1); ++bx) {
                    enlarged.setPixel(bx, by, picture.pixel(x, y));
                }
            }
        }
    }
    return enlarged;
}

// Whether the opaque pixels of `picture` show in `shot` somewhere inside
// `area`, each exactly as `picture` has it.
bool ShowsOpaquePixels(const QImage& shot, const QRect& area, const QImage& picture) {
    for (int top = area.top(); top + picture.height() <= area.bottom() + 1; ++top) {
        for (int left = area.left(); left + picture.width() <= area.right() + 1; ++left) {
            bool same = true;
            for (int y = 0; same && y < picture.height(); ++y) {
                for (int x = 0; same && x < picture.width(); ++x) {
                    const QRgb pixel = picture.pixel(x, y);
                    same = qAlpha(pixel) != 255 || shot.pixel(left + x, top + y) == pixel;
                }
            }
            if (same) return true;
        }
    }
    return false;
}

int OpaquePixels(const QImage& picture) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) count += qAlpha(picture.pixel(x, y)) == 255;
    }
    return count;
}

QImage PictureOf(const QIcon& icon, QSize size, double scale, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(size, scale, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The tool glyphs keep their pixels: Qt gets them enlarged in blocks and
// draws them so, unblended, on the buttons, in the look of a button that
// can be used or of one that cannot (the object buttons, with no object
// chosen).
TEST_F(HighDensityTest, ToolGlyphsShowTheirPixelsInBlocks) {
    const QImage shot = GrabWindow(form_.get());
    std::vector<QAbstractButton*> buttons{Form().More_colors};
    for (QToolButton* button : Form().NastrojePanel->findChildren<QToolButton*>()) {
        if (!button->icon().isNull()) buttons.push_back(button);
    }
    ASSERT_EQ(buttons.size(), 11u);
    for (QAbstractButton* button : buttons) {
        const std::string name = button->objectName().toStdString();
        const QIcon::Mode mode = button->isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QImage glyph = PictureOf(button->icon(), button->iconSize(), 1.0, mode);
        const QImage enlarged = Enlarged(glyph, Scale());
        EXPECT_TRUE(PictureOf(button->icon(), button->iconSize(), Scale(), mode) == enlarged)
            << name << " is not enlarged in blocks";
        ASSERT_GT(OpaquePixels(glyph), 0) << name;
        EXPECT_TRUE(ShowsOpaquePixels(shot, DeviceArea(button), enlarged))
            << name << " does not show its glyph's pixels in blocks";
    }
}

TEST_F(HighDensityTest, MenuIconsShowTheirPixelsInBlocks) {
    QMenu* menu = Form().pravy1;
    menu->popup(Form().mapToGlobal(QPoint(40, 40)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    const QImage shot = GrabWindow(menu);
    for (QAction* action : {Form().Sp1, Form().Opakova1, Form().Kopirovat}) {
        const std::string name = action->objectName().toStdString();
        const QImage icon = PictureOf(action->icon(), QSize(16, 16), 1.0);
        const QImage enlarged = Enlarged(icon, Scale());
        EXPECT_TRUE(PictureOf(action->icon(), QSize(16, 16), Scale()) == enlarged)
            << name << " is not enlarged in blocks";
        ASSERT_GT(OpaquePixels(icon), 0) << name;
        EXPECT_TRUE(ShowsOpaquePixels(shot, shot.rect(), enlarged))
            << "the menu does not show the pixels of " << name << " in blocks";
    }
    menu->hide();
}

}  // namespace
