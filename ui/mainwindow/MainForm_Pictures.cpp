// Pictures from elsewhere as picture objects: a picture on the clipboard
// (Ctrl+V, when no drawing is there), a picture file inserted from the
// Obrázok menu or dropped on the window. Each is one paste of the core's, on top at
// the view's visible top-left, chosen; a picture larger than the drawing
// may enlarge it in the same step.
#include "ui/MainUnit.h"

#include "format/FormatLimits.h"
#include "format/PicturePixels.h"
#include "format/RegularFile.h"
#include "ui/dialogs/FileListDetails.h"
#include "ui/mainwindow/PictureFiles.h"
#include "ui/widgets/PictureView.h"

#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

// A picture file may hold more than a drawing's file: a photograph's
// JPEG. Its pixels are bounded by the picture's own limits.
constexpr std::int64_t pictureFileLimit = std::int64_t(64) << 20;

}  // namespace

// Below the picture's size, in the menu of what the picture holds.
void TMainForm::BuildPictureItems() {
    Vlozit_obrazok = Obrazok1->addAction(QString::fromUtf8("Vložiť &obrázok zo súboru…"));
    Vlozit_obrazok->setObjectName("Vlozit_obrazok");
    connect(Vlozit_obrazok, &QAction::triggered, this, &TMainForm::Vlozit_obrazokClick);
}

QFileDialog* TMainForm::PictureDialog() {
    if (PictureDialog1 != nullptr) return PictureDialog1;
    PictureDialog1 = new QFileDialog(this);
    PictureDialog1->setObjectName("PictureDialog1");
    PictureDialog1->setOption(QFileDialog::DontUseNativeDialog);
    PictureDialog1->setFileMode(QFileDialog::ExistingFile);
    PictureDialog1->setNameFilters({pictureFileFilter, "Všetky súbory (*)"});
    WriteFileDetailsInSlovak(*PictureDialog1);
    return PictureDialog1;
}

void TMainForm::Vlozit_obrazokClick() {
    QFileDialog* const dialog = PictureDialog();
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
    InsertPictureFile(dialog->selectedFiles().constFirst());
}

bool TMainForm::InsertPictureFile(const QString& path) {
    const TFormatResult<QByteArray> bytes = ReadRegularFile(path, pictureFileLimit);
    if (const auto* error = std::get_if<TFormatError>(&bytes)) {
        ShowClipboardError("PictureErrorMessage",
                           QString("Obrázok „%1“ nemožno vložiť.\n%2")
                               .arg(QFileInfo(path).fileName(), error->Message));
        return false;
    }
    return PastePicture(std::get<QByteArray>(bytes));
}

// Where the picture starts inside the view (centred in a larger one), its
// first pixel.
TPoint TMainForm::VisiblePictureCorner() const {
    const QPoint corner =
        Image1->PictureAt(QPointF(Image1->mapTo(window(), Image1->ShownPicture().topLeft())));
    return {std::clamp(corner.x(), 0, std::max(image_.Width() - 1, 0)),
            std::clamp(corner.y(), 0, std::max(image_.Height() - 1, 0))};
}

std::optional<TPoint> TMainForm::SizeForPicture(const TBitmap& pixels) {
    const std::optional<TPoint> holding = Editor.SizeToHold(pixels);
    if (!holding) return std::nullopt;
    QMessageBox box(QMessageBox::Question, "Mavelo",
                    "Vkladaný obrázok je väčší ako kresba. Zväčšiť kresbu?", QMessageBox::NoButton,
                    this);
    box.setObjectName("EnlargeQuestion");
    QPushButton* enlarge = box.addButton("Zväčšiť", QMessageBox::AcceptRole);
    enlarge->setObjectName("EnlargeButton");
    QPushButton* keep = box.addButton("Ponechať veľkosť", QMessageBox::RejectRole);
    keep->setObjectName("KeepSizeButton");
    box.setDefaultButton(enlarge);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() != enlarge) return std::nullopt;
    return holding;
}

// Decoded within what the drawing's pictures leave of their limit. A
// picture that enlarges the drawing goes to its top-left corner, where the
// new size holds it whole.
bool TMainForm::PastePicture(const QByteArray& encoded) {
    const std::int64_t left =
        std::max<std::int64_t>(mvlMaxPicturePixels - PictureObjectPixels(Editor), 0);
    TFormatResult<std::shared_ptr<const TBitmap>> decoded =
        DecodePicture(encoded, TPictureData::Any, left);
    if (const auto* error = std::get_if<TFormatError>(&decoded)) {
        ShowClipboardError("PictureErrorMessage",
                           "Obrázok nemožno vložiť: " + error->Message + ".");
        return false;
    }
    std::shared_ptr<const TBitmap> pixels = std::get<std::shared_ptr<const TBitmap>>(decoded);
    const std::optional<TPoint> size = SizeForPicture(*pixels);
    const TPoint at = size ? TPoint{0, 0} : VisiblePictureCorner();
    const TTool before = Editor.Tool;
    Editor.PastePicture(std::move(pixels), at, size);
    if (Editor.Tool == toolObject && before != toolObject) Vyber_objektSpeedButton->click();
    ShowDrawingState();
    return true;
}
