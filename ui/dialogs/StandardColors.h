#pragma once

// The sixteen standard colours a text can take, in the order the font dialog
// lists them, with the names the user reads.

#include "platform/Color.h"

struct TNamedColor {
    TColor Color;
    const char* Name;  // UTF-8
};

inline constexpr TNamedColor standardColors[] = {
    {clBlack, "Čierna"},
    {clMaroon, "Gaštanová"},
    {clGreen, "Zelená"},
    {clOlive, "Olivová"},
    {clNavy, "Námornícka modrá"},
    {clPurple, "Purpurová"},
    {clTeal, "Modrozelená"},
    {clGray, "Sivá"},
    {clSilver, "Strieborná"},
    {clRed, "Červená"},
    {clLime, "Limetková"},
    {clYellow, "Žltá"},
    {clBlue, "Modrá"},
    {clFuchsia, "Fuchsiová"},
    {clAqua, "Azúrová"},
    {clWhite, "Biela"},
};
