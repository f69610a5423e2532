// The picture at every zoom, on a screen of any scale: each picture pixel a
// block of whole device pixels, floor or ceil of zoom x scale wide, and the
// pointer naming the pixel whose block holds it; the grid in the view only;
// Ctrl with the wheel keeps the pixel under the pointer; the picture's size
// from the window, one step of the history. CMakeLists.txt runs these tests
// once per screen scale.
#include "HighDensityTest.h"

#include "core/EditHistory.h"
#include "ui/dialogs/PictureSizeDialog.h"

#include <QAction>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>

#include <cmath>
#include <utility>

namespace {

class ZoomViewTest : public HighDensityTest {
protected:
    TPictureView& View() { return *Form().Image1; }

    // The device pixels of the view that show the picture: the view less
    // its scroll bars.
    QRect ShownArea() {
        QRect area = DeviceArea(&View());
        const double scale = Scale();
        if (View().VerticalBar()->isVisible())
            area.setRight(int(std::floor((View().mapTo(form_.get(), QPoint(0, 0)).x() +
                                          View().VerticalBar()->x()) *
                                         scale)) -
                          1);
        if (View().HorizontalBar()->isVisible())
            area.setBottom(int(std::floor((View().mapTo(form_.get(), QPoint(0, 0)).y() +
                                           View().HorizontalBar()->y()) *
                                          scale)) -
                           1);
        return area;
    }

    // Where a picture of `pixels` at the current zoom shows along an axis of
    // the view's shown area that holds it whole: in the middle, moved from
    // the view's start by half the device pixels it leaves, rounded down.
    // The picture at the start would cover the device pixels of the window
    // units it spans, rounded as the view's own edges are.
    static std::pair<int, int> Centred(int areaFirst, int areaLast, double start, int units,
                                       double scale) {
        const auto round = [scale](double unit) { return int(std::floor(unit * scale + 0.5)); };
        const int size = round(start + units) - round(start);
        const int first = areaFirst + (areaLast + 1 - areaFirst - size) / 2;
        return {first, first + size - 1};
    }

    // The device pixels of the window's shown area where the picture shows,
    // along each axis centred where it fits, else the whole shown area.
    QRect ExpectedPicture() {
        const QRect area = ShownArea();
        const QPoint start = View().mapTo(form_.get(), QPoint(0, 0));
        const QSize units =
            QSize(Editor().Image->Width(), Editor().Image->Height()) * View().Zoom();
        QRect picture = area;
        if (!View().HorizontalBar()->isVisible()) {
            const auto [left, right] =
                Centred(area.left(), area.right(), start.x(), units.width(), Scale());
            picture.setLeft(left);
            picture.setRight(right);
        }
        if (!View().VerticalBar()->isVisible()) {
            const auto [top, bottom] =
                Centred(area.top(), area.bottom(), start.y(), units.height(), Scale());
            picture.setTop(top);
            picture.setBottom(bottom);
        }
        return picture;
    }

    void Grow(QSize by) {
        Form().resize(Form().size() + by);
        QCoreApplication::processEvents();
    }

