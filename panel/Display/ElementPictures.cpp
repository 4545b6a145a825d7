#include "Display/ElementPictures.h"

#include "Display/StrokeRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Halvorn {

namespace {

// FNV-1a over the value's bytes.
void Mix(std::uint64_t& hash, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i) {
        hash ^= (value >> (8 * i)) & 0xFF;
        hash *= 0x100000001B3ull;
    }
}

std::int64_t Sixtyfourths(double value)
{
    return static_cast<std::int64_t>(std::llround(value * 64.0));
}

} // namespace

void ElementPictures::Begin()
{
    taking_ = true;
    strokes_.clear();
    key_ = 0xCBF29CE484222325ull;
    points_ = 0;
    anchored_ = false;
    left_ = top_ = std::numeric_limits<double>::infinity();
    right_ = bottom_ = -std::numeric_limits<double>::infinity();
}

void ElementPictures::Take(std::vector<std::vector<wxPoint2DDouble>> polylines, double width, const wxColour& colour)
{
    if (!taking_)
        return;
    Mix(key_, Sixtyfourths(width));
    Mix(key_, colour.GetRGBA());
    Mix(key_, polylines.size());
    const double reach = std::max(width, 1.0) / 2.0 + 1.0;
    for (const std::vector<wxPoint2DDouble>& line : polylines) {
        Mix(key_, line.size());
        for (const wxPoint2DDouble& p : line) {
            if (!anchored_) {
                anchor_ = p;
                anchored_ = true;
            }
            Mix(key_, static_cast<std::uint64_t>(Sixtyfourths(p.m_x - anchor_.m_x)));
            Mix(key_, static_cast<std::uint64_t>(Sixtyfourths(p.m_y - anchor_.m_y)));
            left_ = std::min(left_, p.m_x - reach);
            right_ = std::max(right_, p.m_x + reach);
            top_ = std::min(top_, p.m_y - reach);
            bottom_ = std::max(bottom_, p.m_y + reach);
        }
        points_ += line.size();
    }
    strokes_.push_back({std::move(polylines), width, colour});
}

std::optional<ElementPictures::Placed> ElementPictures::End(const wxRect& region)
{
    taking_ = false;
    std::vector<Stroke> strokes;
    strokes.swap(strokes_);
    if (!anchored_ || region.IsEmpty())
        return std::nullopt;
    const wxRect bounds(wxPoint(static_cast<int>(std::floor(left_)), static_cast<int>(std::floor(top_))),
                        wxPoint(static_cast<int>(std::ceil(right_)), static_cast<int>(std::ceil(bottom_))));
    const wxRect shown = bounds.Intersect(region);
    if (shown.IsEmpty())
        return std::nullopt;
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->key != key_ || it->points != points_)
            continue;
        const wxPoint shift(static_cast<int>(std::lround(anchor_.m_x - it->anchor.m_x)),
                            static_cast<int>(std::lround(anchor_.m_y - it->anchor.m_y)));
        wxRect area = it->area;
        area.Offset(shift);
        if (!area.Contains(shown))
            continue;
        it->used = true;
        kept_.splice(kept_.begin(), kept_, it);
        return Placed{&kept_.front().bitmap, area.GetTopLeft()};
    }
    // Half the region beyond it on each side, so that a move within the
    // window finds the picture whole.
    wxRect reach = region;
    reach.Inflate(region.width / 2, region.height / 2);
    const wxRect area = bounds.Intersect(reach);
    StrokePicture picture(area);
    for (const Stroke& stroke : strokes)
        picture.Stroke(stroke.polylines, stroke.width, stroke.colour);
    ++made_;
    Kept made{key_, points_, anchor_, bounds, area, wxBitmap(picture.ToImage(), 32), true};
    const std::size_t size = 4u * static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height);
    while (!kept_.empty() && bytes_ + size > MaxPictureBytes) {
        bytes_ -=
            4u * static_cast<std::size_t>(kept_.back().area.width) * static_cast<std::size_t>(kept_.back().area.height);
        kept_.pop_back();
    }
    kept_.push_front(std::move(made));
    bytes_ += size;
    return Placed{&kept_.front().bitmap, area.GetTopLeft()};
}

void ElementPictures::EndPass()
{
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (it->used) {
            it->used = false;
            ++it;
            continue;
        }
        bytes_ -= 4u * static_cast<std::size_t>(it->area.width) * static_cast<std::size_t>(it->area.height);
        it = kept_.erase(it);
    }
}

} // namespace Halvorn
