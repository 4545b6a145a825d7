/*
 * Numbers shapes by the cutter they make, equal cutters sharing a number. CutterHash digests part
 * of what SameCutter compares; NumberOf picks a bucket by the hash and lets SameCutter decide
 * within it, so a collision costs time but never merges two cutters. The lookup holds pointers to
 * the shapes and hashes them again when it grows, so they must stay in place and unchanged while
 * it is in use.
 */
#include "Model3D/CutterEquality.h"

#include "Surfaces/SurfaceVar.h"

#include <functional>
#include <type_traits>
#include <variant>

namespace Halvorn::PWCore {

namespace {

bool SameEdge(const EdgeKind& a, const EdgeKind& b)
{
    if (a.GetAlternative() != b.GetAlternative())
        return false;
    const Edge& x = a.GetEdge();
    const Edge& y = b.GetEdge();
    if (x.reserved != y.reserved || x.contours != y.contours || x.width != y.width || x.offset != y.offset)
        return false;
    // The alternatives are equal by now, so GetIf on b finds the same kind and its result needs no
    // null test.
    if (const auto* linear = a.GetIf<LinearEdge>())
        return linear->angle == b.GetIf<LinearEdge>()->angle;
    if (const auto* sink = a.GetIf<CounterSinkEdge>())
        return sink->angle == b.GetIf<CounterSinkEdge>()->angle;
    if (const auto* circular = a.GetIf<CircularEdge>())
        return circular->radius == b.GetIf<CircularEdge>()->radius;
    if (const auto* residual = a.GetIf<ResidualEdge>())
        return residual->value == b.GetIf<ResidualEdge>()->value;
    return true;
}

// Two track or bounded surfaces of variants whose kinds are known equal:
// a track's width, holes flag and outline, a bounded surface's outline.
template <class Variant>
bool SameSimpleSurface(const Variant& a, const Variant& b)
{
    if (const auto* track = boost::variant2::get_if<Halvorn::TrackSurface>(&a)) {
        // The get throws when b holds another kind, which is why callers compare index() first.
        const auto& other = boost::variant2::get<Halvorn::TrackSurface>(b);
        return track->Width() == other.Width() && track->KeepHoles() == other.KeepHoles() &&
               track->Outline() == other.Outline();
    }
    return boost::variant2::get<Halvorn::BoundedSurface>(a).Outline() ==
           boost::variant2::get<Halvorn::BoundedSurface>(b).Outline();
}

bool SameMono(const Halvorn::MonoSurfaceVar& a, const Halvorn::MonoSurfaceVar& b)
{
    return a.index() == b.index() && SameSimpleSurface(a, b);
}

bool SameSurface(const Halvorn::SurfaceUnion& a, const Halvorn::SurfaceUnion& b)
{
    if (a.index() != b.index())
        return false;
    if (const auto* composite = boost::variant2::get_if<Halvorn::CompositeSurface>(&a)) {
        const auto& other = boost::variant2::get<Halvorn::CompositeSurface>(b);
        if (!SameMono(composite->Outer(), other.Outer()) || composite->Holes().size() != other.Holes().size())
            return false;
        // Holes are compared by position, so the same holes in another order count as another
        // cutter.
        for (std::size_t hole = 0; hole < composite->Holes().size(); ++hole)
            if (!SameMono(composite->Holes()[hole], other.Holes()[hole]))
                return false;
        return true;
    }
    return SameSimpleSurface(a, b);
}

void Mix(std::size_t& hash, std::size_t value)
{
    // The old hash goes into the sum with its shifts, so the order of mixing matters.
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
}

void MixPoint(std::size_t& hash, const Halvorn::Point<double, 0u>& point)
{
    // Equal coordinates hash alike, 0 and -0 included.
    Mix(hash, std::hash<double>{}(point.x + 0.0));
    Mix(hash, std::hash<double>{}(point.y + 0.0));
}

// The path's start, its segments' kinds and end points.
void MixPath(std::size_t& hash, const Halvorn::Path& path)
{
    MixPoint(hash, path.Start());
    Mix(hash, path.SegmentCount());
    for (const Halvorn::Path::Segment& segment : path.Segments()) {
        Mix(hash, segment.index());
        std::visit(
            [&](const auto& curve) {
                // An empty segment adds its index alone. Of a curve only the end point is mixed
                // in; curves that differ elsewhere are left to SameCutter.
                if constexpr (!std::is_same_v<std::decay_t<decltype(curve)>, std::monostate>)
                    MixPoint(hash, curve.EndPoint());
            },
            segment);
    }
}

} // namespace

bool SameCutter(const ElementShape& a, const ElementShape& b)
{
    if (a.depth != b.depth || !SameEdge(a.front, b.front) || !SameEdge(a.back, b.back) ||
        a.surfaces.size() != b.surfaces.size())
        return false;
    for (std::size_t surface = 0; surface < a.surfaces.size(); ++surface)
        if (!SameSurface(a.surfaces[surface], b.surfaces[surface]))
            return false;
    return true;
}

std::size_t CutterHash(const ElementShape& shape)
{
    // The edges' fields and a track's width stay out of the hash, so shapes differing in these
    // alone share a bucket. Whatever is mixed in here must also be compared by SameCutter, or
    // shapes it finds equal could get two numbers.
    std::size_t hash = std::hash<std::int32_t>{}(shape.depth);
    Mix(hash, static_cast<std::size_t>(shape.front.GetAlternative()));
    Mix(hash, static_cast<std::size_t>(shape.back.GetAlternative()));
    Mix(hash, shape.surfaces.size());
    for (const Halvorn::SurfaceUnion& surface : shape.surfaces) {
        Mix(hash, surface.index());
        MixPath(hash, Halvorn::AsSurfaceBase(surface).Outline());
    }
    return hash;
}

std::size_t DistinctCutters::NumberOf(const ElementShape& shape)
{
    const std::size_t hash = CutterHash(shape);
    for (const std::size_t number : buckets_[hash % buckets_.size()])
        if (SameCutter(*firsts_[number], shape))
            return number;
    // Taken before the push, the size is the index the shape gets in firsts_.
    const std::size_t number = firsts_.size();
    firsts_.push_back(&shape);
    buckets_[hash % buckets_.size()].push_back(number);
    // With 64 buckets the 129th distinct cutter exceeds 2 * 64, and the table grows to 256.
    if (firsts_.size() > 2 * buckets_.size())
        Grow();
    return number;
}

void DistinctCutters::Grow()
{
    std::vector<std::vector<std::size_t>> buckets(buckets_.size() * 4);
    // Numbers are positions in firsts_, which stays as it is, so those already handed out remain
    // valid.
    for (std::size_t number = 0; number < firsts_.size(); ++number)
        buckets[CutterHash(*firsts_[number]) % buckets.size()].push_back(number);
    buckets_ = std::move(buckets);
}

} // namespace Halvorn::PWCore
