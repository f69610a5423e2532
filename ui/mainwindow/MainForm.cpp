#include "ui/MainUnit.h"

#include "core/PalettePicture.h"
#include "ui/mainwindow/ObjectList.h"
#include "ui/mainwindow/RecoveryKeeper.h"
#include "ui/qt/DesignMetrics.h"
#include "ui/qt/QtConversion.h"
#include "ui/scaling/PictureEdgeFilter.h"
#include "ui/scaling/SharpIcons.h"
#include "ui/scaling/WindowSizeSteps.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/ColorIndicator.h"
#include "ui/widgets/ControlSetup.h"
#include "ui/widgets/FocusRing.h"
#include "ui/widgets/InUseComboBox.h"
#include "ui/widgets/PictureView.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Used both for the panel's fixed height and for the window's first size, so the two agree.
constexpr int toolPanelHeight = 60;
constexpr int statusBarHeight = 19;
constexpr int statusPanelWidth = 50;

}  // namespace

TMainForm::TMainForm(std::unique_ptr<TClipboard> clipboard) : clipboard_(std::move(clipboard)) {
    BuildWindow();
    FormCreate();
    ConnectHandlers();
    FunkciaTextForm = std::make_unique<TFunkciaTextForm>(state_, this);
    // The filter sits on the window's platform handle, so it needs one now.
    winId();
    windowHandle()->installEventFilter(new TPictureEdgeFilter(this));
    KeepOwnSizeAllowed(this);
}

TMainForm::~TMainForm() {
    disconnect(toolFocusWatch_);
    objectList_->StopFollowing();
}

void TMainForm::BuildWindow() {
    setObjectName("MainForm");
    setFont(ToQFont(FormFont()));
    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(client);
    BuildToolPanel();
    column->addWidget(NastrojePanel);
    BuildDrawing(client);
    column->addWidget(Image1, 1);
    BuildMenus();
    // A drawing dropped from a file manager opens (MainForm_Desktop.cpp).
    setAcceptDrops(true);
    BuildStatusBar();
    SetTabOrder();
    TakeFocusOnPresses();
    const QSize minimum = ClientOfOuter(510, 350);
    setMinimumSize(minimum.width(), minimum.height());
    resize(image_.Width(),
           MainMenu1->sizeHint().height() + toolPanelHeight + image_.Height() + statusBarHeight);
    PlaceOnScreen();
}

void TMainForm::BuildToolPanel() {
    NastrojePanel = new QFrame(centralWidget());
    ExposeAsGroup(NastrojePanel, "Panel nástrojov");
    NastrojePanel->setObjectName("NastrojePanel");
    NastrojePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    NastrojePanel->setLineWidth(1);
    NastrojePanel->setFixedHeight(toolPanelHeight);
    BuildToolButtons();
    BuildPaletteControls();
    BuildComboBoxes();
    BuildObjectControls();
    KeepGlyphsSharp(NastrojePanel);
}

// The image keeps its bitmap's size when the window grows and sits in the
// middle of the view; what lies around it shows the window's background
// and still reports the mouse.
void TMainForm::BuildDrawing(QWidget* client) {
    Image1 = new TPictureView(image_.Picture(), client);
    ExposeAsGraphic(Image1, "Kresba");
    Image1->setObjectName("Image1");
    Image1->setMinimumSize(0, 0);
    Image1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    image_.SetOnChange([view = Image1](const TRect& area) { view->ShowChanged(area); });
    new TFocusRing(*Image1);
}

void TMainForm::BuildStatusBar() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setFixedHeight(statusBarHeight);
    statusPanel_ = new QLabel(StatusBar1);
    statusPanel_->setObjectName("StatusBar1Panel0");
    // At least the panel's width; wider when a long position needs it.
    statusPanel_->setMinimumWidth(statusPanelWidth);
    // Widgets added this way are hidden while the status bar shows a temporary message.
    StatusBar1->addWidget(statusPanel_);
    setStatusBar(StatusBar1);
}

// Centres the window in the part of the screen that desktop panels leave free. A 700 x 500 window
// in a 1920 x 1040 area at the origin goes to (610, 270).
void TMainForm::PlaceOnScreen() {
    QRect frame(QPoint(0, 0), size());
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}

// Reads back what Image1MouseMove wrote last, such as "[12,40]"; empty until the mouse has first
// moved over the drawing.
QString TMainForm::StatusText() const {
    return statusPanel_->text();
}

// The window's start-up, in the order the rest of the program relies on.
// The editor already exists: it was made on the image with the window. Qt
// paints every widget double-buffered, so there is no switch to set.
void TMainForm::FormCreate() {
    Editor.ClearArea(0, 0, image_.Width(), image_.Height(), clWhite);
    setWindowTitle("Mavelo");
    Editor.SetFillColor(clNone);
    // The indicators and the boxes too: black, 5, no fill.
    ShowChosenObject();
    HrubkaComboBox->setEnabled(false);
    PaintPalette(paletaPicture_.Canvas());
    saved_.Remember(Editor);
}

void TMainForm::ConnectHandlers() {
    Image1->OnMouseDown = [this](std::int32_t x, std::int32_t y, TShiftState shift) {
        Image1MouseDown(x, y, shift);
    };
    Image1->OnMouseMove = [this](std::int32_t x, std::int32_t y, TShiftState shift) {
        Image1MouseMove(x, y, shift);
    };
    Image1->OnMouseUp = [this](std::int32_t x, std::int32_t y) { Image1MouseUp(x, y); };
    Image1->OnDblClick = [this] { Image1DblClick(); };
    ConnectToolButtons();
    ConnectPaletteControls();
    ConnectObjectControls();
}
