// The object controls at the right of the tool panel: the box that names
// the chosen object and the buttons that restack and delete it.
#include "ui/MainUnit.h"

#include "ui/icons/ButtonGlyphs.h"
#include "ui/widgets/ControlSetup.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

// Called from BuildToolPanel once NastrojePanel exists, and before BuildMenus and SetTabOrder,
// which use the combo box made here. Positions are left, top, width and height within the panel.
void TMainForm::BuildObjectControls() {
    Vyber_objekty_Label1 =
        MakePanelLabel(NastrojePanel, "Vyber_objekty_Label1", {505, 10, 101, 16}, "Vyber objekty:");
    // Its first text, "Žiaden", comes later, from FormCreate.
    Vyber_objektyComboBox = MakeComboBox(NastrojePanel, "Vyber_objektyComboBox", {507, 30, 98, 22},
                                         "Výber jednotlivých objektov", "Vybraný objekt", {});
    O_uroven_vyssieSpeedButton =
        MakeFlatButton(NastrojePanel, "O_uroven_vyssieSpeedButton", {612, 4, 23, 22},
                       "Posun vybratého objektu o 1 úroven nahor",
                       "Posun vybratého objektu o úroveň nahor", RedArrowGlyph(true));
    // Directly below the button that moves up, with the same arrow flipped: it spans 30 to 52,
    // within the panel's height of 60.
    O_uroven_nizsieSpeedButton =
        MakeFlatButton(NastrojePanel, "O_uroven_nizsieSpeedButton", {612, 30, 23, 22},
                       "Posun vybratého objektu o 1 úroven nadol",
                       "Posun vybratého objektu o úroveň nadol", RedArrowGlyph(false));
    Zmaz_objektSpeedButton =
        MakeFlatButton(NastrojePanel, "Zmaz_objektSpeedButton", {644, 5, 23, 22},
                       "Zmazanie vybratého objektu", "Zmazanie vybratého objektu", RedCrossGlyph());
}
