#pragma once

// The rules of the palette, the width box and the fill-style box: what a pick
// there does, and what the two colour indicators and the two boxes show.
// While an object is chosen they show that object's own style and a pick
// changes it, one step of the history; several chosen show a value only
// where all of them agree, and a pick changes every one it applies to, one
// step for all of them; while none is, they show the settings
// the next shapes get and a pick sets those. The window and the fuzzer both
// go through these calls, so there is one copy of the rules.

#include "core/Editor.h"

#include <cstdint>
#include <optional>

// What the fill-style box shows.
enum class TFillStyle : std::uint8_t {
    NoFill,       // "Bez vyplne"
    Colour,       // "Farba"
    NotApplying,  // the chosen object has no fill to set (a line, a pencil stroke, a text)
    Mixed,        // chosen objects with fills differ in them: the box shows no item
};

// What the indicators and the two boxes show.
struct TStyleShown {
    // The outline indicator's colour (a text's: its colour).
    TColor Outline = clBlack;
    // The fill indicator's colour, clNone for the cross of no fill. Nothing
    // is shown in it while the fill style does not apply.
    TColor Fill = clNone;
    TFillStyle FillStyle = TFillStyle::NoFill;
    // None while the chosen object has no width of its own to set (a pencil
    // stroke, drawn as thick as the canvas's pen; a text), or chosen objects
    // with widths differ in them.
    std::optional<std::int32_t> Width;
    // False while chosen objects differ in their outline colours: the
    // indicator shows none (Outline is clNone).
    bool OutlineAgrees = true;
    bool operator==(const TStyleShown&) const = default;
};

class TStyleBoxes {
public:
    // Starts as the window starts: the fill-style box on "Bez vyplne" and the
    // editor's fill colour clNone.
    explicit TStyleBoxes(Tmavelo& editor) : editor_(editor) {}

    TStyleShown Shown() const;

    // A pick of `color` on the palette: the left button sets the outline
    // colour, the right one the fill colour, both buttons both. Ignored while
    // the editor takes no pick (Tmavelo::TakesColorPick). For the next shapes
    // a right pick also turns "Bez vyplne" into "Farba".
    TStyleShown PickColor(TColor color, TShiftState buttons);
    TStyleShown PickPenWidth(std::int32_t width);
    // "Bez vyplne": the chosen object loses its fill; the next shapes get none.
    TStyleShown PickNoFill();
    // "Farba": the chosen object gets FillForChosen(); for the next shapes the
    // fill colour stays as it is (clNone until a right-button pick).
    TStyleShown PickFill();

    // The arrowheads the choice of heads shows: the chosen line's, or the
    // next lines' while none is chosen; none while the chosen object is no
    // line, which has no heads to set.
    std::optional<TLineHeads> ShownHeads() const;
    // A choice of arrowheads: the chosen line gets them, one step of the
    // history; while none is chosen, the next lines do. Ignored while
    // another object is chosen.
    std::optional<TLineHeads> PickHeads(TLineHeads heads);

    // The fill "Farba" gives the chosen object: its own while it has one;
    // else the last it had in the history not undone, so that "Bez vyplne"
    // and "Farba" take it off and put it back; else, for an object never
    // filled, the next shapes' fill colour; else white, the picture's own
    // colour. clNone while none is chosen. Several chosen: the next shapes'
    // fill colour, else white, given to each.
    TColor FillForChosen() const;

private:
    const Tnastroj* Chosen() const;

    Tmavelo& editor_;
    // The fill-style box shows "Farba" for the next shapes.
    bool nextFilled_ = false;
};
