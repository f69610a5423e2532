/*
 * Builds the font dialog and keeps its controls, its sample and the resulting font in step. The
 * constructor creates the controls, connects them and only then shows the starting font, so that
 * filling them in already runs the handlers. Changes to the controls lead to ShowSample, which
 * draws whatever ChosenFont reads from them; the caller gets its result from the same ChosenFont.
 * The size is held twice, in an edit box and a list that update each other, and the edit box is
 * the one that counts.
 */
#include "ui/dialogs/FontDialogForm.h"

#include "ui/dialogs/DialogPlacement.h"
#include "ui/dialogs/StandardColors.h"
#include "ui/qt/DesignMetrics.h"
#include "ui/qt/QtConversion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// The four styles a font can hold, in the order the list shows them.
struct TStyle {
    const char* Name;
    bool Bold;
    bool Italic;
};
// The order is shared with StyleRow, which computes a row from the flags, and with ChosenFont,
// which uses the list's row as an index here. Moving an entry means changing StyleRow too.
constexpr TStyle styles[] = {
    {"Normálne", false, false},
    {"Kurzíva", false, true},
    {"Tučné", true, false},
    {"Tučná kurzíva", true, true},
};

constexpr int largestPointSize = 999;
constexpr int listHeight = 120;

// Bold counts 2 and italic 1, so a bold italic font gives row 3, the last entry of styles, and a
// plain one row 0.
int StyleRow(const TFont& font) {
    return (font.Bold ? 2 : 0) + (font.Italic ? 1 : 0);
}

QStringList InstalledFamilies() {
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family)) families << family;
    }
    return families;
}

QListWidget* MakeList(const QStringList& items, const char* name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->addItems(items);
    list->setFixedHeight(listHeight);
    return list;
}

// The letter after the ampersand in the caption becomes a shortcut that moves the focus to the
// buddy.
QLabel* MakeBuddyLabel(const QString& caption, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

// A colour as a small filled box with a dark edge, so white shows too.
QIcon ColorSwatch(TColor color) {
    QPixmap swatch(24, 12);
    swatch.fill(ToQColor(color));
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    // A one-pixel outline covers one pixel more than its rectangle each way: without the -1 the
    // right and bottom edges would fall outside the 24 x 12 pixmap.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    return QIcon(swatch);
}

// Selects the row and shows it, or clears the selection for -1.
void SelectRow(QListWidget* list, int row) {
    list->setCurrentRow(row);
    // Row -1 has no item to scroll to, so the function must stop here.
    if (row < 0) {
        list->clearSelection();
        return;
    }
    list->scrollToItem(list->item(row), QAbstractItemView::PositionAtCenter);
}

}  // namespace

TFontDialogForm::TFontDialogForm(const TFont& start, QWidget* parent)
    : QDialog(parent), start_(start) {
    setObjectName("FontDialogForm");
    MakeDialogWindow(*this);
    setWindowTitle("Písmo");
    setFont(ToQFont(FormFont()));
    auto* column = new QVBoxLayout(this);
    column->addWidget(BuildLists());
    auto* lower = new QHBoxLayout;
    lower->addWidget(BuildEffects());
    lower->addWidget(BuildSample(), 1);
    column->addLayout(lower);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    column->addWidget(Buttons);
    // A dialog of fixed size, which the window manager does not offer to
    // maximise.
    column->setSizeConstraint(QLayout::SetFixedSize);
    // Needs every control to exist, so it comes after the Build methods. It also has to come
    // before ShowFont: the size list gets its selection through the edit box's signal.
    ConnectControls();
    ShowFont(start);
    FamilyList->setFocus();
}

