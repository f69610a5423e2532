// The menus, the file dialogs that nothing shows yet, the tab order and the
// edit commands.
#include "ui/MainUnit.h"

#include "ui/MenuIcons.h"
#include "ui/MenuShortcutsFirst.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The menu owns the new action; the returned pointer is only for reaching it later. Nothing is
// connected here, so a caller that wants the item to act must connect its triggered signal.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& keys,
                 const QIcon& icon) {
    QAction* action = menu->addAction(icon, caption);
    action->setObjectName(name);
    action->setShortcut(keys);
    return action;
}

// The desktop theme's icon wins; ours is the fallback for a theme that has none of that name.
QIcon ThemeOr(const char* themeName, const QIcon& ours) {
    return QIcon::fromTheme(themeName, ours);
}

} // namespace

void TMainForm::BuildMenus() {
    // Must be filled before the first item is added, since image() indexes this list by the icon's
    // enum value.
    ImageList1 = MakeMenuImageList();
    const auto image = [this](TMenuIcon index) { return ImageList1[int(index)]; };
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    Sbor1 = MainMenu1->addMenu("Súbor");
    Sbor1->setObjectName("Sbor1");
    Nov1 = AddItem(Sbor1, "Nov1", "Nový", QKeySequence("Ctrl+N"),
                   ThemeOr("document-new", image(TMenuIcon::BlankPage)));
    Otvori1 = AddItem(Sbor1, "Otvori1", "Otvorit", QKeySequence("Ctrl+O"),
                      ThemeOr("document-open", image(TMenuIcon::OpenFolder)));
    Uloi1 = AddItem(Sbor1, "Uloi1", "Uložit", QKeySequence("Ctrl+S"),
                    ThemeOr("document-save", image(TMenuIcon::Diskette)));
    Uloiako1 = AddItem(Sbor1, "Uloiako1", "Uložit ako", QKeySequence("Ctrl+Alt+S"),
                       ThemeOr("document-save-as", image(TMenuIcon::SmallDiskette)));
    pravy1 = MainMenu1->addMenu("Úpravy");
    pravy1->setObjectName("pravy1");
    Sp1 = AddItem(pravy1, "Sp1", "Spät", QKeySequence("Ctrl+Z"),
                  ThemeOr("edit-undo", image(TMenuIcon::UndoArrow)));
    Opakova1 = AddItem(pravy1, "Opakova1", "Opakovat", QKeySequence("F4"),
                       ThemeOr("edit-redo", image(TMenuIcon::RedoArrow)));
    Ciara1 = pravy1->addSeparator();
    Ciara1->setObjectName("Ciara1");
    Kopirovat = AddItem(pravy1, "Kopirovat", "Kopirovat", QKeySequence("Ctrl+C"),
                        ThemeOr("edit-copy", image(TMenuIcon::PageOutline)));
    connect(Sp1, &QAction::triggered, this, &TMainForm::Sp1Click);
    connect(Opakova1, &QAction::triggered, this, &TMainForm::Opakova1Click);
    connect(Kopirovat, &QAction::triggered, this, &TMainForm::KopirovatClick);
    // Made after the items, because the list takes the action pointers as they are at this moment.
    auto* shortcutsFirst = new TMenuShortcutsFirst(
        {Nov1, Otvori1, Uloi1, Uloiako1, Sp1, Opakova1, Kopirovat}, this);
    // The combo boxes must already exist and be editable, as lineEdit() is null otherwise. The
    // filter goes on both the box and its line edit, since either can receive the keys: by default
    // a combo box opens its list on F4, and a line edit claims Ctrl+Z and Ctrl+C for its own text.
    for (QComboBox* box : {HrubkaComboBox, Vypln_Styl_ComboBox, Vyber_objektyComboBox}) {
        box->installEventFilter(shortcutsFirst);
        box->lineEdit()->installEventFilter(shortcutsFirst);
    }
}

// The program keeps no files yet: these dialogs are set up for the file
// menu and never shown.
void TMainForm::BuildDialogs() {
    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName("OpenDialog1");
    OpenDialog1->setNameFilters({"Mavelo (vector) format(*.mvl)"});
    SaveDialog2 = new QFileDialog(this);
    SaveDialog2->setObjectName("SaveDialog2");
    // Needed only here, as a QFileDialog is an open dialog by default.
    SaveDialog2->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog2->setNameFilters({"Mavelo (vector) format(*.mvl)", "Bitmapy (*.bmp)"});
}

// Each call places its second control right after its first, so the pairs must form a chain in
// this order: the end of one is the start of the next.
void TMainForm::SetTabOrder() {
    setTabOrder(HrubkaComboBox, More_colors);
    setTabOrder(More_colors, Vypln_Styl_ComboBox);
    setTabOrder(Vypln_Styl_ComboBox, Vyber_objektyComboBox);
}

// The :: picks the free function that works on the editor. Without it the name would find this
// member, which takes no argument, and the call would not compile. The two handlers below do the
// same.
void TMainForm::Sp1Click() {
    ::Sp1Click(Editor);
}

void TMainForm::Opakova1Click() {
    ::Opakova1Click(Editor);
}

void TMainForm::KopirovatClick() {
    ::KopirovatClick(Editor);
}
