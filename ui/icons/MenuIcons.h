#pragma once

// The menu's pictures, 16 x 16, by their place in the menu's image list.
// The desktop's icon theme is asked first for the standard actions; these
// drawings stand in wherever the theme has none.

#include "core/Shapes.h"

#include <QIcon>
#include <QList>

enum class TMenuIcon {
    BlankPage = 0,
    OpenFolder = 1,
    Diskette = 2,
    SmallDiskette = 3,
    UndoArrow = 4,
    RedoArrow = 5,
    PageOutline = 7,
    None = 8,  // an item with the desktop theme's picture alone
};

// Nine places, 0 to 8; the places no menu item uses stay empty.
QList<QIcon> MakeMenuImageList();

// The pictures of the Edit menu's choice of arrowheads, 16 x 16 and sharp:
// a line from left to right with the heads it ends in.
QIcon ArrowheadsIcon(TLineHeads heads);
