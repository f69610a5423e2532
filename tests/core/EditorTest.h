#pragma once

#include "EditorOnImage.h"
#include "PixelPicture.h"

#include <gtest/gtest.h>

#include <initializer_list>

// An editor on an image of the window's size, as the window sets it up: no
// fill colour. The helpers send events the way the window forwards them.
class EditorTest : public ::testing::Test, protected TTestEditor {
protected:
    EditorTest() { editor.SetFillColor(clNone); }

    TCanvas& Canvas() { return image.Canvas(); }
    Tnastroj& Current() { return *editor.Shapes.at(std::size_t(editor.Current)); }

    template <class Shape>
    Shape& CurrentAs() {
        Shape* shape = ShapeAs<Shape>(&Current());
        EXPECT_NE(shape, nullptr);
        return *shape;
    }

    // A tool button.
    void ChooseTool(TTool tool) { editor.SelectTool(tool); }

    // Left-button press, the moves (with `moveShift` added to their flags), release.
    void Drag(TPoint from, std::initializer_list<TPoint> moves, TPoint to,
              TShiftState moveShift = 0) {
        editor.MouseDown(from.X, from.Y, ssLeft);
        for (const TPoint move : moves)
            editor.MouseMove(move.X, move.Y, TShiftState(ssLeft | moveShift));
        editor.MouseUp(to.X, to.Y);
    }

    void Click(TPoint at) { Drag(at, {}, at); }

    // The polygon tool chosen, then one click per corner: the first makes the
    // polygon, each later one adds its corner (the first one twice).
    void ClickPolygon(std::initializer_list<TPoint> corners) {
        ChooseTool(kindPolygon);
        for (const TPoint corner : corners) Click(corner);
    }

    // How a double click arrives: press, release, the double-click event, the
    // second press with the double-click flag, release.
    void DoubleClick(TPoint at) {
        Click(at);
        Image1DblClick(editor, state);
        editor.MouseDown(at.X, at.Y, TShiftState(ssLeft | ssDouble));
        editor.MouseUp(at.X, at.Y);
    }

    std::string Picture(int left, int top, int width, int height, const PixelLegend& legend = {}) {
        return PixelPicture(Canvas(), left, top, width, height, legend);
    }
};
