// A text's words and font replaced: one step of the history (Retexted). A
// text renders itself once, as it is made, so the new one is made where the
// old one stands, and the step keeps whichever of the two is not in the
// drawing: undo and redo swap them, each coming back as the object it was.
#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/ObjectTool.h"

namespace {

bool SameFont(const TFont* font, const TFont* other) {
    if (font == nullptr || other == nullptr) return font == other;
    return *font == *other;
}

}  // namespace

void Tmavelo::RetextChosenObject(const std::string& text, const TFont* font) {
    PrepareObjectChange();
    const std::int32_t index = ChosenObject();
    if (index < 0) return;
    const Ttext* chosen = ShapeAs<Ttext>(Shapes[std::size_t(index)].get());
    if (chosen == nullptr || (chosen->Text == text && SameFont(chosen->Font, font))) return;
    std::unique_ptr<Tnastroj> made =
        std::make_unique<Ttext>(kindText, chosen->X1, chosen->Y1, text, font, *Image);
    made->Serial = chosen->Serial;
    SwapText(std::size_t(index), made);
    TEditStep edit = ChosenStep(TEditKind::Retexted);
    edit.Held.push_back(std::move(made));
    PushEdit(std::move(edit));
}

// The box of the text follows its words.
bool Tmavelo::SwapText(std::size_t index, std::unique_ptr<Tnastroj>& other) {
    Tnastroj& shape = *Shapes[index];
    if (ShapeAs<Ttext>(&shape) == nullptr || ShapeAs<Ttext>(other.get()) == nullptr ||
        other->Serial != shape.Serial)
        return false;
    const TReach before = ShapeReach(shape);
    std::swap(Shapes[index], other);
    ShowChangedObject(ChangeAt(index), Union(before, ShapeReach(*Shapes[index])));
    return true;
}
