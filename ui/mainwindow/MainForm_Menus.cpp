// The menus, their shortcuts and the edit commands.
#include "ui/MainUnit.h"

#include "ui/icons/MenuIcons.h"
#include "ui/mainwindow/MenuShortcutsFirst.h"
#include "ui/widgets/InUseComboBox.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

struct TMenuItem {
    QAction* TMainForm::* Field;
    const char* Name;
    const char* Caption;  // '&' marks the letter that picks the item from the keyboard
    const char* Keys;     // the first is the one the menu shows
    const char* MoreKeys;
    const char* ThemeIcon;  // the desktop theme's picture, where it has one
    TMenuIcon OwnIcon;
};

namespace {

// In menu order; the separator comes before the last edit item.
const TMenuItem fileItems[] = {
    {&TMainForm::Nov1, "Nov1", "&Nový", "Ctrl+N", "", "document-new", TMenuIcon::BlankPage},
    {&TMainForm::Otvori1, "Otvori1", "&Otvorit", "Ctrl+O", "", "document-open",
     TMenuIcon::OpenFolder},
    {&TMainForm::Uloi1, "Uloi1", "&Uložit", "Ctrl+S", "", "document-save", TMenuIcon::Diskette},
    {&TMainForm::Uloiako1, "Uloiako1", "Uložit &ako", "Ctrl+Alt+S", "Ctrl+Shift+S",
     "document-save-as", TMenuIcon::SmallDiskette},
};
// Save As and redo also answer the desktop's usual keys for them. The items
// after the separator act on the clipboard and the chosen object.
const TMenuItem editItems[] = {
    {&TMainForm::Sp1, "Sp1", "&Spät", "Ctrl+Z", "", "edit-undo", TMenuIcon::UndoArrow},
    {&TMainForm::Opakova1, "Opakova1", "&Opakovat", "F4", "Ctrl+Shift+Z, Ctrl+Y", "edit-redo",
     TMenuIcon::RedoArrow},
    {&TMainForm::Vystrihnut, "Vystrihnut", "&Vystrihnúť", "Ctrl+X", "", "edit-cut",
     TMenuIcon::None},
    {&TMainForm::Kopirovat, "Kopirovat", "&Kopirovat", "Ctrl+C", "", "edit-copy",
     TMenuIcon::PageOutline},
    {&TMainForm::Prilepit, "Prilepit", "&Prilepiť", "Ctrl+V", "", "edit-paste", TMenuIcon::None},
    {&TMainForm::Duplikovat, "Duplikovat", "&Duplikovať", "Ctrl+D", "", "edit-duplicate",
     TMenuIcon::None},
    {&TMainForm::Vybrat_vsetko, "Vybrat_vsetko", "Vybr&ať všetko", "Ctrl+A", "", "edit-select-all",
     TMenuIcon::None},
};

// A menu opens in a window of its own, which takes the desktop's menu font
// unless told otherwise: it takes the window's, like the menu bar and the
// tool panel.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->setFont(bar->font());
    return menu;
}

QList<QKeySequence> KeysOf(const TMenuItem& item) {
    QList<QKeySequence> keys{QKeySequence(item.Keys)};
    for (const QString& more : QString(item.MoreKeys).split(", ", Qt::SkipEmptyParts)) {
        keys << QKeySequence(more);
    }
    return keys;
}

}  // namespace

// The item shows our own picture until its menu first opens; then the
// desktop theme's, where it has one. Looking a picture up in the theme reads
// the theme's folders, which the window's start-up need not wait for.
void TMainForm::AddMenuItem(QMenu* menu, const TMenuItem& item) {
    QAction* action = menu->addAction(ImageList1[int(item.OwnIcon)], item.Caption);
    action->setObjectName(item.Name);
    action->setShortcuts(KeysOf(item));
    this->*item.Field = action;
    auto* themed = new QObject(action);
    connect(menu, &QMenu::aboutToShow, themed, [action, themed, name = item.ThemeIcon] {
        action->setIcon(QIcon::fromTheme(name, action->icon()));
        themed->deleteLater();
    });
}

void TMainForm::BuildMenus() {
    ImageList1 = MakeMenuImageList();
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    MainMenu1->setFont(font());
    Sbor1 = AddMenu(MainMenu1, "Sbor1", "&Súbor");
    for (const TMenuItem& item : fileItems) AddMenuItem(Sbor1, item);
    BuildDesktopMenuItems();
    pravy1 = AddMenu(MainMenu1, "pravy1", "Ú&pravy");
    AddMenuItem(pravy1, editItems[0]);
    AddMenuItem(pravy1, editItems[1]);
    Ciara1 = pravy1->addSeparator();
    Ciara1->setObjectName("Ciara1");
    for (std::size_t i = 2; i < std::size(editItems); ++i) AddMenuItem(pravy1, editItems[i]);
    BuildArrowItems();
    BuildViewMenus();
    BuildPictureItems();
    OpenFirstMenuOnF10();
    connect(Nov1, &QAction::triggered, this, &TMainForm::Nov1Click);
    connect(Otvori1, &QAction::triggered, this, &TMainForm::Otvori1Click);
    connect(Uloi1, &QAction::triggered, this, &TMainForm::Uloi1Click);
    connect(Uloiako1, &QAction::triggered, this, &TMainForm::Uloiako1Click);
    connect(Sp1, &QAction::triggered, this, &TMainForm::Sp1Click);
    connect(Opakova1, &QAction::triggered, this, &TMainForm::Opakova1Click);
    connect(Kopirovat, &QAction::triggered, this, &TMainForm::KopirovatClick);
    connect(Vystrihnut, &QAction::triggered, this, &TMainForm::VystrihnutClick);
    connect(Prilepit, &QAction::triggered, this, &TMainForm::PrilepitClick);
    connect(Duplikovat, &QAction::triggered, this, &TMainForm::DuplikovatClick);
    connect(Vybrat_vsetko, &QAction::triggered, this, &TMainForm::Vybrat_vsetkoClick);
    // Ctrl+A in a box's text chooses all of that text, as in every field.
    auto* shortcutsFirst = new TMenuShortcutsFirst({Nov1, Otvori1, Uloi1, Uloiako1, Sp1, Opakova1,
                                                    Vystrihnut, Kopirovat, Prilepit, Duplikovat},
                                                   this);
    for (QComboBox* box : std::initializer_list<QComboBox*>{HrubkaComboBox, Vypln_Styl_ComboBox,
                                                            Vyber_objektyComboBox}) {
        box->installEventFilter(shortcutsFirst);
        box->lineEdit()->installEventFilter(shortcutsFirst);
    }
}

// F10 opens the first menu, as on most desktops; from there the arrow keys
// reach the others. Alt with a menu's underlined letter opens that menu.
void TMainForm::OpenFirstMenuOnF10() {
    auto* f10 = new QAction(this);
    f10->setObjectName("OpenMenuBar");
    f10->setShortcut(Qt::Key_F10);
    addAction(f10);
    connect(f10, &QAction::triggered, MainMenu1,
            [bar = MainMenu1, first = Sbor1] { bar->setActiveAction(first->menuAction()); });
}

void TMainForm::Sp1Click() {
    ::Sp1Click(Editor);
    ShowDrawingState();
}

void TMainForm::Opakova1Click() {
    ::Opakova1Click(Editor);
    ShowDrawingState();
}
