#pragma once

// The object tool's tests on the editor alone: a drawing of filled boxes to
// choose from, and the list's order told by colour.
#include "EditorTest.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ObjectToolCoreTest : public EditorTest {
protected:
    ObjectToolCoreTest() {
        editor.SetPenWidth(1);
        editor.SetFillColor(clBlack);
    }

    // Places `words` with the text tool, in the fixture's font of `height`,
    // its corner at `at`.
    void PlaceText(const char* words, std::int32_t height, TPoint at) {
        font.Height = height;
        editor.Text = words;
        editor.Font = &font;
        ChooseTool(kindText);
        Click(at);
    }

    // Three overlapping filled boxes, bottom to top: red, green, blue.
    void DrawThreeBoxes() {
        ChooseTool(kindRectangle);
        for (const auto& [color, at] :
             {std::pair{clRed, TPoint{10, 10}}, std::pair{clGreen, TPoint{20, 20}},
              std::pair{clBlue, TPoint{30, 30}}}) {
            editor.SetPenColor(color);
            editor.SetFillColor(color);
            Drag(at, {}, {at.X + 20, at.Y + 20});
        }
        ChooseTool(toolObject);
    }

    std::vector<TColor> Order() {
        std::vector<TColor> colors;
        for (const auto& shape : editor.Shapes) colors.push_back(shape->PenColor);
        return colors;
    }

    TPoint CornerOf(std::size_t index) {
        const Tnastroj& shape = *editor.Shapes.at(index);
        return {shape.X1, shape.Y1};
    }

    void UndoAll() {
        for (int i = 0; i < 20; ++i) Sp1Click(editor);
    }

    // Where the picture differs from a repaint of every shape from scratch:
    // what the kept pictures and the pictures around an object showed.
    std::string DifferenceFromRepaint() {
        const int width = image.Width(), height = image.Height();
        std::vector<std::uint32_t> shown;
        for (int y = 0; y < height; ++y)
            shown.insert(shown.end(), image.Picture().ScanLine(y),
                         image.Picture().ScanLine(y) + width);
        editor.ShapeChanged(0);
        editor.Redraw(editor.Current);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (shown[std::size_t(y * width + x)] != image.Picture().ScanLine(y)[x])
                    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
        return "";
    }

    TFont font;
};
