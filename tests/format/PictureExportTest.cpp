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
    // An unreadable file gives a null image, not an exception; this has to be ruled out before the
    // sizes are compared.
    if (image.isNull()) return "the file does not read as a picture";
    if (image.width() != picture.Width() || image.height() != picture.Height())
        return "the sizes differ";
    // pixel() gives 0xAARRGGBB, so the alpha byte is compared as well as the three colours.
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
    // Random fills, strokes and texts give colours and edges that a lossy or reduced-colour file
    // would not bring back.
    DrawRandomly(drawing, 11, 60);
    const TBitmap& picture = drawing.image.Picture();
    for (const auto& [name, type] : {std::pair{"obrázok.bmp", TPictureType::Bmp},
                                     std::pair{"obrázok.png", TPictureType::Png}}) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(QString::fromUtf8(name));
        ASSERT_FALSE(ExportPicture(picture, path, type).has_value());
        EXPECT_EQ(DifferenceFromFile(picture, path), "");
        // Ties the file to the editor's image width, 680, independently of the comparison above.
        EXPECT_EQ(QImage(path).width(), 680);
    }
}

TEST(PictureExportTest, AFailedExportIsReported) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DrawingEditor drawing;
    // The folder "niet" was not made, so there is nowhere to create the file.
    const std::optional<TFormatError> error = ExportPicture(
        drawing.image.Picture(), folder.filePath("niet/obrázok.png"), TPictureType::Png);
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->Message.isEmpty());
}

TEST(PictureExportTest, TheTypeComesFromTheExtension) {
    // Capitals in the extension make no difference.
    EXPECT_EQ(PictureTypeOf("a/b.BMP"), TPictureType::Bmp);
    EXPECT_EQ(PictureTypeOf("obrázok.png"), TPictureType::Png);
    EXPECT_EQ(PictureTypeOf("kresba.mvl"), std::nullopt);
    // Without a dot the whole is a file name, so "png" has no extension.
    EXPECT_EQ(PictureTypeOf("png"), std::nullopt);
}

}  // namespace
