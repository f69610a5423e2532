#include "format/SavedState.h"

namespace {

std::vector<std::uint64_t> SerialsOf(const TShapeList& shapes) {
    std::vector<std::uint64_t> serials;
    serials.reserve(shapes.size());
    for (const auto& shape : shapes) {
        if (shape->Kind != kindSelection) serials.push_back(shape->Serial);
    }
    return serials;
}

// The topmost shape that belongs to the drawing.
std::optional<TStoredShape> TopOf(const TShapeList& shapes) {
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
        if ((*shape)->Kind != kindSelection) return StoreShape(**shape);
    }
    return std::nullopt;
}

}  // namespace

void TSavedState::Remember(const Tmavelo& editor) {
    serials_ = SerialsOf(editor.Shapes);
    top_ = TopOf(editor.Shapes);
    editMark_ = editor.EditMark();
}

bool TSavedState::Matches(const Tmavelo& editor) const {
    if (editor.EditMark() != editMark_) return false;
    std::size_t next = 0;
    for (const auto& shape : editor.Shapes) {
        if (shape->Kind == kindSelection) continue;
        if (next == serials_.size() || serials_[next] != shape->Serial) return false;
        ++next;
    }
    return next == serials_.size() && TopOf(editor.Shapes) == top_;
}
