// The desktop clipboard through Qt. The picture goes out as PNG first (what
// most programs on a Linux desktop paste) and as BMP as well.

#include "platform/Clipboard.h"
#include "platform/qt/QtImage.h"

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace {

QByteArray Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Wraps the bitmap's memory; the encoders read it before this returns.
void AddPicture(QMimeData& data, const TBitmap& bitmap) {
    if (bitmap.Width() == 0 || bitmap.Height() == 0) return;
    const QImage image = BitmapAsImage(bitmap);
    data.setData("image/png", Encode(image, "PNG"));
    data.setData("image/bmp", Encode(image, "BMP"));
}

class TSystemClipboard final : public TClipboard {
public:
    void Assign(const TBitmap& bitmap) override {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (bitmap.Width() == 0 || bitmap.Height() == 0) {
            clipboard->clear();
            return;
        }
        auto data = std::make_unique<QMimeData>();
        AddPicture(*data, bitmap);
        clipboard->setMimeData(data.release());
    }

    // The drawing first: a program that knows it takes it before the picture.
    void AssignDrawing(const std::string& drawing, const TBitmap& picture) override {
        auto data = std::make_unique<QMimeData>();
        data->setData(drawingMimeType, QByteArray(drawing.data(), qsizetype(drawing.size())));
        AddPicture(*data, picture);
        QGuiApplication::clipboard()->setMimeData(data.release());
    }

    std::optional<std::string> Drawing() const override {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (data == nullptr || !data->hasFormat(drawingMimeType)) return std::nullopt;
        return data->data(drawingMimeType).toStdString();
    }

    std::optional<std::string> PictureData() const override {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (data == nullptr) return std::nullopt;
        for (const char* type : pictureMimeTypes)
            if (data->hasFormat(type)) return data->data(type).toStdString();
        return std::nullopt;
    }
};

}  // namespace

std::unique_ptr<TClipboard> MakeSystemClipboard() {
    return std::make_unique<TSystemClipboard>();
}
