#include "Figures/AccessPointVector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "Figures/ChainNeighbours.h"
#include "Figures/EngineLog.h"
#include "Figures/EngineText.h"
#include "Geometry/Point.h"

namespace Halvorn::Mirel {

namespace {
constexpr std::size_t defaultSlots = 50;

// x / d rounded down (d above 0).
std::int64_t FloorDiv(std::int64_t x, std::int64_t d)
{
    return x >= 0 ? x / d : -((-x + d - 1) / d);
}
} // namespace

AccessPointVector::AccessPointVector()
{
    Reset();
}

AccessPointVector::AccessPointVector(const AccessPointVector& other)
{
    CopyFrom(other);
}

AccessPointVector& AccessPointVector::operator=(const AccessPointVector& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

AccessPointVector::AccessPointVector(AccessPointVector&& other) noexcept
{
    *this = std::move(other);
}

AccessPointVector& AccessPointVector::operator=(AccessPointVector&& other) noexcept
{
    if (this == &other)
        return *this;
    currentAttributes = other.currentAttributes;
    level = std::move(other.level);
    parent = std::move(other.parent);
    pointCount = std::move(other.pointCount);
    mark = std::move(other.mark);
    type = std::move(other.type);
    bounds = std::move(other.bounds);
    minRadiusA = std::move(other.minRadiusA);
    minRadiusB = std::move(other.minRadiusB);
    attributes = std::move(other.attributes);
    linkPairs = std::move(other.linkPairs);
    chains_ = std::move(other.chains_);
    count_ = std::exchange(other.count_, 0);
    current_ = std::exchange(other.current_, nullptr);
    currentIndex_ = std::exchange(other.currentIndex_, 0);
    selectedCount_ = std::exchange(other.selectedCount_, 0);
    buildCount_ = std::exchange(other.buildCount_, 0);
    lastAdded_ = other.lastAdded_;
    for (auto* v : {&other.level, &other.parent, &other.pointCount, &other.mark, &other.type, &other.minRadiusA,
                    &other.minRadiusB})
        v->clear();
    other.bounds.clear();
    other.attributes.clear();
    other.linkPairs.clear();
    other.chains_.clear();
    return *this;
}

void AccessPointVector::CopyFrom(const AccessPointVector& other)
{
    currentAttributes = other.currentAttributes;
    level = other.level;
    parent = other.parent;
    pointCount = other.pointCount;
    mark = other.mark;
    type = other.type;
    bounds = other.bounds;
    minRadiusA = other.minRadiusA;
    minRadiusB = other.minRadiusB;
    attributes = other.attributes;
    linkPairs = other.linkPairs;
    chains_.clear();
    chains_.reserve(std::max(defaultSlots, other.chains_.size()));
    for (const auto& chain : other.chains_)
        chains_.push_back(chain ? std::make_unique<Chain>(*chain) : nullptr);
    count_ = other.count_;
    buildCount_ = other.buildCount_;
    lastAdded_ = other.lastAdded_;
    currentIndex_ = 0;
    current_ = chains_.empty() ? nullptr : chains_[0].get();
    selectedCount_ = current_ ? static_cast<std::int32_t>(current_->size()) : 0;
}

void AccessPointVector::Reset()
{
    chains_.clear();
    for (auto* v : {&level, &parent, &pointCount, &mark, &type, &minRadiusA, &minRadiusB})
        v->clear();
    bounds.clear();
    attributes.clear();
    linkPairs.clear();
    level.assign(defaultSlots, 0);
    parent.assign(defaultSlots, -1);
    pointCount.assign(defaultSlots, 0);
    mark.assign(defaultSlots, 0);
    type.assign(defaultSlots, 7);
    bounds.assign(defaultSlots, ChainBounds{});
    chains_.resize(defaultSlots);
    chains_[0] = std::make_unique<Chain>();
    current_ = chains_[0].get();
    count_ = currentIndex_ = selectedCount_ = buildCount_ = 0;
    lastAdded_ = UnsetChainPoint;
}

AccessPointVector::Chain* AccessPointVector::SlotAt(std::int32_t k) const
{
    if (k < 0 || static_cast<std::size_t>(k) >= chains_.size())
        return nullptr;
    return chains_[static_cast<std::size_t>(k)].get();
}

const std::vector<ChainPoint>* AccessPointVector::ChainPoints(std::int32_t k) const
{
    return SlotAt(k == -1 ? count_ : k);
}

std::int32_t AccessPointVector::Selected() const
{
    if (!current_)
        return 0;
    return std::clamp(selectedCount_, 0, static_cast<std::int32_t>(current_->size()));
}

void AccessPointVector::Recount()
{
    selectedCount_ = current_ ? static_cast<std::int32_t>(current_->size()) : 0;
    if (currentIndex_ >= 0 && static_cast<std::size_t>(currentIndex_) < pointCount.size() &&
        current_ == SlotAt(currentIndex_))
        pointCount[static_cast<std::size_t>(currentIndex_)] = selectedCount_;
}

std::int32_t AccessPointVector::AddPoint(ChainPoint p)
{
    Chain& chain = *chains_[static_cast<std::size_t>(count_)];
    chain.push_back(p);
    lastAdded_ = p;
    bounds[static_cast<std::size_t>(count_)].Add(p);
    buildCount_ = static_cast<std::int32_t>(chain.size());
    return buildCount_;
}

std::int32_t AccessPointVector::AddPointCopy(const ChainPoint& p)
{
    return AddPoint(ChainPoint(p));
}

std::int32_t AccessPointVector::CloseChain()
{
    Chain& chain = *chains_[static_cast<std::size_t>(count_)];
    const auto n = static_cast<std::int32_t>(chain.size());
    buildCount_ = n;
    if (n == 0)
        return -1;
    while (static_cast<std::size_t>(count_) + 100 >= type.size()) {
        level.push_back(0);
        parent.push_back(-1);
        pointCount.push_back(0);
        type.push_back(7);
        chains_.emplace_back();
        mark.push_back(0);
        bounds.emplace_back();
    }
    pointCount[static_cast<std::size_t>(count_)] = n;
    ++count_;
    chains_[static_cast<std::size_t>(count_)] = std::make_unique<Chain>();
    current_ = chains_[static_cast<std::size_t>(count_)].get();
    buildCount_ = 0;
    attributes.push_back(currentAttributes);
    return count_;
}

void AccessPointVector::EmptyBuildChain()
{
    chains_[static_cast<std::size_t>(count_)]->clear();
    buildCount_ = 0;
    pointCount[static_cast<std::size_t>(count_)] = 0;
}

std::int32_t AccessPointVector::AppendToChain(const ChainPoint& p, std::int32_t k)
{
    if (k == -1 || k == count_)
        return AddPoint(p);
    Chain* chain = k >= 0 && k < count_ ? SlotAt(k) : nullptr;
    if (!chain)
        return -1;
    chain->push_back(p);
    const auto n = static_cast<std::int32_t>(chain->size());
    pointCount[static_cast<std::size_t>(k)] = n;
    if (k == currentIndex_)
        selectedCount_ = n;
    return n;
}

std::int32_t AccessPointVector::SelectChain(std::int32_t i)
{
    if (i < 0 || i >= count_ || !SlotAt(i))
        return -1;
    current_ = SlotAt(i);
    currentIndex_ = i;
    if (static_cast<std::size_t>(i) < attributes.size())
        currentAttributes = attributes[static_cast<std::size_t>(i)];
    selectedCount_ = static_cast<std::int32_t>(current_->size());
    return i;
}

std::int32_t AccessPointVector::SetPoint(const ChainPoint& p, std::int32_t i, std::int32_t k)
{
    if (k == -1)
        k = count_;
    Chain* chain = k >= 0 && k <= count_ ? SlotAt(k) : nullptr;
    if (!chain)
        return -2;
    if (i < 0 || static_cast<std::size_t>(i) >= chain->size())
        return -1;
    (*chain)[static_cast<std::size_t>(i)] = p;
    return 1;
}

std::int32_t AccessPointVector::ReplaceChainPoints(const AccessPointVector& other)
{
    if (!current_)
        return -1;
    current_->clear();
    if (currentIndex_ < 0 || currentIndex_ >= count_) {
        selectedCount_ = 0;
        return -1;
    }
    const std::int32_t n = other.Selected();
    if (other.current_)
        current_->assign(other.current_->begin(), other.current_->begin() + n);
    pointCount[static_cast<std::size_t>(currentIndex_)] = n;
    selectedCount_ = n;
    return n;
}

std::int32_t AccessPointVector::CopyCurrentChainFrom(const AccessPointVector& other)
{
    const std::int32_t n = ReplaceChainPoints(other);
    if (n < 0)
        return -1;
    if (other.currentIndex_ >= 0 && static_cast<std::size_t>(other.currentIndex_) < other.attributes.size())
        currentAttributes = other.attributes[static_cast<std::size_t>(other.currentIndex_)];
    return n;
}

std::int32_t AccessPointVector::AppendChains(AccessPointVector& other, std::int32_t start, std::int32_t end,
                                             bool skipRepeats)
{
    if (end == -1)
        end = other.count_;
    start = std::max(start, 0);
    end = std::min(end, other.count_);
    const std::int32_t remembered = other.currentIndex_;
    for (std::int32_t j = start; j < end; ++j) {
        other.SelectChain(j);
        const auto js = static_cast<std::size_t>(j);
        type[static_cast<std::size_t>(count_)] = other.type[js];
        const std::int32_t n = other.Selected();
        for (std::int32_t k = 0; k < n; ++k) {
            const ChainPoint p = other.GetPoint(k);
            if (skipRepeats && p.typ == 0 && lastAdded_.typ == 0 && SamePoint(p, lastAdded_))
                continue;
            AddPoint(p);
        }
        const auto slot = static_cast<std::size_t>(count_);
        level[slot] = other.level[js];
        parent[slot] = other.parent[js];
        mark[slot] = other.mark[js];
        if (js < other.attributes.size())
            currentAttributes = other.attributes[js];
        CloseChain();
    }
    auto copyRadii = [&](std::vector<std::int32_t>& to, const std::vector<std::int32_t>& from) {
        const auto last = std::min<std::int64_t>(static_cast<std::int64_t>(from.size()), end);
        for (std::int64_t i = start; i < last; ++i) {
            if (static_cast<std::size_t>(i) < to.size())
                to[static_cast<std::size_t>(i)] = from[static_cast<std::size_t>(i)];
            else
                to.push_back(from[static_cast<std::size_t>(i)]);
        }
    };
    // A copy first: other may be this figure.
    const std::vector<std::int32_t> radiiA = other.minRadiusA;
    const std::vector<std::int32_t> radiiB = other.minRadiusB;
    copyRadii(minRadiusA, radiiA);
    copyRadii(minRadiusB, radiiB);
    if (remembered >= 0 && remembered < other.count_)
        other.SelectChain(remembered);
    return 0;
}

ChainPoint AccessPointVector::GetPoint(std::int32_t i) const
{
    if (i < 0 || i >= Selected()) {
        EngineLog("######8 Zugriff falsch IP");
        return UnsetChainPoint;
    }
    return (*current_)[static_cast<std::size_t>(i)];
}

ChainPoint AccessPointVector::GetChainPoint(std::int32_t i, std::int32_t k) const
{
    const Chain* chain = k >= 0 && k < count_ ? SlotAt(k) : nullptr;
    if (!chain) {
        EngineLog("######9 Zugriff falsch");
        return UnsetChainPoint;
    }
    if (i < 0 || static_cast<std::size_t>(i) >= chain->size()) {
        EngineLog("#####10 Zugriff falsch");
        return UnsetChainPoint;
    }
    return (*chain)[static_cast<std::size_t>(i)];
}

ChainPoint AccessPointVector::GetBuildPoint(std::int32_t i) const
{
    const Chain* chain = SlotAt(count_);
    if (!chain || i < 0 || i >= buildCount_ || static_cast<std::size_t>(i) >= chain->size())
        return UnsetChainPoint;
    return (*chain)[static_cast<std::size_t>(i)];
}

ChainPoint AccessPointVector::PreviousPoint(std::int32_t i) const
{
    const std::int32_t n = Selected();
    return n > 0 ? WrappedNeighbour(*current_, n, i, -1, UnsetChainPoint) : UnsetChainPoint;
}

ChainPoint AccessPointVector::NextPoint(std::int32_t i) const
{
    const std::int32_t n = Selected();
    return n > 0 ? WrappedNeighbour(*current_, n, i, 1, UnsetChainPoint) : UnsetChainPoint;
}

std::int32_t AccessPointVector::GetNeighbours(std::int32_t i, ChainPoint& current, ChainPoint& previous,
                                              ChainPoint& next) const
{
    if (i < 0 || i >= Selected())
        return -1;
    current = (*current_)[static_cast<std::size_t>(i)];
    previous = PreviousPoint(i);
    next = NextPoint(i);
    return 0;
}

std::int32_t AccessPointVector::FindPointNear(const ChainPoint& point, std::int32_t radius, std::int32_t typ) const
{
    std::int32_t found = -1;
    const std::int32_t n = Selected();
    for (std::int32_t i = 0; i < n; ++i) {
        const ChainPoint& p = (*current_)[static_cast<std::size_t>(i)];
        if (typ >= 0 && p.typ != typ)
            continue;
        const std::int64_t dx = static_cast<std::int64_t>(p.x) - point.x;
        const std::int64_t dy = static_cast<std::int64_t>(p.y) - point.y;
        if (std::abs(dx) <= radius && std::abs(dy) <= radius &&
            std::hypot(static_cast<double>(dx), static_cast<double>(dy)) < radius)
            found = i;
    }
    return found;
}

std::vector<std::int32_t> AccessPointVector::FindPointsNear(const std::vector<ChainPoint>& points, std::int32_t radius,
                                                            std::int32_t typ) const
{
    std::vector<std::int32_t> found(points.size(), -1);
    const std::int32_t n = Selected();
    if (n == 0 || radius < 0)
        return found;
    // A point within the radius lies in the cell of the look-up or in one
    // beside it; each cell lists its points in ascending order.
    const std::int64_t side = std::max(radius, 1);
    const auto cellOf = [side](std::int64_t x, std::int64_t y) {
        const auto cx = static_cast<std::uint32_t>(FloorDiv(x, side));
        const auto cy = static_cast<std::uint32_t>(FloorDiv(y, side));
        return (std::uint64_t{cx} << 32) | cy;
    };
    std::unordered_map<std::uint64_t, std::vector<std::int32_t>> cells;
    for (std::int32_t i = 0; i < n; ++i) {
        const ChainPoint& p = (*current_)[static_cast<std::size_t>(i)];
        if (typ < 0 || p.typ == typ)
            cells[cellOf(p.x, p.y)].push_back(i);
    }
    for (std::size_t q = 0; q < points.size(); ++q) {
        const ChainPoint& point = points[q];
        for (std::int64_t gx = -1; gx <= 1; ++gx)
            for (std::int64_t gy = -1; gy <= 1; ++gy) {
                const auto cell = cells.find(cellOf(point.x + gx * side, point.y + gy * side));
                if (cell == cells.end())
                    continue;
                for (auto i = cell->second.rbegin(); i != cell->second.rend() && *i > found[q]; ++i) {
                    const ChainPoint& p = (*current_)[static_cast<std::size_t>(*i)];
                    const std::int64_t dx = static_cast<std::int64_t>(p.x) - point.x;
                    const std::int64_t dy = static_cast<std::int64_t>(p.y) - point.y;
                    if (std::abs(dx) <= radius && std::abs(dy) <= radius &&
                        std::hypot(static_cast<double>(dx), static_cast<double>(dy)) < radius) {
                        found[q] = *i;
                        break;
                    }
                }
            }
    }
    return found;
}

std::int32_t AccessPointVector::Translate(std::int32_t dx, std::int32_t dy)
{
    if (dx == 0 && dy == 0)
        return 0;
    using Detail::WrapAdd;
    for (std::int32_t k = 0; k < count_; ++k) {
        Chain* chain = SlotAt(k);
        if (!chain)
            continue;
        for (ChainPoint& p : *chain) {
            p.x = WrapAdd(p.x, dx);
            p.y = WrapAdd(p.y, dy);
            if (p.typ == PointKind::cubicInOne) {
                p.var1 = WrapAdd(p.var1, dx);
                p.var2 = WrapAdd(p.var2, dy);
            }
        }
        ChainBounds& box = bounds[static_cast<std::size_t>(k)];
        box.xmin = WrapAdd(box.xmin, dx);
        box.xmax = WrapAdd(box.xmax, dx);
        box.ymin = WrapAdd(box.ymin, dy);
        box.ymax = WrapAdd(box.ymax, dy);
    }
    return 0;
}

void AccessPointVector::Dump() const
{
    EngineLog("LogVector");
    EngineLog(IntToStr(currentIndex_) + " / " + IntToStr(count_) + " s:" + IntToStr(selectedCount_));
    if (current_)
        for (const ChainPoint& p : *current_)
            DumpPoint(p);
}

void AccessPointVector::DumpPoint(const ChainPoint& p) const
{
    std::string line = "x:" + IntToStr(p.x) + " y:" + IntToStr(p.y) + " typ:" + IntToStr(p.typ);
    if (p.typ != 0)
        line += " var1:" + IntToStr(p.var1) + " var2:" + IntToStr(p.var2) + " var3:" + IntToStr(p.var3);
    EngineLog(line);
}

} // namespace Halvorn::Mirel
