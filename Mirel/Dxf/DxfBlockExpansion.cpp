// The resolving of block inserts after the reading: every insert linked to
// its block, the blocks that the model space reaches ordered so that a
// block comes after those it inserts, the expansion counted and bounded
// before anything is copied, then the paths placed straight from each block
// into the drawing by the placements composed on the way down.
#include "Dxf/DrawingExpansion.h"
#include "Dxf/DxfAdapter.h"

#include "Geometry/Deformation.h"
#include "Geometry/Transformation.h"
#include "Paths/PathTransformation.h"
#include "Support/Goof.h"
#include "Support/SaturatedArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

namespace Halvorn {

namespace {

// into += copies × each, every count stopping at the largest 32-bit number.
void AddCopies(CadFile::LeftOut& into, const CadFile::LeftOut& each, std::uint64_t copies)
{
    const auto add = [copies](std::int32_t& count, std::int32_t more) {
        constexpr std::uint64_t most = std::numeric_limits<std::int32_t>::max();
        const std::uint64_t sum =
            SaturatedSum(static_cast<std::uint64_t>(count), SaturatedProduct(static_cast<std::uint64_t>(more), copies));
        count = static_cast<std::int32_t>(std::min(sum, most));
    };
    add(into.paperSpace, each.paperSpace);
    add(into.meshes, each.meshes);
    add(into.tilted, each.tilted);
    add(into.splinesAboveDegree, each.splinesAboveDegree);
    add(into.splinesWithoutCurve, each.splinesWithoutCurve);
}

} // namespace

void CadFile::DxfAdapter::LinkInserts()
{
    // The first block of a name is the one inserted.
    std::unordered_map<std::string, std::size_t> byName;
    byName.reserve(blocks_.size());
    for (std::size_t i = 0; i < blocks_.size(); ++i)
        byName.try_emplace(blocks_[i].name, i);
    // Every insert is looked up, so an undefined block fails the import
    // wherever it is named.
    for (DxfBlock& block : blocks_) {
        for (DxfInsert& insert : block.inserts) {
            const auto found = byName.find(insert.blockName);
            if (found == byName.end())
                throw IOError("Dxf BlockResolving Block not found");
            insert.block = found->second;
        }
    }
}

std::vector<std::size_t> CadFile::DxfAdapter::OrderBlocks(std::vector<bool>& cyclic) const
{
    // Tarjan's strongly connected components from block 0, without
    // recursion: a component is complete only after every component it
    // reaches, so the blocks come out after those they insert.
    constexpr std::size_t unvisited = std::numeric_limits<std::size_t>::max();
    const std::size_t count = blocks_.size();
    std::vector<std::size_t> index(count, unvisited);
    std::vector<std::size_t> low(count, 0);
    std::vector<bool> onStack(count, false);
    std::vector<std::size_t> stack;
    std::vector<std::size_t> order;
    cyclic.assign(count, false);

    struct Frame {
        std::size_t block;
        std::size_t next; // the next of its inserts to follow
    };
    std::vector<Frame> frames;
    std::size_t counter = 0;
    const auto enter = [&](std::size_t block) {
        index[block] = low[block] = counter++;
        stack.push_back(block);
        onStack[block] = true;
        frames.push_back({block, 0});
    };
    enter(0);
    while (!frames.empty()) {
        const std::size_t block = frames.back().block;
        const std::vector<DxfInsert>& inserts = blocks_[block].inserts;
        if (frames.back().next < inserts.size()) {
            const std::size_t target = inserts[frames.back().next++].block;
            if (target == block)
                cyclic[block] = true;
            else if (index[target] == unvisited)
                enter(target);
            else if (onStack[target])
                low[block] = std::min(low[block], index[target]);
            continue;
        }
        frames.pop_back();
        if (!frames.empty())
            low[frames.back().block] = std::min(low[frames.back().block], low[block]);
        if (low[block] != index[block])
            continue;
        const std::size_t first = order.size();
        std::size_t member = unvisited;
        while (member != block) {
            member = stack.back();
            stack.pop_back();
            onStack[member] = false;
            order.push_back(member);
        }
        if (order.size() - first > 1)
            for (std::size_t i = first; i < order.size(); ++i)
                cyclic[order[i]] = true;
    }
    return order;
}

void CadFile::DxfAdapter::ResolveBlocks()
{
    LinkInserts();
    std::vector<bool> cyclic;
    const std::vector<std::size_t> order = OrderBlocks(cyclic);

    // What each block expands to, its inserts' blocks counted before it.
    // A block on a cycle is never placed.
    std::vector<std::uint64_t> expansion(blocks_.size(), 0);
    for (const std::size_t b : order) {
        DxfBlock& block = blocks_[b];
        if (cyclic[b] && b != 0)
            continue;
        std::uint64_t total = block.cost;
        LeftOut leftOut = block.leftOut;
        for (const DxfInsert& insert : block.inserts) {
            if (cyclic[insert.block])
                continue;
            const std::uint64_t copies =
                SaturatedProduct(static_cast<std::uint64_t>(insert.columns), static_cast<std::uint64_t>(insert.rows));
            total = SaturatedSum(total, SaturatedProduct(copies, SaturatedSum(1, expansion[insert.block])));
            AddCopies(leftOut, blocks_[insert.block].leftOut, copies);
        }
        expansion[b] = total;
        // Left-out counts are kept per block for the blocks above it, and
        // the block itself is never read again.
        block.leftOut = leftOut;
    }
    if (blocks_.front().cost > DrawingExpansionLimit)
        throw ExpansionRefused(ExpansionExcess::OwnEntities);
    if (expansion[0] > DrawingExpansionLimit)
        throw ExpansionRefused(ExpansionExcess::BlockCopies);
    Expand(cyclic);
}

void CadFile::DxfAdapter::Expand(const std::vector<bool>& cyclic)
{
    // Paths under a shearing placement may come out with more points than
    // the counting saw (their arcs approximated): each path placed spends
    // what it holds. The model's own paths were counted as they are, so only
    // copies can go beyond the limit here.
    std::uint64_t spent = 0;
    const auto spend = [&spent](std::uint64_t cost) {
        spent = SaturatedSum(spent, cost);
        if (spent > DrawingExpansionLimit)
            throw ExpansionRefused(ExpansionExcess::BlockCopies);
    };

    DxfBlock& model = blocks_.front();
    for (std::size_t i = 0; i < model.paths.size(); ++i) {
        spend(ExpansionCost(model.paths[i]));
        loader_->shapes_.push_back(std::move(model.paths[i]));
        loader_->layers_.push_back(model.layers[i]);
    }

    struct Frame {
        std::size_t block;
        Transformation placement; // of the block's paths into the drawing
        bool identity;
        std::string zeroLayer; // the layer of what the block draws on layer "0"
        std::size_t insert = 0;
        std::int32_t column = 0;
        std::int32_t row = 0;
    };
    std::vector<Frame> frames;
    frames.push_back({0, Transformation(), true, "0"});
    while (!frames.empty()) {
        Frame& frame = frames.back();
        const DxfBlock& container = blocks_[frame.block];
        if (frame.insert >= container.inserts.size()) {
            frames.pop_back();
            continue;
        }
        const DxfInsert& insert = container.inserts[frame.insert];
        if (cyclic[insert.block]) {
            ++frame.insert;
            continue;
        }
        // The copy of this column and row, then the next one.
        const double rotation = std::numbers::pi * insert.rotation / 180.0;
        const double u = frame.column * insert.columnSpacing;
        const double v = frame.row * insert.rowSpacing;
        const Point<double, 0u> shift(u * std::cos(rotation) - v * std::sin(rotation),
                                      u * std::sin(rotation) + v * std::cos(rotation));
        if (++frame.column == insert.columns) {
            frame.column = 0;
            if (++frame.row == insert.rows) {
                frame.row = 0;
                ++frame.insert;
            }
        }
        const Transformation own(DeformationInfo(1e-10, rotation, insert.scaleX, insert.scaleY, 0.0),
                                 insert.insertionPoint - container.basePoint + shift);
        Transformation placement = frame.identity ? own : Transformation::Compose(frame.placement, own);
        std::string zeroLayer = insert.layer == "0" ? frame.zeroLayer : insert.layer;
        // The copy itself counts, whatever it holds.
        spend(1);
        const DxfBlock& inserted = blocks_[insert.block];
        for (std::size_t i = 0; i < inserted.paths.size(); ++i) {
            Path placed = TransformPath(placement, inserted.paths[i]);
            spend(ExpansionCost(placed));
            loader_->shapes_.push_back(std::move(placed));
            const std::string& layer = inserted.layers[i];
            loader_->layers_.push_back(layer == "0" ? zeroLayer : layer);
        }
        if (!inserted.inserts.empty())
            frames.push_back({insert.block, std::move(placement), false, std::move(zeroLayer)});
    }
}

} // namespace Halvorn
