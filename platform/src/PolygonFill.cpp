#include "PolygonFill.h"

#include "WideMath.h"

#include <algorithm>

namespace raster {

namespace {

// Crossing columns are clamped to [low, high]: an edge wholly left of low or
// right of high crosses every row at the same clamped column.
std::int64_t FixedColumnOf(TPoint upper, TPoint lower, std::int64_t low, std::int64_t high) {
    if (upper.X <= low && lower.X <= low) return low;
    if (upper.X >= high && lower.X >= high) return high;
    return TScanEdge::notFixed;
}

}  // namespace

TEvenOddScan::TEvenOddScan(std::span<const TPoint> points, TSpan columns, TScanBuffers& buffers)
    : low_(columns.First - 1),
      high_(columns.Last + 1),
      buffers_(buffers),
      top_(INT64_MAX),
      bottom_(INT64_MIN) {
    std::vector<TScanEdge>& edges = buffers_.Edges;
    edges.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        TPoint upper = points[i];
        TPoint lower = points[(i + 1) % points.size()];
        if (upper.Y == lower.Y) continue;
        if (upper.Y > lower.Y) std::swap(upper, lower);
        const bool small =
            IsSmall(upper.X) && IsSmall(upper.Y) && IsSmall(lower.X) && IsSmall(lower.Y);
        edges.push_back(
            {upper, lower, small, FixedColumnOf(upper, lower, low_, high_), INT64_MIN, {}});
        top_ = std::min<std::int64_t>(top_, upper.Y);
        bottom_ = std::max<std::int64_t>(bottom_, lower.Y);
    }
    std::sort(edges.begin(), edges.end(),
              [](const TScanEdge& a, const TScanEdge& b) { return a.Upper.Y < b.Upper.Y; });
    buffers_.Active.clear();
}

// Drops the edges that end above row y and takes in those that start on or
// above it.
void TEvenOddScan::Advance(std::int64_t y) {
    const std::vector<TScanEdge>& edges = buffers_.Edges;
    const bool restarted = AdvanceActive(
        scan_, buffers_.Active, y, edges.size(),
        [&edges](std::size_t i) { return std::int64_t(edges[i].Upper.Y); },
        [&edges](std::size_t i) { return std::int64_t(edges[i].Lower.Y) - 1; });
    if (restarted) bandEnd_ = bandTop_;
}

// The first pixel column at or right of where the edge crosses row y,
// clamped to [low_, high_] so that crossings outside the columns keep their
// order.
std::int64_t TEvenOddScan::CrossingColumn(TScanEdge& edge, std::int64_t y) const {
    if (edge.FixedColumn != TScanEdge::notFixed) return edge.FixedColumn;
    const std::int64_t dx = std::int64_t(edge.Lower.X) - edge.Upper.X;
    const std::int64_t dy = std::int64_t(edge.Lower.Y) - edge.Upper.Y;
    if (edge.Small) {
        if (edge.NextRow != y) edge.Offset = CeilSequence((y - edge.Upper.Y) * dx, dx, dy);
        const std::int64_t column = edge.Upper.X + edge.Offset.Value();
        edge.Offset.Next();
        edge.NextRow = y + 1;
        return std::clamp(column, low_, high_);
    }
    const Int128 column = edge.Upper.X + CeilDiv<Int128>(Int128(y - edge.Upper.Y) * dx, dy);
    return static_cast<std::int64_t>(std::clamp<Int128>(column, low_, high_));
}

void TEvenOddScan::Row(std::int64_t y, std::vector<TSpan>& inside) {
    Advance(y);
    // Many crossings on a row (a polygon of thousands of corners) are
    // counted column by column, a band of rows at a time.
    if (y < bandTop_ || y >= bandEnd_) {
        if (buffers_.Active.size() * 8 > std::size_t(high_ - low_ - 1) + 256) MakeBand(y);
    }
    if (y >= bandTop_ && y < bandEnd_) {
        ReadBand(y, inside);
        return;
    }
    std::vector<std::int64_t>& crossings = buffers_.Crossings;
    crossings.clear();
    for (const TActiveEntry& entry : buffers_.Active) {
        crossings.push_back(CrossingColumn(buffers_.Edges[entry.Index], y));
    }
    SpansBySorting(inside);
}

// Between the first and second crossing, the third and fourth, and so on.
void TEvenOddScan::SpansBySorting(std::vector<TSpan>& inside) {
    std::vector<std::int64_t>& crossings = buffers_.Crossings;
    // Most rows cross two to four edges: an insertion sort has no set-up.
    if (crossings.size() <= 16) {
        for (std::size_t i = 1; i < crossings.size(); ++i) {
            const std::int64_t column = crossings[i];
            std::size_t j = i;
            for (; j > 0 && crossings[j - 1] > column; --j) crossings[j] = crossings[j - 1];
            crossings[j] = column;
        }
    } else {
        std::sort(crossings.begin(), crossings.end());
    }
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        if (crossings[i] < crossings[i + 1]) inside.push_back({crossings[i], crossings[i + 1] - 1});
    }
}

// The rows from y on, edge by edge: the active ones and those that start
// within the band.
void TEvenOddScan::MakeBand(std::int64_t y) {
    bandTop_ = y;
    bandEnd_ = std::min(y + bandRows, bottom_);
    buffers_.Parity.assign(std::size_t(bandEnd_ - bandTop_) * std::size_t(high_ - low_ + 1), 0);
    std::vector<TScanEdge>& edges = buffers_.Edges;
    for (const TActiveEntry& entry : buffers_.Active) DepositCrossings(edges[entry.Index]);
    for (std::size_t i = scan_.Next; i < edges.size() && edges[i].Upper.Y < bandEnd_; ++i) {
        DepositCrossings(edges[i]);
    }
}

// Each crossing flips the parity of its column on its row.
void TEvenOddScan::DepositCrossings(TScanEdge& edge) {
    const std::int64_t first = std::max<std::int64_t>(edge.Upper.Y, bandTop_);
    const std::int64_t last = std::min<std::int64_t>(edge.Lower.Y, bandEnd_) - 1;
    for (std::int64_t row = first; row <= last; ++row) {
        const std::int64_t column = CrossingColumn(edge, row);
        buffers_.Parity[std::size_t((row - bandTop_) * (high_ - low_ + 1) + column - low_)] ^= 1;
    }
}

// A column is inside when an odd number of crossings lie at or left of it: a
// sweep across the row reads the runs.
void TEvenOddScan::ReadBand(std::int64_t y, std::vector<TSpan>& inside) const {
    const std::uint8_t* parity = buffers_.Parity.data() + (y - bandTop_) * (high_ - low_ + 1);
    std::uint8_t state = 0;
    std::int64_t start = 0;
    for (std::int64_t column = low_; column <= high_; ++column) {
        if (parity[column - low_] == 0) continue;
        state ^= 1;
        if (state == 1)
            start = column;
        else
            inside.push_back({start, column - 1});
    }
}

}  // namespace raster
