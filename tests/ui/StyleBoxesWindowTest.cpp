// The colour indicators, the width box and the fill-style box while the
// object tool chooses objects: they show the chosen object's own style, the
// boxes act on it, and once nothing is chosen they show the next shapes'
// settings again.
#include "WindowTest.h"

#include "ui/FunkciaTextUnit.h"
#include "ui/qt/QtConversion.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr QPoint blackCell{7, 7};
constexpr QPoint redCell{37, 22};
constexpr QPoint limeCell{67, 22};
constexpr QPoint yellowCell{97, 22};

// The scene: rectangle A filled yellow, outlined red 12 pixels wide;
// rectangle B unfilled, outlined black 5 pixels wide, chosen by a click on
// its outline; a text. The next
// shapes are then set back to the start's settings: black, 5, no fill.
constexpr QPoint insideA{85, 70};
constexpr QPoint onB{201, 70};
constexpr QPoint onText{404, 206};
constexpr QPoint bare{600, 280};

// What an indicator shows: a colour, the cross of no fill, or nothing.
struct Indicator {
    enum { Colour, Cross, Empty } Look;
    TColor Color = clNone;
};

class StyleBoxesWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        DrawScene();
    }

    void Pick(QPoint cell, Qt::MouseButton button) {
        QTest::mouseClick(Form().Paleta, button, {}, cell);
    }
    void DrawScene() {
        Click(Form().Obdlznik_SpeedButton);
        Pick(redCell, Qt::LeftButton);
        Pick(yellowCell, Qt::RightButton);
        ChooseItem(Form().HrubkaComboBox, "12");
        Drag({20, 20}, {150, 120});
        ChooseItem(Form().HrubkaComboBox, "5");
        ChooseItem(Form().Vypln_Styl_ComboBox, "Bez vyplne");
        Pick(blackCell, Qt::LeftButton);
        Drag({200, 20}, {330, 120});
        Click(Form().TextSpeedButton);
        WhenModalShows<TFunkciaTextForm>([](TFunkciaTextForm& dialog) {
            dialog.FunkciaTextEdit->insert("Ahoj");
            QTest::mouseClick(dialog.OKBitBtn, Qt::LeftButton);
        });
        Click({400, 200});
        ASSERT_EQ(Editor().Shapes.size(), 3u);
        Click(Form().Vyber_objektSpeedButton);
    }
    // A click with the object tool on the object at `index`.
    void Choose(QPoint at, std::int32_t index) {
        Click(at);
        ASSERT_EQ(Editor().ChosenObject(), index);
    }
    const Tnastroj& Shape(std::size_t index) const { return *form_->Editor.Shapes.at(index); }

    // An indicator's pixels on the screen.
    static QImage Screen(QWidget* indicator) {
        return indicator->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QRgb Rgb(TColor color) { return ToQColor(color).rgb(); }
    void ExpectShows(QWidget* indicator, const Indicator& expected) {
        const QImage shown = Screen(indicator);
        switch (expected.Look) {
            case Indicator::Colour:
                EXPECT_EQ(shown.pixel(10, 10), Rgb(expected.Color));
                EXPECT_EQ(shown.pixel(10, 5), Rgb(expected.Color));
                break;
            case Indicator::Cross:
                EXPECT_EQ(shown.pixel(10, 10), Rgb(clBlack)) << "the cross";
                EXPECT_EQ(shown.pixel(10, 5), Rgb(clWhite));
                break;
            case Indicator::Empty:
                EXPECT_EQ(shown.pixel(10, 10), indicator->palette().color(QPalette::Window).rgb())
                    << "the panel shows through";
                EXPECT_EQ(shown.pixel(10, 5), shown.pixel(10, 10));
                break;
        }
    }
    int WidthListHighlight() {
        Form().HrubkaComboBox->showPopup();
        const int row = Form().HrubkaComboBox->view()->currentIndex().row();
        Form().HrubkaComboBox->hidePopup();
        return row;
    }
};

// What the boxes and indicators show after each way of choosing.
struct ShownCase {
    const char* Name;
    QPoint At;
    std::int32_t Chosen;
    const char* Width;
    bool WidthEnabled;
    const char* FillStyle;
    bool FillStyleEnabled;
    Indicator Outline;
    Indicator Fill;
};

