// The palette, the width box and the fill-style box on the chosen object in
// the real window: they restyle it, and the next shapes keep their style.
#include "ObjectToolWindowTest.h"

#include <string>

namespace {

struct PickCase {
    const char* name;
    Qt::MouseButton button;
    bool fill;  // the pick changes the fill, else the outline
};

const PickCase pickCases[] = {
    {"a left pick", Qt::LeftButton, false},
    {"a right pick", Qt::RightButton, true},
};

// The pick is the chosen object's, and its indicator shows the object's new
// colour; the next shapes keep their colours.
TEST_F(ObjectToolWindowTest, PaletteRecoloursTheChosenObjectAndNotTheNextShapes) {
    for (const PickCase& c : pickCases) {
        SCOPED_TRACE(c.name);
        WindowTest::SetUp();
        ChooseC();
        const TObjectStyle before = StyleOf(Shape(2));
        const std::string outline =
            PixelPicture(Form().Obrys_Image->Picture().Canvas(), 0, 0, 21, 21);
        const std::string fill = PixelPicture(Form().Vypln_Image->Picture().Canvas(), 0, 0, 21, 21);
        Pick(blueCell, c.button);
        const TColor blue = PaletteColour(blueCell);
        const TObjectStyle after = StyleOf(Shape(2));
        EXPECT_EQ(after.PenColor, c.fill ? before.PenColor : blue);
        EXPECT_EQ(after.FillColor, c.fill ? blue : before.FillColor);
        EXPECT_EQ(ScreenPixel(onCOnly), Rgb(c.fill ? blue : PaletteColour(yellowCell)));
        EXPECT_EQ(ScreenPixel({120, 125}), Rgb(c.fill ? clBlack : blue)) << "C's outline";
        EXPECT_EQ(Editor().PenColor, clBlack);
        EXPECT_EQ(Editor().FillColor, PaletteColour(yellowCell));
        const TPictureView* picked = c.fill ? Form().Vypln_Image : Form().Obrys_Image;
        const TPictureView* other = c.fill ? Form().Obrys_Image : Form().Vypln_Image;
        EXPECT_EQ(picked->Picture().Canvas().GetPixel(10, 10), blue);
        EXPECT_EQ(PixelPicture(other->Picture().Canvas(), 0, 0, 21, 21), c.fill ? outline : fill);
    }
}

TEST_F(ObjectToolWindowTest, PaletteWithAnotherToolSetsTheNextShapesColours) {
    ChooseC();
    Click(Form().Obdlznik_SpeedButton);
    Pick(blueCell, Qt::LeftButton);
    Pick(redCell, Qt::RightButton);
    EXPECT_EQ(Editor().PenColor, PaletteColour(blueCell));
    EXPECT_EQ(Editor().FillColor, PaletteColour(redCell));
    EXPECT_EQ(StyleOf(Shape(2)).PenColor, clBlack);
    EXPECT_EQ(StyleOf(Shape(2)).FillColor, PaletteColour(yellowCell));
}

// The width box and the fill-style box act on the chosen object; once it is
// chosen no more they show the next shapes' width and fill style again.
TEST_F(ObjectToolWindowTest, WidthAndFillStyleBoxesRestyleTheChosenObject) {
    ChooseC();
    ASSERT_TRUE(Form().HrubkaComboBox->isEnabled());
    ChooseItem(Form().HrubkaComboBox, "12");
    ChooseItem(Form().Vypln_Styl_ComboBox, "Bez vyplne");
    EXPECT_EQ(StyleOf(Shape(2)).PenWidth, 12);
    EXPECT_EQ(StyleOf(Shape(2)).FillColor, clNone);
    EXPECT_EQ(ScreenPixel(onAllThree), Rgb(PaletteColour(limeCell))) << "B shows through C";
    EXPECT_EQ(Editor().PenWidth, 5);
    EXPECT_EQ(Editor().FillColor, PaletteColour(yellowCell));
    ChooseItem(Form().Vypln_Styl_ComboBox, "Farba");
    EXPECT_EQ(StyleOf(Shape(2)).FillColor, PaletteColour(yellowCell));
    Click(bare);
    EXPECT_EQ(Form().HrubkaComboBox->currentText(), "5");
    EXPECT_EQ(Form().Vypln_Styl_ComboBox->currentText(), "Farba");
    EXPECT_EQ(Editor().FillColor, PaletteColour(yellowCell));
    EXPECT_EQ(StyleOf(Shape(2)).PenWidth, 12);
}

}  // namespace
