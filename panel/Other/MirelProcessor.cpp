#include "Other/MirelProcessor.h"

#include "Figures/PathFigureConversion.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace Halvorn::PWCore {

namespace {

// Half corner angles within 90 degrees less this margin count as straight.
constexpr float AngleMargin = 10.0f;

using Halvorn::Mirel::ChainPoint;

// The engine merges a point into the one before it when both lie within one
// unit in x and in y.
bool Merges(const ChainPoint& p, const ChainPoint& previous)
{
    return std::abs(static_cast<std::int64_t>(p.x) - previous.x) <= 1 &&
           std::abs(static_cast<std::int64_t>(p.y) - previous.y) <= 1;
}

// The engine keeps only chains of three points or more, so a path that comes
// to one straight line (repeated points merged) would leave no tool path: it
// is passed with the line's midpoint.
void SplitSingleLines(Halvorn::Mirel::AccessPointVector& figure)
{
    for (std::int32_t k = 0; k < figure.Count(); ++k) {
        const std::vector<ChainPoint>* stored = figure.ChainPoints(k);
        if (stored == nullptr || stored->size() < 2)
            continue;
        std::vector<ChainPoint> points = *stored;
        if (std::any_of(points.begin(), points.end(), [](const ChainPoint& p) { return p.typ != 0; }))
            continue;
        std::vector<std::size_t> kept{0};
        for (std::size_t i = 1; i < points.size(); ++i)
            if (!Merges(points[i], points[i - 1]))
                kept.push_back(i);
        if (kept.size() != 2)
            continue;
        const std::size_t second = kept[1];
        ChainPoint middle = points[0];
        middle.x = static_cast<std::int32_t>((static_cast<std::int64_t>(points[0].x) + points[second].x) / 2);
        middle.y = static_cast<std::int32_t>((static_cast<std::int64_t>(points[0].y) + points[second].y) / 2);
        if (Merges(middle, points[second - 1]) || Merges(points[second], middle))
            continue;
        points.insert(points.begin() + static_cast<std::ptrdiff_t>(second), middle);
        figure.AppendToChain(points.back(), k);
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            figure.SetPoint(points[i], static_cast<std::int32_t>(i), k);
    }
}

} // namespace

CMIRELProcessor::CMIRELProcessor(Halvorn::Mirel::MirelEngine* engine)
{
    if (engine == nullptr) {
        own_ = std::make_unique<Halvorn::Mirel::MirelEngine>(false);
        engine = own_.get();
    }
    engine_ = engine;
    engine_->SetAngleTolerance(AngleMargin);
}

CMIRELProcessor::~CMIRELProcessor() = default;

void CMIRELProcessor::FollowPaths(const std::vector<Halvorn::Path>& paths,
                                  Halvorn::Mirel::AccessMillPointList& millList)
{
    Halvorn::Mirel::MirelEngine& engine = *engine_;
    engine.ResetResults();
    engine.ClearWorkLists();
    engine.InputFigure().Reset();
    // Following, not milling: no tool radius, sharp corners.
    engine.SetToolDiameter(0);
    engine.SetCornerRadius(0);
    engine.SetSecondCornerRadius(0);
    Halvorn::Mirel::AccessPointVector figure = Halvorn::Mirel::PathListToPointVector(paths, 1.0);
    SplitSingleLines(figure);
    engine.FollowContours(&figure, &millList);
}

} // namespace Halvorn::PWCore
