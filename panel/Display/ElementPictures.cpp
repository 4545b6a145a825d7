/*
 * Turns the strokes an element draws in one pass into a bitmap that later passes can reuse. A
 * caller runs Begin, then Take for each stroke, then End, which looks in the kept pictures, then
 * among those being made, and only then rasterises, on the calling thread or on one of its own.
 * EndPass closes the pass and relies on the used and asked marks that End left behind. The lists
 * and marks belong to the calling thread; a worker shares just its Making and the window token
 * with it.
 */
#include "Display/ElementPictures.h"

#include "Display/BitmapBlitScale.h"
#include "Display/StrokeRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>

namespace Halvorn {

namespace {

// Mixes the value into the hash, a word at a time (FNV-1a's steps on
// words, with the finish of a 64-bit mixer so that nearby values spread).
void Mix(std::uint64_t& hash, std::uint64_t value)
{
    value ^= value >> 33;
    value *= 0xFF51AFD7ED558CCDull;
    value ^= value >> 33;
    hash = (hash ^ value) * 0x100000001B3ull;
}

// Rounds to the nearest 64th, so 1.5 gives 96 and 0.51 gives 33; positions that differ by less
// than that usually hash alike.
std::int64_t Sixtyfourths(double value)
{
    return static_cast<std::int64_t>(std::llround(value * 64.0));
}

std::size_t BytesOf(const wxRect& area)
{
    // Widening before multiplying keeps the product of a large area out of int range trouble.
    return 4u * static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height);
}

} // namespace

ElementPictures::~ElementPictures()
{
    // Every thread is told to stop before the first join, so they wind down side by side. The
    // joins are needed because destroying a joinable std::thread terminates the program.
    for (const std::shared_ptr<Making>& making : making_)
        making->stop = true;
    for (const std::shared_ptr<Making>& making : making_)
        if (making->thread.joinable())
            making->thread.join();
}

void ElementPictures::Begin()
{
    // Everything End and Covering read about the current strokes is reset here. The infinite
    // bounds let the first point set all four sides.
    taking_ = true;
    strokes_.clear();
    key_ = 0xCBF29CE484222325ull;
    points_ = 0;
    work_ = 0.0;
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
    // Half the pen width, at least half a pixel, plus one pixel of margin: a width of 4 gives 3.
    const double reach = std::max(width, 1.0) / 2.0 + 1.0;
    for (const std::vector<wxPoint2DDouble>& line : polylines) {
        // Hashing the length of each line keeps two lines of two points distinct from one line of
        // four.
        Mix(key_, line.size());
        for (std::size_t i = 0; i < line.size(); ++i) {
            const wxPoint2DDouble& p = line[i];
            if (!anchored_) {
                anchor_ = p;
                anchored_ = true;
            }
            // Relative positions make the key independent of where the element lies: (10, 10),
            // (20, 10) and (110, 60), (120, 60) both hash as (0, 0), (640, 0).
            Mix(key_, static_cast<std::uint64_t>(Sixtyfourths(p.m_x - anchor_.m_x)));
            Mix(key_, static_cast<std::uint64_t>(Sixtyfourths(p.m_y - anchor_.m_y)));
            left_ = std::min(left_, p.m_x - reach);
            right_ = std::max(right_, p.m_x + reach);
            top_ = std::min(top_, p.m_y - reach);
            bottom_ = std::max(bottom_, p.m_y + reach);
            // The pixels near the line to it from the one before.
            const double dx = i > 0 ? p.m_x - line[i - 1].m_x : 0.0;
            const double dy = i > 0 ? p.m_y - line[i - 1].m_y : 0.0;
            const double length = std::sqrt(dx * dx + dy * dy);
            // A line of 100 pixels with a reach of 3 counts (100 + 6) x 7 = 742 visits. Points
            // outside the window count too, since nothing is clipped yet.
            work_ += (length + 2.0 * reach) * (2.0 * reach + 1.0);
        }
        points_ += line.size();
    }
    // The polylines are moved away, so this has to follow the hashing and measuring.
    strokes_.push_back({std::move(polylines), width, colour});
}

std::optional<wxRect> ElementPictures::Covering(const Identity& identity, const wxRect& shown) const
{
    if (identity.key != key_ || identity.points != points_)
        return std::nullopt;
    // The kept bitmap can only move by whole pixels: an anchor that went from 10.0 to 35.4 shifts
    // it by 25, leaving the fraction as a small offset.
    const wxPoint shift(static_cast<int>(std::lround(anchor_.m_x - identity.anchor.m_x)),
                        static_cast<int>(std::lround(anchor_.m_y - identity.anchor.m_y)));
    wxRect area = identity.area;
    area.Offset(shift);
    // A picture cut to an earlier region may lack a part that has since scrolled into view; it is
    // then no match although the strokes are the same.
    if (!area.Contains(shown))
        return std::nullopt;
    return area;
}

