#pragma once

// Random drawing calls of every kind for the canvas tests that check a rule
// over many calls: coordinates mostly around a bitmap of the given size,
// partly or wholly off it, now and then anywhere in the 32-bit range. Two
// generators made with the same seed make the same calls.

#include "platform/Bitmap.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

class TRandomCalls {
public:
    TRandomCalls(std::uint32_t seed, int width, int height)
        : random_(seed), width_(width), height_(height) {}

    std::int32_t X() { return Coordinate(width_); }
    std::int32_t Y() { return Coordinate(height_); }
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    TColor Color() { return RGB(std::uint8_t(Pick(0, 255)), std::uint8_t(Pick(0, 255)), 0xA5); }

    void Noise(TBitmap& bitmap) {
        for (int y = 0; y < bitmap.Height(); ++y) {
            for (int x = 0; x < bitmap.Width(); ++x)
                bitmap.ScanLine(y)[x] =
                    0xFF000000u | (std::uint32_t(random_()) & 0xFFFF00u) | 0x11u;
        }
    }

    // Pens up to 52 wide, brushes solid or clear, fonts of all styles.
    std::string Settings(TCanvas& canvas) {
        canvas.Pen.Width = Pick(0, 3) == 0 ? Pick(1, 52) : Pick(1, 6);
        canvas.Pen.Color = Color();
        if (Pick(0, 1) == 0) {
            canvas.Brush.SetColor(Color());
        } else {
            canvas.Brush.SetStyle(bsClear);
        }
        canvas.Font.Height = Pick(0, 4) == 0 ? Pick(8, 40) : -Pick(6, 48);
        canvas.Font.Color = Color();
        canvas.Font.Bold = Pick(0, 1) == 1;
        canvas.Font.Italic = Pick(0, 1) == 1;
        canvas.Font.Underline = Pick(0, 2) == 0;
        canvas.Font.StrikeOut = Pick(0, 2) == 0;
        return "pen " + std::to_string(canvas.Pen.Width) +
               (canvas.Brush.Style() == bsSolid ? ", solid brush" : ", clear brush");
    }

    // One random call of each kind; returns what it drew, for the message.
    // source is drawn from by the blits and copies.
    std::string Call(TCanvas& canvas, TBitmap& source);

private:
    std::int32_t Coordinate(int size) {
        if (Pick(0, 24) == 0) return std::uniform_int_distribution<std::int32_t>()(random_);
        return Pick(-70, size + 70);
    }

    std::mt19937 random_;
    int width_, height_;
};

inline std::string Where(std::int32_t x, std::int32_t y) {
    // Appended, not "(" + std::to_string(...): GCC 12 at -O3 warns falsely
    // (-Wrestrict) of a literal put in front of a temporary string.
    std::string where = "(";
    where += std::to_string(x) + ", " + std::to_string(y) + ")";
    return where;
}

inline std::string TRandomCalls::Call(TCanvas& canvas, TBitmap& source) {
    const std::int32_t x1 = X(), y1 = Y(), x2 = X(), y2 = Y();
    switch (Pick(0, 9)) {
        case 0:
        case 1:
            canvas.MoveTo(x1, y1);
            canvas.LineTo(x2, y2);
            return "line " + Where(x1, y1) + " to " + Where(x2, y2);
        case 2:
            canvas.Rectangle(x1, y1, x2, y2);
            return "rectangle " + Where(x1, y1) + " " + Where(x2, y2);
        case 3:
            canvas.Ellipse(x1, y1, x1 + Pick(-30, 30), y1 + Pick(-30, 30));
            return "ellipse at " + Where(x1, y1);
        case 4: {
            std::vector<TPoint> points{{x1, y1}, {x2, y2}};
            for (int i = Pick(-1, 4); i > 0; --i) points.push_back({X(), Y()});
            canvas.Polygon(points);
            return "polygon of " + std::to_string(points.size()) + " from " + Where(x1, y1);
        }
        case 5:
            canvas.FillRect({x1, y1, x2, y2});
            return "fill " + Where(x1, y1) + " " + Where(x2, y2);
        case 6: {
            static constexpr std::array<const char*, 4> texts = {"Aj", "ŽÁČ_gy", "W", "iÍ|"};
            const char* text = texts[std::size_t(Pick(0, 3))];
            canvas.TextOut(x1 % 80, y1 % 80, text);
            return std::string("text ") + text + " at " + Where(x1 % 80, y1 % 80);
        }
        case 7:
            source.Transparent = Pick(0, 1) == 1;
            canvas.Draw(x1 % 90, y1 % 90, source);
            return std::string(source.Transparent ? "transparent " : "") + "blit at " +
                   Where(x1 % 90, y1 % 90);
        case 8: {
            const TRect from{Pick(-5, 20), Pick(-5, 20), Pick(-5, 30), Pick(-5, 30)};
            const bool own = Pick(0, 2) == 0;
            canvas.CopyRect({x1, y1, x2, y2}, own ? canvas : source.Canvas(), from);
            return std::string("copy") + (own ? " of its own" : "") + " to " + Where(x1, y1) + " " +
                   Where(x2, y2);
        }
        default:
            canvas.SetPixel(x1 % 60, y1 % 60, Color());
            return "pixel " + Where(x1 % 60, y1 % 60);
    }
}
