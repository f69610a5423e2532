#pragma once

// Where a change to an object is made in the drawing's list, for showing it
// (TRepaint::ShowChangedObject).

#include <cstddef>
#include <cstdint>

// The object a change is made to: at Index of the list while InList, else
// just taken out of that place.
struct TObjectChange {
    std::uint64_t Serial = 0;
    std::size_t Index = 0;
    bool InList = true;
    bool Inserted = false;  // it has just come into the list at Index
};
