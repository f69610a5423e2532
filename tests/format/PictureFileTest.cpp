// Picture objects in a drawing file: PNG data in base64, read back pixel for
// pixel; bad or oversized picture data refused before it takes memory.
#include "DrawingMaker.h"

#include "format/DrawingReader.h"
#include "format/DrawingWriter.h"
#include "format/FormatLimits.h"
#include "format/ObjectClipboard.h"
#include "format/PicturePixels.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A small picture of distinct colours.
std::shared_ptr<const TBitmap> Colours(int width, int height) {
    auto bitmap = std::make_shared<TBitmap>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap->Canvas().SetPixel(x, y, RGB(std::uint8_t(40 * x), std::uint8_t(50 * y), 99));
    return bitmap;
}

QByteArray Encoded(const QImage& image, const char* type = "png") {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, type);
    return bytes;
}

std::uint32_t Crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= std::uint8_t(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray Chunk(const QByteArray& typeAndData) {
    char length[4], crc[4];
    qToBigEndian(std::uint32_t(typeAndData.size() - 4), length);
    qToBigEndian(Crc32(typeAndData), crc);
    return QByteArray(length, 4) + typeAndData + QByteArray(crc, 4);
}

// A PNG of this size without its pixels: its signature, its header, an
// empty data chunk and the end. Cheap, whatever size it tells.
QByteArray PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    QByteArray header("IHDR");
    char numbers[8];
    qToBigEndian(width, numbers);
    qToBigEndian(height, numbers + 4);
    header.append(numbers, 8);
    header.append("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk(header) + Chunk("IDAT") + Chunk("IEND");
}

QByteArray PictureShape(const QByteArray& png, const char* box = R"("x1":1,"y1":2,"x2":5,"y2":6)") {
    return QByteArray(R"({"kind":"picture",)") + box + R"(,"png":)" + png + "}";
}

QByteArray FileOf(const QByteArray& shapes) {
    return R"({"format":"Mavelo drawing","version":3,"minReaderVersion":3,"shapes":[)" + shapes +
           "]}";
}

QByteArray Quoted(const QByteArray& data) {
    return '"' + data.toBase64() + '"';
}

const QImage smallImage = [] {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}();

}  // namespace

// The file holds the pixels, not the box: a picture resized and flipped
// comes back as it shows, in a file of version 3 that older readers refuse.
TEST(PictureFileTest, APictureObjectComesBackPixelForPixelInAFileOfItsOwnVersion) {
    DrawingEditor original;
    original.ChooseTool(kindRectangle);
    original.Drag({5, 5}, {{40, 40}}, {40, 40});
    original.editor.PastePicture(Colours(7, 5), {20, 10});
    original.editor.ResizeChosenObject(-22, 0);  // mirrored, twice as wide
    ASSERT_EQ(original.editor.Shapes.back()->X2, 5);
    original.Repaint();
    const TStoredDrawing stored = StoreShapes(original.editor.Shapes);
    const QByteArray bytes = BytesOf(stored);
    EXPECT_TRUE(bytes.startsWith(R"({"format":"Mavelo drawing","version":3,"minReaderVersion":3,)"
                                 R"("shapes":[)"))
        << bytes.first(80).toStdString();
    EXPECT_TRUE(bytes.contains(R"("kind":"picture")"));
    EXPECT_FALSE(bytes.split('\n')[2].contains("penColor"));
    const TStoredDrawing opened = DrawingOf(bytes);
    EXPECT_TRUE(opened == stored);

    DrawingEditor reopened;
    reopened.editor.ReplaceDrawing(BuiltShapes(opened, reopened.image));
    EXPECT_EQ(PictureDifference(original.image, reopened.image), "");
    EXPECT_EQ(BytesOf(StoreShapes(reopened.editor.Shapes)), bytes);
}

// A transparent pixel shows as it would over the white picture.
TEST(PictureFileTest, TransparentPixelsComeInLaidOverWhite) {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 128));
    image.setPixel(1, 0, qRgba(0, 0, 255, 0));
    const TFormatResult<TStoredDrawing> read =
        DrawingFromBytes(FileOf(PictureShape(Quoted(Encoded(image)))));
    ASSERT_TRUE(std::holds_alternative<TStoredDrawing>(read));
    const TBitmap& pixels = *std::get<TStoredDrawing>(read).Shapes.at(0).Pixels.Bitmap;
    EXPECT_EQ(pixels.Canvas().GetPixel(0, 0), RGB(255, 127, 127));
    EXPECT_EQ(pixels.Canvas().GetPixel(1, 0), clWhite);
}

