// Gestures as real hands make them: a Shift drag that stays on its start row
// or column, a click that wobbles by a pixel or two, and presses of the
// other mouse buttons with the text tool.
#include "WindowTest.h"

#include <QStyleHints>

namespace {

class HandGestureTest : public WindowTest {
protected:
    // Press, moves and release, all with Shift held.
    void ShiftDrag(QPoint from, QPoint to) {
        QTest::mousePress(Form().Image1, Qt::LeftButton, Qt::ShiftModifier, from);
        QTest::mouseEvent(QTest::MouseMove, Form().Image1, Qt::NoButton, Qt::ShiftModifier, to);
        QTest::mouseRelease(Form().Image1, Qt::LeftButton, Qt::ShiftModifier, to);
    }
    TPoint EndOf(const Tnastroj& shape) { return {shape.X2, shape.Y2}; }
};

struct ShiftAlongCase {
    const char* name;
    QToolButton* TMainForm::* tool;
    QPoint to;
};

// From (300,100) along its column or its row: Shift gives no square there.
const ShiftAlongCase shiftAlongCases[] = {
    {"rectangle down the column", &TMainForm::Obdlznik_SpeedButton, {300, 101}},
    {"rectangle along the row", &TMainForm::Obdlznik_SpeedButton, {340, 100}},
    {"ellipse down the column", &TMainForm::Elipsa_SpeedButton, {300, 101}},
    {"ellipse along the row", &TMainForm::Elipsa_SpeedButton, {250, 100}},
};

// Nothing showed during the drag, and nothing reaches to the image's corner
// after it: the shape ends where it started.
TEST_F(HandGestureTest, ShiftDragAlongTheStartRowOrColumnReachesNowhere) {
    for (const ShiftAlongCase& c : shiftAlongCases) {
        SCOPED_TRACE(c.name);
        WindowTest::SetUp();
        Click(Form().*c.tool);
        ShiftDrag({300, 100}, c.to);
        ASSERT_EQ(Editor().Shapes.size(), 1u);
        EXPECT_EQ(EndOf(*Editor().Shapes[0]), (TPoint{300, 100}));
        EXPECT_EQ(PixelPicture(Drawing(), 0, 0, 290, 90).find('#'), std::string::npos)
            << "the shape runs towards the image's corner";
    }
}

TEST_F(HandGestureTest, ShiftFrameAlongTheStartRowCopiesNothing) {
    Click(Form().Obdlznik_SpeedButton);
    Drag({20, 20}, {60, 60});
    Click(Form().Vyber_oblastSpeedButton);
    ShiftDrag({300, 100}, {300, 101});
    Keys(QKeySequence("Ctrl+C"));
    EXPECT_FALSE(Clipboard().HasPicture());
}

TEST_F(HandGestureTest, ShiftReleaseWithACornerStillDrawsTheSquare) {
    Click(Form().Obdlznik_SpeedButton);
    ShiftDrag({300, 100}, {330, 110});
    ASSERT_EQ(Editor().Shapes.size(), 1u);
    EXPECT_EQ(EndOf(*Editor().Shapes[0]), (TPoint{310, 110}));
}

// How far a press moves across: `dragDistances` times the desktop's drag
// distance, plus `pixels`.
struct WobbleCase {
    const char* name;
    int dragDistances;
    int pixels;
    bool keepsCorner;
};

// Clicks at (50,50) and (200,60), then a press at (120,140) that moves across
// and a release there.
const WobbleCase wobbleCases[] = {
    {"a wobble of one pixel", 0, 1, true},
    {"a wobble as far as the drag distance", 1, 0, true},
    {"a drag past the drag distance", 1, 1, false},
};

TEST_F(HandGestureTest, PolygonClickThatWobblesKeepsThePreviousCorner) {
    for (const WobbleCase& c : wobbleCases) {
        SCOPED_TRACE(c.name);
        WindowTest::SetUp();
        Click(Form().PolygonSpeedButton);
        Click({50, 50});
        Click({200, 60});
        const int dragDistance = QGuiApplication::styleHints()->startDragDistance();
        const QPoint to(120 + c.dragDistances * dragDistance + c.pixels, 140);
        Press({120, 140});
        MoveTo(to);
        Release(to);
        const auto* polygon = ShapeAs<Tpolygon>(Editor().Shapes.back().get());
        ASSERT_NE(polygon, nullptr);
        const TPointList kept{{50, 50}, {50, 50}, {200, 60}, {to.x(), to.y()}};
        const TPointList dragged{{50, 50}, {50, 50}, {to.x(), to.y()}, {to.x(), to.y()}};
        EXPECT_EQ(polygon->Vertices, c.keepsCorner ? kept : dragged);
        EXPECT_EQ(DrawingPixel(200, 60), c.keepsCorner ? clBlack : clWhite);
    }
}

// The other tools keep their rubber band from the first pixel on.
TEST_F(HandGestureTest, OtherToolsFollowTheSmallestMove) {
    Click(Form().Rovna_ciaraSpeedButton);
    Press({120, 140});
    MoveTo({121, 140});
    Release({121, 140});
    ASSERT_EQ(Editor().Shapes.size(), 1u);
    EXPECT_EQ((TPoint{Editor().Shapes[0]->X2, Editor().Shapes[0]->Y2}), (TPoint{121, 140}));
}

class TextToolButtonsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Click(Form().TextSpeedButton);
    }

    // Presses and releases `button` on the drawing; reports whether a dialog
    // showed, and closes it by its frame if one did.
    bool DialogShowsOnClick(Qt::MouseButton button) {
        bool shown = false;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&shown] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
                shown = true;
                modal->close();
            }
        });
        watcher.start(5);
        Press({100, 100}, button);
        Release({100, 100}, button);
        QTest::qWait(50);
        return shown;
    }
};

TEST_F(TextToolButtonsTest, OnlyALeftPressAsksForAText) {
    EXPECT_FALSE(DialogShowsOnClick(Qt::RightButton));
    EXPECT_FALSE(DialogShowsOnClick(Qt::MiddleButton));
    EXPECT_TRUE(Editor().Shapes.empty());
    EXPECT_TRUE(Form().SharedState().Accepted);
    EXPECT_TRUE(DialogShowsOnClick(Qt::LeftButton));
}

}  // namespace
