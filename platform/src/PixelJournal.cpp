/*
 * Remembers the pixels a bitmap had when recording started, tile by tile, so that PutBack can
 * restore them. Each entry of tiles_ says where a tile's starting pixels are found: still in the
 * bitmap, in a twin bitmap that matches it, in both, or copied to kept_. Canvases announce writes
 * through Writing before they happen, and a tile is copied only when its last other holder is
 * about to lose it. Start comes first, then optionally StartTwin.
 */
#include "platform/PixelJournal.h"

#include "platform/Canvas.h"

#include <algorithm>

TPixelJournal::~TPixelJournal() {
    Detach();
}

void TPixelJournal::Start(TBitmap& bitmap) {
    Forget();
    kept_.SetSize(bitmap.Width(), bitmap.Height());
    // Rounds up, so a width of TileSize + 1 gives two columns, the second cut to one pixel by
    // TileArea.
    columns_ = (bitmap.Width() + TileSize - 1) / TileSize;
    rows_ = (bitmap.Height() + TileSize - 1) / TileSize;
    tiles_.assign(std::size_t(columns_) * std::size_t(rows_), TTile::InBitmap);
    bitmap_ = &bitmap;
    bitmap.Canvas().AttachJournal(this);
}

void TPixelJournal::StartTwin(TBitmap& twin, const TRect& differs) {
    if (bitmap_ == nullptr || &twin == bitmap_ || twin.Width() != bitmap_->Width() ||
        twin.Height() != bitmap_->Height())
        return;
    // Only InBitmap tiles are promoted to InBoth; Kept ones stay. Then any tile under differs,
    // even partly, goes back to InBitmap, as the twin cannot stand in for it.
    std::replace(tiles_.begin(), tiles_.end(), TTile::InBitmap, TTile::InBoth);
    const TRect unlike = TilesUnder(differs);
    for (int row = unlike.Top; row < unlike.Bottom; ++row) {
        for (int column = unlike.Left; column < unlike.Right; ++column) {
            if (Tile(column, row) == TTile::InBoth) Tile(column, row) = TTile::InBitmap;
        }
    }
    twin_ = &twin;
    twin.Canvas().AttachJournal(this);
}

void TPixelJournal::Stop() {
    // Saves what only the twin holds before Detach drops it. tiles_ and kept_ survive, so PutBack
    // can still restore the copied tiles afterwards.
    if (twin_ != nullptr) BeforeTwinWrite({0, 0, twin_->Width(), twin_->Height()});
    Detach();
}

void TPixelJournal::Forget() {
    Detach();
    tiles_.assign(tiles_.size(), TTile::InBitmap);
    copied_ = 0;
}

void TPixelJournal::Detach() {
    lastTiles_ = {};
    if (twin_ != nullptr) twin_->Canvas().AttachJournal(nullptr);
    twin_ = nullptr;
    if (bitmap_ != nullptr) bitmap_->Canvas().AttachJournal(nullptr);
    bitmap_ = nullptr;
}

void TPixelJournal::Writing(const TCanvas& canvas, const TRect& area) {
    if (twin_ != nullptr && &canvas == &twin_->Canvas()) return BeforeTwinWrite(area);
    BeforeWrite(area);
}

// The twin's tiles the journal still needs are copied while they last: a
// bitmap's pixels outlive its canvas. The canvas going away is not told to
// detach: it is doing so.
void TPixelJournal::CanvasGone(const TCanvas& canvas) {
    if (twin_ != nullptr && &canvas == &twin_->Canvas()) {
        BeforeTwinWrite({0, 0, twin_->Width(), twin_->Height()});
        twin_ = nullptr;
    } else if (bitmap_ != nullptr && &canvas == &bitmap_->Canvas()) {
        // Cleared first so that Detach, reached through Stop, does not call back into the canvas
        // that is going away.
        bitmap_ = nullptr;
        Stop();
    }
}

TRect TPixelJournal::TileArea(int column, int row) const {
    return {column * TileSize, row * TileSize, std::min((column + 1) * TileSize, kept_.Width()),
            std::min((row + 1) * TileSize, kept_.Height())};
}

