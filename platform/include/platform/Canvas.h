#pragma once

#include "platform/Brush.h"
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/Pen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

class TBitmap;
class TPixelJournal;
struct TRasterScratch;
struct TTextEngine;
struct TTextEngineDeleter {
    void operator()(TTextEngine* engine) const;
};

// The drawing surface of one bitmap. Every operation takes any 32-bit
// coordinates, clips to the clip rect before it loops (it never walks the
// part of a line or of a shape outside it) and computes differences and
// products of coordinates in 64 bits or wider. Clipping only removes pixels;
// it never moves the ones that remain.
//
// The clip rect is the whole bitmap unless SetClipRect narrows it. Within it
// every operation paints exactly the pixels it paints on the whole bitmap;
// outside it no pixel changes. An operation whose bounds miss it returns
// before any work. Pen position, pen, brush and font change alike with a
// clip and without. The contracts below are those of the whole bitmap.
//
// Pixel centres lie on whole coordinates. Pixel contracts:
//
// LineTo(x, y), from the pen position (x0, y0), with a 1-pixel pen: with
//   dx = x - x0, dy = y - y0, n = max(|dx|, |dy|), it lights n pixels, k = 0 to
//   n - 1: the first point is lit, the end point is not. Along the longer axis
//   pixel k is k steps from the start; across it, the start plus
//   k * (shorter delta) / n rounded to nearest, an exact half to the smaller
//   value. n = 0 draws nothing, whatever the pen. The pen position moves to
//   (x, y) in any case.
//   A pen wider than 1: the line's body plus the pen's disc at each end (round
//   caps), so the end point is painted: every pixel whose centre lies within
//   half the width of the segment.
//
// The pen's disc of width w around pixel (cx, cy) holds the pixels (x, y) with
//   (2(x - cx) + p)^2 + (2(y - cy) + p)^2 <= w^2, p = 1 for even w and 0 for
//   odd: an odd disc is centred on the pixel, an even one half a pixel up and
//   left of it, and either spans exactly w pixels across.
//
// Rectangle(l, t, r, b): corners sorted first; nothing if l = r or t = b. With
//   a 1-pixel pen the outline is columns l and r-1 and rows t and b-1; the
//   brush fills [l+1, r-1) x [t+1, b-1). The one exception: with a 1-pixel
//   pen a box of a single pixel (r = l+1 and b = t+1) draws nothing at all; a
//   box 1 pixel wide and longer, or 2 x 2 and up, is all outline. A wider pen
//   paints its disc around every pixel of that 1-pixel outline (a stroke
//   centred on it, rounded at the corners; a single-pixel box gets the one
//   disc); the brush fills what the stroke leaves of [l+1, r-1) x [t+1, b-1).
//   Nothing is painted twice.
//
// Ellipse(l, t, r, b): sorted like the rectangle; nothing if a side is 0; drawn
//   as Rectangle when a side is 1 or 2, so with a 1-pixel pen a 1 x 1 ellipse
//   draws nothing either, while 1 x 2 and 2 x 2 are all outline. Otherwise
//   the outline's extreme pixels are columns l and r-1 and rows t and b-1,
//   symmetric under x -> l+r-1-x and y -> t+b-1-y; each interior row runs
//   between the outline's left and right pixels. One quadrant, of whole
//   semi-axes ax = (r-l-1)/2 and ay = (b-t-1)/2, is mirrored, the halves one
//   pixel apart for an even side: a quadrant pixel is inside when its centre
//   lies inside the ellipse of semi-axes ax + 1/2 and ay + 1/2, and the
//   outline is every inside pixel with an outside neighbour beside or above
//   it. Wide pens as for the rectangle (odd widths keep the symmetry).
//
// Polygon(points): a pixel is inside when its centre is (even-odd rule); a
//   centre on a left or top edge is inside, on a right or bottom edge outside.
//   The 1-pixel outline is the closed line through all points, drawn after the
//   interior, each vertex lit once (a single point, or points all on one
//   spot, light that pixel). A wider pen strokes each edge as LineTo does, so
//   joins are round; the brush fills what the stroke leaves of the inside.
//
// FillPolygon(points, color): the pixels Polygon(points) paints with a 1-pixel
//   pen and a solid brush, all in `color`, whatever the pen and the brush,
//   which it leaves as they are: the inside by the same rule, then the closed
//   1-pixel outline through every vertex. So a figure too thin to have an
//   inside still shows, and every vertex's pixel is set.
//
// FillRect(rect): [left, right) x [top, bottom) in the brush colour, whatever the
//   brush style; a reversed rectangle is sorted first.
//
// CopyRect(dest, source, src): destination pixel j takes source pixel
//   ceil((j + 0.5) * S / D) - 1 along each axis, S and D the source and
//   destination sizes (nearest by centre, exact ties to the lower index). An
//   empty or inverted source or destination draws nothing. Source pixels
//   outside the source bitmap read as white.
//
// StretchDraw(dest, bitmap, mirrorX, mirrorY): the whole bitmap, of S pixels
//   on an axis, stretched into the box `dest` of D pixels on it (sorted
//   first; nothing when a side is 0 or the bitmap is empty), by CopyRect's
//   rule: destination pixel j, counted from the box's left (top) edge, takes
//   source pixel ceil((j + 0.5) * S / D) - 1; mirrored on an axis, it takes
//   the pixel destination pixel D - 1 - j would. Every pixel of the box is
//   set, from the bitmap's pixels as they are (no transparent colour).
//
// Draw(x, y, bitmap): the bitmap with its top-left corner at (x, y); when the
//   bitmap is Transparent, exactly its pixels of TransparentColor are skipped.
//
// TextOut(x, y, text): UTF-8 text in the canvas font, top-left corner at (x, y),
//   over the brush colour when the brush is solid, over what is there when it
//   is clear, where the cell is TextWidth x TextHeight; no antialiasing, so
//   the pixels are the brush's, the font colour and what was there. A mark on
//   a capital may reach above the cell. TextWidth is the advance of the
//   string, TextHeight the font's full line height (ascent + descent)
//   whatever the string. An empty text draws nothing, not even the brush.
class TCanvas {
public:
    explicit TCanvas(TBitmap& surface);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    int Width() const;
    int Height() const;

