// A rectangle dragged over a drawing in the real window: after each move the
// window paints only a small area of the drawing around the rectangle, and
// what those paints leave on the screen is, device pixel by device pixel,
// what a full repaint of the drawing shows. CMakeLists.txt runs these tests
// once per screen scale.
#include "DevicePixels.h"
#include "EditorOnImage.h"
#include "WindowTest.h"

#include "core/KresliaciUnit.h"

#include <QPaintEvent>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace {

// Keeps the area of every paint the watched widget gets, while on.
class TPaintAreas : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (On && event->type() == QEvent::Paint)
            Areas.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
    bool On = true;
    std::vector<QRegion> Areas;
};

std::string Text(const QRect& area) {
    std::ostringstream text;
    text << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    return text.str();
}

QRgb ToQRgb(TColor color) {
    return qRgb(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

class PartialRepaintTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Reference().ClearArea(0, 0, ReferenceImage().Width(), ReferenceImage().Height(), clWhite);
        Both([](Tmavelo& editor) {
            editor.SetFillColor(clNone);
            editor.SetPenWidth(1);
        });
    }

    template <class Step>
    void Both(Step step) {
        step(Editor());
        step(Reference());
    }

    // Shapes below the dragged one, so the kept picture is not white.
    void DrawBackground() {
        Both([](Tmavelo& editor) {
            editor.Tool = kindLine;
            for (int i = 0; i < 40; ++i) {
                editor.SetPenColor(RGB(std::uint8_t(i * 6), 40, 200));
                editor.MouseDown((i * 53) % 680, (i * 31) % 320, ssLeft);
                editor.MouseMove((i * 97) % 700 - 10, (i * 17) % 330, ssLeft);
                editor.MouseUp((i * 97) % 700 - 10, (i * 17) % 330);
            }
            editor.SetPenColor(clRed);
            editor.SetFillColor(clYellow);
            editor.Tool = kindRectangle;
        });
    }

    // A pointer event at the first device pixel of picture pixel `pixel`'s
    // block, sent to the window and, with the pixel the view names there, to
    // the reference.
    void Pointer(QEvent::Type type, QPoint pixel) {
        const TPictureView* view = Form().Image1;
        const QPoint device(view->ColumnBlocks().Edge(pixel.x()),
                            view->RowBlocks().Edge(pixel.y()));
        MouseAtDevicePixel(form_.get(), type, device,
                           type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton);
        const QPoint named = view->PictureAt(QPointF(device) / view->devicePixelRatioF());
        ASSERT_EQ(named, pixel);
        if (type == QEvent::MouseButtonPress) Reference().MouseDown(pixel.x(), pixel.y(), ssLeft);
        if (type == QEvent::MouseMove) Reference().MouseMove(pixel.x(), pixel.y(), ssLeft);
        if (type == QEvent::MouseButtonRelease) Reference().MouseUp(pixel.x(), pixel.y());
    }

    // The screen as the window's paints leave it: each paint the drawing gets
    // is made again on a picture of the drawing alone, for just its area, so
    // a part the window was never asked to paint keeps what it showed. (A
    // grab of the widget would paint all of it afresh.)
    void StartScreen() {
        TPictureView* view = Form().Image1;
        const double scale = view->devicePixelRatioF();
        screen_ = QImage(
            QSize(int(std::ceil(view->width() * scale)), int(std::ceil(view->height() * scale))),
            QImage::Format_RGB32);
        screen_.setDevicePixelRatio(scale);
        screen_.fill(Qt::magenta);
        view->render(&screen_, QPoint(), QRegion(view->rect()), {});
        view->installEventFilter(&paints_);
        paints_.Areas.clear();
    }

    // The paints since the last look, made on the screen's picture.
    std::vector<QRegion> CatchUp() {
        QCoreApplication::processEvents();
        std::vector<QRegion> areas;
        std::swap(areas, paints_.Areas);
        paints_.On = false;
        for (const QRegion& area : areas)
            Form().Image1->render(&screen_, area.boundingRect().topLeft(), area, {});
        paints_.On = true;
        return areas;
    }

    // Every device pixel of the drawing shows the pixel of the full repaint
    // that the view's block rule puts there; empty when so.
    std::string DifferenceFromReference() {
        const TPixelBlocks blocks(screen_.devicePixelRatio(), 0);
        const TCanvas& canvas = ReferenceImage().Canvas();
        const int right = std::min(blocks.Edge(ReferenceImage().Width()), screen_.width());
        const int bottom = std::min(blocks.Edge(ReferenceImage().Height()), screen_.height());
        for (int y = 0; y < bottom; ++y) {
            for (int x = 0; x < right; ++x) {
                const QPoint pixel(blocks.PixelAt(x), blocks.PixelAt(y));
                if (screen_.pixel(x, y) == ToQRgb(canvas.GetPixel(pixel.x(), pixel.y()))) continue;
                std::ostringstream text;
                text << "device pixel " << x << "," << y << " does not show picture pixel "
                     << pixel.x() << "," << pixel.y();
                return text.str();
            }
        }
        return {};
    }

    TPaintAreas paints_;
    QImage screen_;
    Tmavelo& Reference() { return reference_.editor; }
    TImage& ReferenceImage() { return reference_.image; }

    TRepaintReference reference_;
};