TEST(PictureFileTest, BadOrOversizedPictureDataIsRefusedSayingWhy) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* messageHas;
    };
    const Case cases[] = {
        {"no data", FileOf(R"({"kind":"picture","x1":1,"y1":2,"x2":5,"y2":6})"), "png"},
        {"data as a number", FileOf(PictureShape("5")), "png"},
        {"bad base64", FileOf(PictureShape(R"("iVBOR*w0K")")), "base64"},
        {"data that is no picture", FileOf(PictureShape(Quoted("hello, world"))), "PNG"},
        {"a BMP, which a file does not hold",
         FileOf(PictureShape(Quoted(Encoded(smallImage, "bmp")))), "PNG"},
        {"a PNG cut short", FileOf(PictureShape(Quoted(Encoded(smallImage).first(60)))),
         "poškodené"},
        {"a PNG of only its header", FileOf(PictureShape(Quoted(PngHeaderOnly(4, 4)))),
         "poškodené"},
        {"a side past the largest", FileOf(PictureShape(Quoted(PngHeaderOnly(8193, 1)))), "8192"},
        {"an empty box",
         FileOf(PictureShape(Quoted(Encoded(smallImage)), R"("x1":1,"y1":2,"x2":1,"y2":6)")),
         "prázdny"},
        // Told by the headers before either is decoded.
        {"pictures past the limit together",
         FileOf(PictureShape(Quoted(PngHeaderOnly(8000, 5000))) + "," +
                PictureShape(Quoted(PngHeaderOnly(8000, 5000)))),
         "miliónov"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TFormatResult<TStoredDrawing> result = DrawingFromBytes(c.bytes);
        const auto* error = std::get_if<TFormatError>(&result);
        ASSERT_NE(error, nullptr);
        EXPECT_TRUE(error->Message.contains(QString::fromUtf8(c.messageHas)))
            << error->Message.toStdString();
    }
    const TFormatResult<TStoredDrawing> good =
        DrawingFromBytes(FileOf(PictureShape(Quoted(Encoded(smallImage)))));
    EXPECT_TRUE(std::holds_alternative<TStoredDrawing>(good));
}

// What a file would refuse is not saved: every saved file opens again.
TEST(PictureFileTest, APicturePastTheLimitsIsNotSaved) {
    TStoredShape wide;
    wide.Kind = kindPicture;
    wide.X2 = wide.Y2 = 3;
    wide.Pixels.Bitmap = std::make_shared<TBitmap>(mvlMaxPictureSide + 1, 1);
    TStoredShape empty = wide;
    empty.Pixels.Bitmap = Colours(2, 2);
    empty.X2 = 0;
    for (const TStoredShape& shape : {wide, empty}) {
        const TFormatResult<QByteArray> bytes = DrawingToBytes({{shape}});
        EXPECT_TRUE(std::holds_alternative<TFormatError>(bytes));
    }
}

// Data from the clipboard or a file may be PNG, BMP or JPEG, and is told by
// its contents, whatever it is named.
TEST(PictureFileTest, APasteTakesPngBmpAndJpegWithinThePixelsLeft) {
    for (const char* type : {"png", "bmp", "jpeg"}) {
        const TFormatResult<std::shared_ptr<const TBitmap>> decoded =
            DecodePicture(Encoded(smallImage, type), TPictureData::Any, 16);
        ASSERT_TRUE(std::holds_alternative<std::shared_ptr<const TBitmap>>(decoded)) << type;
        EXPECT_EQ(std::get<std::shared_ptr<const TBitmap>>(decoded)->Width(), 4);
    }
    const TFormatResult<std::shared_ptr<const TBitmap>> tooMany =
        DecodePicture(Encoded(smallImage), TPictureData::Any, 15);
    ASSERT_TRUE(std::holds_alternative<TFormatError>(tooMany));
    EXPECT_TRUE(std::get<TFormatError>(tooMany).Message.contains(QStringLiteral("miliónov")));
}

// Copied with the object tool, a picture object goes on the clipboard as a
// drawing and comes back from it with its pixels, beside its twin.
TEST(PictureFileTest, APictureObjectCopiedAndPastedKeepsItsPixels) {
    DrawingEditor drawing;
    drawing.editor.PastePicture(Colours(6, 3), {30, 40});
    drawing.editor.ResizeChosenObject(6, 3);
    ASSERT_EQ(CopyChosenObject(drawing.editor, drawing.clipboard), std::nullopt);
    ASSERT_EQ(PasteDrawing(drawing.editor, drawing.clipboard), std::nullopt);
    ASSERT_EQ(drawing.editor.Shapes.size(), 2u);
    const auto* original = ShapeAs<Tobrazok>(drawing.editor.Shapes[0].get());
    const auto* pasted = ShapeAs<Tobrazok>(drawing.editor.Shapes[1].get());
    ASSERT_NE(pasted, nullptr);
    EXPECT_TRUE(TStoredPixels{pasted->Pixels} == TStoredPixels{original->Pixels});
    EXPECT_EQ(pasted->X1, 30 + Tmavelo::pasteStep);
    EXPECT_EQ(pasted->X2 - pasted->X1, 12);
    EXPECT_EQ(pasted->Y2 - pasted->Y1, 6);
}
