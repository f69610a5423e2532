// A text's words and font replaced: one step of the history (Retexted),
// holding the text as it was and as it became.
#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/ObjectTool.h"

namespace {

TTextContent ContentOf(const Ttext& text) {
    TTextContent content{text.Text, std::nullopt};
    if (text.Font != nullptr) content.Font = *text.Font;
    return content;
}

}  // namespace

void Tmavelo::RetextChosenObject(const std::string& text, const TFont* font) {
    PrepareObjectChange();
    const std::int32_t index = ChosenObject();
    if (index < 0) return;
    const Ttext* chosen = ShapeAs<Ttext>(Shapes[std::size_t(index)].get());
    if (chosen == nullptr) return;
    TTextContent after{text, std::nullopt};
    if (font != nullptr) after.Font = *font;
    TTextContent before = ContentOf(*chosen);
    if (after == before) return;
    RetextObject(std::size_t(index), after);
    TEditStep edit = ChosenStep(TEditKind::Retexted);
    edit.TextBefore = std::move(before);
    edit.TextAfter = std::move(after);
    PushEdit(std::move(edit));
}

// A text renders itself once, as it is made: the new one is made where the
// old one stands and takes its place and serial. Its box follows the words.
bool Tmavelo::RetextObject(std::size_t index, const TTextContent& content) {
    const Ttext* old = ShapeAs<Ttext>(Shapes[index].get());
    if (old == nullptr) return false;
    const TReach before = ShapeReach(*old);
    auto text = std::make_unique<Ttext>(kindText, old->X1, old->Y1, content.Text,
                                        content.Font ? &*content.Font : nullptr, *Image);
    text->Serial = old->Serial;
    Shapes[index] = std::move(text);
    ShowChangedObject(ChangeAt(index), Union(before, ShapeReach(*Shapes[index])));
    return true;
}
