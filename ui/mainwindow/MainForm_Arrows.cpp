// The Edit menu's choice of arrowheads: the heads the next straight lines
// end in, or the chosen line's, one step of the history. The rule is the
// core's (TStyleBoxes); the menu shows what it says.
#include "ui/MainUnit.h"

#include "ui/icons/MenuIcons.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

struct TArrowItem {
    QAction* TMainForm::* Field;
    const char* Name;
    const char* Caption;
    TLineHeads Heads;
};

const TArrowItem arrowItems[] = {
    {&TMainForm::Bez_sipky1, "Bez_sipky1", "&Bez šípky", TLineHeads::None},
    {&TMainForm::Sipka_na_konci1, "Sipka_na_konci1", "Šípka na kon&ci", TLineHeads::End},
    {&TMainForm::Sipka_na_zaciatku1, "Sipka_na_zaciatku1", "Šípka na &začiatku", TLineHeads::Start},
    {&TMainForm::Sipky_na_oboch1, "Sipky_na_oboch1", "Šípky &na oboch koncoch", TLineHeads::Both},
};

}  // namespace

// Below a line of their own, after the edit commands. One of them is
// checked, none while the chosen object has no heads to set.
void TMainForm::BuildArrowItems() {
    Ciara2 = pravy1->addSeparator();
    Ciara2->setObjectName("Ciara2");
    auto* group = new QActionGroup(pravy1);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const TArrowItem& item : arrowItems) {
        QAction* action = pravy1->addAction(ArrowheadsIcon(item.Heads), item.Caption);
        action->setObjectName(item.Name);
        action->setCheckable(true);
        group->addAction(action);
        this->*item.Field = action;
        connect(action, &QAction::triggered, this,
                [this, heads = item.Heads] { SipkaClick(heads); });
    }
    ShowArrowItems();
}

// A pick on a chosen line shows as any change to the drawing does.
void TMainForm::SipkaClick(TLineHeads heads) {
    const bool objectChosen = Editor.ChosenObject() >= 0;
    styleBoxes_.PickHeads(heads);
    if (objectChosen) {
        ShowDrawingState();
    } else {
        ShowArrowItems();
    }
}

void TMainForm::ShowArrowItems() {
    const std::optional<TLineHeads> shown = styleBoxes_.ShownHeads();
    for (const TArrowItem& item : arrowItems) {
        QAction* action = this->*item.Field;
        action->setEnabled(shown.has_value());
        action->setChecked(shown == item.Heads);
    }
}
