// The object controls at the right of the tool panel: the box that names
// the chosen object and the buttons that restack and delete it; the object
// tool's keys on the drawing; and how the window shows the chosen object.
#include "ui/MainUnit.h"

#include "ui/icons/ButtonGlyphs.h"
#include "ui/mainwindow/ObjectList.h"
#include "ui/scaling/PickSlack.h"
#include "ui/widgets/ComboBoxText.h"
#include "ui/widgets/ControlSetup.h"
#include "ui/widgets/InUseComboBox.h"
#include "ui/widgets/PictureView.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QToolButton>

#include <algorithm>

namespace {

// The box's list opens at once however long it is: every item is taken to
// be as tall as the first, and the box itself never measures them all for
// its width. The open list is widened to its widest name (WidenOpenList);
// a name too wide for the screen loses its end, never its middle.
void ListWithoutMeasuring(QComboBox* box) {
    if (auto* list = qobject_cast<QListView*>(box->view())) list->setUniformItemSizes(true);
    box->view()->setTextElideMode(Qt::ElideRight);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

// A red button's glyph, with a glyph of its own for the disabled look.
QIcon RedGlyph(const QPixmap& normal, const QPixmap& disabled) {
    QIcon icon(normal);
    icon.addPixmap(disabled, QIcon::Disabled);
    return icon;
}

struct TObjectKey {
    int Key;
    void (*Act)(Tmavelo& editor);
};

const TObjectKey objectKeys[] = {
    {Qt::Key_Left, [](Tmavelo& editor) { editor.MoveChosenObject(-1, 0); }},
    {Qt::Key_Right, [](Tmavelo& editor) { editor.MoveChosenObject(1, 0); }},
    {Qt::Key_Up, [](Tmavelo& editor) { editor.MoveChosenObject(0, -1); }},
    {Qt::Key_Down, [](Tmavelo& editor) { editor.MoveChosenObject(0, 1); }},
    {Qt::Key_PageUp, [](Tmavelo& editor) { editor.RestackChosenObject(1); }},
    {Qt::Key_PageDown, [](Tmavelo& editor) { editor.RestackChosenObject(-1); }},
    {Qt::Key_Home, [](Tmavelo& editor) { editor.ChosenObjectToTop(); }},
    {Qt::Key_End, [](Tmavelo& editor) { editor.ChosenObjectToBottom(); }},
    {Qt::Key_Delete, [](Tmavelo& editor) { editor.DeleteChosenObject(); }},
    {Qt::Key_Backspace, [](Tmavelo& editor) { editor.DeleteChosenObject(); }},
};

// Shift with an arrow: the chosen object's bottom-right corner by a pixel.
const TObjectKey resizeKeys[] = {
    {Qt::Key_Left, [](Tmavelo& editor) { editor.ResizeChosenObject(-1, 0); }},
    {Qt::Key_Right, [](Tmavelo& editor) { editor.ResizeChosenObject(1, 0); }},
    {Qt::Key_Up, [](Tmavelo& editor) { editor.ResizeChosenObject(0, -1); }},
    {Qt::Key_Down, [](Tmavelo& editor) { editor.ResizeChosenObject(0, 1); }},
};

Qt::CursorShape HandleCursor(TResizeHandle handle) {
    switch (handle) {
        case TResizeHandle::TopLeft:
        case TResizeHandle::BottomRight:
            return Qt::SizeFDiagCursor;
        case TResizeHandle::TopRight:
        case TResizeHandle::BottomLeft:
            return Qt::SizeBDiagCursor;
        case TResizeHandle::Top:
        case TResizeHandle::Bottom:
            return Qt::SizeVerCursor;
        case TResizeHandle::Left:
        case TResizeHandle::Right:
            return Qt::SizeHorCursor;
        case TResizeHandle::LineStart:
        case TResizeHandle::LineEnd:
            return Qt::SizeAllCursor;
        case TResizeHandle::None:
            return Qt::ArrowCursor;
    }
    return Qt::ArrowCursor;
}

}  // namespace

void TMainForm::BuildObjectControls() {
    Vyber_objekty_Label1 =
        MakePanelLabel(NastrojePanel, "Vyber_objekty_Label1", {505, 10, 101, 16}, "Vyber objekty:");
    Vyber_objektyComboBox =
        MakeEmptyComboBox<TInUseComboBox>(NastrojePanel, "Vyber_objektyComboBox", {507, 30, 98, 22},
                                          "Výber jednotlivých objektov", "Vybraný objekt");
    objectList_ = new TObjectListModel(Editor, this);
    Vyber_objektyComboBox->setModel(objectList_);
    ListWithoutMeasuring(Vyber_objektyComboBox);
    Vyber_objektyComboBox->WidenListToItems();
    O_uroven_vyssieSpeedButton = MakeFlatButton(
        NastrojePanel, "O_uroven_vyssieSpeedButton", {612, 4, 23, 22},
        "Posun vybratého objektu o 1 úroven nahor", "Posun vybratého objektu o úroveň nahor",
        RedGlyph(RedArrowGlyph(true, false), RedArrowGlyph(true, true)));
    O_uroven_nizsieSpeedButton = MakeFlatButton(
        NastrojePanel, "O_uroven_nizsieSpeedButton", {612, 30, 23, 22},
        "Posun vybratého objektu o 1 úroven nadol", "Posun vybratého objektu o úroveň nadol",
        RedGlyph(RedArrowGlyph(false, false), RedArrowGlyph(false, true)));
    Zmaz_objektSpeedButton = MakeFlatButton(
        NastrojePanel, "Zmaz_objektSpeedButton", {644, 5, 23, 22}, "Zmazanie vybratého objektu",
        "Zmazanie vybratého objektu", RedGlyph(RedCrossGlyph(false), RedCrossGlyph(true)));
}

void TMainForm::ConnectObjectControls() {
    connect(Vyber_objektyComboBox, &QComboBox::activated, this,
            &TMainForm::Vyber_objektyComboBoxSelect);
    connect(O_uroven_vyssieSpeedButton, &QToolButton::clicked, this,
            &TMainForm::O_uroven_vyssieSpeedButtonClick);
    connect(O_uroven_nizsieSpeedButton, &QToolButton::clicked, this,
            &TMainForm::O_uroven_nizsieSpeedButtonClick);
    connect(Zmaz_objektSpeedButton, &QToolButton::clicked, this,
            &TMainForm::Zmaz_objektSpeedButtonClick);
    Image1->OnKeyDown = [this](int key, Qt::KeyboardModifiers modifiers) {
        return Image1KeyDown(key, modifiers);
    };
}

// An object picked from the list is chosen with the object tool, which the
// pick chooses first when another tool is in use. A pick from the open list
// or by a typed name hands the keyboard to the drawing, where the object's
// keys act; stepping through the closed box keeps it in the box.
void TMainForm::Vyber_objektyComboBoxSelect(int item) {
    const std::int32_t object = TObjectListModel::ObjectOfRow(item);
    if (object < 0) {
        Editor.ChooseNothing();
    } else {
        if (Editor.Tool != toolObject) Vyber_objektSpeedButton->click();
        Editor.ChooseObject(object);
    }
    ShowDrawingState();
    if (!Vyber_objektyComboBox->Stepping()) Image1->setFocus(Qt::OtherFocusReason);
}

void TMainForm::O_uroven_vyssieSpeedButtonClick() {
    Editor.RestackChosenObject(1);
    ShowDrawingState();
}

void TMainForm::O_uroven_nizsieSpeedButtonClick() {
    Editor.RestackChosenObject(-1);
    ShowDrawingState();
}

void TMainForm::Zmaz_objektSpeedButtonClick() {
    Editor.DeleteChosenObject();
    ShowDrawingState();
}

// With the object tool, the keys of the table act on the chosen object, and
// are taken even while none is chosen: they never leave the drawing for
// another control. With a modifier other than Shift they are no such key.
bool TMainForm::Image1KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (Editor.Tool != toolObject) return false;
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    // Enter edits a chosen text; on any other object it is no such key.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return EditChosenText();
    const auto isKey = [key](const TObjectKey& entry) { return entry.Key == key; };
    if (modifiers & Qt::ShiftModifier) {
        const auto resize = std::find_if(std::begin(resizeKeys), std::end(resizeKeys), isKey);
        if (resize != std::end(resizeKeys)) {
            resize->Act(Editor);
            ShowDrawingState();
            return true;
        }
    }
    const auto found = std::find_if(std::begin(objectKeys), std::end(objectKeys), isKey);
    if (found == std::end(objectKeys)) return false;
    found->Act(Editor);
    ShowDrawingState();
    return true;
}

