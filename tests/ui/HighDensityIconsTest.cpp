// The tool glyphs and the menu's pictures on a screen of any scale: their
// pixels show in blocks, none lost.
#include "HighDensityTest.h"

#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QToolButton>

#include <cmath>
#include <vector>

namespace {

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
    for (QAction* action :
         {Form().Sp1, Form().Opakova1, Form().Kopirovat, Form().Bez_sipky1, Form().Sipka_na_konci1,
          Form().Sipka_na_zaciatku1, Form().Sipky_na_oboch1}) {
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
