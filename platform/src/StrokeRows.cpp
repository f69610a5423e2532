#include "StrokeRows.h"

#include <algorithm>

namespace raster {

TStrokeRows::TStrokeRows(std::span<const TPoint> points, const TPenDisc& disc, TSpan columns,
                         TStrokeBuffers& buffers)
    : columns_(columns), buffers_(buffers) {
    // The edges are put in order by their upper end first, and the capsules
    // made in that order: a capsule is too big to move about in a sort.
    std::vector<std::pair<std::int32_t, std::uint32_t>>& order = buffers_.Order;
    order.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::int32_t upper = std::min(points[i].Y, points[(i + 1) % points.size()].Y);
        order.push_back({upper, std::uint32_t(i)});
    }
    std::sort(order.begin(), order.end());
    std::vector<TCapsule>& capsules = buffers_.Capsules;
    capsules.clear();
    for (const auto& [upper, i] : order) {
        capsules.emplace_back(points[i], points[(i + 1) % points.size()], disc);
        top_ = std::min(top_, capsules.back().TopRow());
        bottom_ = std::max(bottom_, capsules.back().BottomRow());
    }
    buffers_.Active.clear();
}

// Drops the capsules that end above row y and takes in those that start on
// or above it.
void TStrokeRows::Advance(std::int64_t y) {
    const std::vector<TCapsule>& capsules = buffers_.Capsules;
    const bool restarted = AdvanceActive(
        scan_, buffers_.Active, y, capsules.size(),
        [&capsules](std::size_t i) { return capsules[i].TopRow(); },
        [&capsules](std::size_t i) { return capsules[i].BottomRow(); });
    if (restarted) bandEnd_ = bandTop_;
}

void TStrokeRows::Row(std::int64_t y, std::vector<TSpan>& spans) {
    Advance(y);
    spans.clear();
    // Many spans on a row (a polygon of thousands of corners) are gathered
    // column by column, a band of rows at a time.
    if (y < bandTop_ || y >= bandEnd_) {
        if (buffers_.Active.size() * 8 > std::size_t(ColumnCount()) + 256) MakeBand(y);
    }
    if (y >= bandTop_ && y < bandEnd_) {
        ReadBand(y, spans);
        return;
    }
    // A few spans cost less painted as they are, overlaps and all.
    for (const TActiveEntry& entry : buffers_.Active) {
        const TSpan clipped = buffers_.Capsules[entry.Index].Row(y).Within(columns_);
        if (!clipped.Empty()) spans.push_back(clipped);
    }
}

// The rows from y on, capsule by capsule: the active ones and those that
// start within the band.
void TStrokeRows::MakeBand(std::int64_t y) {
    bandTop_ = y;
    bandEnd_ = std::min(y + bandRows, bottom_ + 1);
    buffers_.Reach.assign(std::size_t(bandEnd_ - bandTop_) * std::size_t(ColumnCount()), -1);
    std::vector<TCapsule>& capsules = buffers_.Capsules;
    for (const TActiveEntry& entry : buffers_.Active) DepositRows(capsules[entry.Index]);
    for (std::size_t i = scan_.Next; i < capsules.size() && capsules[i].TopRow() < bandEnd_; ++i) {
        DepositRows(capsules[i]);
    }
}

// Each capsule row's span, clipped, leaves its last column at its first.
void TStrokeRows::DepositRows(TCapsule& capsule) {
    const std::int64_t first = std::max(capsule.TopRow(), bandTop_);
    const std::int64_t last = std::min(capsule.BottomRow(), bandEnd_ - 1);
    for (std::int64_t row = first; row <= last; ++row) {
        const TSpan span = capsule.Row(row).Within(columns_);
        if (span.Empty()) continue;
        const std::int64_t at = (row - bandTop_) * ColumnCount() + span.First - columns_.First;
        std::int64_t& end = buffers_.Reach[std::size_t(at)];
        end = std::max(end, span.Last);
    }
}

// A sweep from left to right joins the spans that start in each column into
// runs.
void TStrokeRows::ReadBand(std::int64_t y, std::vector<TSpan>& spans) const {
    const std::int64_t* reach = buffers_.Reach.data() + (y - bandTop_) * ColumnCount();
    TSpan run;
    for (std::int64_t column = columns_.First; column <= columns_.Last; ++column) {
        const std::int64_t last = reach[column - columns_.First];
        if (last < 0) continue;
        if (!run.Empty() && column <= run.Last + 1) {
            run.Last = std::max(run.Last, last);
            continue;
        }
        if (!run.Empty()) spans.push_back(run);
        run = {column, last};
    }
    if (!run.Empty()) spans.push_back(run);
}

}  // namespace raster
