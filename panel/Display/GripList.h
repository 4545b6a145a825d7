// The grips of the canvas selection, in the order they are hit-tested and
// drawn, owned by the list.
#pragma once

#include "Display/Node.h"

#include <cstdint>
#include <memory>
#include <vector>

class GripList {
public:
    void Add(std::unique_ptr<hvnNode> grip) { grips_.push_back(std::move(grip)); }
    std::size_t Size() const { return grips_.size(); }
    hvnNode& At(std::size_t index) const { return *grips_.at(index); }
    // Deletes every grip.
    void DeleteAll() { grips_.clear(); }

    // The index of the first grip the pixel hits; -1 when none does.
    std::int32_t HitTest(const Halvorn::PWCore::ScreenMapping& panel, const hvnNode::Point& pixel) const;
    // A white solid pen one pixel wide, then every grip's marker in order.
    void Draw(const Halvorn::PWCore::ScreenMapping& panel, wxDC& dc, bool round) const;

private:
    std::vector<std::unique_ptr<hvnNode>> grips_;
};

// The grips of the box between the two corners: with edgeGrips one at the
// middle of each edge (directions 2, 4, 6, 8), each kept on the box's centre
// line through it, then one at each corner (1, 3, 5, 7), each kept on the
// box's diagonal through it from its left to its right end. The middle is
// the corners' sum halved toward zero.
GripList MakeBoxGrips(const hvnNode::Point& first, const hvnNode::Point& second, bool edgeGrips);
