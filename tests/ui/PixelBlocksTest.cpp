// How picture pixels fall on device pixels on a scaled screen, and how a
// device pixel maps back to the picture pixel shown there; the view's
// mapping that centres a small picture.
#include "ui/scaling/PickSlack.h"
#include "ui/scaling/PixelBlocks.h"
#include "ui/widgets/ViewMapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct TBlockCase {
    double Scale;
    double DeviceOrigin;
    // The first device pixel of picture pixels 0 to 5, then the end of pixel 5.
    std::vector<int> Edges;
};

const TBlockCase blockCases[] = {
    {1.0, 0.0, {0, 1, 2, 3, 4, 5, 6}},
    {2.0, 6.0, {6, 8, 10, 12, 14, 16, 18}},
    {1.5, 0.0, {0, 2, 3, 5, 6, 8, 9}},
    // A control that starts between two device pixels rounds its edges half up.
    {1.5, 4.5, {5, 6, 8, 9, 11, 12, 14}},
    {1.25, 0.0, {0, 1, 3, 4, 5, 6, 8}},
    {1.25, 3.75, {4, 5, 6, 8, 9, 10, 11}},
    {1.75, 0.0, {0, 2, 4, 5, 7, 9, 11}},
    {1.75, 5.25, {5, 7, 9, 11, 12, 14, 16}},
};

std::string Name(const TBlockCase& test) {
    return "scale " + std::to_string(test.Scale) + " from " + std::to_string(test.DeviceOrigin);
}

TEST(PixelBlocksTest, BlocksStartAtTheRoundedEdges) {
    for (const TBlockCase& test : blockCases) {
        const TPixelBlocks blocks(test.Scale, test.DeviceOrigin);
        for (int pixel = 0; pixel < int(test.Edges.size()); ++pixel) {
            EXPECT_EQ(blocks.Edge(pixel), test.Edges[std::size_t(pixel)])
                << Name(test) << ", pixel " << pixel;
        }
    }
}

// Every device pixel of a block names that block's pixel: the first and the
// last, and those before the picture name pixels before it.
TEST(PixelBlocksTest, EveryDevicePixelNamesThePixelOfItsBlock) {
    for (const TBlockCase& test : blockCases) {
        const TPixelBlocks blocks(test.Scale, test.DeviceOrigin);
        for (int pixel = -3; pixel < 700; ++pixel) {
            for (int device = blocks.Edge(pixel); device < blocks.Edge(pixel + 1); ++device) {
                ASSERT_EQ(blocks.PixelAt(device), pixel) << Name(test) << ", device " << device;
            }
        }
    }
}

TEST(PixelBlocksTest, BlocksAreTheScaleRoundedDownOrUp) {
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        for (const double origin : {0.0, 1.0, 17.0}) {
            const TPixelBlocks blocks(scale, origin * scale);
            for (int pixel = 0; pixel < 680; ++pixel) {
                const int width = blocks.Edge(pixel + 1) - blocks.Edge(pixel);
                ASSERT_TRUE(width == int(std::floor(scale)) || width == int(std::ceil(scale)))
                    << "scale " << scale << ", pixel " << pixel << " is " << width << " wide";
            }
            // The picture fills its laid-out area exactly.
            EXPECT_EQ(blocks.Edge(680), int(std::floor((origin + 680) * scale + 0.5)));
        }
    }
}

// A pointer reported at a device pixel's edge lands on that pixel even when
// the trip through window units leaves it just short.
TEST(PixelBlocksTest, PointerOnADevicePixelEdgeIsOnThatPixel) {
    const double scale = 1.75;
    const TPixelBlocks blocks(scale, 5.25);
    for (int device = -20; device < 1200; ++device) {
        const double units = device / scale;
        ASSERT_EQ(blocks.DeviceAt(units), device) << "device " << device;
        ASSERT_EQ(blocks.DeviceAt(units + 0.5 / scale), device) << "device " << device;
    }
}

