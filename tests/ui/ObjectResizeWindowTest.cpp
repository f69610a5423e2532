// Resizing the chosen object in the real window: its handles on the screen,
// the pointer's shape over them, a drag of one, and Shift with the arrows;
// and several chosen resized by the handles of their common mark.
#include "ObjectToolWindowTest.h"

#include "PixelPicture.h"
#include "core/EditHistory.h"
#include "core/ObjectResize.h"

#include <QCursor>

namespace {

QPoint HandleOf(Tmavelo& editor, TResizeHandle wanted) {
    for (const THandlePlace& place : editor.ChosenHandles())
        if (place.Handle == wanted) return {place.At.X, place.At.Y};
    ADD_FAILURE() << "no such handle";
    return {};
}

// Each handle shows as a black square in a white ring on the screen only:
// the drawing's own pixels under it stay, and the pointer over it takes the
// shape of its resize.
TEST_F(ObjectToolWindowTest, HandlesShowOnTheScreenAndSetThePointersShape) {
    DrawScene();
    ChooseObjectTool();
    const std::string drawn = PixelPicture(Drawing(), 0, 0, 320, 240);
    Click(onCOnly);
    ASSERT_EQ(Editor().ChosenObject(), 2);
    struct Case {
        TResizeHandle Handle;
        Qt::CursorShape Shape;
    } const cases[] = {
        {TResizeHandle::TopLeft, Qt::SizeFDiagCursor},
        {TResizeHandle::BottomRight, Qt::SizeFDiagCursor},
        {TResizeHandle::TopRight, Qt::SizeBDiagCursor},
        {TResizeHandle::BottomLeft, Qt::SizeBDiagCursor},
        {TResizeHandle::Top, Qt::SizeVerCursor},
        {TResizeHandle::Bottom, Qt::SizeVerCursor},
        {TResizeHandle::Left, Qt::SizeHorCursor},
        {TResizeHandle::Right, Qt::SizeHorCursor},
    };
    const QImage shot = Screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Handle));
        const QPoint at = HandleOf(Editor(), c.Handle);
        EXPECT_EQ(shot.pixel(at + QPoint(1, -1)), qRgb(0, 0, 0));
        EXPECT_EQ(shot.pixel(at + QPoint(2, 2)), qRgb(255, 255, 255));
        MoveTo(at + QPoint(1, 1));
        EXPECT_EQ(Form().Image1->cursor().shape(), c.Shape);
    }
    MoveTo(onCOnly);
    EXPECT_EQ(Form().Image1->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(PixelPicture(Drawing(), 0, 0, 320, 240), drawn) << "no handle in the picture";
}

// A drag of the bottom-right handle: the box grows with the top-left corner
// fixed, the mark and handles follow, and one undo takes it back.
TEST_F(ObjectToolWindowTest, DraggingAHandleResizesAndOneUndoTakesItBack) {
    ChooseC();
    const QImage before = Screen();
    const QPoint at = HandleOf(Editor(), TResizeHandle::BottomRight);
    Drag(at, at + QPoint(60, 40));
    EXPECT_EQ(QPoint(Shape(2).X1, Shape(2).Y1), QPoint(120, 70));
    EXPECT_EQ(QPoint(Shape(2).X2, Shape(2).Y2), QPoint(320, 220));
    EXPECT_EQ(ScreenPixel({300, 200}), Rgb(PaletteColour(yellowCell)));
    EXPECT_EQ(HandleOf(Editor(), TResizeHandle::BottomRight), at + QPoint(60, 40));
    EXPECT_EQ(Screen().pixel(at + QPoint(61, 39)), qRgb(0, 0, 0)) << "the handle moved along";
    EXPECT_EQ(BoxText(), "3 Obdĺžnik");
    Form().Sp1->trigger();
    EXPECT_EQ(QPoint(Shape(2).X2, Shape(2).Y2), QPoint(260, 180));
    EXPECT_TRUE(Screen() == before) << "the drawing, mark and handles as before";
}

