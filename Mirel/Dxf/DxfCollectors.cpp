// The groups that LWPOLYLINE, SPLINE and LEADER entities repeat per vertex,
// control point, knot or fit point: collected into the reader's buffers
// instead of the value table.
#include "Dxf/DxfCreationInterface.h"
#include "Dxf/DxfReader.h"

#include <algorithm>

namespace DXFLib {

namespace {

// Moves the fill index on to the next entry while there is one; the last
// entry takes what follows it.
void Advance(std::int32_t& index, std::int32_t count)
{
    if (index < count - 1)
        ++index;
}

// An index of -1, the state before the first x group, fails this test, and with a count of 0 no
// index passes. Values that arrive too early or without a declared count are dropped this way
// instead of being written outside the buffer.
bool InRange(std::int32_t index, std::int32_t count)
{
    return index >= 0 && index < count;
}

// A coordinate group of a vertex buffer: its x group (10, or 11 for fit
// points) moves to the next vertex, then the value goes to its field of the
// current vertex, if there is one.
template <std::size_t N>
void StoreVertexField(std::vector<std::array<double, N>>& vertices, std::int32_t count, std::int32_t& index, bool next,
                      std::size_t field, double value)
{
    // The step comes before the store, so an x value opens a vertex and the groups after it land
    // in the same one. With a count of 2, the x groups select index 0, then 1; a third x stays at
    // 1 and overwrites that vertex.
    if (next)
        Advance(index, count);
    if (InRange(index, count))
        vertices[static_cast<std::size_t>(index)][field] = value;
}

} // namespace

// Returns true for a group it has consumed and false for one that is left to the caller. Group 90
// has to precede the coordinates, because it sizes the buffer they are written to.
bool DL_Dxf::handleLWPolylineData()
{
    switch (groupCode_) {
    case 90: {
        const std::int32_t count = intValue(groupValue_, 0);
        if (count > 0) {
            checkDeclaredCount(count);
            vertices_.assign(static_cast<std::size_t>(count), {0.0, 0.0, 0.0, 0.0});
            vertexIndex_ = -1;
        }
        vertexCount_ = std::max(count, 0);
        return true;
    }
    case 10:
    case 20:
    case 30:
    case 42:
        // Integer division turns groups 10, 20 and 30 into fields 0, 1 and 2; the bulge of group
        // 42 goes to field 3.
        StoreVertexField(vertices_, vertexCount_, vertexIndex_, groupCode_ == 10,
                         groupCode_ == 42 ? 3 : groupCode_ / 10 - 1, realValue(groupValue_, 0.0));
        return true;
    default:
        return false;
    }
}

bool DL_Dxf::handleSplineData(DL_CreationInterface* creationInterface)
{
    switch (groupCode_) {
    case 72: {
        const std::int32_t count = intValue(groupValue_, 0);
        if (count > 0) {
            checkDeclaredCount(count);
            // The buffers outlive the spline they were filled for, since addSpline sets the counts
            // to 0 but leaves the vectors alone. Knots still held here therefore come from an
            // earlier count, and the interface is told before they are replaced.
            if (!knots_.empty()) {
                knots_.clear();
                creationInterface->resetKnots();
            }
            knots_.assign(static_cast<std::size_t>(count), 0.0);
        }
        knotCount_ = std::max(count, 0);
        knotIndex_ = -1;
        return true;
    }
    case 73: {
        const std::int32_t count = intValue(groupValue_, 0);
        if (count > 0) {
            checkDeclaredCount(count);
            if (!controlPoints_.empty()) {
                controlPoints_.clear();
                creationInterface->resetControlPoints();
            }
            controlPoints_.assign(static_cast<std::size_t>(count), {0.0, 0.0, 0.0});
            // Control points without a group 41 keep the weight 1, which makes the spline
            // non-rational.
            weights_.assign(static_cast<std::size_t>(count), 1.0);
        }
        controlPointCount_ = std::max(count, 0);
        controlPointIndex_ = -1;
        weightIndex_ = -1;
        return true;
    }
    case 40:
        // Surplus knots are dropped, unlike surplus vertices, which overwrite the last entry: with
        // 8 declared, a ninth group 40 changes nothing.
        if (knotIndex_ < knotCount_ - 1) {
            ++knotIndex_;
            knots_[static_cast<std::size_t>(knotIndex_)] = realValue(groupValue_, 0.0);
        }
        return true;
    case 10:
    case 20:
    case 30:
        StoreVertexField(controlPoints_, controlPointCount_, controlPointIndex_, groupCode_ == 10, groupCode_ / 10 - 1,
                         realValue(groupValue_, 0.0));
        return true;
    case 41:
        // Weights have an index of their own and are paired with control points by order, so they
        // may follow each point or come as a separate run.
        Advance(weightIndex_, controlPointCount_);
        if (InRange(weightIndex_, controlPointCount_))
            weights_[static_cast<std::size_t>(weightIndex_)] = realValue(groupValue_, 0.0);
        return true;
    case 74: {
        const std::int32_t count = intValue(groupValue_, 0);
        if (count > 0) {
            checkDeclaredCount(count);
            fitPoints_.assign(static_cast<std::size_t>(count), {0.0, 0.0, 0.0});
        }
        fitPointCount_ = std::max(count, 0);
        fitPointIndex_ = -1;
        return true;
    }
    case 11:
    case 21:
    case 31:
        // The division also fits the fit point groups: 11, 21 and 31 give fields 0, 1 and 2.
        StoreVertexField(fitPoints_, fitPointCount_, fitPointIndex_, groupCode_ == 11, groupCode_ / 10 - 1,
                         realValue(groupValue_, 0.0));
        return true;
    default:
        return false;
    }
}

// Works as for LWPOLYLINE, with group 76 as the count and no bulge field.
bool DL_Dxf::handleLeaderData()
{
    switch (groupCode_) {
    case 76: {
        const std::int32_t count = intValue(groupValue_, 0);
        if (count > 0) {
            checkDeclaredCount(count);
            leaderVertices_.assign(static_cast<std::size_t>(count), {0.0, 0.0, 0.0});
            leaderVertexIndex_ = -1;
        }
        leaderVertexCount_ = std::max(count, 0);
        return true;
    }
    case 10:
    case 20:
    case 30:
        StoreVertexField(leaderVertices_, leaderVertexCount_, leaderVertexIndex_, groupCode_ == 10, groupCode_ / 10 - 1,
                         realValue(groupValue_, 0.0));
        return true;
    default:
        return false;
    }
}

} // namespace DXFLib
