#pragma once

// The pixels of a bitmap as they stood when the journal started, kept tile by
// tile just before its canvas first writes over them. Putting them back
// costs what was drawn since, not the whole bitmap: a gesture that draws a
// polygon's next corner keeps a few tiles around that corner.
//
// While started, the journal is attached to the bitmap's canvas, which tells
// it of every write that goes through the canvas (writes through
// TBitmap::Bits or ScanLine are not seen). Only one journal is attached to a
// canvas at a time; starting another detaches the first.

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

#include <vector>

class TPixelJournal {
public:
    TPixelJournal() = default;
    ~TPixelJournal();
    TPixelJournal(const TPixelJournal&) = delete;
    TPixelJournal& operator=(const TPixelJournal&) = delete;

    // Forgets what was kept and keeps, from now on, what `bitmap`'s canvas
    // is about to write over.
    void Start(TBitmap& bitmap);
    // Detaches from the canvas; what was kept stays, for PutBack.
    void Stop();
    bool Started() const { return bitmap_ != nullptr; }

    // Called by the canvas before it writes within `area` (in the bitmap's
    // pixels, within its bounds).
    void BeforeWrite(const TRect& area);
    // Writes the kept pixels within `clip` back into `bitmap` (the one
    // started on, or one of its size); the area they cover, empty when
    // nothing was kept there. The journal stops first, so the writing back
    // is not kept.
    TRect PutBack(TBitmap& bitmap, const TRect& clip);

private:
    friend class TCanvas;
    // The canvas it is attached to is going away.
    void CanvasGone() { bitmap_ = nullptr; }
    TRect TileArea(int column, int row) const;

    static constexpr int tileSize = 32;
    TBitmap* bitmap_ = nullptr;
    TBitmap kept_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<unsigned char> keptTiles_;
    // The tiles of the last area written, all kept: the next write within
    // them, the common case, looks at no tile.
    TRect lastTiles_;
};
