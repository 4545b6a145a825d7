/*
 * Turns the paths whose bounding box leaves the panel range into problems, one for each chain of
 * paths that meet end to end. RefusePathsBeyondRange moves such paths from the caller's list into
 * a FarPaths object, which holds them with a flag for those taken and a box tree of their ends. A
 * chain grows by asking for the next path that meets its end and taking it, while the box of the
 * chain widens. The chains share one budget of comparisons; once it is overspent, the paths still
 * left go into a single problem.
 */
#include "Import/PathsBeyondRange.h"

#include "Import/DxfImportModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <wx/intl.h>
#include <boost/geometry/algorithms/comparable_distance.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

namespace Halvorn {

namespace {

using TreePoint = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
using TreeBox = boost::geometry::model::box<TreePoint>;
using TreeEnd = std::pair<TreePoint, std::size_t>;
using EndTree = boost::geometry::index::rtree<TreeEnd, boost::geometry::index::rstar<16>>;

wxString Translated(const char* source)
{
    return wxGetTranslation(wxString::FromUTF8(source));
}

// A NaN or infinite coordinate fails its comparison, so a box with such a corner counts as beyond
// the range.
bool WithinPanelRange(const Rect<double, 0u>& box)
{
    const auto within = [](double v) { return std::fabs(v) <= MaxDrawingCoordinate; };
    return within(box.first.x) && within(box.first.y) && within(box.second.x) && within(box.second.y);
}

bool Finite(const Point<double, 0u>& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// A problem naming the size and place of the box of a shape beyond the
// range, the shape shown by the path.
void RefuseBeyondRange(const Rect<double, 0u>& box, const Path& path, std::vector<ImportProblem>& problems)
{
    const auto number = [](double v) {
        if (!std::isfinite(v))
            return wxString("?");
        // A rounded -0 is shown as 0, numbers of ten digits and more with
        // three and an exponent.
        return std::fabs(v) < 1e9 ? wxString::Format("%.0f", std::round(v) + 0.0) : wxString::Format("%.3g", v);
    };
    const wxString message =
        wxString::Format(Translated("Fehler: Die Form ist zu groß für eine Frontplatte oder liegt zu weit außerhalb: "
                                    "%s mm × %s mm ab (%s mm, %s mm). Jeder Punkt einer Form muss innerhalb von "
                                    "%s mm um den Nullpunkt liegen; die Form wird nicht übernommen."),
                         number(std::fabs(box.second.x - box.first.x)), number(std::fabs(box.second.y - box.first.y)),
                         number(std::min(box.first.x, box.second.x)), number(std::min(box.first.y, box.second.y)),
                         number(MaxDrawingCoordinate));
    problems.emplace_back(std::in_place_type<ShapeSizeError>, message,
                          BasicShape2dVar(BasicShape2D<Path>(path, path, 1.0)));
}

Rect<double, 0u> Union(const Rect<double, 0u>& a, const Rect<double, 0u>& b)
{
    return Rect<double, 0u>({std::min({a.first.x, a.second.x, b.first.x, b.second.x}),
                             std::min({a.first.y, a.second.y, b.first.y, b.second.y})},
                            {std::max({a.first.x, a.second.x, b.first.x, b.second.x}),
                             std::max({a.first.y, a.second.y, b.first.y, b.second.y})});
}

// The far paths and what their chaining has taken.
class FarPaths {
public:
    // The size is read from the member after the paths have moved into it, which works because far
    // is declared before taken.
    FarPaths(std::vector<Path> paths, double gap, std::uint64_t bound)
        : far(std::move(paths)), taken(far.size(), false), gap_(gap), bound_(bound)
    {
        std::vector<TreeEnd> ends;
        // Each finite end enters the tree with the index of its path, so a path can stand in it
        // twice. An end that is not finite lies within no finite gap of a point and is left out.
        for (std::size_t i = 0; i < far.size(); ++i)
            for (const Point<double, 0u>& end : {far[i].Start(), far[i].EndPoint()})
                if (Finite(end))
                    ends.emplace_back(TreePoint(end.x, end.y), i);
        tree_ = EndTree(ends.begin(), ends.end());
    }

    // The gap holds for each axis alone: with a gap of 0.5 the points (0, 0) and (0.5, 0.5) meet,
    // though they are about 0.71 apart. A NaN coordinate meets nothing.
    bool Meets(const Point<double, 0u>& a, const Point<double, 0u>& b) const
    {
        return std::fabs(a.x - b.x) <= gap_ && std::fabs(a.y - b.y) <= gap_;
    }

    // The first path after `after` (all for none) not taken whose end meets
    // p; none when there is none or the comparisons passed their bound.
    std::optional<std::size_t> NextMeeting(const Point<double, 0u>& p, std::optional<std::size_t> after)
    {
        const std::size_t from = after ? *after + 1 : 0;
        const auto fits = [&](std::size_t j) {
            return j >= from && !taken[j] && (Meets(p, far[j].Start()) || Meets(p, far[j].EndPoint()));
        };
        // Through a gap below 0 (or not a number) no end meets another;
        // a point that is not a number, or a gap without bound, is compared
        // with every end in their order.
        if (!(gap_ >= 0.0))
            return std::nullopt;
        if (!Finite(p) || !std::isfinite(gap_)) {
            for (std::size_t j = from; j < far.size(); ++j) {
                if (!Spend(1))
                    return std::nullopt;
                if (fits(j))
                    return j;
            }
            return std::nullopt;
        }
        // Slightly wider than the gap, so that rounding at large coordinates loses no end that
        // Meets would accept; fits then decides. For p = (2000000, 0) and a gap of 0.01 the reach
        // is about 0.010002.
        const double reach = gap_ + (std::fabs(p.x) + std::fabs(p.y) + gap_) * 1e-12;
        const TreeBox box(TreePoint(p.x - reach, p.y - reach), TreePoint(p.x + reach, p.y + reach));
        std::optional<std::size_t> first;
        // The hits come in the order of the tree, not of the paths, so the search runs through
        // them all and keeps the lowest index.
        for (auto it = tree_.qbegin(boost::geometry::index::intersects(box)); it != tree_.qend(); ++it) {
            if (!Spend(1))
                return std::nullopt;
            if (fits(it->second) && (!first || it->second < *first))
                first = it->second;
        }
        return first;
    }

    // Takes the path out of those a chain may grow by.
    void Take(std::size_t j)
    {
        // The ends leave the tree too, so later searches spend no comparisons on them. A closed
        // path has two equal entries, and each remove takes out one.
        taken[j] = true;
        for (const Point<double, 0u>& end : {far[j].Start(), far[j].EndPoint()})
            if (Finite(end))
                tree_.remove(TreeEnd(TreePoint(end.x, end.y), j));
    }

    bool OverBound() const { return spent_ > bound_; }

    std::vector<Path> far;
    std::vector<bool> taken;

private:
    bool Spend(std::uint64_t comparisons)
    {
        spent_ += comparisons;
        return !OverBound();
    }

    double gap_;
    std::uint64_t bound_;
    EndTree tree_;
    std::uint64_t spent_ = 0;
};

} // namespace

void RefusePathsBeyondRange(std::vector<Path>& paths, double gap, std::vector<ImportProblem>& problems,
                            const ProgressHerald* progress, std::uint64_t bound)
{
    std::vector<Path> beyond;
    std::vector<Rect<double, 0u>> boxes;
    // The paths that stay keep their order. beyond and boxes grow together, so boxes[i] remains
    // the box of far.far[i] below.
    std::erase_if(paths, [&](Path& path) {
        const Rect<double, 0u> box = path.BoundingBox();
        if (WithinPanelRange(box))
            return false;
        beyond.push_back(std::move(path));
        boxes.push_back(box);
        return true;
    });
    if (beyond.empty())
        return;
    FarPaths far(std::move(beyond), gap, bound);
    for (std::size_t i = 0; i < far.far.size(); ++i) {
        if (far.taken[i])
            continue;
        if (progress != nullptr)
            progress->CheckAbort(true);
        // Taken before the search starts, or the chain could meet the ends of its own first path.
        far.Take(i);
        Rect<double, 0u> box = boxes[i];
        // The budget ran out while an earlier chain grew. That chain has already been reported
        // with what it had gathered, so only paths not taken are united here.
        if (far.OverBound()) {
            // The rest together.
            for (std::size_t j = i + 1; j < far.far.size(); ++j)
                if (!far.taken[j])
                    box = Union(box, boxes[j]);
            RefuseBeyondRange(box, far.far[i], problems);
            return;
        }
        const Point<double, 0u> start = far.far[i].Start();
        Point<double, 0u> end = far.far[i].EndPoint();
        for (bool grown = true; grown && !far.Meets(start, end);) {
            grown = false;
            // One sweep over the paths in their order, the end moving on
            // with each path taken.
            for (std::optional<std::size_t> j = far.NextMeeting(end, std::nullopt); j; j = far.NextMeeting(end, j)) {
                const Path& next = far.far[*j];
                // A path met at its far end is walked backwards: with the chain ending at (5, 0),
                // a path from (9, 0) to (5, 0) moves the end to (9, 0).
                end = far.Meets(end, next.Start()) ? next.EndPoint() : next.Start();
                box = Union(box, boxes[*j]);
                far.Take(*j);
                grown = true;
            }
        }
        RefuseBeyondRange(box, far.far[i], problems);
    }
}

} // namespace Halvorn
