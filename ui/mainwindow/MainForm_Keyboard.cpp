// Where the keyboard goes: the Tab order, and the focus a press takes.
#include "ui/MainUnit.h"

#include "ui/widgets/InUseComboBox.h"
#include "ui/widgets/PictureView.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>

void TMainForm::SetTabOrder() {
    setTabOrder(HrubkaComboBox, More_colors);
    setTabOrder(More_colors, Vypln_Styl_ComboBox);
    setTabOrder(Vypln_Styl_ComboBox, Vyber_objektyComboBox);
    // Then the tools: Tab stops at the chosen one only, the arrow keys choose.
    QWidget* previous = Vyber_objektyComboBox;
    for (QAbstractButton* tool : toolGroup_->buttons()) {
        setTabOrder(previous, tool);
        previous = tool;
    }
}

// A press anywhere in the window leaves the box the user was typing in, so
// the box shows the value in use again (TInUseComboBox): the drawing and the
// palette take the keyboard focus, and a press on a control that takes none
// (a tool button, a label, the panel, the menu bar) gives it to the window.
void TMainForm::TakeFocusOnPresses() {
    setFocusPolicy(Qt::ClickFocus);
    Image1->setFocusPolicy(Qt::StrongFocus);
    Paleta->setFocusPolicy(Qt::ClickFocus);
    // Tab reaches the drawing too, after the tools, where the object tool's
    // keys move, restack and delete the object chosen in the box without a
    // mouse. In the chain the palette follows the tools, and Qt places only
    // controls that take the focus.
    setTabOrder(Paleta, Image1);
}
