// The span fill every primitive ends in, against a plain loop: every length
// and start, so that its overlapping stores never reach past the span.

#include "Surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(SpanFill, PaintsExactlyTheSpanAtEveryLengthAndStart) {
    constexpr std::uint32_t untouched = 0x11223344, pixel = 0xff00ff00;
    for (std::int64_t start = 0; start < 8; ++start) {
        for (std::int64_t count = 1; count <= 70; ++count) {
            std::vector<std::uint32_t> drawn(96, untouched), expected(96, untouched);
            raster::FillPixels(drawn.data() + start, count, pixel);
            for (std::int64_t i = start; i < start + count; ++i) expected[std::size_t(i)] = pixel;
            ASSERT_EQ(drawn, expected) << "start " << start << " count " << count;
        }
    }
}