// Pointer positions of a drag that grows and shrinks a rectangle.
const std::vector<QPoint> dragPath = {{210, 150}, {230, 170}, {190, 140}, {215, 118},
                                      {160, 165}, {221, 172}, {222, 172}};

TEST_F(PartialRepaintTest, EachMovePaintsOnlyAroundTheRectangle) {
    DrawBackground();
    StartScreen();
    Pointer(QEvent::MouseButtonPress, {120, 90});
    // The first moves put the whole kept picture back: it is new.
    Pointer(QEvent::MouseMove, {200, 140});
    Pointer(QEvent::MouseMove, {205, 145});
    CatchUp();
    EXPECT_EQ(DifferenceFromReference(), "") << "after the first moves";
    // Everything the rectangle covers before and after any move, with the
    // pen's reach and a unit for the screen's rounding: far less than the
    // drawing's 680 x 320.
    const QRect around(QPoint(120 - 4, 90 - 4), QPoint(230 + 4, 172 + 4));
    for (const QPoint at : dragPath) {
        Pointer(QEvent::MouseMove, at);
        const std::vector<QRegion> areas = CatchUp();
        const std::string move =
            "the move to " + std::to_string(at.x()) + "," + std::to_string(at.y());
        ASSERT_FALSE(areas.empty()) << move << " painted nothing";
        for (const QRegion& area : areas) {
            EXPECT_TRUE(around.contains(area.boundingRect()))
                << move << " painted " << Text(area.boundingRect());
        }
        EXPECT_EQ(DifferenceFromReference(), "") << "after " << move;
    }
    Pointer(QEvent::MouseButtonRelease, dragPath.back());
    CatchUp();
    EXPECT_EQ(DifferenceFromReference(), "") << "after the release";
}

// Undo and redo in the middle of a drag, then more moves: whatever the window
// painted adds up to the full repaint.
TEST_F(PartialRepaintTest, UndoAndRedoDuringADragShowTheFullRepaint) {
    DrawBackground();
    StartScreen();
    Pointer(QEvent::MouseButtonPress, {300, 60});
    Pointer(QEvent::MouseMove, {420, 200});
    Pointer(QEvent::MouseMove, {430, 210});
    Pointer(QEvent::MouseMove, {410, 190});
    Keys(QKeySequence("Ctrl+Z"));
    Sp1Click(Reference());
    CatchUp();
    EXPECT_EQ(DifferenceFromReference(), "") << "after the undo";
    Keys(QKeySequence("F4"));
    Opakova1Click(Reference());
    CatchUp();
    EXPECT_EQ(DifferenceFromReference(), "") << "after the redo";
    for (const QPoint at : dragPath) {
        Pointer(QEvent::MouseMove, at + QPoint(200, 0));
        CatchUp();
        EXPECT_EQ(DifferenceFromReference(), "") << "after the move to " << at.x() + 200;
    }
    Pointer(QEvent::MouseButtonRelease, dragPath.back());
    CatchUp();
    EXPECT_EQ(DifferenceFromReference(), "") << "after the release";
}

// The screen as a paint of the whole drawing widget shows it now.
QImage FullPaint(TPictureView* view, const QImage& like) {
    QImage full(like.size(), QImage::Format_RGB32);
    full.setDevicePixelRatio(like.devicePixelRatio());
    full.fill(Qt::magenta);
    view->render(&full, QPoint(), QRegion(view->rect()), {});
    return full;
}