QWidget* TFontDialogForm::BuildLists() {
    auto* lists = new QWidget(this);
    auto* grid = new QGridLayout(lists);
    grid->setContentsMargins(0, 0, 0, 0);
    FamilyList = MakeList(InstalledFamilies(), "FamilyList", lists);
    FamilyList->setMinimumWidth(170);
    QStringList styleNames;
    for (const TStyle& style : styles) styleNames << QString::fromUtf8(style.Name);
    StyleList = MakeList(styleNames, "StyleList", lists);
    StyleList->setFixedWidth(120);
    SizeEdit = new QLineEdit(lists);
    SizeEdit->setObjectName("SizeEdit");
    // Keeps out letters and numbers above 999, but the box can still be left empty or at 0 while
    // typing; ChosenFont deals with both.
    SizeEdit->setValidator(new QIntValidator(1, largestPointSize, SizeEdit));
    QStringList sizes;
    for (const int size : QFontDatabase::standardSizes()) sizes << QString::number(size);
    SizeList = MakeList(sizes, "SizeList", lists);
    SizeList->setFixedWidth(60);
    // Replaces the height MakeList set, so that the edit box, the gap and this list together are
    // as tall as the lists beside them. With an edit box 24 high and a gap of 6, the list gets 120
    // - 24 - 6 = 90.
    SizeList->setFixedHeight(listHeight - SizeEdit->sizeHint().height() - grid->verticalSpacing());
    SizeEdit->setFixedWidth(60);
    grid->addWidget(MakeBuddyLabel("&Písmo:", FamilyList, lists), 0, 0);
    grid->addWidget(MakeBuddyLabel("Štýl pís&ma:", StyleList, lists), 0, 1);
    grid->addWidget(MakeBuddyLabel("&Veľkosť:", SizeEdit, lists), 0, 2);
    grid->addWidget(FamilyList, 1, 0, 2, 1);
    grid->addWidget(StyleList, 1, 1, 2, 1);
    grid->addWidget(SizeEdit, 1, 2);
    grid->addWidget(SizeList, 2, 2);
    grid->setColumnStretch(0, 1);
    return lists;
}

QGroupBox* TFontDialogForm::BuildEffects() {
    auto* effects = new QGroupBox("Efekty", this);
    auto* column = new QVBoxLayout(effects);
    StrikeOutBox = new QCheckBox("Preš&krtnuté", effects);
    StrikeOutBox->setObjectName("StrikeOutBox");
    UnderlineBox = new QCheckBox("Po&dčiarknuté", effects);
    UnderlineBox->setObjectName("UnderlineBox");
    ColorBox = new QComboBox(effects);
    ColorBox->setObjectName("ColorBox");
    ColorBox->setIconSize(QSize(24, 12));
    for (const TNamedColor& color : standardColors) {
        // The colour itself travels as the item's data: ShowColor finds the item by it and
        // ChosenFont reads it back.
        ColorBox->addItem(ColorSwatch(color.Color), QString::fromUtf8(color.Name), color.Color);
    }
    column->addWidget(StrikeOutBox);
    column->addWidget(UnderlineBox);
    column->addWidget(MakeBuddyLabel("&Farba:", ColorBox, effects));
    column->addWidget(ColorBox);
    column->addStretch(1);
    return effects;
}

// The sample keeps its place whatever the size: a large font shows its middle.
QGroupBox* TFontDialogForm::BuildSample() {
    auto* group = new QGroupBox("Vzorka", this);
    auto* column = new QVBoxLayout(group);
    auto* frame = new QFrame(group);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setFixedHeight(80);
    auto* inside = new QVBoxLayout(frame);
    inside->setContentsMargins(2, 2, 2, 2);
    Sample = new QLabel("AaBbYyŽž", frame);
    Sample->setObjectName("Sample");
    Sample->setAlignment(Qt::AlignCenter);
    Sample->setMinimumSize(1, 1);
    // The label's own size hint is ignored. The dialog's size is fixed to what its layout asks
    // for, so a large sample font would otherwise widen the whole window.
    Sample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    inside->addWidget(Sample);
    column->addWidget(frame);
    column->addStretch(1);
    return group;
}

void TFontDialogForm::ConnectControls() {
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(SizeList, &QListWidget::currentTextChanged, this, [this](const QString& size) {
        // When SizeTyped finds no item for a typed size, it clears the list's current row and the
        // list reports an empty text. Passing that on would wipe out what the user is typing. The
        // comparison keeps a size that came from the edit box from being written back to it.
        if (!size.isEmpty() && SizeEdit->text() != size) SizeEdit->setText(size);
    });
    connect(SizeEdit, &QLineEdit::textChanged, this, &TFontDialogForm::SizeTyped);
    connect(FamilyList, &QListWidget::currentRowChanged, this, &TFontDialogForm::ShowSample);
    connect(StyleList, &QListWidget::currentRowChanged, this, &TFontDialogForm::ShowSample);
    connect(StrikeOutBox, &QCheckBox::toggled, this, &TFontDialogForm::ShowSample);
    connect(UnderlineBox, &QCheckBox::toggled, this, &TFontDialogForm::ShowSample);
    connect(ColorBox, &QComboBox::currentIndexChanged, this, &TFontDialogForm::ShowSample);
}

