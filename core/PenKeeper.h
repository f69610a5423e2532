#pragma once

#include "platform/Canvas.h"

// Every shape's Draw hands the canvas back with the pen colour and width it
// found; the brush is the shape's own business. Keeping the pen in one object
// makes that hold on every path out of a Draw.
class PenKeeper {
public:
    explicit PenKeeper(TCanvas& canvas) : canvas_(canvas), kept_(canvas.Pen) {}
    PenKeeper(const PenKeeper&) = delete;
    PenKeeper& operator=(const PenKeeper&) = delete;
    ~PenKeeper() {
        canvas_.Pen.Color = kept_.Color;
        canvas_.Pen.Width = kept_.Width;
    }

private:
    TCanvas& canvas_;
    TPen kept_;
};
