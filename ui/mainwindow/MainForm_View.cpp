// The picture's size ("Obrázok") and how the view shows it ("Zobraziť"):
// the zoom, fitting the window, the grid between the pixels.
#include "ui/MainUnit.h"

#include "ui/dialogs/PictureSizeDialog.h"
#include "ui/widgets/PictureView.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Kept in ascending order, because NextZoom searches it by position: the first entry is the
// smallest zoom it returns when stepping down. The zoom menu gets one item for each entry.
constexpr int zoomSteps[] = {1, 2, 3, 4, 6, 8};

// The next step of the menu's zooms up (+1) or down (-1) from `zoom`.
int NextZoom(int zoom, int direction) {
    // Going up, the first larger step wins, so 4 gives 6 and a zoom between steps, such as 5, also
    // gives 6. At 8 or above nothing is larger and the zoom stays.
    if (direction > 0) {
        for (const int step : zoomSteps)
            if (step > zoom) return step;
        return zoom;
    }
    // Going down, each smaller step overwrites the last, so 6 ends at 4. At 1 no step is smaller
    // and the first entry stands.
    int lower = zoomSteps[0];
    for (const int step : zoomSteps)
        if (step < zoom) lower = step;
    return lower;
}

QMenu* AddViewMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    // A menu is a window of its own, and Qt does not pass a parent's font on to windows by
    // default.
    menu->setFont(bar->font());
    return menu;
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                 const QList<QKeySequence>& keys = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcuts(keys);
    return action;
}

}  // namespace

// Must run before BuildPictureItems, which adds its item to Obrazok1.
void TMainForm::BuildViewMenus() {
    Obrazok1 = AddViewMenu(MainMenu1, "Obrazok1", QStringLiteral("&Obrázok"));
    VelkostObrazka = AddItem(Obrazok1, "VelkostObrazka", QStringLiteral("&Veľkosť obrázka…"));
    connect(VelkostObrazka, &QAction::triggered, this, &TMainForm::VelkostObrazkaClick);
    Zobrazit1 = AddViewMenu(MainMenu1, "Zobrazit1", QStringLiteral("&Zobraziť"));
    for (const int zoom : zoomSteps) {
        const QString name = QStringLiteral("Zoom%1").arg(zoom * 100);
        QAction* item = AddItem(
            Zobrazit1, qPrintable(name), QStringLiteral("%1 %").arg(zoom * 100),
            zoom == 1 ? QList<QKeySequence>{QKeySequence("Ctrl+0")} : QList<QKeySequence>{});
        // The zoom is captured by value, since the loop variable is gone when the item is chosen.
        connect(item, &QAction::triggered, this, [this, zoom] { Image1->SetZoom(zoom); });
    }
    QAction* fit = AddItem(Zobrazit1, "PrisposobitOknu", QStringLiteral("&Prispôsobiť oknu"));
    connect(fit, &QAction::triggered, this, [this] { Image1->SetZoom(Image1->FittingZoom()); });
    Zobrazit1->addSeparator();
    QAction* in = AddItem(Zobrazit1, "Priblizit", QStringLiteral("Pri&blížiť"),
                          {QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")});
    // The current zoom is read at each trigger, so stepping goes on from a fitted zoom too.
    connect(in, &QAction::triggered, this,
            [this] { Image1->SetZoom(NextZoom(Image1->Zoom(), +1)); });
    QAction* out =
        AddItem(Zobrazit1, "Oddialit", QStringLiteral("&Oddialiť"), {QKeySequence("Ctrl+-")});
    connect(out, &QAction::triggered, this,
            [this] { Image1->SetZoom(NextZoom(Image1->Zoom(), -1)); });
    Mriezka = AddItem(Zobrazit1, "Mriezka", QStringLiteral("&Mriežka"), {QKeySequence("Ctrl+G")});
    Mriezka->setCheckable(true);
    // Listens to toggled, not triggered, so a setChecked from code also reaches the view.
    connect(Mriezka, &QAction::toggled, this, [this](bool shown) { Image1->SetGrid(shown); });
}

void TMainForm::VelkostObrazkaClick() {
    TPictureSizeDialog dialog(QSize(image_.Width(), image_.Height()), this);
    if (dialog.exec() != QDialog::Accepted) return;
    SetPictureSize(dialog.ChosenSize());
}

void TMainForm::SetPictureSize(QSize size) {
    Editor.SetPictureSize(size.width(), size.height());
    ShowDrawingState();
}