// Choosing an object paints only its mark, around the object and not over
// it; moving the object and choosing nothing leave no trace of the mark: what
// the paints add up to is what a paint of the whole drawing shows.
TEST_F(PartialRepaintTest, MarkPaintsOnlyItsOutlineAndLeavesNoTrace) {
    DrawBackground();
    Pointer(QEvent::MouseButtonPress, {120, 90});
    Pointer(QEvent::MouseMove, {220, 170});
    Pointer(QEvent::MouseButtonRelease, {220, 170});
    Click(Form().Vyber_objektSpeedButton);
    // A press on bare picture, which chooses nothing, gives the drawing the
    // keyboard: Qt paints the whole of a widget that gets it.
    Pointer(QEvent::MouseButtonPress, {500, 250});
    Pointer(QEvent::MouseButtonRelease, {500, 250});
    StartScreen();
    Pointer(QEvent::MouseButtonPress, {170, 130});
    Pointer(QEvent::MouseButtonRelease, {170, 130});
    ASSERT_GE(Editor().ChosenObject(), 0);
    const std::vector<QRegion> areas = CatchUp();
    ASSERT_FALSE(areas.empty()) << "choosing painted nothing";
    const QPoint inside(170, 130);  // the same in the widget's units
    for (const QRegion& area : areas)
        EXPECT_FALSE(area.contains(inside)) << "choosing painted " << Text(area.boundingRect());
    EXPECT_TRUE(screen_ == FullPaint(Form().Image1, screen_)) << "after choosing";
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Escape}) {
        QTest::keyClick(Form().windowHandle(), key);
        CatchUp();
        EXPECT_TRUE(screen_ == FullPaint(Form().Image1, screen_))
            << "after " << QKeySequence(key).toString().toStdString();
    }
    EXPECT_EQ(Editor().ChosenObject(), -1);
}

// The first move of an object's drag paints only where the object was and is
// (with its mark), though the image had last been drawn on far from it: the
// press has made the pictures the moves show the object through.
TEST_F(PartialRepaintTest, TheFirstMoveOfAnObjectPaintsOnlyAroundIt) {
    DrawBackground();
    Click(Form().Vyber_objektSpeedButton);
    Reference().SelectTool(toolObject);
    // A line from the middle of the list, far from the last one drawn.
    QPoint on(-1, -1);
    for (int y = 4; y < 316 && on.x() < 0; y += 2) {
        for (int x = 380; x < 530 && on.x() < 0; x += 2) {
            if (Editor().ObjectAt(x, y, 0) == 20) on = QPoint(x, y);
        }
    }
    ASSERT_GE(on.x(), 0);
    const TReach before = ShapeReach(*Editor().Shapes[20]);
    StartScreen();
    Pointer(QEvent::MouseButtonPress, on);
    CatchUp();
    Pointer(QEvent::MouseMove, on + QPoint(15, 3));
    const std::vector<QRegion> areas = CatchUp();
    ASSERT_FALSE(areas.empty()) << "the first move painted nothing";
    const TReach after = ShapeReach(*Editor().Shapes[20]);
    ASSERT_NE(before.Left, after.Left);
    // Room for the mark's handles and the screen's rounding.
    const int margin = 8;
    const QRect around(QPoint(int(std::min(before.Left, after.Left)) - margin,
                              int(std::min(before.Top, after.Top)) - margin),
                       QPoint(int(std::max(before.Right, after.Right)) + margin,
                              int(std::max(before.Bottom, after.Bottom)) + margin));
    for (const QRegion& area : areas) {
        EXPECT_TRUE(around.contains(area.boundingRect()))
            << "the first move painted " << Text(area.boundingRect());
    }
    EXPECT_TRUE(screen_ == FullPaint(Form().Image1, screen_)) << "after the first move";
    Pointer(QEvent::MouseButtonRelease, on + QPoint(15, 3));
    // Once the mark is gone, the screen shows the drawing as a full repaint.
    QTest::keyClick(Form().windowHandle(), Qt::Key_Escape);
    Reference().EscapeKey();
    CatchUp();
    EXPECT_EQ(DifferenceFromReference(), "") << "after the release";
}

