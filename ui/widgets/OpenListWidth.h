#pragma once

class QComboBox;

// Widens a combo box's open list so that its widest item shows whole: as
// wide as that item needs, never narrower than the box, never wider than
// the screen it opens on, and moved left where it would run off that screen.
// Every item's text is measured in the list's font, and the widest ones as
// the list lays them out, margins and all. To call right after the list has
// opened.
void WidenOpenList(QComboBox& box);