    void WheelAt(QPoint at, int notches, Qt::KeyboardModifiers keys) {
        QWheelEvent wheel(QPointF(at), View().mapToGlobal(QPointF(at)), QPoint(),
                          QPoint(0, 120 * notches), Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&View(), &wheel);
    }
};

// Along rows and columns of the grab: every device pixel shows the pixel the
// pointer names there, and the blocks are floor or ceil of zoom x scale.
TEST_F(ZoomViewTest, EveryZoomShowsEachPixelAsOneBlockThePointerNames) {
    FillWithCodedPixels();
    for (const int zoom : {1, 2, 3, 4, 6, 8}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        View().SetZoom(zoom, QPoint(0, 0));
        const QImage shot = GrabWindow(form_.get());
        const QRect area = ShownArea();
        const int narrow = int(std::floor(Scale() * zoom));
        const int wide = int(std::ceil(Scale() * zoom));
        for (int y = area.top(); y <= area.bottom(); y += 7) {
            int run = 0;
            QPoint last = PixelOfCode(shot.pixel(area.left(), y));
            for (int x = area.left(); x <= area.right(); ++x) {
                const QPoint shown = PixelOfCode(shot.pixel(x, y));
                ASSERT_EQ(shown, Named(&View(), {x, y})) << "device pixel " << Text({x, y});
                if (shown != last) {
                    ASSERT_TRUE(run == narrow || run == wide) << "a block " << run << " wide";
                    ASSERT_EQ(shown.x(), last.x() + 1);
                    run = 0;
                    last = shown;
                }
                ++run;
            }
        }
        EXPECT_EQ(PixelOfCode(shot.pixel(area.topLeft())), QPoint(0, 0));
    }
}

// At 400 % and more the grid shows between the pixels on screen; the
// picture itself never has it, and below 400 % it does not show.
TEST_F(ZoomViewTest, TheGridShowsOnScreenAtFourHundredPercentAndNeverInThePicture) {
    Form().Mriezka->trigger();
    for (const int zoom : {3, 4}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        View().SetZoom(zoom, QPoint(0, 0));
        const QImage shot = GrabWindow(form_.get());
        const QRect area = ShownArea();
        int grey = 0;
        for (int x = area.left(); x <= area.left() + 100; ++x)
            grey += shot.pixel(x, area.top() + 50) == qRgb(128, 128, 128);
        if (zoom < TPictureView::gridZoom) {
            EXPECT_EQ(grey, 0);
        } else {
            EXPECT_GE(grey, 100 / (zoom * Scale()) - 1);
        }
        EXPECT_EQ(Editor().Image->Canvas().GetPixel(0, 0), clWhite);
    }
}

// The picture pixel under the pointer stays under it as Ctrl with the wheel
// zooms in and out; then a line drawn at 800 % ends at the pixels pressed.
TEST_F(ZoomViewTest, CtrlWheelZoomsAroundThePointerAndToolsDrawWhereItPoints) {
    const QPoint at(300, 150);
    const QPoint under = View().PictureAt(View().mapTo(form_.get(), QPointF(at)));
    for (const int notches : {1, 2, 3, -1, 2}) {
        WheelAt(at, notches, Qt::ControlModifier);
        EXPECT_EQ(View().PictureAt(View().mapTo(form_.get(), QPointF(at))), under)
            << "at zoom " << View().Zoom();
    }
    ASSERT_EQ(View().Zoom(), 8);
    Click(Form().Rovna_ciaraSpeedButton);
    const QPoint end(340, 170);
    const QPoint endPixel = View().PictureAt(View().mapTo(form_.get(), QPointF(end)));
    Drag(at, end);
    ASSERT_EQ(Editor().Shapes.size(), 1u);
    const Tnastroj& line = *Editor().Shapes[0];
    EXPECT_EQ(QPoint(line.X1, line.Y1), under);
    EXPECT_EQ(QPoint(line.X2, line.Y2), endPixel);
    EXPECT_NE(endPixel, under);
    EXPECT_EQ(Editor().Image->Canvas().GetPixel(under.x(), under.y()), clBlack);
}

// The keys step through the menu's zooms; fitting the window takes the
// largest whole zoom at which the whole picture shows.
TEST_F(ZoomViewTest, TheKeysAndFittingTheWindowChooseTheZoom) {
    const struct {
        const char* Keys;
        int Zoom;
    } steps[] = {{"Ctrl+=", 2}, {"Ctrl++", 3}, {"Ctrl+=", 4}, {"Ctrl+=", 6}, {"Ctrl+=", 8},
                 {"Ctrl+=", 8}, {"Ctrl+-", 6}, {"Ctrl+0", 1}, {"Ctrl+-", 1}};
    for (const auto& step : steps) {
        Keys(QKeySequence(step.Keys));
        EXPECT_EQ(View().Zoom(), step.Zoom) << step.Keys;
    }
    Keys(QKeySequence("Ctrl+G"));
    EXPECT_TRUE(Form().Mriezka->isChecked());
    Form().SetPictureSize(QSize(100, 50));
    Form().findChild<QAction*>("PrisposobitOknu")->trigger();
    EXPECT_EQ(View().Zoom(), 6);  // 6 x 50 = 300 of the view's 320 units
    EXPECT_TRUE(View().ShowsGrid());
    Form().SetPictureSize(QSize(2000, 100));
    Form().findChild<QAction*>("PrisposobitOknu")->trigger();
    EXPECT_EQ(View().Zoom(), 1);
}

// The status bar names the picture pixel whose block holds the pointer, at
// the first and the last device pixel of the block.
TEST_F(ZoomViewTest, TheStatusBarShowsPictureCoordinatesAtEveryZoom) {
    FillWithCodedPixels();
    for (const int zoom : {3, 8}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        View().SetZoom(zoom, QPoint(0, 0));
        const QImage shot = GrabWindow(form_.get());
        const QRect area = ShownArea();
        for (const QPoint pixel : {QPoint(0, 0), QPoint(7, 5), QPoint(20, 11)}) {
            const QRect block = BlockOf(shot, area, pixel);
            ASSERT_FALSE(block.isEmpty());
            const std::string expected = "[" + Text(pixel) + "]";
            EXPECT_EQ(StatusAt(block.topLeft()), expected);
            EXPECT_EQ(StatusAt(block.bottomRight()), expected);
        }
    }
}

// A picture larger than the view scrolls; undo gives the size back, and the
// scroll bars go.
TEST_F(ZoomViewTest, ThePicturesSizeIsOneStepAndALargerPictureScrolls) {
    Form().SetPictureSize(QSize(1500, 900));
    EXPECT_EQ(QSize(Editor().Image->Width(), Editor().Image->Height()), QSize(1500, 900));
    EXPECT_TRUE(View().HorizontalBar()->isVisible());
    EXPECT_TRUE(View().VerticalBar()->isVisible());
    View().HorizontalBar()->setValue(View().HorizontalBar()->maximum());
    EXPECT_EQ(View().PictureAt(View().mapTo(form_.get(), QPointF(0.5, 0.5))).x(),
              View().HorizontalBar()->maximum());
    Form().Sp1->trigger();
    EXPECT_EQ(QSize(Editor().Image->Width(), Editor().Image->Height()), QSize(680, 320));
    EXPECT_FALSE(View().HorizontalBar()->isVisible());
    EXPECT_FALSE(View().VerticalBar()->isVisible());
    EXPECT_EQ(View().PictureAt(View().mapTo(form_.get(), QPointF(0.5, 0.5))), QPoint(0, 0));
}

// The ring that shows the drawing has the keyboard goes around the picture
// as the view shows it, zoomed and centred: never over its pixels.
TEST_F(ZoomViewTest, TheFocusRingGoesAroundTheZoomedPictureNeverOnIt) {
    Form().SetPictureSize(QSize(100, 50));
    FillWithCodedPixels();
    View().SetZoom(4, QPoint(0, 0));
    Click(Form().Vyber_objektSpeedButton);
    Click(QPoint(600, 300));  // beside the picture: chooses nothing, takes the keyboard
    ASSERT_TRUE(View().hasFocus());
    const QImage shot = GrabWindow(form_.get());
    const QRect picture = ExpectedPicture();
    int wrong = 0;
    for (int y = picture.top(); y <= picture.bottom(); ++y) {
        for (int x = picture.left(); x <= picture.right(); ++x)
            wrong += PixelOfCode(shot.pixel(x, y)) != Named(&View(), {x, y});
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(Named(&View(), picture.topLeft()), QPoint(0, 0));
    EXPECT_EQ(Named(&View(), picture.bottomRight()), QPoint(99, 49));
    const QRgb highlight = View().palette().color(QPalette::Active, QPalette::Highlight).rgb();
    const int ring = int(std::floor(2 * Scale()));
    for (const QPoint beside : {QPoint(picture.right() + ring, picture.center().y()),
                                QPoint(picture.left() - ring, picture.center().y()),
                                QPoint(picture.center().x(), picture.top() - ring),
                                QPoint(picture.center().x(), picture.bottom() + ring)})
        EXPECT_EQ(shot.pixel(beside), highlight) << Text(beside);
}

// In a window larger than the picture the picture sits in the middle of the
// view, moved by whole device pixels, with the window's background round
// it, along each axis where it fits; the pointer names the pixel shown
// under it there and beyond the picture a place outside it, and the status
// bar follows.
TEST_F(ZoomViewTest, AGrownWindowShowsThePictureInTheMiddleWhereThePointerFindsIt) {
    Grow(QSize(301, 157));
    Form().Vypln_Styl_ComboBox->setFocus();  // no focus ring round the picture
    const QRgb background = View().palette().color(QPalette::Window).rgb();
    const struct {
        QSize Size;
        bool Across, Down;  // whether it fits
    } cases[] = {{{680, 320}, true, true}, {{1500, 100}, false, true}, {{90, 900}, true, false}};
    for (const auto& sized : cases) {
        SCOPED_TRACE(Text(QPoint(sized.Size.width(), sized.Size.height())));
        Form().SetPictureSize(sized.Size);
        FillWithCodedPixels();
        View().update();
        const QImage shot = GrabWindow(form_.get());
        ASSERT_EQ(View().HorizontalBar()->isVisible(), !sized.Across);
        ASSERT_EQ(View().VerticalBar()->isVisible(), !sized.Down);
        const QRect area = ShownArea();
        const QRect picture = ExpectedPicture();
        const QRect inPicture(QPoint(0, 0), sized.Size);
        int wrong = 0;
        for (int y = area.top(); y <= area.bottom(); y += 3) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QPoint named = Named(&View(), {x, y});
                if (picture.contains(x, y)) {
                    wrong += PixelOfCode(shot.pixel(x, y)) != named;
                } else {
                    wrong += shot.pixel(x, y) != background || inPicture.contains(named);
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(StatusAt(picture.topLeft()), "[" + Text(Named(&View(), picture.topLeft())) + "]");
    }
    Form().SetPictureSize(QSize(680, 320));
    const QRect picture = ExpectedPicture();
    EXPECT_GT(picture.left(), ShownArea().left() + 100);
    EXPECT_EQ(StatusAt(picture.topLeft()), "[0,0]");
    EXPECT_EQ(StatusAt(picture.bottomRight()), "[679,319]");
}

// From a centred picture and back, Ctrl with the wheel keeps the picture
// pixel under the pointer wherever the zoomed picture scrolls.
TEST_F(ZoomViewTest, CtrlWheelZoomsAroundThePointerFromACentredPicture) {
    Grow(QSize(301, 157));
    const QPoint at(480, 240);
    const QPoint under = View().PictureAt(View().mapTo(form_.get(), QPointF(at)));
    ASSERT_TRUE(QRect(0, 0, 680, 320).contains(under));
    ASSERT_LT(under.x(), at.x() - 100);  // the picture lies well right of the view's start
    for (const int notches : {1, 2, 3, -1, -2}) {
        WheelAt(at, notches, Qt::ControlModifier);
        EXPECT_EQ(View().PictureAt(View().mapTo(form_.get(), QPointF(at))), under)
            << "at zoom " << View().Zoom();
    }
    EXPECT_EQ(View().Zoom(), 4);
}

TEST_F(ZoomViewTest, TheSizeDialogShowsTheSizeAndRefusesOneBeyondTheLimits) {
    const TPictureSizeDialog dialog(QSize(680, 320), form_.get());
    EXPECT_EQ(dialog.WidthBox()->value(), 680);
    EXPECT_EQ(dialog.HeightBox()->value(), 320);
    EXPECT_EQ(dialog.ChosenSize(), QSize(680, 320));
    const struct {
        int Width, Height;
        bool Refused;
    } cases[] = {{1, 1, false}, {8192, 8192, false}, {0, 5, true}, {5, 8193, true}};
    for (const auto& size : cases) {
        EXPECT_EQ(PictureSizeRefusal(size.Width, size.Height).has_value(), size.Refused)
            << size.Width << " x " << size.Height;
    }
}

}  // namespace
