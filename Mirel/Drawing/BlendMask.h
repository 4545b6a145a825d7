// Blend masks: every pixel of a picture classed as inside, border or
// outside, so that the picture can be printed on different colours (a white
// underprint kept a few pixels inside the picture's edge); the walk over the
// frame of an 8-bit image with the flags of the neighbours that exist, and a
// view of a rectangular region of an image with its iterator.
#pragma once

#include "Drawing/RasterImage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>

namespace Halvorn {

// Neighbour flags of a frame pixel: which of its neighbours exist.
enum NeighbourFlag : std::uint32_t {
    NeighbourAbove = 1u,
    NeighbourLeft = 2u,
    NeighbourBelow = 4u,
    NeighbourRight = 8u,
};

// Walks the region of a view row by row, left to right, and gives the
// position of each pixel in the image's pixel vector.
class RegionIter {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::size_t*;
    using reference = std::size_t;

    RegionIter() = default;
    // The pixel position.
    std::size_t operator*() const { return position_; }
    // One pixel right; after a row's last column the next row's first.
    // Throws std::out_of_range "Tried to iterate NarrowPixelView after valid
    // region." when the iterator has already passed the region's last row.
    RegionIter& operator++();
    RegionIter operator++(int)
    {
        RegionIter before = *this;
        ++*this;
        return before;
    }
    bool operator==(const RegionIter& other) const { return row_ == other.row_ && column_ == other.column_; }

private:
    friend class NarrowPixelView;
    RegionIter(std::int32_t imageWidth, std::int32_t left, std::int32_t right, std::int32_t bottomRow,
               std::int32_t column, std::int32_t row);

    std::int32_t imageWidth_ = 0;
    std::int32_t left_ = 0, right_ = 0, endRow_ = 0;
    std::int32_t column_ = 0, row_ = 0;
    std::size_t position_ = 0;
};

// A rectangular region of an image given by two corners in either order:
// the columns from the smaller x up to but not including the larger x, the
// rows from the smaller y up to but not including the larger y.
class NarrowPixelView {
public:
    // Throws Halvorn::Error "RegionIter: Region not included in RasterImage"
    // when the region reaches past the image (or starts left or above it).
    template <class T>
    NarrowPixelView(const BitmapTemplate<T>& image, PixelSize first, PixelSize second)
        : NarrowPixelView(image.Width(), image.pixels.size(), first, second)
    {
    }
    template <class T>
    NarrowPixelView(const RasterImageTemplate<T>& image, PixelSize first, PixelSize second)
        : NarrowPixelView(image.bitmap, first, second)
    {
    }

    // The first pixel of the region; equal to end() for an empty region.
    RegionIter begin() const;
    RegionIter end() const;

private:
    NarrowPixelView(std::int32_t imageWidth, std::size_t pixelCount, PixelSize first, PixelSize second);

    std::int32_t imageWidth_;
    std::int32_t left_, top_, right_, bottom_;
};

namespace RasterManip {

// Called with the position of a frame pixel in the source, the position of
// the same pixel in the destination and the pixel's neighbour flags.
using FrameVisitor = std::function<void(std::size_t source, std::size_t destination, std::uint32_t flags)>;

// Calls the visitor for every frame pixel (first and last row, first and
// last column) of the source whose value is v, once each: row 0 left to
// right, then column 0 and the last column of each inner row, then the last
// row left to right. Throws Halvorn::Bug "WalkFrame: the destination is not
// the size of the source." when the destination has another size.
void WalkFrame(const RasterImageTemplate<unsigned char>& source, RasterImageTemplate<unsigned char>& destination,
               unsigned char v, const FrameVisitor& visit);

class BlendMask : public RasterImageTemplate<unsigned char> {
public:
    // Pixel i is inside when (source pixel i & bits) is not 0, else outside;
    // border equals inside, no frame treatment.
    BlendMask(const RasterImageTemplate<unsigned char>& source, unsigned char bits, unsigned char inside,
              unsigned char outside);
    // As above, then MarkBorder(inner) with the given border and frame
    // treatment; MarkBorder's Halvorn::Bug leaves the constructor.
    BlendMask(const RasterImageTemplate<unsigned char>& source, unsigned char bits, unsigned char inside,
              unsigned char outside, unsigned char border, bool inner, bool withFrame);
    // Pixel i is inside when (source pixel i & bits) is not 0, else outside;
    // with bits 0xFF000000 every pixel that is not fully transparent is
    // inside.
    BlendMask(const RasterImageTemplate<unsigned int>& source, std::uint32_t bits, unsigned char inside,
              unsigned char outside);

    // Marks with the border value the pixels of the one class that touch
    // the other: with inner the inside pixels next to outside ones, without
    // the outside pixels next to inside ones. Rows 1 to H - 2 only unless
    // the frame is treated too, where the image's edge counts as outside
    // for inner marking. Does nothing when inner and inside = border, or not
    // inner and border = outside; otherwise two equal class values throw
    // Halvorn::Bug "Blendmask: tried to colorize border in unattainable
    // way." and leave the mask unchanged.
    void MarkBorder(bool inner);
    // Moves the border ring n pixels outwards (the inside grows), or -n
    // pixels inwards when n is negative (the inside shrinks); 0 changes
    // nothing.
    void Inflate(std::int32_t n);
    // The frame part of one step of Inflate: the frame pixels that were
    // border in the snapshot become inside and their outside neighbours
    // border. Throws WalkFrame's Halvorn::Bug for a snapshot of another size.
    void InflateEdges(const RasterImageTemplate<unsigned char>& snapshot);

    unsigned char inside;
    unsigned char border;
    unsigned char outside;
    bool withFrame = false;

private:
    void Step(const RasterImageTemplate<unsigned char>& snapshot);
};

} // namespace RasterManip

// Pixel i becomes BlendPrintColor of pixel i over outsideColour when mask
// pixel i is the mask's outside value, over insideColour otherwise, with
// the coverage opacity x 255 rounded. Throws Halvorn::Error "Colorize: the
// mask is not the size of the image." when its width or height differs.
void Colorize(RasterImageTemplate<unsigned int>& image, const RasterManip::BlendMask& mask,
              const ByteColour& insideColour, const ByteColour& outsideColour, double opacity, bool whiteTransparent);

} // namespace Halvorn
