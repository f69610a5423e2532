/*
 * Works out what the outline, fill, width and line-head controls show, and carries out the picks
 * made in them. What is shown comes from one chosen object, from several folded into one answer,
 * or, with none chosen, from the editor's own settings. A pick takes the same split: it restyles
 * the chosen objects, or else changes those settings and nextFilled_. The pick methods end by
 * reading the state again, so the caller gets what is now in force and not merely what was asked
 * for.
 */
#include "core/StyleBoxes.h"

#include "core/EditHistory.h"

namespace {

// Which of the boxes an object's kind has a value for: what ApplyStyle
// changes on it besides the colour.
bool HasOwnWidth(const Tnastroj& shape) {
    switch (shape.Kind) {
        case kindSelection:
        case kindRectangle:
        case kindEllipse:
        case kindLine:
        case kindPolygon:
            return true;
        // A pencil stroke records a PenWidth but its drawing never applies it, so it counts as
        // having no width.
        case kindPencil:
        case kindText:
        case kindPicture:
            return false;
    }
    return true;
}

bool HasFill(const Tnastroj& shape) {
    switch (shape.Kind) {
        case kindRectangle:
        case kindEllipse:
        case kindPolygon:
            return true;
        case kindSelection:
        case kindPencil:
        case kindLine:
        case kindText:
        case kindPicture:
            return false;
    }
    return false;
}

// A picture has no colour of its own that a pick could set: the outline
// indicator shows none for it.

bool HasOutline(const Tnastroj& shape) {
    return shape.Kind != kindPicture;
}

TStyleShown ShownFor(const Tnastroj& shape) {
    const TObjectStyle style = StyleOf(shape);
    TStyleShown shown;
    shown.Outline = style.PenColor;
    // The false flag matters to ShownForAll, which can clear OutlineAgrees but never sets it
    // again.
    if (!HasOutline(shape)) {
        shown.Outline = clNone;
        shown.OutlineAgrees = false;
    }
    if (HasOwnWidth(shape)) shown.Width = style.PenWidth;
    if (HasFill(shape)) {
        shown.Fill = style.FillColor;
        // clNone in Fill is ambiguous, so FillStyle tells an unfilled rectangle (NoFill) from a
        // line, which cannot have a fill (NotApplying).
        shown.FillStyle = style.FillColor == clNone ? TFillStyle::NoFill : TFillStyle::Colour;
    } else {
        shown.FillStyle = TFillStyle::NotApplying;
    }
    return shown;
}

// The first of the chosen with an outline colour, else the first.
std::size_t FirstWithOutline(const Tmavelo& editor, const std::vector<std::size_t>& chosen) {
    for (const std::size_t index : chosen)
        if (HasOutline(*editor.Shapes[index])) return index;
    // The list must not be empty, or front() is undefined; Shown asks only with more than one
    // chosen.
    return chosen.front();
}

// What several chosen show: each value only where every object that has
// it agrees.
TStyleShown ShownForAll(const Tmavelo& editor, const std::vector<std::size_t>& chosen) {
    // Starting from an object with an outline keeps a picture from spoiling the answer: a picture
    // and two red lines still show red.
    TStyleShown shown = ShownFor(*editor.Shapes[FirstWithOutline(editor, chosen)]);
    bool anyWidth = shown.Width.has_value();
    bool anyFill = shown.FillStyle != TFillStyle::NotApplying;
    for (const std::size_t index : chosen) {
        const TStyleShown own = ShownFor(*editor.Shapes[index]);
        if (HasOutline(*editor.Shapes[index]) && own.Outline != shown.Outline)
            shown.OutlineAgrees = false;
        if (own.Width) {
            // After a disagreement Width is empty while anyWidth stays true, so a later object
            // cannot fill it in again: widths 1, 3, 3 end with none shown.
            if (anyWidth && own.Width != shown.Width) shown.Width.reset();
            if (!anyWidth) shown.Width = own.Width;
            anyWidth = true;
        }
        if (own.FillStyle == TFillStyle::NotApplying) continue;
        if (!anyFill) {
            shown.Fill = own.Fill;
            shown.FillStyle = own.FillStyle;
        } else if (own.Fill != shown.Fill) {
            shown.FillStyle = TFillStyle::Mixed;
        }
        anyFill = true;
    }
    // The colours are cleared only after the loop, because each comparison in it needs the first
    // object's values.
    if (!shown.OutlineAgrees) shown.Outline = clNone;
    if (shown.FillStyle == TFillStyle::Mixed) shown.Fill = clNone;
    return shown;
}

}  // namespace

