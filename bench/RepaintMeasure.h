#pragma once

// The full repaint of a workload measured the same way whatever its size:
// by the canvas on a bitmap, and by QPainter on a QImage of the same size.

#include "Workload.h"
#include "WorkloadCanvas.h"
#include "WorkloadQPainter.h"
#include "platform/Bitmap.h"

#include <benchmark/benchmark.h>

#include <QImage>

inline void MeasureCanvasRepaint(benchmark::State& state, const TWorkload& workload) {
    const TCanvasWorkloadPainter painter(workload);
    TBitmap bitmap(workload.Width, workload.Height);
    for (auto _ : state) {
        painter.Repaint(bitmap.Canvas());
        benchmark::DoNotOptimize(bitmap.Bits());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

inline void MeasureQPainterRepaint(benchmark::State& state, const TWorkload& workload) {
    const TQPainterWorkloadPainter painter(workload);
    QImage image(workload.Width, workload.Height, QImage::Format_RGB32);
    for (auto _ : state) {
        painter.Repaint(image);
        benchmark::DoNotOptimize(image.bits());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
