// The tool buttons: the tool set, its keyboard focus, and choosing a tool.
#include "ui/MainUnit.h"

#include "ui/icons/ButtonGlyphs.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/ControlSetup.h"
#include "ui/widgets/InUseComboBox.h"
#include "ui/widgets/PictureView.h"
#include "ui/widgets/SpeedButton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QStyleHints>
#include <QToolButton>

namespace {

// One of the tool set: stays down when pressed until another is pressed.
// The arrow keys choose the neighbour as in a radio group: Qt moves through
// the set by the buttons' places on the panel.
QToolButton* MakeToolButton(QButtonGroup* group, const char* name, const QRect& bounds,
                            const QString& hint, const QString& spokenName, const QIcon& glyph) {
    auto* button = new TSpeedButton(static_cast<QWidget*>(group->parent()));
    ExposeAsRadioButton(button, spokenName);
    SetUpPanelButton(button, name, bounds, hint, glyph);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    group->addButton(button);
    return button;
}

QIcon ArrowPointerIcon() {
    QIcon icon(ArrowPointerGlyph(false));
    icon.addPixmap(ArrowPointerGlyph(true), QIcon::Disabled);
    return icon;
}

struct TToolButtonPlace {
    QToolButton* TMainForm::* Field;
    const char* Name;
    QRect Bounds;
    const char* Hint;
    // What a screen reader says the button is; the hint may speak of
    // something else (the Shift key).
    const char* SpokenName;
    QIcon (*Glyph)();
};

// In the order in which the tools are listed to the user.
const TToolButtonPlace toolButtons[] = {
    {&TMainForm::CeruzkaSpeedButton,
     "CeruzkaSpeedButton",
     {4, 4, 24, 24},
     "Ceruzka",
     "Ceruzka",
     [] { return QIcon(PencilGlyph()); }},
    {&TMainForm::Rovna_ciaraSpeedButton,
     "Rovna_ciaraSpeedButton",
     {4, 32, 24, 25},
     "rovná ciara",
     "Rovná čiara",
     [] { return QIcon(LineGlyph()); }},
    {&TMainForm::Elipsa_SpeedButton,
     "Elipsa_SpeedButton",
     {32, 4, 24, 24},
     "pri stlačení Shift-u kreslí kružnicu",
     "Elipsa",
     [] { return QIcon(EllipsesGlyph()); }},
    {&TMainForm::Obdlznik_SpeedButton,
     "Obdlznik_SpeedButton",
     {31, 32, 24, 24},
     "pri stlačení Shift-u kreslí štvorec",
     "Obdĺžnik",
     [] { return QIcon(RectanglesGlyph()); }},
    {&TMainForm::TextSpeedButton,
     "TextSpeedButton",
     {60, 4, 24, 24},
     "Text",
     "Text",
     [] { return QIcon(); }},
    {&TMainForm::PolygonSpeedButton,
     "PolygonSpeedButton",
     {60, 32, 24, 24},
     "Mnohouholník",
     "Mnohouholník",
     [] { return QIcon(PolygonGlyph()); }},
    {&TMainForm::Vyber_oblastSpeedButton,
     "Vyber_oblastSpeedButton",
     {88, 32, 24, 24},
     "Výber obrázku",
     "Výber obrázku",
     [] { return QIcon(DashedFrameGlyph()); }},
    {&TMainForm::Vyber_objektSpeedButton,
     "Vyber_objektSpeedButton",
     {88, 4, 24, 24},
     "Výber jednotlivých objektov",
     "Výber jednotlivých objektov",
     ArrowPointerIcon},
};

// The tool buttons' own corner of the panel, as large as the panel's left
// part, so the buttons keep their places on the panel.
const QRect toolGroupBounds{0, 0, 116, 60};

}  // namespace