// Newest first: the first restyle of the object that had a fill before or
// after tells the last one.
std::optional<TColor> Tmavelo::ChosenObjectsLastFill() const {
    const std::int32_t chosen = ChosenObject();
    if (chosen < 0) return std::nullopt;
    const std::uint64_t serial = Shapes[std::size_t(chosen)]->Serial;
    const std::vector<TEditStep>& steps = history_->Steps();
    // Starts at the step just before Position: with 5 steps and Position 3 the first one read is
    // steps[2], and at Position 0 the loop does not run.
    for (auto step = steps.rend() - std::ptrdiff_t(history_->Position()); step != steps.rend();
         ++step) {
        if (step->Kind != TEditKind::Restyled || step->Serial != serial) continue;
        // After is the newer side of a step, so it is asked first. If the newest step went from
        // blue to no fill, After gives nothing and Before gives blue.
        if (step->After.FillColor != clNone) return step->After.FillColor;
        if (step->Before.FillColor != clNone) return step->Before.FillColor;
    }
    return std::nullopt;
}

// Null covers both no object and several; callers that must tell these apart ask ChosenCount.
const Tnastroj* TStyleBoxes::Chosen() const {
    const std::int32_t chosen = editor_.ChosenObject();
    return chosen < 0 ? nullptr : editor_.Shapes[std::size_t(chosen)].get();
}

TStyleShown TStyleBoxes::Shown() const {
    if (const Tnastroj* chosen = Chosen()) return ShownFor(*chosen);
    if (editor_.ChosenCount() > 1) return ShownForAll(editor_, editor_.ChosenObjects());
    TStyleShown shown;
    shown.Outline = editor_.PenColor;
    shown.Fill = editor_.FillColor;
    shown.FillStyle = nextFilled_ ? TFillStyle::Colour : TFillStyle::NoFill;
    shown.Width = editor_.PenWidth;
    return shown;
}

TStyleShown TStyleBoxes::PickColor(TColor color, TShiftState buttons) {
    if (!editor_.TakesColorPick()) return Shown();
    if (editor_.ChosenCount() > 0) {
        if (buttons & ssLeft) editor_.SetChosenPenColor(color);
        if (buttons & ssRight) editor_.SetChosenFillColor(color);
        return Shown();
    }
    if (buttons & ssLeft) editor_.SetPenColor(color);
    // The buttons are tested separately, so a pick with both held sets outline and fill alike.
    if (buttons & ssRight) {
        editor_.SetFillColor(color);
        nextFilled_ = true;
    }
    return Shown();
}

TStyleShown TStyleBoxes::PickPenWidth(std::int32_t width) {
    if (editor_.ChosenCount() > 0) {
        editor_.SetChosenPenWidth(width);
    } else {
        editor_.SetPenWidth(width);
    }
    return Shown();
}

TStyleShown TStyleBoxes::PickNoFill() {
    if (editor_.ChosenCount() > 0) {
        editor_.SetChosenFillColor(clNone);
    } else {
        nextFilled_ = false;
        editor_.SetFillColor(clNone);
    }
    return Shown();
}

TStyleShown TStyleBoxes::PickFill() {
    if (editor_.ChosenCount() > 0) {
        editor_.SetChosenFillColor(FillForChosen());
    } else {
        nextFilled_ = true;
    }
    return Shown();
}

std::optional<TLineHeads> TStyleBoxes::ShownHeads() const {
    const Tnastroj* chosen = Chosen();
    if (chosen == nullptr) return editor_.LineHeads;
    // An empty result means the chosen object is no line and so has no heads to show.
    if (chosen->Kind != kindLine) return std::nullopt;
    return StyleOf(*chosen).Heads;
}

std::optional<TLineHeads> TStyleBoxes::PickHeads(TLineHeads heads) {
    if (Chosen() != nullptr) {
        editor_.SetChosenLineHeads(heads);
    } else {
        editor_.LineHeads = heads;
    }
    return ShownHeads();
}

// An object that has a fill keeps it.
TColor TStyleBoxes::FillForChosen() const {
    const Tnastroj* chosen = Chosen();
    if (chosen == nullptr) {
        if (editor_.ChosenCount() == 0) return clNone;
        // Several chosen objects all get this one colour; white stands in when the editor has no
        // fill colour, so the pick always gives a real fill.
        return editor_.FillColor != clNone ? editor_.FillColor : clWhite;
    }
    if (const TColor own = StyleOf(*chosen).FillColor; own != clNone) return own;
    // The colour found here is never clNone, so an object whose blue fill was removed gets blue
    // back before the editor's colour is considered.
    if (const std::optional<TColor> last = editor_.ChosenObjectsLastFill()) return *last;
    return editor_.FillColor != clNone ? editor_.FillColor : clWhite;
}
