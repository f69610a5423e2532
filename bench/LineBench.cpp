// A straight line drawn with and without arrowheads: what a head adds to a
// line's Draw, which every repaint and every move of a line drag calls.

#include "core/Shapes.h"
#include "platform/Image.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Lines across the picture in eight directions, of the benchmarks' widths.
const std::array<std::array<TPoint, 2>, 8> lines{{
    {{{20, 160}, {660, 160}}},
    {{{660, 170}, {20, 150}}},
    {{{340, 10}, {340, 310}}},
    {{{330, 310}, {350, 10}}},
    {{{20, 10}, {660, 310}}},
    {{{660, 310}, {20, 10}}},
    {{{20, 310}, {660, 10}}},
    {{{100, 100}, {140, 130}}},
}};

// Arguments: the pen width and the heads (TLineHeads).
void BM_LineDraw(benchmark::State& state) {
    TImage image(680, 320);
    const auto width = std::int32_t(state.range(0));
    const auto heads = TLineHeads(state.range(1));
    Trovna_ciara line(kindLine, 0, 0, width, clBlack, image, heads);
    for (auto _ : state) {
        for (const auto& [from, to] : lines) line.Draw(from.X, from.Y, to.X, to.Y);
        benchmark::DoNotOptimize(image.Picture().Bits());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(lines.size()));
}

}  // namespace

BENCHMARK(BM_LineDraw)
    ->ArgsProduct({{1, 5, 20}, {int(TLineHeads::None), int(TLineHeads::Both)}})
    ->Unit(benchmark::kMicrosecond);
