// The picture hand-off: the in-memory clipboard and the desktop one through Qt.

#include "PixelPicture.h"
#include "platform/Clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace {

// Fills the caller's bitmap and hands back the same reference, so the call can stand inside
// Assign. Red at the top left and blue at the bottom right make a flipped picture or swapped
// channels show.
TBitmap& Sample(TBitmap& bitmap) {
    bitmap.SetSize(3, 2);
    bitmap.Canvas().SetPixel(0, 0, clRed);
    bitmap.Canvas().SetPixel(2, 1, clBlue);
    return bitmap;
}

}  // namespace

TEST(MemoryClipboard, KeepsACopyThatOutlivesTheBitmap) {
    TMemoryClipboard clipboard;
    EXPECT_FALSE(clipboard.HasPicture());
    {
        TBitmap bitmap;
        clipboard.Assign(Sample(bitmap));
        bitmap.Canvas().SetPixel(1, 0, clBlack);  // after the copy: not on the clipboard
    }
    ASSERT_TRUE(clipboard.HasPicture());
    EXPECT_EQ(PixelPicture(clipboard.Picture().Canvas(), 0, 0, 3, 2, {{clRed, 'r'}, {clBlue, 'b'}}),
              Rows({"r..", "..b"}));
    EXPECT_EQ(clipboard.AssignCount(), 1);
}

TEST(MemoryClipboard, AnEmptyBitmapEmptiesIt) {
    TMemoryClipboard clipboard;
    TBitmap bitmap;
    clipboard.Assign(Sample(bitmap));
    // One zero side is enough to count as empty, even with a height of 4.
    clipboard.Assign(TBitmap(0, 4));
    EXPECT_FALSE(clipboard.HasPicture());
    // The assignment that emptied the clipboard counts as well.
    EXPECT_EQ(clipboard.AssignCount(), 2);
}

TEST(SystemClipboard, OffersThePictureAsPngFirstAndAsBmp) {
    const auto clipboard = MakeSystemClipboard();
    TBitmap bitmap;
    clipboard->Assign(Sample(bitmap));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // Must stop the test here, as at(0) below needs a list that is not empty.
    ASSERT_GE(data->formats().size(), 2);
    EXPECT_EQ(data->formats().at(0), "image/png");
    EXPECT_TRUE(data->formats().contains("image/bmp"));
    for (const char* format : {"image/png", "image/bmp"}) {
        const QImage image = QImage::fromData(data->data(format));
        ASSERT_EQ(image.size(), QSize(3, 2)) << format;
        // QImage::pixel gives 0xAARRGGBB, so opaque red is 0xFFFF0000; with red and blue swapped
        // it would read 0xFF0000FF.
        EXPECT_EQ(image.pixel(0, 0), 0xFFFF0000u) << format;
        EXPECT_EQ(image.pixel(2, 1), 0xFF0000FFu) << format;
        // Sample never sets this pixel, so it shows that the background arrives as opaque white.
        EXPECT_EQ(image.pixel(1, 1), 0xFFFFFFFFu) << format;
    }
}

TEST(SystemClipboard, AnEmptyBitmapClearsIt) {
    const auto clipboard = MakeSystemClipboard();
    TBitmap bitmap;
    clipboard->Assign(Sample(bitmap));
    clipboard->Assign(TBitmap(5, 0));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Either outcome counts as cleared: no data at all, or data without a PNG.
    EXPECT_TRUE(data == nullptr || !data->hasFormat("image/png"));
}

TEST(MemoryClipboard, KeepsADrawingUntilAPictureReplacesIt) {
    TMemoryClipboard clipboard;
    EXPECT_FALSE(clipboard.Drawing());
    TBitmap bitmap;
    clipboard.AssignDrawing("kresba", Sample(bitmap));
    EXPECT_EQ(clipboard.Drawing(), "kresba");
    ASSERT_TRUE(clipboard.HasPicture());
    EXPECT_EQ(clipboard.Picture().Width(), 3);
    // The same pixels again, yet a plain picture still drops the drawing.
    clipboard.Assign(bitmap);
    EXPECT_FALSE(clipboard.Drawing());
}

// The drawing's bytes as they were, NUL bytes and all, first, and its
// picture beside them; a picture copied later replaces both.
TEST(SystemClipboard, OffersADrawingUnderItsOwnTypeFirstWithItsPicture) {
    const auto clipboard = MakeSystemClipboard();
    // The explicit length keeps all 9 bytes; built from the literal alone, the string would end
    // before the NUL, after 5.
    const std::string bytes("{\"a\":\0\xC3\xA1}", 9);
    TBitmap bitmap;
    clipboard->AssignDrawing(bytes, Sample(bitmap));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->formats().size(), 3);
    EXPECT_EQ(data->formats().at(0), "application/x-mavelo-drawing");
    EXPECT_EQ(QImage::fromData(data->data("image/png")).size(), QSize(3, 2));
    EXPECT_EQ(QImage::fromData(data->data("image/bmp")).size(), QSize(3, 2));
    EXPECT_EQ(clipboard->Drawing(), bytes);
    // An empty bitmap here drops only the picture, the drawing stays. The clipboard's contents are
    // replaced, so data from above must not be used any more and mimeData is asked for again.
    clipboard->AssignDrawing(bytes, TBitmap(0, 0));
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->formats(),
              QStringList{"application/x-mavelo-drawing"});
    clipboard->Assign(bitmap);
    EXPECT_FALSE(clipboard->Drawing());
}