// A Shift+band over bare picture, beside two chosen boxes on the left:
// each move paints where the band was and is, and none of the chosen
// objects' marks, which stay as they were. (The pointer's place in the
// status bar keeps its length, which would lay the window out anew.)
TEST_F(PartialRepaintTest, ABandPaintsOnlyItselfBesideTheChosenObjectsMarks) {
    for (const int top : {20, 200}) {
        Pointer(QEvent::MouseButtonPress, {20, top});
        Pointer(QEvent::MouseMove, {60, top + 40});
        Pointer(QEvent::MouseButtonRelease, {60, top + 40});
    }
    Click(Form().Vyber_objektSpeedButton);
    Pointer(QEvent::MouseButtonPress, {500, 250});
    Pointer(QEvent::MouseButtonRelease, {500, 250});
    QTest::keyClick(Form().windowHandle(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(Editor().ChosenCount(), 2u);
    StartScreen();
    TPictureView* view = Form().Image1;
    const auto unit = [view](int pixel) {
        return int(view->ColumnBlocks().Edge(pixel) / view->devicePixelRatioF());
    };
    const QRect marks(0, 0, unit(100), view->height());
    QTest::mousePress(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(unit(400), unit(110)));
    CatchUp();
    // A full paint to compare with is a paint too: it comes after the moves.
    for (const int step : {1, 2, 3, 2}) {
        const QPoint device(view->ColumnBlocks().Edge(400 + 40 * step),
                            view->RowBlocks().Edge(110 + 30 * step));
        MouseAtDevicePixel(form_.get(), QEvent::MouseMove, device);
        for (const QRegion& area : CatchUp())
            EXPECT_FALSE(area.intersects(marks))
                << "move " << step << " painted " << Text(area.boundingRect());
    }
    EXPECT_TRUE(screen_ == FullPaint(view, screen_)) << "the band left a trace";
    EXPECT_EQ(Editor().ChosenCount(), 2u);
}

}  // namespace

namespace {

// Several chosen objects, few or many (whose light marks are shown again as
// the one area round them), chosen nothing of and chosen again, then
// dragged: each step leaves the screen as a full paint of the window shows
// it, no mark left behind nor missing.
TEST_F(PartialRepaintTest, AGroupsMarksLeaveNoTrace) {
    for (const int count : {3, 30}) {
        SCOPED_TRACE(std::to_string(count) + " chosen");
        QTest::keyClick(Form().windowHandle(), Qt::Key_Escape);
        Click(Form().Obdlznik_SpeedButton);
        for (int i = 0; i < count; ++i) {
            const QPoint corner(20 + (i % 10) * 40, 20 + (i / 10) * 40 + (count > 3 ? 100 : 0));
            Pointer(QEvent::MouseButtonPress, corner);
            Pointer(QEvent::MouseMove, corner + QPoint(20, 20));
            Pointer(QEvent::MouseButtonRelease, corner + QPoint(20, 20));
        }
        QTest::keyClick(Form().windowHandle(), Qt::Key_A, Qt::ControlModifier);
        ASSERT_EQ(Editor().ChosenCount(), Editor().Shapes.size());
        const TReach last = ShapeReach(*Editor().Shapes.back());
        const auto topmost = std::int32_t(Editor().Shapes.size()) - 1;
        QPoint on(-1, -1);
        for (int x = int(last.Left); x < int(last.Right) && on.x() < 0; ++x) {
            if (Editor().ObjectAt(x, int(last.Top) + 10, 0) == topmost)
                on = {x, int(last.Top) + 10};
        }
        ASSERT_GE(on.x(), 0);
        StartScreen();
        TPictureView* view = Form().Image1;
        QTest::keyClick(Form().windowHandle(), Qt::Key_Escape);
        CatchUp();
        EXPECT_TRUE(screen_ == FullPaint(view, screen_)) << "after Escape";
        QTest::keyClick(Form().windowHandle(), Qt::Key_A, Qt::ControlModifier);
        CatchUp();
        EXPECT_TRUE(screen_ == FullPaint(view, screen_)) << "after Ctrl+A";
        const auto device = [view](QPoint pixel) {
            return QPoint(view->ColumnBlocks().Edge(pixel.x()), view->RowBlocks().Edge(pixel.y()));
        };
        MouseAtDevicePixel(form_.get(), QEvent::MouseButtonPress, device(on), Qt::LeftButton);
        CatchUp();
        for (const QPoint step : {QPoint(12, 5), QPoint(30, 17), QPoint(4, 40), QPoint(-9, 3)}) {
            MouseAtDevicePixel(form_.get(), QEvent::MouseMove, device(on + step), Qt::NoButton);
            CatchUp();
            EXPECT_TRUE(screen_ == FullPaint(view, screen_))
                << "after the move by " << step.x() << "," << step.y();
        }
        MouseAtDevicePixel(form_.get(), QEvent::MouseButtonRelease, device(on + QPoint(-9, 3)),
                           Qt::LeftButton);
        CatchUp();
        EXPECT_TRUE(screen_ == FullPaint(view, screen_)) << "after the release";
        EXPECT_EQ(ShapeReach(*Editor().Shapes.back()).Left, last.Left - 9) << "nothing moved";
    }
}

}  // namespace