// Cheap while nothing changed: the list hears of the drawing only when it
// may read differently, and the box is touched only when it shows another
// item than the chosen one.
void TMainForm::ShowChosenObject() {
    objectList_->Follow();
    const std::int32_t chosen = Editor.ChosenObject();
    const std::size_t count = Editor.ChosenCount();
    const int item = TObjectListModel::RowOfObject(chosen);
    if (count > 1) {
        ShowChosenCount(count);
    } else if (Vyber_objektyComboBox->currentIndex() != item ||
               Vyber_objektyComboBox->InUse() != Vyber_objektyComboBox->itemText(item)) {
        Vyber_objektyComboBox->ShowItemInUse(item);
    }
    // Each can be used only where it would act.
    O_uroven_vyssieSpeedButton->setEnabled(Editor.CanRestackChosenObject(1));
    O_uroven_nizsieSpeedButton->setEnabled(Editor.CanRestackChosenObject(-1));
    Zmaz_objektSpeedButton->setEnabled(count > 0);
    Vystrihnut->setEnabled(count > 0);
    Duplikovat->setEnabled(count > 0);
    ShowStyleBoxes(styleBoxes_.Shown());
    ShowArrowItems();
    ShowChosenMark();
}

// Several chosen are named by how many they are, in no item of the list
// (searching the list for the text would name every object).
void TMainForm::ShowChosenCount(std::size_t count) {
    const QString text = ChosenCountText(count);
    // The list's reset after a change shows its current item again.
    if (Vyber_objektyComboBox->InUse() == text && Vyber_objektyComboBox->currentText() == text)
        return;
    ShowText(Vyber_objektyComboBox, text);
    Vyber_objektyComboBox->SetInUse(text);
}