TEST_F(StyleBoxesWindowTest, TheBoxesAndIndicatorsShowTheChosenObject) {
    const TColor yellow = Form().Paleta->Picture().Canvas().GetPixel(97, 22);
    const Indicator black{Indicator::Colour, clBlack};
    const ShownCase cases[] = {
        {"filled rectangle",
         insideA,
         0,
         "12",
         true,
         "Farba",
         true,
         {Indicator::Colour, clRed},
         {Indicator::Colour, yellow}},
        {"unfilled rectangle", onB, 1, "5", true, "Bez vyplne", true, black, {Indicator::Cross}},
        {"text", onText, 2, "", false, "", false, black, {Indicator::Empty}},
        {"filled rectangle after a text",
         insideA,
         0,
         "12",
         true,
         "Farba",
         true,
         {Indicator::Colour, clRed},
         {Indicator::Colour, yellow}},
        {"nothing", bare, -1, "5", true, "Bez vyplne", true, black, {Indicator::Cross}},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Choose(c.At, c.Chosen);
        EXPECT_EQ(Form().HrubkaComboBox->currentText(), c.Width);
        EXPECT_EQ(Form().HrubkaComboBox->isEnabled(), c.WidthEnabled);
        EXPECT_EQ(Form().Vypln_Styl_ComboBox->currentText(), c.FillStyle);
        EXPECT_EQ(Form().Vypln_Styl_ComboBox->isEnabled(), c.FillStyleEnabled);
        ExpectShows(Form().Obrys_Image, c.Outline);
        ExpectShows(Form().Vypln_Image, c.Fill);
        if (c.WidthEnabled) {
            EXPECT_EQ(WidthListHighlight() + 1, QString(c.Width).toInt()) << "the list's highlight";
        }
    }
    EXPECT_EQ(Editor().PenWidth, 5);
    EXPECT_EQ(Editor().FillColor, clNone);
    // The tools' own rules for the width box stay; a text keeps it held back.
    Choose(onText, 2);
    Click(Form().Vyber_objektSpeedButton);
    EXPECT_FALSE(Form().HrubkaComboBox->isEnabled()) << "the object tool again";
    Click(Form().CeruzkaSpeedButton);
    EXPECT_FALSE(Form().HrubkaComboBox->isEnabled()) << "the pencil";
    Click(Form().Vyber_objektSpeedButton);
    Choose(onText, 2);
    Click(Form().TextSpeedButton);
    EXPECT_TRUE(Form().HrubkaComboBox->isEnabled()) << "as the object tool left it";
}

// "Bez vyplne" empties the chosen object, one step of the history; "Farba"
// gives it back its own fill.
TEST_F(StyleBoxesWindowTest, NoFillEmptiesTheChosenObjectAndColourFillsItAgain) {
    const TColor yellow = DrawingPixel(insideA.x(), insideA.y());
    Choose(insideA, 0);
    ChooseItem(Form().Vypln_Styl_ComboBox, "Bez vyplne");
    EXPECT_EQ(DrawingPixel(insideA.x(), insideA.y()), clWhite);
    ExpectShows(Form().Vypln_Image, {Indicator::Cross});
    ChooseItem(Form().Vypln_Styl_ComboBox, "Farba");
    EXPECT_EQ(DrawingPixel(insideA.x(), insideA.y()), yellow);
    ExpectShows(Form().Vypln_Image, {Indicator::Colour, yellow});
    ChooseItem(Form().Vypln_Styl_ComboBox, "Bez vyplne");
    Form().Sp1->trigger();
    EXPECT_EQ(DrawingPixel(insideA.x(), insideA.y()), yellow) << "one undo brings it back";
    EXPECT_EQ(Form().Vypln_Styl_ComboBox->currentText(), "Farba");
    ExpectShows(Form().Vypln_Image, {Indicator::Colour, yellow});
    EXPECT_EQ(Editor().FillColor, clNone) << "the next shapes keep no fill";
}

// An object never filled gets the next shapes' fill colour; the width box
// sets its width; the next shapes keep theirs.
TEST_F(StyleBoxesWindowTest, ColourFillsAnUnfilledObjectWithTheFillInUse) {
    Click(Form().Obdlznik_SpeedButton);
    Pick(limeCell, Qt::RightButton);
    const TColor lime = Editor().FillColor;
    Click(Form().Vyber_objektSpeedButton);
    Choose(onB, 1);
    ASSERT_EQ(Form().Vypln_Styl_ComboBox->currentText(), "Bez vyplne");
    ChooseItem(Form().Vypln_Styl_ComboBox, "Farba");
    EXPECT_EQ(DrawingPixel(265, 70), lime);
    ExpectShows(Form().Vypln_Image, {Indicator::Colour, lime});
    ChooseItem(Form().HrubkaComboBox, "20");
    EXPECT_EQ(StyleOf(Shape(1)), (TObjectStyle{clBlack, 20, lime}));
    Click(bare);
    EXPECT_EQ(Form().HrubkaComboBox->currentText(), "5");
    EXPECT_EQ(Form().Vypln_Styl_ComboBox->currentText(), "Farba");
    ExpectShows(Form().Vypln_Image, {Indicator::Colour, lime});
}

}  // namespace