// The object tool's slack, in picture pixels, holds every device pixel
// within its reach of a pixel's block, across or down, wherever the blocks
// start; and no fewer pixels would.
TEST(PixelBlocksTest, PickSlackHoldsTheReachInDevicePixels) {
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0}) {
        int farthest = 0;
        for (const double origin : {0.0, 1.0, 17.0, 0.5, 7.25}) {
            const TPixelBlocks blocks(scale, origin * scale);
            for (int pixel = 0; pixel < 680; ++pixel) {
                for (int reach = 1; reach <= pickReachDevicePixels; ++reach) {
                    farthest = std::max({farthest,
                                         blocks.PixelAt(blocks.Edge(pixel + 1) - 1 + reach) - pixel,
                                         pixel - blocks.PixelAt(blocks.Edge(pixel) - reach)});
                }
            }
        }
        EXPECT_EQ(PickSlack(scale), farthest) << "scale " << scale;
    }
}

TEST(PixelBlocksTest, FarPositionsStayInRange) {
    const TPixelBlocks blocks(1.5, 0.0);
    EXPECT_EQ(blocks.DeviceAt(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(blocks.DeviceAt(-1e12), std::numeric_limits<int>::min());
    EXPECT_EQ(blocks.PixelAt(std::numeric_limits<int>::max()), 1431655764);
    EXPECT_EQ(blocks.PixelAt(std::numeric_limits<int>::min()), -1431655766);
}

}  // namespace

// A picture smaller than the view sits in its middle, moved by whole device
// pixels, the odd one to the right and below: its blocks keep the widths
// they have at the view's start, and the first device pixel past the
// centring names pixel 0. Where it does not fit it stays where it is.
TEST(ViewMappingTest, APictureSmallerThanTheViewIsCentredInWholeDevicePixels) {
    const struct {
        double Scale;
        int Zoom;
        QPointF ViewOnDevice;
        QPoint PictureInView;
        QSize Picture, Room;  // pixels; device pixels
        QPoint Centring;
    } cases[] = {
        {1, 1, {0, 0}, {0, 0}, {680, 320}, {680, 320}, {0, 0}},
        {1, 1, {0, 78}, {0, 0}, {100, 50}, {301, 151}, {100, 50}},
        {1.25, 2, {3.75, 97.5}, {0, 0}, {10, 10}, {100, 40}, {37, 7}},
        {1.5, 3, {0, 0}, {-30, 0}, {500, 20}, {600, 200}, {0, 55}},
        {2, 1, {0, 0}, {0, 0}, {45, 80}, {100, 170}, {5, 5}},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE("scale " + std::to_string(sample.Scale) + " zoom " +
                     std::to_string(sample.Zoom));
        TViewMapping mapping{
            sample.Scale, sample.Zoom, sample.ViewOnDevice, sample.PictureInView, {}};
        const TPixelBlocks columns = mapping.Columns();
        const TPixelBlocks rows = mapping.Rows();
        mapping.CentreIn(sample.Picture, sample.Room);
        EXPECT_EQ(mapping.Centring, sample.Centring);
        for (int pixel = -1; pixel <= sample.Picture.width(); ++pixel)
            ASSERT_EQ(mapping.Columns().Edge(pixel), columns.Edge(pixel) + sample.Centring.x());
        for (int pixel = -1; pixel <= sample.Picture.height(); ++pixel)
            ASSERT_EQ(mapping.Rows().Edge(pixel), rows.Edge(pixel) + sample.Centring.y());
        const QPoint first(columns.Edge(0) + sample.Centring.x(),
                           rows.Edge(0) + sample.Centring.y());
        EXPECT_EQ(mapping.PictureAt(first), QPoint(0, 0));
        EXPECT_EQ(mapping.PictureAt(first - QPoint(1, 1)), QPoint(-1, -1));
    }
}