TRect TPixelJournal::TilesUnder(const TRect& area) const {
    if (IsEmpty(area)) return {};
    // Right is exclusive, hence the - 1: an area ending at TileSize gives 0 + 1 = 1, so column 0
    // is included and column 1 is not.
    return {std::max(area.Left, 0) / TileSize, std::max(area.Top, 0) / TileSize,
            std::min((area.Right - 1) / TileSize, columns_ - 1) + 1,
            std::min((area.Bottom - 1) / TileSize, rows_ - 1) + 1};
}

void TPixelJournal::Copy(const TBitmap& from, int column, int row) {
    const TRect cell = TileArea(column, row);
    for (int y = cell.Top; y < cell.Bottom; ++y) {
        std::copy(from.ScanLine(y) + cell.Left, from.ScanLine(y) + cell.Right,
                  kept_.ScanLine(y) + cell.Left);
    }
    Tile(column, row) = TTile::Kept;
    ++copied_;
}

void TPixelJournal::BeforeWrite(const TRect& area) {
    if (bitmap_ == nullptr || IsEmpty(area)) return;
    const TRect tiles = TilesUnder(area);
    // No tile in lastTiles_ is still InBitmap or InBoth, and none returns to those states while
    // recording, so another write inside the same tiles has nothing to save.
    if (Intersection(tiles, lastTiles_) == tiles) return;
    for (int row = tiles.Top; row < tiles.Bottom; ++row) {
        for (int column = tiles.Left; column < tiles.Right; ++column) {
            TTile& tile = Tile(column, row);
            if (tile == TTile::InBoth) {
                tile = TTile::InTwin;
            } else if (tile == TTile::InBitmap) {
                Copy(*bitmap_, column, row);
            }
        }
    }
    lastTiles_ = tiles;
}

// Where the twin is about to lose the pixels the bitmap started with, the
// journal takes them; where the bitmap still has them, the twin no longer
// does.
void TPixelJournal::BeforeTwinWrite(const TRect& area) {
    if (twin_ == nullptr || IsEmpty(area)) return;
    const TRect tiles = TilesUnder(area);
    for (int row = tiles.Top; row < tiles.Bottom; ++row) {
        for (int column = tiles.Left; column < tiles.Right; ++column) {
            TTile& tile = Tile(column, row);
            if (tile == TTile::InTwin) {
                Copy(*twin_, column, row);
            } else if (tile == TTile::InBoth) {
                tile = TTile::InBitmap;
            }
        }
    }
}

bool TPixelJournal::WouldCopy(const TRect& area) const {
    if (bitmap_ == nullptr || IsEmpty(area)) return false;
    const TRect tiles = TilesUnder(area);
    for (int row = tiles.Top; row < tiles.Bottom; ++row) {
        for (int column = tiles.Left; column < tiles.Right; ++column) {
            // InBoth does not count, as a write there only leaves the tile to the twin.
            if (Tile(column, row) == TTile::InBitmap) return true;
        }
    }
    return false;
}

TRect TPixelJournal::PutBack(TBitmap& bitmap, const TRect& clip) {
    // Taken before Detach clears twin_. Detaching comes before the pixels are written, so
    // restoring is not itself recorded.
    const TBitmap* twin = twin_;
    Detach();
    TRect written;
    if (bitmap.Width() != kept_.Width() || bitmap.Height() != kept_.Height()) return written;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const TTile tile = Tile(column, row);
            // InBitmap and InBoth tiles leave from null and are skipped, since the bitmap still
            // has their starting pixels.
            const TBitmap* from = tile == TTile::Kept ? &kept_ : nullptr;
            if (tile == TTile::InTwin) from = twin;
            const TRect cell = Intersection(TileArea(column, row), clip);
            if (from == nullptr || IsEmpty(cell)) continue;
            for (int y = cell.Top; y < cell.Bottom; ++y) {
                std::copy(from->ScanLine(y) + cell.Left, from->ScanLine(y) + cell.Right,
                          bitmap.ScanLine(y) + cell.Left);
            }
            // The result is a box around the restored cells, so it may also cover tiles between
            // them that were left alone.
            written = Union(written, cell);
        }
    }
    return written;
}