// Shift with an arrow moves the bottom-right corner a pixel; the arrow alone
// still moves the object.
TEST_F(ObjectToolWindowTest, ShiftWithTheArrowsResizesByAPixel) {
    ChooseC();
    PressKey(Qt::Key_Right, Qt::ShiftModifier);
    PressKey(Qt::Key_Down, Qt::ShiftModifier);
    PressKey(Qt::Key_Down, Qt::ShiftModifier);
    PressKey(Qt::Key_Left, Qt::ShiftModifier);
    PressKey(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(QPoint(Shape(2).X1, Shape(2).Y1), QPoint(120, 70));
    EXPECT_EQ(QPoint(Shape(2).X2, Shape(2).Y2), QPoint(260, 181));
    Form().Sp1->trigger();
    EXPECT_EQ(QPoint(Shape(2).X2, Shape(2).Y2), QPoint(260, 182)) << "one step a key";
    PressKey(Qt::Key_Right);
    EXPECT_EQ(QPoint(Shape(2).X1, Shape(2).X2), QPoint(121, 261));
    EXPECT_EQ(QApplication::focusWidget(), Form().Image1);
}

// All three chosen: the common mark's handles show and set the pointer's
// shape; a drag of one scales every object about the opposite corner as one
// step, and one undo takes it all back.
TEST_F(ObjectToolWindowTest, DraggingAGroupsHandleScalesEveryObjectAsOneStep) {
    DrawScene();
    PressKey(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(Editor().ChosenCount(), 3u);
    const QImage before = Screen();
    const QPoint at = HandleOf(Editor(), TResizeHandle::BottomRight);
    EXPECT_EQ(before.pixel(at + QPoint(1, -1)), qRgb(0, 0, 0)) << "the handle shows";
    MoveTo(at + QPoint(1, 1));
    EXPECT_EQ(Form().Image1->cursor().shape(), Qt::SizeFDiagCursor);
    // The box round the shapes' corners runs from (20, 20) to (260, 180):
    // 120 right and 80 down scale it by one and a half.
    Drag(at, at + QPoint(120, 80));
    EXPECT_EQ(QPoint(Shape(0).X1, Shape(0).Y1), QPoint(20, 20));
    EXPECT_EQ(QPoint(Shape(0).X2, Shape(0).Y2), QPoint(200, 155));
    EXPECT_EQ(QPoint(Shape(2).X1, Shape(2).Y1), QPoint(170, 95));
    EXPECT_EQ(QPoint(Shape(2).X2, Shape(2).Y2), QPoint(380, 260));
    EXPECT_EQ(Shape(2).PenWidth, 5);
    EXPECT_EQ(ScreenPixel({360, 240}), Rgb(PaletteColour(yellowCell)));
    EXPECT_EQ(BoxText(), "3 objekty");
    EXPECT_EQ(HandleOf(Editor(), TResizeHandle::BottomRight), at + QPoint(120, 80));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(QPoint(Shape(2).X2, Shape(2).Y2), QPoint(260, 180));
    EXPECT_EQ(BoxText(), "3 objekty") << "undo chooses them again";
    EXPECT_TRUE(Screen() == before) << "the drawing, mark and handles as before";
}

// Escape in the middle of a group's resize takes it back; Ctrl+Z in the
// middle ends it as one step and takes that back, which redo makes again.
TEST_F(ObjectToolWindowTest, EscapeOrUndoMidwayTakesAGroupsResizeBack) {
    DrawScene();
    PressKey(Qt::Key_A, Qt::ControlModifier);
    const QImage before = Screen();
    const std::size_t steps = Editor().History().Steps().size();
    const QPoint at = HandleOf(Editor(), TResizeHandle::Left);
    Press(at);
    MoveTo(at + QPoint(-10, 0));
    MoveTo(at + QPoint(-20, 5));
    ASSERT_EQ(Shape(0).X1, 0);
    PressKey(Qt::Key_Escape);
    Release(at + QPoint(-20, 5));
    EXPECT_EQ(Shape(0).X1, 20);
    EXPECT_EQ(Editor().History().Steps().size(), steps);
    EXPECT_TRUE(Screen() == before);

    Press(at);
    MoveTo(at + QPoint(-10, 0));
    MoveTo(at + QPoint(-20, 0));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    MoveTo(at + QPoint(-30, 0));
    Release(at + QPoint(-30, 0));
    EXPECT_EQ(Shape(0).X1, 20);
    EXPECT_EQ(Editor().ChosenCount(), 3u);
    EXPECT_TRUE(Screen() == before);
    Form().Opakova1->trigger();
    EXPECT_EQ(Shape(0).X1, 0);
    EXPECT_EQ(Shape(2).X2, 260) << "the right side stays";
}

}  // namespace