ElementPictures::Kept& ElementPictures::Keep(const Identity& identity, const wxImage& image)
{
    const std::size_t size = BytesOf(identity.area);
    // Drops from the least recently used end. A picture larger than the whole limit empties the
    // list and is still kept.
    while (!kept_.empty() && bytes_ + size > MaxPictureBytes) {
        bytes_ -= BytesOf(kept_.back().identity.area);
        kept_.pop_back();
    }
    // The new entry counts as used, so the EndPass of this pass spares it. List nodes do not move,
    // so the address handed out stays good until a later Keep or EndPass drops the entry.
    kept_.push_front(Kept{identity, wxBitmap(image, 32), true});
    bytes_ += size;
    return kept_.front();
}

std::optional<ElementPictures::Placed> ElementPictures::End(const wxRect& region,
                                                            const std::shared_ptr<WindowToken>& token)
{
    taking_ = false;
    std::vector<Stroke> strokes;
    strokes.swap(strokes_);
    // Without a point the bounds are still infinite and must not reach the casts to int below.
    if (!anchored_ || region.IsEmpty())
        return std::nullopt;
    // The two-corner rectangle includes both corner pixels.
    const wxRect bounds(wxPoint(static_cast<int>(std::floor(left_)), static_cast<int>(std::floor(top_))),
                        wxPoint(static_cast<int>(std::ceil(right_)), static_cast<int>(std::ceil(bottom_))));
    const wxRect shown = bounds.Intersect(region);
    if (shown.IsEmpty())
        return std::nullopt;
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
        if (const std::optional<wxRect> area = Covering(it->identity, shown)) {
            it->used = true;
            // Moving the entry to the front marks it as most recent without copying the bitmap.
            kept_.splice(kept_.begin(), kept_, it);
            return Placed{&kept_.front().bitmap, area->GetTopLeft()};
        }
    for (auto it = making_.begin(); it != making_.end(); ++it) {
        // A making that was told to stop may hold an incomplete picture, so it is never picked up
        // again.
        const std::optional<wxRect> area = (*it)->stop ? std::nullopt : Covering((*it)->identity, shown);
        if (!area)
            continue;
        (*it)->asked = true;
        if (!(*it)->done)
            return std::nullopt;
        // The local pointer keeps the Making alive after it leaves the list, until its thread is
        // joined and its image has become a bitmap.
        const std::shared_ptr<Making> made = *it;
        making_.erase(it);
        if (made->thread.joinable())
            made->thread.join();
        return Placed{&Keep(made->identity, made->image).bitmap, area->GetTopLeft()};
    }
    // A quarter of the region beyond it on each side, so that a move
    // within the window finds the picture whole.
    wxRect reach = region;
    // For a region of 800 x 600 the picture may reach 200 pixels beyond it left and right and 150
    // above and below.
    reach.Inflate(region.width / 4, region.height / 4);
    const Identity identity{key_, points_, anchor_, bounds, bounds.Intersect(reach)};
    if (work_ <= MaxWaitedWork) {
        StrokePicture picture(identity.area);
        for (const Stroke& stroke : strokes)
            picture.Stroke(stroke.polylines, stroke.width, stroke.colour);
        ++made_;
        return Placed{&Keep(identity, picture.ToImage()).bitmap, identity.area.GetTopLeft()};
    }
    // Nothing is queued when all places are taken; the element is left out and a later pass tries
    // again. Stopped threads hold their place until EndPass removes them.
    if (making_.size() >= MaxMaking)
        return std::nullopt;
    auto making = std::make_shared<Making>();
    making->identity = identity;
    try {
        // The thread owns its strokes and shares the Making, and it does not touch this object,
        // whose lists may change meanwhile.
        making->thread = std::thread([making, strokes = std::move(strokes), token] {
            try {
                StrokePicture picture(making->identity.area);
                for (const Stroke& stroke : strokes)
                    if (!making->stop)
                        picture.Stroke(stroke.polylines, stroke.width, stroke.colour, &making->stop);
                if (!making->stop) {
                    // The image is written before done is set, and done before the window is told,
                    // so the repaint that follows finds a complete picture.
                    making->image = picture.ToImage();
                    making->done = true;
                    if (token)
                        PostRefreshEvent(token);
                }
            } catch (...) {
                // Memory running out: the element stays left out.
            }
            // Set last on every path, which lets EndPass join without a noticeable wait.
            making->ended = true;
        });
    } catch (const std::system_error&) {
        // Without a thread the element is left out of this pass.
        return std::nullopt;
    }
    ++made_;
    making_.push_back(std::move(making));
    return std::nullopt;
}

void ElementPictures::EndPass()
{
    for (auto it = kept_.begin(); it != kept_.end();) {
        // Clearing the mark makes each picture earn its place again in the next pass.
        if (it->used) {
            it->used = false;
            ++it;
            continue;
        }
        bytes_ -= BytesOf(it->identity.area);
        it = kept_.erase(it);
    }
    for (auto it = making_.begin(); it != making_.end();) {
        const std::shared_ptr<Making>& making = *it;
        if (making->asked && !making->stop) {
            making->asked = false;
            ++it;
            continue;
        }
        // A making not asked for is stopped even if its picture is done. If its thread has already
        // ended, it is removed in this same pass.
        making->stop = true;
        // A stopped thread ends soon; it is joined at a later pass.
        if (!making->ended) {
            ++it;
            continue;
        }
        if (making->thread.joinable())
            making->thread.join();
        it = making_.erase(it);
    }
}

} // namespace Halvorn
