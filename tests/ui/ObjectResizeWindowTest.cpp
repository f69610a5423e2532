// Resizing the chosen object in the real window: its handles on the screen,
// the pointer's shape over them, a drag of one, and Shift with the arrows.
#include "ObjectToolWindowTest.h"

#include "PixelPicture.h"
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

}  // namespace