void TFontDialogForm::ShowFont(const TFont& font) {
    ShowFamily(font);
    SelectRow(StyleList, StyleRow(font));
    ShowSize(font.Height);
    StrikeOutBox->setChecked(font.StrikeOut);
    UnderlineBox->setChecked(font.Underline);
    ShowColor(font.Color);
    // Called outright, because a control that already holds the right value sends no signal: a
    // font without effects leaves both boxes unticked and silent.
    ShowSample();
}

// A family that is not installed shows as the face that stands in for it.
void TFontDialogForm::ShowFamily(const TFont& font) {
    const QString name = QString::fromStdString(font.Name);
    // This match ignores case, so a name stored in other capitals still finds its family.
    QList<QListWidgetItem*> found = FamilyList->findItems(name, Qt::MatchFixedString);
    if (found.isEmpty()) {
        found = FamilyList->findItems(QFontInfo(ToQFont(font)).family(), Qt::MatchFixedString);
    }
    SelectRow(FamilyList, found.isEmpty() ? 0 : FamilyList->row(found.front()));
}

void TFontDialogForm::ShowSize(std::int32_t height) {
    // A height of 0 names no size, so the form's own font size is shown for it. ChosenFont then
    // returns a definite height in its place.
    const int points =
        height == 0 ? PointSizeOfHeight(FormFont().Height) : PointSizeOfHeight(height);
    // The change of text runs SizeTyped, which selects the matching row of the size list.
    SizeEdit->setText(QString::number(points));
}

// A colour that is none of the standard ones is kept as one more item, so
// OK leaves it as it was.
void TFontDialogForm::ShowColor(TColor color) {
    // Gives -1 when no item holds this colour.
    int item = ColorBox->findData(color);
    if (item < 0) {
        ColorBox->addItem(ColorSwatch(color), "Vlastná", color);
        item = ColorBox->count() - 1;
    }
    ColorBox->setCurrentIndex(item);
}

// The size list follows what is typed: its item when there is one. An item
// clicked in the list is current already and is left where it is: scrolled
// under the pointer in the middle of the click, the list would have the click
// highlight the item that came to lie there instead.
void TFontDialogForm::SizeTyped(const QString& text) {
    // Only the whole text counts: typing 1 on the way to 12 must not select 10.
    const QList<QListWidgetItem*> found = SizeList->findItems(text, Qt::MatchExactly);
    const int row = found.isEmpty() ? -1 : SizeList->row(found.front());
    if (row < 0 || row != SizeList->currentRow()) SelectRow(SizeList, row);
    ShowSample();
}

TFont TFontDialogForm::ChosenFont() const {
    // Starting from the original font keeps every field that no control below replaces.
    TFont font = start_;
    if (const QListWidgetItem* family = FamilyList->currentItem()) {
        font.Name = family->text().toStdString();
    }
    if (const int row = StyleList->currentRow(); row >= 0) {
        font.Bold = styles[row].Bold;
        font.Italic = styles[row].Italic;
    }
    // An empty box converts to 0, which leaves the starting height in place.
    if (const int points = SizeEdit->text().toInt(); points > 0) {
        font.Height = HeightOfPointSize(points);
    }
    font.StrikeOut = StrikeOutBox->isChecked();
    font.Underline = UnderlineBox->isChecked();
    font.Color = TColor(ColorBox->currentData().toUInt());
    return font;
}

void TFontDialogForm::ShowSample() {
    // The control pointers start as null, so a call made before these two are built does nothing.
    if (Sample == nullptr || ColorBox == nullptr) return;
    const TFont font = ChosenFont();
    Sample->setFont(ToQFont(font));
    QPalette palette = Sample->palette();
    // A font for drawing carries no colour, so the label takes it from its palette; only the text
    // colour is replaced and the background stays.
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    Sample->setPalette(palette);
}
