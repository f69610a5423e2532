#pragma once

// The mark that shows which object is chosen: a dashed outline one picture
// pixel outside the box the object takes, in dashes of 2 pixels, black and
// white in turn, so it shows on any colour. It is drawn over the picture on
// the screen, never into the picture itself. With several objects chosen the
// mark goes round their common box, and each of them has a light mark of its
// own: the same outline in light grey and white. The object tool's rubber
// band is drawn as the mark is, round the pixels it covers.

#include "platform/Geometry.h"

#include <array>
#include <vector>

struct TMarkDash {
    TRect Pixels;  // picture pixels, [Left, Right) x [Top, Bottom)
    bool Black = true;
    bool Light = false;  // a light mark's: light grey for black
};

// The outline's four sides around `box`: the rows above and below it and the
// columns left and right of it, the corners with the rows. Nothing for an
// empty box.
std::vector<TRect> MarkSides(const TRect& box);

// The dashes of the outline around `box` that lie on a width x height
// picture. Along each side they count from the outline's top-left corner,
// which is black.
std::vector<TMarkDash> MarkDashes(const TRect& box, int width, int height);
// The same for a mark, light or not, added to `dashes`: the light marks of
// hundreds of chosen objects go into one list without a list each.
void AddMarkDashes(const TRect& box, int width, int height, bool light,
                   std::vector<TMarkDash>& dashes);

// The handles on the mark: a black square of 3 x 3 pixels around each
// centre in a white ring, 5 x 5 in all, so it shows on any colour, drawn
// like the mark; the parts that lie on a width x height picture, the ring
// before the square it holds.
std::vector<TMarkDash> HandleSquares(const std::vector<TPoint>& centres, int width, int height);
// The pixels each handle's square takes, on the picture or off it.
std::vector<TRect> HandleAreas(const std::vector<TPoint>& centres);
