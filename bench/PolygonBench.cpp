// One closed, filled polygon of V corners scattered over the image, drawn
// once: a row crosses about a third of the edges, so this is where the cost of
// sorting crossings and strokes shows. Pens 1 and 52, the editor's thinnest
// and widest; QPainter draws the same polygon in the same run.

#include "Workload.h"
#include "platform/Bitmap.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <random>
#include <vector>

namespace {

std::vector<TPoint> ScatteredCorners(int count) {
    const TWorkload frame;
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> column(0, frame.Width - 1);
    std::uniform_int_distribution<int> row(0, frame.Height - 1);
    std::vector<TPoint> points(static_cast<std::size_t>(count));
    for (TPoint& point : points) point = {column(random), row(random)};
    return points;
}

void BM_PolygonFill(benchmark::State& state) {
    const std::vector<TPoint> points = ScatteredCorners(int(state.range(0)));
    TBitmap bitmap(TWorkload{}.Width, TWorkload{}.Height);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen = {clBlack, std::int32_t(state.range(1))};
    canvas.Brush.SetColor(clRed);
    for (auto _ : state) {
        canvas.Polygon(points);
        benchmark::DoNotOptimize(bitmap.Bits());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PolygonFill_QPainter(benchmark::State& state) {
    QPolygon polygon;
    for (const TPoint& point : ScatteredCorners(int(state.range(0))))
        polygon << QPoint(point.X, point.Y);
    QImage image(TWorkload{}.Width, TWorkload{}.Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QPen pen(Qt::black, qreal(state.range(1)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setPen(pen);
        painter.setBrush(Qt::red);
        painter.drawPolygon(polygon, Qt::OddEvenFill);
        painter.end();
        benchmark::DoNotOptimize(image.bits());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PolygonSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"V", "pen"});
    for (int pen : {1, 52}) {
        for (int corners : {1000, 3000, 10000, 30000, 100000}) benchmark->Args({corners, pen});
    }
    benchmark->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_PolygonFill)->Apply(PolygonSizes);
BENCHMARK(BM_PolygonFill_QPainter)->Apply(PolygonSizes);
