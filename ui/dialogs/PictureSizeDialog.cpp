/*
 * Lets the user pick a picture's width and height and checks the pair before the dialog may close
 * as accepted. OK leads to accept(), which hands both box values to PictureSizeRefusal: a text
 * coming back is shown and ends the attempt, nullopt goes on to QDialog::accept(). ChosenSize()
 * reads the boxes directly, so its result has passed the check only after an accepted close.
 */
#include "ui/dialogs/PictureSizeDialog.h"

#include "core/Editor.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>

namespace {

// The boxes take more than the limit, so that a size beyond it is refused
// in words rather than cut down without a word.
constexpr int boxLimit = 99'999;

QSpinBox* SideBox(int value, const char* name, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    // The range must come before the value: a new QSpinBox ends at 99 and would cut a width of 640
    // down to that.
    box->setRange(0, boxLimit);
    box->setValue(value);
    box->setSuffix(QStringLiteral(" bodov"));
    return box;
}

}  // namespace

std::optional<QString> PictureSizeRefusal(int width, int height) {
    const int most = Tmavelo::maxPictureSide;
    // Both sides have to pass: 0 × 10 is refused, although the boxes themselves accept 0.
    if (width >= 1 && height >= 1 && width <= most && height <= most) return std::nullopt;
    return QStringLiteral("Obrázok môže mať na šírku aj na výšku od 1 do %1 bodov.").arg(most);
}

TPictureSizeDialog::TPictureSizeDialog(QSize current, QWidget* parent) : QDialog(parent) {
    setObjectName("PictureSizeDialog");
    setWindowTitle(QStringLiteral("Veľkosť obrázka"));
    auto* form = new QFormLayout(this);
    form->addRow(new QLabel(
        QStringLiteral("Teraz: %1 × %2 bodov").arg(current.width()).arg(current.height()), this));
    width_ = SideBox(current.width(), "PictureWidth", this);
    height_ = SideBox(current.height(), "PictureHeight", this);
    form->addRow(QStringLiteral("Šírka:"), width_);
    form->addRow(QStringLiteral("Výška:"), height_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TPictureSizeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TPictureSizeDialog::reject);
    form->addRow(buttons);
}

QSize TPictureSizeDialog::ChosenSize() const {
    return QSize(width_->value(), height_->value());
}

void TPictureSizeDialog::accept() {
    if (const std::optional<QString> refusal =
            PictureSizeRefusal(width_->value(), height_->value())) {
        QMessageBox::warning(this, QStringLiteral("Veľkosť obrázka"), *refusal);
        return;
    }
    QDialog::accept();
}
