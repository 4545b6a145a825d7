// The pass part of the contour developer: the contour tree with its paths
// and connection points, and the passes with their cycle links and corner
// lines. It works on the developer's work (Development/DeveloperWork.h)
// and reads point links through the intake part.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Development/ContourNode.h"
#include "Development/DeveloperChains.h"
#include "Development/DeveloperWork.h"
#include "Figures/AccessLineList.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/AccessPPList.h"
#include "Figures/EngineContext.h"
#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

class DeveloperPasses {
public:
    // The part on work and chains (neither owned, both outliving the part).
    DeveloperPasses(DeveloperWork& work, DeveloperChains& chains) : work_(work), chains_(chains) {}
    DeveloperPasses(const DeveloperPasses&) = delete;
    DeveloperPasses& operator=(const DeveloperPasses&) = delete;

    // Contour tree (ContourTree.cpp).
    // The closed contours of levels 1 on as contourTree: roots the outer
    // chains of level 1, outer children the outer chains offset from them,
    // and below every outer contour of a level the island contours that
    // stop growing there, back up to level 1. Siblings are ordered, every
    // path from a deep contour up is connected and the connection points
    // get var1 -668. 0; -1 (the tree one empty level) for fewer than two
    // levels or no outer chain on level 1, or when a path cannot be
    // connected.
    std::int32_t LinkOffsetLevels();
    // The children of every node stably sorted by sortKey, the parent
    // positions of their own children following them. 0.
    std::int32_t SortTreeChildren();
    // The entry of the path's first contour (the point, of those without a
    // curve, whose shortest line to the nearest plain point of the last
    // contour crosses no chain of level 1) and where each contour's pass
    // passes over into the next. 0; -1 when no such line exists.
    std::int32_t ConnectTreePath(const TreePath& path);
    // Walks root's tree from the deepest contours up and hands each path to
    // connect: a node's path ends at its parent when the parent has two or
    // more children, the first child's path running on to the grandparent
    // (the parent's entry then fixed as its startIndex), and the path that
    // goes on upwards starts at that parent. 0; -1 as soon as connect
    // answers a negative value.
    std::int32_t WalkTreePaths(std::int32_t root, const std::function<std::int32_t(const TreePath&)>& connect);

    // Passes (PassEmission.cpp, CycleLinking.cpp). A point with var1 156
    // takes an excursion to the midpoint of line aux3 of lineListA. An
    // emitted chain's sourceParent becomes -939393.
    // Chain k of applContour as a mill chain of its own from point 0 round
    // to point 0 (entered on a line), closing the mill chain before with
    // typ 64.
    void EmitChildlessCycle(std::int32_t k);
    // Chain k of L (not of level 1) as a new mill chain, entered at its
    // point nearest the mill list's last point.
    void EmitChainNearest(AccessPPList& L, std::int32_t k, AccessMillPointList& mill);
    // Points s + 1, ..., n - 1, 0, ..., s of chain k of L into mill's chain
    // under construction. 0; -1 when s is not below the point count.
    std::int32_t EmitChainFrom(std::int32_t k, std::int32_t s, AccessPPList& L, AccessMillPointList& mill);
    // The cycles of levels 2 on as passes of millList, nested ones after
    // each other, then sorted by shortest moves; nothing with two levels or
    // fewer.
    void LinkCycles();
    // Chain j of level startLevel and the outer chains offset from it,
    // level by level inwards.
    void ConnectFromInnermostOuter(std::int32_t j, std::int32_t startLevel);
    // Outer chain j of level startLevel with the holes it encloses: the
    // deepest hole offset first, then the outer offsets from near it, then
    // what is left. 0; -1 when the hole path emitted nothing.
    std::int32_t ConnectContoursWithInner(std::int32_t j, std::int32_t startLevel);
    // The selected line chain's polyline into millList, forwards or
    // reversed; its line count.
    std::int32_t AppendLineChain(AccessLineList& lines, bool reverse);
    // Closes millList's chain under construction. 0.
    std::int32_t CloseMillChain();

    // Corner lines (CornerLines.cpp).
    // The passes of the levels into millList; with linkByPathSearch >= 1
    // first a corner line at every turn of 80 degrees or more of levels 2
    // on, cut at the contour of the level before: chains of more than 3
    // corner lines become passes of their own when the context's mode has bit 0x80,
    // the others excursions from their corners. 0.
    std::int32_t DevelopContours();
    // Whether a turn makes a corner line (|turn| >= 80 degrees).
    static bool IsSharpTurn(std::int32_t turn);
    // The corner line at p (turn p.turn): from p along the bisector towards
    // the right of the chain (into the corner at a right turn, out of it at
    // a left turn), 1.5 x stepoverRatio x toolDiameter / cos(turn / 2)
    // long, at most toolDiameter beyond the farthest corner of box; its
    // length field holds that length truncated.
    FigureLine CornerLineAt(const FigurePoint& previous, const FigurePoint& p, const FigurePoint& next,
                            const ChainBounds& box) const;

private:
    DeveloperWork& work_;
    DeveloperChains& chains_;

    ContourNode& TreeNode(std::int32_t treeLevel, std::int32_t index);
    // A post-order walk of root's tree: down(P, C) before going down to C,
    // up(C, P) after coming back up.
    template <class Down, class Up>
    void WalkTree(std::int32_t root, Down down, Up up);
    static bool IsLinkPoint(const FigurePoint& p);
    void AddLinkMidpoint(const FigurePoint& p, AccessMillPointList& mill);
    static void AddChainPoint(const FigurePoint& p, AccessMillPointList& mill);
    AccessPPList* LevelAt(std::int32_t L);
    // Chain k of level L by EmitChainNearest unless it was emitted already.
    void EmitLevelChain(std::int32_t L, std::int32_t k);
    // Chain k of applContour by EmitChildlessCycle unless emitted already.
    void EmitUnlinkedCycle(std::int32_t k);
};

} // namespace Halvorn::Mirel
