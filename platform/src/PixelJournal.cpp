#include "platform/PixelJournal.h"

#include <algorithm>

TPixelJournal::~TPixelJournal() {
    Stop();
}

void TPixelJournal::Start(TBitmap& bitmap) {
    Stop();
    kept_.SetSize(bitmap.Width(), bitmap.Height());
    columns_ = (bitmap.Width() + tileSize - 1) / tileSize;
    rows_ = (bitmap.Height() + tileSize - 1) / tileSize;
    keptTiles_.assign(std::size_t(columns_) * std::size_t(rows_), 0);
    lastTiles_ = {};
    bitmap_ = &bitmap;
    bitmap.Canvas().AttachJournal(this);
}

void TPixelJournal::Stop() {
    if (bitmap_ == nullptr) return;
    bitmap_->Canvas().AttachJournal(nullptr);
    bitmap_ = nullptr;
}

TRect TPixelJournal::TileArea(int column, int row) const {
    return {column * tileSize, row * tileSize, std::min((column + 1) * tileSize, kept_.Width()),
            std::min((row + 1) * tileSize, kept_.Height())};
}

void TPixelJournal::BeforeWrite(const TRect& area) {
    if (bitmap_ == nullptr || IsEmpty(area)) return;
    // In tiles: columns and rows [Left, Right) x [Top, Bottom).
    const TRect tiles{std::max(area.Left, 0) / tileSize, std::max(area.Top, 0) / tileSize,
                      std::min((area.Right - 1) / tileSize, columns_ - 1) + 1,
                      std::min((area.Bottom - 1) / tileSize, rows_ - 1) + 1};
    if (Intersection(tiles, lastTiles_) == tiles) return;
    for (int row = tiles.Top; row < tiles.Bottom; ++row) {
        for (int column = tiles.Left; column < tiles.Right; ++column) {
            unsigned char& kept =
                keptTiles_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)];
            if (kept != 0) continue;
            kept = 1;
            const TRect cell = TileArea(column, row);
            for (int y = cell.Top; y < cell.Bottom; ++y) {
                std::copy(bitmap_->ScanLine(y) + cell.Left, bitmap_->ScanLine(y) + cell.Right,
                          kept_.ScanLine(y) + cell.Left);
            }
        }
    }
    lastTiles_ = tiles;
}

TRect TPixelJournal::PutBack(TBitmap& bitmap, const TRect& clip) {
    Stop();
    TRect written;
    if (bitmap.Width() != kept_.Width() || bitmap.Height() != kept_.Height()) return written;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            if (!keptTiles_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)])
                continue;
            const TRect cell = Intersection(TileArea(column, row), clip);
            if (IsEmpty(cell)) continue;
            for (int y = cell.Top; y < cell.Bottom; ++y) {
                std::copy(kept_.ScanLine(y) + cell.Left, kept_.ScanLine(y) + cell.Right,
                          bitmap.ScanLine(y) + cell.Left);
            }
            written = Union(written, cell);
        }
    }
    return written;
}
