// The palette, the custom colours, the two colour indicators and the two
// combo boxes that set the outline width and the fill style.
#include "ui/MainUnit.h"

#include "core/PalettePicture.h"
#include "ui/icons/ButtonGlyphs.h"
#include "ui/qt/QtConversion.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/ColorIndicator.h"
#include "ui/widgets/ControlSetup.h"
#include "ui/widgets/InUseComboBox.h"
#include "ui/widgets/PictureView.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>

namespace {

constexpr int largestPenWidth = 52;

// The fill style box's items, each knowing its style: the window decides by
// the style, never by the words shown.
struct TFillStyleItem {
    TFillStyle Style;
    const char* Text;
};
constexpr TFillStyleItem fillStyleItems[] = {{TFillStyle::NoFill, "Bez vyplne"},
                                             {TFillStyle::Colour, "Farba"}};

QStringList PenWidthItems() {
    QStringList items;
    for (int width = 1; width <= largestPenWidth; ++width) items << QString::number(width);
    return items;
}

// A picture control that repaints whenever its bitmap's canvas draws.
TPictureView* MakePictureControl(TBitmap& picture, QWidget* panel, const char* name,
                                 const QRect& bounds, const QString& spokenName,
                                 const QString& hint = {}) {
    auto* view = new TPictureView(picture, panel);
    ExposeAsGraphic(view, spokenName);
    Place(view, name, bounds, hint);
    picture.Canvas().SetOnChange([view](const TRect& area) { view->ShowChanged(area); });
    return view;
}

}  // namespace

void TMainForm::BuildPaletteControls() {
    Paleta = MakePictureControl(paletaPicture_, NastrojePanel, "Paleta", {123, 17, 135, 30},
                                "Paleta farieb");
    More_colors = Place(new QPushButton(NastrojePanel), "More_colors", {269, 14, 33, 36},
                        "Výber dalších farieb");
    More_colors->setAccessibleName("Výber ďalších farieb");
    More_colors->setIcon(QIcon(MoreColorsGlyph()));
    More_colors->setIconSize(QSize(20, 20));
    ObrysLabel = MakePanelLabel(NastrojePanel, "ObrysLabel", {312, 10, 46, 16}, "Obrys:");
    Obrys_Image = MakePictureControl(obrysPicture_, NastrojePanel, "Obrys_Image", {365, 30, 21, 21},
                                     "Farba obrysu", "Farba obrysu");
    Vypln_Label = MakePanelLabel(NastrojePanel, "Vypln_Label", {397, 10, 44, 16}, "Výpln:");
    Vypln_Image = MakePictureControl(vyplnPicture_, NastrojePanel, "Vypln_Image", {477, 30, 21, 21},
                                     "Farba výplne", "Farba výplne");
}

// Qt's own dialog: it speaks Slovak on every desktop and keeps its custom
// colours for the run. Built on first use, as the file dialogs are: building
// it takes longer than the rest of the tool panel.
QColorDialog* TMainForm::ColorDialog() {
    if (PaletaColorDialog != nullptr) return PaletaColorDialog;
    PaletaColorDialog = new QColorDialog(this);
    PaletaColorDialog->setObjectName("PaletaColorDialog");
    PaletaColorDialog->setOption(QColorDialog::DontUseNativeDialog);
    return PaletaColorDialog;
}

void TMainForm::BuildComboBoxes() {
    HrubkaComboBox = MakeComboBox<TInUseComboBox>(NastrojePanel, "HrubkaComboBox",
                                                  {311, 30, 50, 22}, "Hrúbka obrysovej ciary",
                                                  "Hrúbka obrysovej čiary", PenWidthItems());
    QStringList fillStyles;
    for (const TFillStyleItem& item : fillStyleItems) fillStyles << QString::fromUtf8(item.Text);
    Vypln_Styl_ComboBox =
        MakeComboBox<TInUseComboBox>(NastrojePanel, "Vypln_Styl_ComboBox", {396, 30, 77, 22},
                                     "Typ výplne", "Typ výplne", fillStyles);
    for (int item = 0; item < int(std::size(fillStyleItems)); ++item)
        Vypln_Styl_ComboBox->setItemData(item, int(fillStyleItems[item].Style));
}

void TMainForm::ConnectPaletteControls() {
    Paleta->OnMouseDown = [this](std::int32_t x, std::int32_t y, TShiftState shift) {
        PaletaMouseDown(x, y, shift);
    };
    connect(More_colors, &QPushButton::clicked, this, &TMainForm::More_colorsClick);
    // The width changes only when an item is picked, never while typing.
    connect(HrubkaComboBox, &QComboBox::activated, this, &TMainForm::HrubkaComboBoxSelect);
    connect(Vypln_Styl_ComboBox, &QComboBox::currentTextChanged, this,
            &TMainForm::Vypln_Styl_ComboBoxChange);
}

void TMainForm::ShowInIndicator(TBitmap& picture, TColor color, bool noFill) {
    picture.Canvas().Brush.SetColor(color);
    DrawSwatch(picture, noFill);
}

// Left button: outline colour; right button: fill colour; both: both. The
// colour is whatever the palette's bitmap holds under the pointer. While an
// object is chosen the pick is that object's, and the next shapes keep their
// colours.
void TMainForm::PaletaMouseDown(std::int32_t x, std::int32_t y, TShiftState shift) {
    if (x < 0 || y < 0 || x >= paletteWidth || y >= paletteHeight) return;
    if (!IsInsideCell(x, y)) return;
    const TColor color = paletaPicture_.Canvas().GetPixel(x, y);
    const bool objectChosen = Editor.ChosenCount() > 0;
    ShowPick(styleBoxes_.PickColor(color, shift), objectChosen);
}