    TPoint PenPos() const { return penPos_; }
    void MoveTo(std::int32_t x, std::int32_t y);
    void LineTo(std::int32_t x, std::int32_t y);

    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    void Polygon(std::span<const TPoint> points);
    void FillPolygon(std::span<const TPoint> points, TColor color);
    void FillRect(const TRect& rect);
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);
    void StretchDraw(const TRect& dest, const TBitmap& bitmap, bool mirrorX, bool mirrorY);
    void Draw(std::int32_t x, std::int32_t y, const TBitmap& bitmap);

    void TextOut(std::int32_t x, std::int32_t y, std::string_view text);
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;

    // Off-bitmap reads give clNone, whatever the clip rect; writes outside
    // the clip rect do nothing.
    TColor GetPixel(std::int32_t x, std::int32_t y) const;
    void SetPixel(std::int32_t x, std::int32_t y, TColor color);

    // Limits every later drawing operation to `rect` (in this bitmap's
    // pixels, intersected with the bitmap): pixels outside it keep their
    // colour, pixels inside are exactly those the operation paints without a
    // clip. An empty rect (left >= right or top >= bottom) lets nothing be
    // painted. A bitmap resized later keeps the rect, intersected with its
    // new size.
    void SetClipRect(const TRect& rect);
    // The whole bitmap again, as at the start.
    void ClearClipRect();
    // The rectangle in force, within the bitmap; {0, 0, 0, 0} when empty.
    TRect ClipRect() const;

    // Called once after every operation that may have changed pixels, with
    // an area that holds every pixel it wrote: in this bitmap's pixels,
    // clipped to the clip rect, never empty. The area is the operation's own
    // bounds (the pen's reach around a line or a box, the text's ink and
    // cell, the blit's destination), so it may hold pixels that kept their
    // colour. An operation that can write no pixel inside the clip rect does
    // not call it. Writes through TBitmap::Bits or ScanLine are not seen.
    using TOnChange = std::function<void(const TRect& area)>;
    void SetOnChange(TOnChange onChange) { onChange_ = std::move(onChange); }
    // Between HoldChanges and the matching ReleaseChanges (they nest), the
    // areas are gathered and reported once, at the last release, as one
    // rectangle: a repaint of many shapes tells its watcher once.
    // ChangedArea follows every call as before. THeldChanges pairs them.
    void HoldChanges() { ++holds_; }
    void ReleaseChanges();

    // Every area reported since the last ForgetChanges, as one rectangle;
    // empty when none. Lets a caller that keeps a copy of the pixels put back
    // only what was drawn over since it took them.
    TRect ChangedArea() const { return changed_; }
    void ForgetChanges() { changed_ = {}; }

    // Puts back what `journal` kept of this canvas's bitmap, within the clip
    // rect, and reports it as a change; the journal stops.
    void PutBack(TPixelJournal& journal);
    // Whether a journal keeping this canvas's pixels would copy tiles of
    // them for a write within `area` now: a caller about to write there may
    // then leave out what would change nothing.
    bool JournalWouldCopy(const TRect& area) const;

private:
    friend class TPixelJournal;
    friend class TBitmap;
    // The bitmap's pixels are about to be replaced other than by drawing:
    // an attached journal keeps what it needs of them first.
    void PixelsReplacing();
    // The journal told of every write from now on, in place of any other;
    // none for nullptr.
    void AttachJournal(TPixelJournal* journal);

    // The part of [left, right) x [top, bottom), any 64-bit bounds, within
    // the clip rect; empty when it misses it. An operation takes its bounds
    // through here once, before it writes: nothing to draw when empty, else
    // what it reports. An attached journal keeps what it is about to write
    // over.
    TRect Visible(std::int64_t left, std::int64_t top, std::int64_t right,
                  std::int64_t bottom) const;
    // Visible() of what the pen paints around the box [left, right) x [top,
    // bottom) of pixel centres that a line or an outline runs through.
    TRect VisibleAroundPen(std::int64_t left, std::int64_t top, std::int64_t right,
                           std::int64_t bottom) const;
    // Records and reports an area that Visible() gave.
    void Changed(const TRect& area);

    TRasterScratch& Scratch();
    TTextEngine& Text() const;

    TBitmap& surface_;
    // The rect SetClipRect was given, or none for the whole bitmap.
    std::optional<TRect> clip_;
    TPoint penPos_;
    TOnChange onChange_;
    TRect changed_;
    int holds_ = 0;
    TRect held_;
    TPixelJournal* journal_ = nullptr;
    // Buffers reused from call to call, so a repaint allocates nothing.
    std::unique_ptr<TRasterScratch> scratch_;
    // The resolved font, made again only when Font changes.
    mutable std::unique_ptr<TTextEngine, TTextEngineDeleter> text_;
};

// Holds a canvas's change reports for as long as it lives.
class THeldChanges {
public:
    explicit THeldChanges(TCanvas& canvas) : canvas_(canvas) { canvas_.HoldChanges(); }
    ~THeldChanges() { canvas_.ReleaseChanges(); }
    THeldChanges(const THeldChanges&) = delete;
    THeldChanges& operator=(const THeldChanges&) = delete;

private:
    TCanvas& canvas_;
};
