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

class TSystemClipboard final : public TClipboard {
public:
    void Assign(const TBitmap& bitmap) override {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (bitmap.Width() == 0 || bitmap.Height() == 0) {
            clipboard->clear();
            return;
        }
        // Wraps the bitmap's memory; the encoders read it before Assign returns.
        const QImage image = BitmapAsImage(bitmap);
        auto data = std::make_unique<QMimeData>();
        data->setData("image/png", Encode(image, "PNG"));
        data->setData("image/bmp", Encode(image, "BMP"));
        clipboard->setMimeData(data.release());
    }
};

}  // namespace

std::unique_ptr<TClipboard> MakeSystemClipboard() {
    return std::make_unique<TSystemClipboard>();
}