// The tool buttons sit in a group of their own, which assistive tools
// announce as the set of tools.
void TMainForm::BuildToolButtons() {
    auto* tools = new QWidget(NastrojePanel);
    ExposeAsGroup(tools, "Nástroje");
    Place(tools, "NastrojeGroup", toolGroupBounds);
    toolGroup_ = new QButtonGroup(tools);
    toolGroup_->setExclusive(true);
    connect(toolGroup_, &QButtonGroup::buttonToggled, this, &TMainForm::SetToolFocusPolicies);
    for (const TToolButtonPlace& place : toolButtons) {
        this->*place.Field =
            MakeToolButton(toolGroup_, place.Name, place.Bounds, QString::fromUtf8(place.Hint),
                           QString::fromUtf8(place.SpokenName), place.Glyph());
    }
    TextSpeedButton->setText("Abc");
    TextSpeedButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    TextSpeedButton->setFont(ToQFont(AbcCaptionFont()));
    CeruzkaSpeedButton->setChecked(true);
}

void TMainForm::ConnectToolButtons() {
    const std::pair<QToolButton*, void (TMainForm::*)()> handlers[] = {
        {CeruzkaSpeedButton, &TMainForm::CeruzkaSpeedButtonClick},
        {Rovna_ciaraSpeedButton, &TMainForm::Rovna_ciaraSpeedButtonClick},
        {Elipsa_SpeedButton, &TMainForm::Elipsa_SpeedButtonClick},
        {Obdlznik_SpeedButton, &TMainForm::Obdlznik_SpeedButtonClick},
        {TextSpeedButton, &TMainForm::TextSpeedButtonClick},
        {PolygonSpeedButton, &TMainForm::PolygonSpeedButtonClick},
        {Vyber_oblastSpeedButton, &TMainForm::Vyber_oblastSpeedButtonClick},
        {Vyber_objektSpeedButton, &TMainForm::Vyber_objektSpeedButtonClick},
    };
    for (const auto& [button, handler] : handlers) {
        connect(button, &QToolButton::clicked, this, handler);
    }
    toolFocusWatch_ =
        connect(qApp, &QApplication::focusChanged, this, &TMainForm::SetToolFocusPolicies);
}

// For the keyboard the tool set is one stop of the Tab order: the chosen
// tool. While the keyboard is in the set, a tool clicked with the mouse takes
// it along, so the arrow keys go on from the tool in use; otherwise a click
// on a tool leaves the focus to the window, as a press on any control that
// takes none does.
void TMainForm::SetToolFocusPolicies() {
    const QList<QAbstractButton*> tools = toolGroup_->buttons();
    const bool keyboardInTools = tools.contains(QApplication::focusWidget());
    for (QAbstractButton* tool : tools) {
        Qt::FocusPolicy policy = tool->isChecked() ? Qt::TabFocus : Qt::NoFocus;
        if (keyboardInTools) policy = Qt::FocusPolicy(policy | Qt::ClickFocus);
        tool->setFocusPolicy(policy);
    }
}

// The width box follows the tool; the text tool leaves it as it is. The
// tool's say comes first: a chosen object without a width of its own then
// holds the box back.
void TMainForm::ChooseTool(TTool tool, TWidthBox widthBox) {
    Editor.SelectTool(tool);
    if (widthBox != TWidthBox::Unchanged) {
        HrubkaComboBox->setEnabled(widthBox == TWidthBox::Enabled);
        widthBoxHeldBack_ = false;
    }
    ShowDrawingState();
}

void TMainForm::CeruzkaSpeedButtonClick() {
    ChooseTool(kindPencil, TWidthBox::Disabled);
}
void TMainForm::Rovna_ciaraSpeedButtonClick() {
    ChooseTool(kindLine, TWidthBox::Enabled);
}
void TMainForm::Elipsa_SpeedButtonClick() {
    ChooseTool(kindEllipse, TWidthBox::Enabled);
}
void TMainForm::Obdlznik_SpeedButtonClick() {
    ChooseTool(kindRectangle, TWidthBox::Enabled);
}
void TMainForm::TextSpeedButtonClick() {
    ChooseTool(kindText, TWidthBox::Unchanged);
}
void TMainForm::Vyber_oblastSpeedButtonClick() {
    ChooseTool(kindSelection, TWidthBox::Disabled);
}

// The width box changes a chosen object's width.
void TMainForm::Vyber_objektSpeedButtonClick() {
    ChooseTool(toolObject, TWidthBox::Enabled);
}

void TMainForm::PolygonSpeedButtonClick() {
    ChooseTool(kindPolygon, TWidthBox::Enabled);
}
