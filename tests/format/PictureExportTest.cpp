// The exported picture is the drawing exactly as shown.
#include "DrawingMaker.h"

#include "format/PictureExport.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Where the file read back differs from the picture, or "" when nowhere.
std::string DifferenceFromFile(const TBitmap& picture, const QString& path) {
    const QImage image(path);
    if (image.isNull()) return "the file does not read as a picture";
    // Checked before the pixels, so that the loops stay inside both pictures.
    if (image.width() != picture.Width() || image.height() != picture.Height())
        return "the sizes differ";
    // QImage::pixel gives 0xAARRGGBB, with alpha 255 where the format has none, so the top byte of
    // the picture's own pixels takes part in the comparison.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (image.pixel(x, y) != picture.ScanLine(y)[x])
                return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
}

TEST(PictureExportTest, BmpAndPngHoldThePicturePixelForPixel) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DrawingEditor drawing;
    // No DropFrame follows: whatever the last gesture leaves on the picture has to be in the file
    // too.
    DrawRandomly(drawing, 11, 60);
    const TBitmap& picture = drawing.image.Picture();
    for (const auto& [name, type] : {std::pair{"obrázok.bmp", TPictureType::Bmp},
                                     std::pair{"obrázok.png", TPictureType::Png}}) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(QString::fromUtf8(name));
        ASSERT_FALSE(ExportPicture(picture, path, type).has_value());
        EXPECT_EQ(DifferenceFromFile(picture, path), "");
        // The comparison would pass for any size the two share; this pins the width itself.
        EXPECT_EQ(QImage(path).width(), 680);
    }
}

TEST(PictureExportTest, AFailedExportIsReported) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DrawingEditor drawing;
    // The folder niet was never made, so the file cannot be created there and an error has to come
    // back.
    const std::optional<TFormatError> error = ExportPicture(
        drawing.image.Picture(), folder.filePath("niet/obrázok.png"), TPictureType::Png);
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->Message.isEmpty());
}

// Letter case does not matter, and a bare png without a dot is a name, not an extension.
TEST(PictureExportTest, TheTypeComesFromTheExtension) {
    EXPECT_EQ(PictureTypeOf("a/b.BMP"), TPictureType::Bmp);
    EXPECT_EQ(PictureTypeOf("obrázok.png"), TPictureType::Png);
    EXPECT_EQ(PictureTypeOf("kresba.mvl"), std::nullopt);
    EXPECT_EQ(PictureTypeOf("png"), std::nullopt);
}

// A file manager asks for a square; the picture fits it, keeps its shape,
// and is never enlarged.
TEST(PictureExportTest, AThumbnailFitsTheSquareItIsAskedFor) {
    const TBitmap wide(680, 320);
    const TBitmap tall(10, 1000);
    // The longer side shrinks to the square and the other is rounded to nearest, but not below 1:
    // 320 * 128 / 680 = 60.2 gives 60, 10 * 256 / 1000 = 2.56 gives 3, and 320 / 680 = 0.47 gives
    // 1. At 4096 the picture keeps its own size.
    const struct {
        const TBitmap& picture;
        int size;
        QSize expected;
    } cases[] = {
        {wide, 128, {128, 60}},   {wide, 256, {256, 120}}, {wide, 680, {680, 320}},
        {wide, 4096, {680, 320}}, {wide, 1, {1, 1}},       {tall, 100, {1, 100}},
        {tall, 256, {3, 256}},
    };
    for (const auto& [picture, size, expected] : cases) {
        EXPECT_EQ(ThumbnailSize(picture, size), expected)
            << picture.Width() << "x" << picture.Height() << " in " << size;
    }
}

// Smoothed: a wide area keeps its colour exactly, a line one pixel wide stays
// as a lighter one instead of falling between the samples.
TEST(PictureExportTest, AThumbnailKeepsAreasAndThinLines) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TBitmap picture(680, 320);
    for (int y = 0; y < 320; ++y) {
        std::uint32_t* line = picture.ScanLine(y);
        for (int x = 0; x < 680; ++x) {
            const bool block = x >= 100 && x < 300 && y >= 50 && y < 250;
            line[x] = x == 500 ? 0xFF000000 : block ? 0xFFFF0000 : 0xFFFFFFFF;
        }
    }
    const QString path = folder.filePath("náhľad");  // a thumbnailer's name has no extension
    ASSERT_FALSE(ExportThumbnail(picture, 128, path).has_value());
    // The format is named because the path has no extension to tell it.
    const QImage thumbnail(path, "png");
    ASSERT_EQ(thumbnail.size(), QSize(128, 60));
    // A thumbnail pixel covers about 5.3 picture pixels each way, so (37, 28) takes in x from 196
    // to 202 and y from 149 to 155, well inside the red block.
    EXPECT_EQ(thumbnail.pixel(37, 28), 0xFFFF0000u) << "the block's middle";
    EXPECT_EQ(thumbnail.pixel(120, 10), 0xFFFFFFFFu) << "white beside the line";
    // Column 94 spans about 499.4 to 504.7 and so contains the black line at 500. Averaged, one
    // black pixel in 5.3 gives a grey near 207; sampling that missed the line would give 255.
    EXPECT_LT(qGray(thumbnail.pixel(94, 30)), 230) << "the line shows";
    EXPECT_TRUE(ExportThumbnail(picture, 128, folder.filePath("niet/a.png")).has_value());
}

}  // namespace
