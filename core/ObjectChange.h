#pragma once

// Where a change to an object is made in the drawing's list, for showing it
// (TRepaint::ShowChangedObject).

#include "platform/Color.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// The object a change is made to: at Index of the list while InList, else
// just taken out of that place.
struct TObjectChange {
    std::uint64_t Serial = 0;
    std::size_t Index = 0;
    bool InList = true;
    bool Inserted = false;  // it has just come into the list at Index
    // Several objects moved at once: they lie from Index up to Index +
    // Through, with the others between them unchanged.
    std::size_t Through = 0;
};

enum class TLineHeads : std::uint8_t;

// What a restyle of the chosen objects sets; each object keeps the rest of
// its own style, and takes only what its kind has (a line's heads).
struct TStyleChange {
    std::optional<TColor> PenColor;
    std::optional<std::int32_t> PenWidth;
    std::optional<TColor> FillColor;
    std::optional<TLineHeads> Heads;
};