// A confirmed colour fills the next custom cell in turn; the outline and
// fill colours stay: the user picks the new cell like any other.
void TMainForm::More_colorsClick() {
    const std::optional<TColor> chosen = RunColorDialog();
    if (!chosen) return;
    TCanvas& canvas = paletaPicture_.Canvas();
    canvas.Brush.SetColor(*chosen);
    canvas.FillRect(CustomCellRect(state_.CustomColorSlot));
    state_.CustomColorSlot = (state_.CustomColorSlot + 1) % customCellCount;
}

// Opens on the last confirmed colour, black the first time.
std::optional<TColor> TMainForm::RunColorDialog() {
    ColorDialog();  // built on first use
    const QColor confirmed = PaletaColorDialog->selectedColor();
    PaletaColorDialog->setCurrentColor(confirmed.isValid() ? confirmed : QColor(Qt::black));
    if (PaletaColorDialog->exec() != QDialog::Accepted) return std::nullopt;
    return ToTColor(PaletaColorDialog->selectedColor());
}

// While an object is chosen the width is that object's.
void TMainForm::HrubkaComboBoxSelect() {
    const bool objectChosen = Editor.ChosenCount() > 0;
    ShowPick(styleBoxes_.PickPenWidth(HrubkaComboBox->currentText().toInt()), objectChosen);
}

// Either item, picked from the list or typed, is a pick; other text is not,
// and neither is the item the box already shows as in use: the window's own
// showing of a style comes here too. For the next shapes only "Bez vyplne"
// changes the fill: a fill colour comes from a right-button pick.
void TMainForm::Vypln_Styl_ComboBoxChange() {
    const QString text = Vypln_Styl_ComboBox->currentText();
    const int item = Vypln_Styl_ComboBox->findText(text);
    if (text == Vypln_Styl_ComboBox->InUse() || item < 0) return;
    const bool objectChosen = Editor.ChosenCount() > 0;
    const auto style = TFillStyle(Vypln_Styl_ComboBox->itemData(item).toInt());
    ShowPick(style == TFillStyle::NoFill ? styleBoxes_.PickNoFill() : styleBoxes_.PickFill(),
             objectChosen);
}

void TMainForm::ShowPick(const TStyleShown& shown, bool objectChosen) {
    ShowStyleBoxes(shown);
    if (objectChosen) ShowDrawingState();
}

// This runs after every change to the drawing: an indicator is painted
// again only when it is to show something else, and a box is set only when
// it shows another value in use.
void TMainForm::ShowStyleBoxes(const TStyleShown& shown) {
    if (!styleShown_ || styleShown_->Outline != shown.Outline ||
        styleShown_->OutlineAgrees != shown.OutlineAgrees)
        ShowOutlineIndicator(shown);
    const auto applies = [](const TStyleShown& style) {
        return style.FillStyle != TFillStyle::NotApplying && style.FillStyle != TFillStyle::Mixed;
    };
    if (!styleShown_ || applies(*styleShown_) != applies(shown) ||
        (applies(shown) && styleShown_->Fill != shown.Fill))
        ShowFillIndicator(shown);
    styleShown_ = shown;
    ShowFillStyleBox(shown.FillStyle);
    ShowWidthBox(shown.Width);
}

// Chosen objects that differ in their colours show none.
void TMainForm::ShowOutlineIndicator(const TStyleShown& shown) {
    if (shown.OutlineAgrees) return ShowInIndicator(obrysPicture_, shown.Outline, false);
    DrawEmptySwatch(obrysPicture_, ToTColor(Obrys_Image->palette().color(QPalette::Window)));
    Obrys_Image->update();
}

// No fill shows the cross; a fill the object cannot have, or fills chosen
// objects differ in, show nothing.
void TMainForm::ShowFillIndicator(const TStyleShown& shown) {
    const bool applies = shown.FillStyle != TFillStyle::NotApplying;
    Vypln_Image->setEnabled(applies);
    if (!applies || shown.FillStyle == TFillStyle::Mixed) {
        DrawEmptySwatch(vyplnPicture_, ToTColor(Vypln_Image->palette().color(QPalette::Window)));
        return;
    }
    ShowInIndicator(vyplnPicture_, shown.Fill, shown.Fill == clNone);
}

void TMainForm::ShowFillStyleBox(TFillStyle style) {
    const bool applies = style != TFillStyle::NotApplying;
    // No item for a style that does not apply: the box shows no text then.
    const int item = Vypln_Styl_ComboBox->findData(int(style));
    const QString text = item >= 0 ? Vypln_Styl_ComboBox->itemText(item) : QString();
    if (Vypln_Styl_ComboBox->InUse() != text) Vypln_Styl_ComboBox->ShowInUse(text);
    Vypln_Styl_ComboBox->setEnabled(applies);
}

// The tool decides whether the width box can be used; a chosen object with
// no width of its own only holds it back.
void TMainForm::ShowWidthBox(std::optional<std::int32_t> width) {
    const QString text = width ? QString::number(*width) : QString();
    if (HrubkaComboBox->InUse() != text) HrubkaComboBox->ShowInUse(text);
    if (!width && HrubkaComboBox->isEnabled()) {
        HrubkaComboBox->setEnabled(false);
        widthBoxHeldBack_ = true;
    } else if (width && widthBoxHeldBack_) {
        HrubkaComboBox->setEnabled(true);
        widthBoxHeldBack_ = false;
    }
}