// The handles' places come from the same box the mark surrounds. Several
// chosen have the mark round their common box and a light one each; the
// rubber band shows while it is drawn.
void TMainForm::ShowChosenMark() {
    // Each chosen object's box is measured once, for its light mark and the
    // common box both.
    const bool several = Editor.ChosenCount() > 1;
    const std::vector<TReach> boxes = several ? Editor.ChosenBoxes() : std::vector<TReach>{};
    TReach box;
    std::vector<TRect> each;
    for (const TReach& one : boxes) {
        box = Union(box, one);
        each.push_back(OnPicture(one, image_.Width(), image_.Height()));
    }
    if (!several) box = Editor.ChosenBox();
    const std::int32_t chosen = Editor.ChosenObject();
    chosenHandles_ = several      ? BoxHandlePlaces(box)
                     : chosen < 0 ? std::vector<THandlePlace>{}
                                  : HandlePlaces(*Editor.Shapes[std::size_t(chosen)], box);
    std::vector<TPoint> centres;
    for (const THandlePlace& handle : chosenHandles_) centres.push_back(handle.At);
    Image1->SetLightMarks(each);
    Image1->SetBand(OnPicture(Editor.ChosenBand(), image_.Width(), image_.Height()));
    Image1->SetMark(OnPicture(box, image_.Width(), image_.Height()), centres);
}

// A drag keeps the shape its press found; a text's sides, which do nothing,
// show none. Every handle of several chosen's mark resizes them.
void TMainForm::ShowHandleCursor(std::int32_t x, std::int32_t y) {
    if (Editor.Drawing) return;
    const std::int32_t chosen = Editor.ChosenObject();
    TResizeHandle handle =
        HandleNear(chosenHandles_, x, y, PickSlack(Image1->devicePixelRatioF() * Image1->Zoom()));
    if (chosen >= 0 && !HandleResizes(*Editor.Shapes[std::size_t(chosen)], handle))
        handle = TResizeHandle::None;
    if (handle == TResizeHandle::None) {
        Image1->unsetCursor();
    } else {
        Image1->setCursor(HandleCursor(handle));
    }
}
