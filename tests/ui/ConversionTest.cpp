// Fonts, colours and mouse flags between the drawing surface and Qt.
#include "ui/qt/QtConversion.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace {

// The second and third fonts set each of the four flags once true and once false, so a flag that
// is dropped or stuck fails. A QFont holds no colour, so the caller hands it to ToTFont
// separately.
TEST(ConversionTest, FontsSurviveTheRoundTripThroughQt) {
    const TFont fonts[] = {
        TFont{},
        TFont{"Times New Roman", -12, clBlack, false, true, false, false},
        TFont{"DejaVu Sans", -27, clRed, true, false, true, true},
    };
    for (const TFont& font : fonts) {
        SCOPED_TRACE(font.Name);
        EXPECT_EQ(ToTFont(ToQFont(font), font.Color), font);
    }
}

TEST(ConversionTest, FontHeightsFollowTheDesignsNinetySixDpi) {
    EXPECT_EQ(ToQFont(TFont{}).pointSize(), 8);
    QFont twelvePoint("DejaVu Sans");
    // 12 points at 96 dpi are 12 * 96 / 72 = 16 pixels, stored as a negative height.
    twelvePoint.setPointSize(12);
    EXPECT_EQ(ToTFont(twelvePoint, clBlack).Height, -16);
    QFont pixels("DejaVu Sans");
    // A QFont sized in pixels reports a point size of -1, so its height has to come from the pixel
    // size.
    pixels.setPixelSize(30);
    EXPECT_EQ(ToTFont(pixels, clBlack).Height, -30);
}

TEST(ConversionTest, ColoursKeepTheirChannels) {
    const QColor blue(84, 171, 250);
    EXPECT_EQ(ToTColor(blue), RGB(84, 171, 250));
    EXPECT_EQ(ToQColor(RGB(18, 7, 222)), QColor(18, 7, 222));
}

TEST(ConversionTest, MouseStateBecomesTheShiftByte) {
    EXPECT_EQ(ShiftFromQt(Qt::ShiftModifier, Qt::LeftButton), ssShift | ssLeft);
    EXPECT_EQ(
        ShiftFromQt(Qt::ControlModifier | Qt::AltModifier, Qt::RightButton | Qt::MiddleButton),
        ssCtrl | ssAlt | ssRight | ssMiddle);
    EXPECT_EQ(ShiftFromQt({}, {}), 0);
}

// translate() returns the English source when it finds no translation, so this passes only with
// Qt's Slovak texts loaded.
TEST(ConversionTest, QtsOwnTextsSpeakSlovak) {
    EXPECT_EQ(QCoreApplication::translate("QColorDialog", "&Basic colors"), "&Základné farby");
}

}  // namespace
