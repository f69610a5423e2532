// What the window draws over the drawing on a screen of any scale: the
// chosen object's mark in blocks around it, and the focus ring around the
// picture, never on it.
#include "HighDensityTest.h"

#include <QImage>
#include <QLineEdit>
#include <QRegion>

#include <array>
#include <cstdlib>
#include <vector>

namespace {

// What a block of the window's shot shows: '#' black, '.' white, 'o' another
// colour, '?' more than one colour.
char BlockShows(const QImage& shot, const QRect& block) {
    const QRgb first = shot.pixel(block.topLeft());
    for (int y = block.top(); y <= block.bottom(); ++y) {
        for (int x = block.left(); x <= block.right(); ++x) {
            if (shot.pixel(x, y) != first) return '?';
        }
    }
    if (first == qRgb(0, 0, 0)) return '#';
    return first == qRgb(255, 255, 255) ? '.' : 'o';
}

char ColourShows(TColor color) {
    if (color == clBlack) return '#';
    return color == clWhite ? '.' : 'o';
}

struct MarkCase {
    const char* name;
    QPoint from, to;     // the drag that draws the rectangle
    QPoint click;        // a pixel of its outline
    const char* text{};  // or a text placed with a click at `from`
};

const MarkCase markCases[] = {
    {"in the middle", {300, 100}, {321, 113}, {300, 105}},
    {"beyond the top left corner", {25, 18}, {-10, -10}, {25, 5}},
    {"a text", {200, 150}, {}, {}, "Legenda"},
};

// The box of the drawing's pixels that are not white.
TReach InkOn(const TCanvas& drawing, int width, int height) {
    TReach box{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (drawing.GetPixel(x, y) == clWhite) continue;
            box = {std::min<std::int64_t>(box.Left, x), std::min<std::int64_t>(box.Top, y),
                   std::max<std::int64_t>(box.Right, x + 1),
                   std::max<std::int64_t>(box.Bottom, y + 1)};
        }
    }
    return box;
}

// The chosen object's mark lies one pixel outside the box its painting
// takes, each of its pixels shown as the block where the drawing's pixel
// would show: dashes of 2 pixels, black and white in turn, counted along each
// side from the outline's top-left corner; what lies off the picture is left
// out; the handles lie over it. The drawing's own pixels stay as they were,
// under the mark and beside it. The mark frames what the object paints: for a text, its letters,
// not the wider box they are given.
TEST_F(HighDensityTest, ChosenObjectsMarkShowsInBlocksAroundIt) {
    for (const MarkCase& c : markCases) {
        SCOPED_TRACE(c.name);
        WindowTest::SetUp();
        QPoint on = c.click;
        if (c.text != nullptr) {
            Click(Form().TextSpeedButton);
            WhenModalShows<TFunkciaTextForm>([&c](TFunkciaTextForm& dialog) {
                dialog.FunkciaTextEdit->insert(c.text);
                QTest::mouseClick(dialog.OKBitBtn, Qt::LeftButton);
            });
            Click(c.from);
            ASSERT_EQ(Editor().Shapes.size(), 1u);
            const TReach ink = TextReach(*ShapeAs<Ttext>(Editor().Shapes[0].get()));
            on = QPoint(int(ink.Left + ink.Right) / 2, int(ink.Top + ink.Bottom) / 2);
        } else {
            Click(Form().Obdlznik_SpeedButton);
            Drag(c.from, c.to);
        }
        Click(Form().Vyber_objektSpeedButton);
        Click(on);
        const TReach box = Editor().ChosenBox();
        ASSERT_FALSE(box.Empty());
        const TReach ink = InkOn(Drawing(), 680, 320);
        EXPECT_EQ((std::array{box.Left, box.Top, box.Right, box.Bottom}),
                  (std::array{ink.Left, ink.Top, ink.Right, ink.Bottom}))
            << "the mark frames the drawing's painted pixels";
        const QImage shot = GrabWindow(form_.get());
        const TPixelBlocks columns = Form().Image1->ColumnBlocks();
        const TPixelBlocks rows = Form().Image1->RowBlocks();
        const auto shows = [&](int x, int y) {
            return BlockShows(shot, QRect(QPoint(columns.Edge(x), rows.Edge(y)),
                                          QPoint(columns.Edge(x + 1) - 1, rows.Edge(y + 1) - 1)));
        };
        // The handles sit on the mark: a black 3 x 3 square in a white ring
        // around each centre, over the dashes and the drawing beside them.
        const std::vector<THandlePlace> handles = Editor().ChosenHandles();
        ASSERT_EQ(handles.size(), 8u);
        const auto handleShows = [&handles](int x, int y) {
            char shown = 0;
            for (const THandlePlace& handle : handles) {
                const int distance = std::max(std::abs(x - handle.At.X), std::abs(y - handle.At.Y));
                if (distance <= 1) return '#';
                if (distance == 2) shown = '.';
            }
            return shown;
        };
        const auto dash = [](std::int64_t along) { return (along / 2) % 2 == 0 ? '#' : '.'; };
        const int left = int(box.Left) - 1;
        const int top = int(box.Top) - 1;
        const int right = int(box.Right);
        const int bottom = int(box.Bottom);
        std::string shown, expected, under;
        const auto onMark = [&](int x, int y, std::int64_t along) {
            shown += shows(x, y);
            expected += handleShows(x, y) != 0 ? handleShows(x, y) : dash(along);
            under += ColourShows(DrawingPixel(x, y));
        };
        for (const int y : {top, bottom}) {
            if (y < 0) continue;
            for (int x = std::max(left, 0); x <= right; ++x) onMark(x, y, x - left);
        }
        for (const int x : {left, right}) {
            if (x < 0) continue;
            for (int y = std::max(top + 1, 0); y < bottom; ++y) onMark(x, y, y - top);
        }
        EXPECT_EQ(shown, expected) << "the mark, side by side";
        EXPECT_EQ(under, std::string(under.size(), '.')) << "the drawing under the mark";
        // The rows next to the mark, outside it and inside: the drawing's.
        std::string besideShown, besideDrawn;
        const auto beside = [&](int x, int y) {
            if (x < 0 || y < 0) return;
            besideShown += shows(x, y);
            besideDrawn +=
                handleShows(x, y) != 0 ? handleShows(x, y) : ColourShows(DrawingPixel(x, y));
        };
        for (int x = left - 1; x <= right + 1; ++x) {
            beside(x, top - 1);
            beside(x, bottom + 1);
        }
        for (int x = left + 1; x < right; ++x) {
            beside(x, top + 1);
            beside(x, bottom - 1);
        }
        EXPECT_EQ(besideShown, besideDrawn);
    }
}

