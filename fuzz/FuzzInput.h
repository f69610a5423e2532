#pragma once

// Turns the fuzzer's bytes into the values a user can hand the window: points
// anywhere, typed widths, typed text in any script, fonts of any name, height
// and style, and long walks of the pointer for deep drawings.

#include "core/Shapes.h"
#include "platform/Font.h"
#include "platform/Geometry.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

// Mostly near the image, where the pixels are; sometimes anywhere at all.
std::int32_t Coordinate(FuzzedDataProvider& input, std::int32_t extent);

// What the width box hands over: one of its items, or whatever was typed
// into it as a number.
std::int32_t TypedWidth(FuzzedDataProvider& input);

// One of the Edit menu's four choices of arrowheads.
TLineHeads PickedHeads(FuzzedDataProvider& input);

// What a text box can hold: valid UTF-8 in many scripts, combining marks and
// direction marks among them, at times thousands of characters long.
std::string TypedText(FuzzedDataProvider& input);

// A font as a font dialog or a caller may set it: an installed face, an
// unknown, empty or very long name; any height; any style.
TFont ChosenFont(FuzzedDataProvider& input);

// How many events a burst (a long stroke, a run of clicks) sends: mostly a
// few, now and then hundreds, so deep drawings and many-corner polygons are
// built from a few bytes.
int BurstLength(FuzzedDataProvider& input);

// A pointer wandering over and around the image from a start point, driven by
// a small generator seeded from the input, so a long burst costs few bytes.
class TPointerWalk {
public:
    TPointerWalk(std::uint64_t seed, TPoint start, std::int32_t width, std::int32_t height);
    TPoint Next();
    std::uint32_t Bits();

private:
    std::uint64_t state_;
    TPoint at_;
    std::int32_t width_;
    std::int32_t height_;
};
