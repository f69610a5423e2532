#include "StrokeRows.h"

#include <algorithm>

namespace raster {

TStrokeRows::TStrokeRows(std::span<const TPoint> points, const TPenDisc& disc, std::int64_t width,
                         TStrokeBuffers& buffers)
    : width_(width), buffers_(buffers) {
    std::vector<TCapsule>& capsules = buffers_.Capsules;
    capsules.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        capsules.emplace_back(points[i], points[(i + 1) % points.size()], disc);
        top_ = std::min(top_, capsules.back().TopRow());
        bottom_ = std::max(bottom_, capsules.back().BottomRow());
    }
    std::sort(capsules.begin(), capsules.end(),
              [](const TCapsule& a, const TCapsule& b) { return a.TopRow() < b.TopRow(); });
    buffers_.Active.clear();
}

// Drops the capsules that end above row y and takes in those that start on
// or above it.
void TStrokeRows::Advance(std::int64_t y) {
    std::vector<std::uint32_t>& active = buffers_.Active;
    const std::vector<TCapsule>& capsules = buffers_.Capsules;
    if (y < lastRow_) {
        active.clear();
        nextCapsule_ = 0;
        firstExpiry_ = INT64_MAX;
    }
    lastRow_ = y;
    if (y > firstExpiry_) {
        std::erase_if(active, [&](std::uint32_t i) { return capsules[i].BottomRow() < y; });
        firstExpiry_ = INT64_MAX;
        for (std::uint32_t i : active)
            firstExpiry_ = std::min(firstExpiry_, capsules[i].BottomRow());
    }
    for (; nextCapsule_ < capsules.size() && capsules[nextCapsule_].TopRow() <= y; ++nextCapsule_) {
        const std::int64_t bottom = capsules[nextCapsule_].BottomRow();
        if (bottom < y) continue;
        active.push_back(std::uint32_t(nextCapsule_));
        firstExpiry_ = std::min(firstExpiry_, bottom);
    }
}

void TStrokeRows::Row(std::int64_t y, std::vector<TSpan>& spans) {
    Advance(y);
    spans.clear();
    for (std::uint32_t i : buffers_.Active) {
        const TSpan span = buffers_.Capsules[i].Row(y);
        const TSpan clipped{std::max<std::int64_t>(span.First, 0),
                            std::min<std::int64_t>(span.Last, width_ - 1)};
        if (!clipped.Empty()) spans.push_back(clipped);
    }
    // A few spans cost less painted as they are, overlaps and all; many (a
    // polygon of thousands of corners) are gathered column by column.
    if (spans.size() * 8 > std::size_t(width_) + 256) MergeByColumn(spans);
}

// Each column keeps the farthest end of the spans that start there; a sweep
// from left to right joins them into runs.
void TStrokeRows::MergeByColumn(std::vector<TSpan>& spans) {
    std::vector<std::int64_t>& reach = buffers_.Reach;
    reach.assign(std::size_t(width_), -1);
    for (const TSpan& span : spans) {
        std::int64_t& end = reach[std::size_t(span.First)];
        end = std::max(end, span.Last);
    }
    spans.clear();
    TSpan run;
    for (std::int64_t column = 0; column < width_; ++column) {
        const std::int64_t last = reach[std::size_t(column)];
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