// The device pixels of `shot` in `area` that differ from `before`.
int Differing(const QImage& shot, const QImage& before, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += shot.pixel(x, y) != before.pixel(x, y);
    }
    return count;
}

// Where the focus ring must show, in device pixels of the window: two
// picture pixels' blocks on each side of the picture, as far as the window
// shows them.
QRegion RingArea(const TPictureView& view, const QSize& shown) {
    const TPixelBlocks columns = view.ColumnBlocks();
    const TPixelBlocks rows = view.RowBlocks();
    const int width = view.Picture().Width();
    const int height = view.Picture().Height();
    const QRect outer(QPoint(columns.Edge(-2), rows.Edge(-2)),
                      QPoint(columns.Edge(width + 2) - 1, rows.Edge(height + 2) - 1));
    const QRect inner(QPoint(columns.Edge(0), rows.Edge(0)),
                      QPoint(columns.Edge(width) - 1, rows.Edge(height) - 1));
    return (QRegion(outer) - QRegion(inner)) & QRegion(QRect(QPoint(0, 0), shown));
}

// The device pixels of `shot` in `area` that differ from `before` moved by
// `shift`.
int DifferingMoved(const QImage& shot, const QImage& before, const QRect& area, QPoint shift) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += shot.pixel(QPoint(x, y) + shift) != before.pixel(x, y);
    }
    return count;
}

// While the drawing has the keyboard a ring in the highlight colour shows
// right around the picture and never on it: not a device pixel of the
// picture changes. The window grown, the view grows with it and the picture
// moves to its middle by whole device pixels, the same pixels as before,
// and the ring follows it. Without the keyboard the window looks as it did
// before, pixel for pixel.
TEST_F(HighDensityTest, FocusRingShowsAroundThePictureAndNeverOnIt) {
    FillWithCodedPixels();
    Click(Form().Vyber_objektSpeedButton);
    const QPoint bare(300, 200);  // a click there chooses nothing
    Click(bare);
    Form().Vypln_Styl_ComboBox->setFocus();
    const QImage before = GrabWindow(form_.get());
    const QRect picture = DeviceArea(Form().Image1);
    const QRect place = Form().Image1->geometry();
    const QRgb highlight =
        Form().Image1->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    Click(bare);
    ASSERT_TRUE(Form().Image1->hasFocus());
    for (const bool grown : {false, true}) {
        SCOPED_TRACE(grown ? "the window grown" : "at the design size");
        if (grown) {
            Form().resize(Form().size() + QSize(30, 20));
            QCoreApplication::processEvents();
        }
        const QImage shot = GrabWindow(form_.get());
        const QSize spare = DeviceArea(Form().Image1).size() - picture.size();
        const QPoint shift(spare.width() / 2, spare.height() / 2);
        EXPECT_EQ(shift.isNull(), !grown);
        EXPECT_EQ(DifferingMoved(shot, before, picture, shift), 0) << "picture pixels changed";
        EXPECT_EQ(Form().Image1->geometry().topLeft(), place.topLeft());
        const QRegion ring = RingArea(*Form().Image1, shot.size());
        ASSERT_FALSE(ring.isEmpty());
        int wrong = 0;
        for (const QRect& band : ring) {
            for (int y = band.top(); y <= band.bottom(); ++y) {
                for (int x = band.left(); x <= band.right(); ++x)
                    wrong += shot.pixel(x, y) != highlight;
            }
        }
        EXPECT_EQ(wrong, 0) << "ring pixels not in the highlight colour";
        if (grown) {
            // All four sides now lie in the window, beside the picture.
            const QRect moved = picture.translated(shift);
            for (const QPoint beside : {QPoint(moved.right() + 1, moved.center().y()),
                                        QPoint(moved.left() - 1, moved.center().y()),
                                        QPoint(moved.center().x(), moved.top() - 1),
                                        QPoint(moved.center().x(), moved.bottom() + 1)})
                EXPECT_TRUE(ring.contains(beside)) << Text(beside);
        } else {
            const QRegion around =
                QRegion(picture.adjusted(-8, -8, 8, 8)) - QRegion(picture) - ring;
            int changed = 0;
            for (const QRect& band : around& QRegion(shot.rect()))
                changed += Differing(shot, before, band);
            EXPECT_EQ(changed, 0) << "pixels beyond the ring changed";
        }
    }
    Form().resize(Form().size() - QSize(30, 20));
    Form().Vypln_Styl_ComboBox->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(GrabWindow(form_.get()) == before) << "the window looks otherwise than before";
}

}  // namespace
