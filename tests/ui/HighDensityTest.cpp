// The drawing on a scaled screen: each image pixel becomes a square of whole
// device pixels, and the mouse still reports image pixels. Runs when the test
// binary is started with QT_SCALE_FACTOR above 1 (see CMakeLists.txt).
#include "WindowTest.h"

#include <cmath>

namespace {

class HighDensityTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (Form().Image1->devicePixelRatioF() <= 1.0) GTEST_SKIP() << "the screen is not scaled";
    }
    // The image pixel under a logical position of the drawing widget.
    QPoint Expected(QPoint logical) {
        const double factor = Form().Image1->devicePixelRatioF() / Form().Image1->PixelScale();
        return QPoint(int(std::floor(logical.x() * factor)), int(std::floor(logical.y() * factor)));
    }
};

TEST_F(HighDensityTest, ScaleIsAWholeNumberOfDevicePixels) {
    EXPECT_EQ(Form().Image1->PixelScale(), int(std::floor(Form().Image1->devicePixelRatioF())));
}

TEST_F(HighDensityTest, MouseReportsImagePixels) {
    Click(Form().Rovna_ciaraSpeedButton);
    const QPoint from(31, 41);
    const QPoint to(101, 77);
    Drag(from, to);
    ASSERT_EQ(Editor().Shapes.size(), 1u);
    const Tnastroj& line = *Editor().Shapes[0];
    EXPECT_EQ(QPoint(line.X1, line.Y1), Expected(from));
    EXPECT_EQ(QPoint(line.X2, line.Y2), Expected(to));
}

TEST_F(HighDensityTest, OnePixelBecomesASharpSquare) {
    Editor().ClearArea(10, 10, 11, 11, clBlack);
    const int scale = Form().Image1->PixelScale();
    const QImage shot = Form().Image1->grab().toImage();
    for (int y = 9 * scale; y < 12 * scale; ++y) {
        for (int x = 9 * scale; x < 12 * scale; ++x) {
            const bool inside = x / scale == 10 && y / scale == 10;
            EXPECT_EQ(shot.pixelColor(x, y), inside ? QColor(Qt::black) : QColor(Qt::white))
                << "device pixel " << x << "," << y;
        }
    }
}

}  // namespace
