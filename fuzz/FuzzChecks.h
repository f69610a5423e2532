#pragma once

#include "core/KresliaciUnit.h"

#include <vector>

// What must hold between any two events, whatever came before. A broken
// invariant aborts with a message, which libFuzzer reports as a crash.

// Which shapes the editor held before a step, so the step can be checked for
// shapes lost or made where no rule allows it.
// Shapes are only compared by address: a dropped one is already destroyed.
struct ShapeCensus {
    std::vector<const Tnastroj*> Drawing;
    std::vector<const Tnastroj*> Redo;
    bool FrameOnTop = false;
};

ShapeCensus TakeCensus(const Tmavelo& editor);

// `pressed`: the step was a press, the only event that makes shapes and the
// only one that may drop them (the redo list, a leftover frame).
void CheckLists(const Tmavelo& editor, const ShapeCensus& before, bool pressed);

// Draws shapes over a known pen and checks that each Draw hands the pen back;
// the image, pen and brush are put back afterwards, so the check changes
// nothing the editor could see. `everyShape` false: only the last shape of
// each list, the ones a step can have changed.
// `scratch` keeps the image's pixels meanwhile; reused from step to step.
void CheckPenKept(Tmavelo& editor, bool everyShape, std::vector<std::uint32_t>& scratch);

void CheckGestureFlags(const Tmavelo& editor);
