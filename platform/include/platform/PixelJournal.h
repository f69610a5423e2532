#pragma once

// The pixels of a bitmap as they stood when the journal started, kept tile by
// tile just before its canvas first writes over them. Putting them back
// costs what was drawn since, not the whole bitmap: a gesture that draws a
// polygon's next corner keeps a few tiles around that corner.
//
// A journal may be told of a twin: another bitmap of the same size that
// shows the same pixels but within a given area. A tile the twin holds too
// is not copied when the canvas writes over it; the journal remembers that
// the twin has it, and copies it from there only if the twin is about to
// change it (a write through its canvas, AssignPixels, SetSize, its end).
// A picture kept under a gesture is such a twin: a write that puts that
// picture back costs nothing to keep.
//
// While started, the journal is attached to the bitmap's canvas, and to its
// twin's, which tell it of every write that goes through them (writes
// through TBitmap::Bits or ScanLine are not seen). Only one journal is
// attached to a canvas at a time; starting another detaches the first.

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

#include <cstddef>
#include <vector>

class TPixelJournal {
public:
    // The side of the square tiles the journal keeps.
    static constexpr int TileSize = 32;

    TPixelJournal() = default;
    ~TPixelJournal();
    TPixelJournal(const TPixelJournal&) = delete;
    TPixelJournal& operator=(const TPixelJournal&) = delete;

    // Forgets what was kept and keeps, from now on, what `bitmap`'s canvas
    // is about to write over.
    void Start(TBitmap& bitmap);
    // After Start, before any write: `twin` shows the bitmap's pixels but
    // within `differs`. Ignored when its size is another.
    void StartTwin(TBitmap& twin, const TRect& differs);
    // Detaches from the canvases; what was kept stays, for PutBack (the
    // tiles only the twin held are copied first).
    void Stop();
    // Detaches and drops what was kept: for a journal not to be put back.
    void Forget();
    bool Started() const { return bitmap_ != nullptr; }

    // Called by the canvas before it writes within `area` (in the bitmap's
    // pixels, within its bounds).
    void BeforeWrite(const TRect& area);
    // Writes the kept pixels within `clip` back into `bitmap` (the one
    // started on, or one of its size); the area they cover, empty when
    // nothing was kept there. The journal stops first, so the writing back
    // is not kept.
    TRect PutBack(TBitmap& bitmap, const TRect& clip);
    // Whether a write within `area` would copy tiles into the journal now.
    bool WouldCopy(const TRect& area) const;
    // The tiles copied so far, into the journal: what keeping has cost.
    std::size_t CopiedTiles() const { return copied_; }

private:
    friend class TCanvas;
    // What a tile's pixels as they were when the journal started are.
    enum class TTile : unsigned char {
        InBitmap,  // still in the bitmap, not written over
        InBoth,    // still in the bitmap, and the twin holds them too
        Kept,      // copied into the journal
        InTwin,    // written over in the bitmap: the twin holds them
    };

    // A write through `canvas`, the bitmap's or the twin's.
    void Writing(const TCanvas& canvas, const TRect& area);
    // `canvas` is going away, or its pixels are about to be replaced.
    void CanvasGone(const TCanvas& canvas);
    void BeforeTwinWrite(const TRect& area);
    void Detach();
    TRect TileArea(int column, int row) const;
    // Tiles [Left, Right) x [Top, Bottom) under `area`.
    TRect TilesUnder(const TRect& area) const;
    TTile& Tile(int column, int row) {
        return tiles_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)];
    }
    TTile Tile(int column, int row) const {
        return tiles_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)];
    }
    void Copy(const TBitmap& from, int column, int row);

    TBitmap* bitmap_ = nullptr;
    TBitmap* twin_ = nullptr;
    TBitmap kept_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<TTile> tiles_;
    std::size_t copied_ = 0;
    // The tiles of the last area written, none of them left in the bitmap:
    // the next write within them, the common case, looks at no tile.
    TRect lastTiles_;
};
