#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

#include <optional>

class QSpinBox;

// Why a picture cannot have this size, in the words the dialog shows; none
// when it can (1 to Tmavelo::maxPictureSide pixels each way).
std::optional<QString> PictureSizeRefusal(int width, int height);

// "Veľkosť obrázka…": the picture's width and height in pixels, starting
// from its size now. OK with a size beyond the limits tells why and keeps
// the dialog open.
class TPictureSizeDialog : public QDialog {
public:
    TPictureSizeDialog(QSize current, QWidget* parent);

    QSize ChosenSize() const;
    QSpinBox* WidthBox() const { return width_; }
    QSpinBox* HeightBox() const { return height_; }

    void accept() override;

private:
    QSpinBox* width_;
    QSpinBox* height_;
};
