// Hatch boundaries: the loops and edges collected while a HATCH is read, and
// how they are handed over when it ends.
#include "Dxf/BulgeToArc.h"
#include "Dxf/DxfCreationInterface.h"
#include "Dxf/DxfReader.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>

namespace DXFLib {

namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180.0;

bool MarksPolyline(std::int32_t boundaryFlags)
{
    return (boundaryFlags & 2) != 0;
}

} // namespace

bool DL_Dxf::collectHatchData()
{
    const std::int32_t number = intValue(groupValue_, 0);
    switch (groupCode_) {
    case 91:
        if (number > 0) {
            std::cout << "allocating " << number << " loops\n";
            hatchLoops_.clear();
            declaredLoopCount_ = number;
            hatchBoundaryFlags_ = -1;
            return true;
        }
        break;
    case 92:
        hatchBoundaryFlags_ = number;
        hatchHasBulge_ = false;
        return true;
    case 93:
        if (number > 0) {
            DL_HatchLoopData loop;
            loop.numEdges = number;
            loop.boundaryFlags = hatchBoundaryFlags_;
            loop.closed = hatchClosed_;
            hatchLoops_.push_back(std::move(loop));
            hatchClosed_ = false;
            return true;
        }
        break;
    case 73:
        if (MarksPolyline(hatchBoundaryFlags_) && number == 1) {
            hatchClosed_ = true;
            return true;
        }
        break;
    case 72:
        if (!MarksPolyline(hatchBoundaryFlags_)) {
            hatchEdgeType_ = number;
            return true;
        }
        hatchHasBulge_ = number == 1;
        break;
    default:
        break;
    }

    // Edge data of the current loop.
    if (hatchLoops_.empty())
        return false;
    DL_HatchLoopData& loop = hatchLoops_.back();
    DL_HatchEdgeData* last = loop.edges.empty() ? nullptr : &loop.edges.back();
    const double real = realValue(groupValue_, 0.0);

    if (MarksPolyline(loop.boundaryFlags)) {
        switch (groupCode_) {
        case 10: {
            DL_HatchEdgeData edge;
            edge.type = 3;
            edge.x1 = real;
            loop.edges.push_back(edge);
            return true;
        }
        case 20:
            if (last != nullptr) {
                last->y1 = real;
                last->bulge = 0.0;
                last->defined = true;
            }
            return true;
        case 42:
            if (last != nullptr && hatchHasBulge_)
                last->bulge = real;
            return true;
        default:
            return false;
        }
    }

    const bool line = hatchEdgeType_ == 1;
    const bool arc = hatchEdgeType_ == 2;
    switch (groupCode_) {
    case 10:
        if (line || arc) {
            DL_HatchEdgeData edge;
            edge.type = hatchEdgeType_;
            (line ? edge.x1 : edge.cx) = real;
            loop.edges.push_back(edge);
        }
        return true;
    case 20:
        if (last != nullptr && line)
            last->y1 = real;
        else if (last != nullptr && arc)
            last->cy = real;
        return true;
    case 11:
        if (last != nullptr && line)
            last->x2 = real;
        return true;
    case 21:
        if (last != nullptr && line) {
            last->y2 = real;
            last->defined = true;
        }
        return true;
    case 40:
        if (last != nullptr && arc)
            last->radius = real;
        return true;
    case 50:
        if (last != nullptr && arc)
            last->angle1 = real / 360.0 * 2.0 * std::numbers::pi;
        return true;
    case 51:
        if (last != nullptr && arc)
            last->angle2 = real / 360.0 * 2.0 * std::numbers::pi;
        return true;
    case 73:
        if (last != nullptr && arc) {
            last->ccw = number != 0;
            last->defined = true;
        }
        return true;
    default:
        return false;
    }
}

void DL_Dxf::addHatch(DL_CreationInterface* creationInterface)
{
    DL_HatchData data;
    data.numLoops = declaredLoopCount_;
    data.solid = getIntValue(70, 0) != 0;
    data.scale = getRealValue(41, 1.0);
    data.angle = getRealValue(52, 0.0);
    data.pattern = getStringValue(2, "");
    creationInterface->addHatch(data);

    for (const DL_HatchLoopData& loop : hatchLoops_) {
        DL_HatchLoopData announced;
        announced.numEdges = loop.numEdges;
        announced.boundaryFlags = loop.boundaryFlags;
        announced.closed = loop.closed;
        creationInterface->addHatchLoop(announced);
        if (MarksPolyline(loop.boundaryFlags)) {
            sendPolylineLoop(creationInterface, loop);
        } else {
            for (const DL_HatchEdgeData& edge : loop.edges) {
                if (edge.defined)
                    creationInterface->addHatchEdge(edge);
            }
        }
    }
    creationInterface->endEntity();
    currentKind_ = None;
}

void DL_Dxf::sendPolylineLoop(DL_CreationInterface* creationInterface, const DL_HatchLoopData& loop)
{
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(loop.numEdges, 0)), loop.edges.size());
    if (count < 2)
        return;
    const std::size_t segments = loop.closed ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const DL_HatchEdgeData& from = loop.edges[i];
        const DL_HatchEdgeData& to = loop.edges[(i + 1) % count];
        DL_HatchEdgeData edge;
        edge.defined = true;
        edge.x1 = from.x1;
        edge.y1 = from.y1;
        edge.x2 = to.x1;
        edge.y2 = to.y1;
        if (std::fabs(from.bulge) <= 1e-9) {
            edge.type = 1;
        } else {
            // Arc edges carry radians, whatever their source.
            const DL_ArcData arc = BulgeToArc(from.x1, from.y1, to.x1, to.y1, from.bulge);
            edge.type = 2;
            edge.cx = arc.cx;
            edge.cy = arc.cy;
            edge.radius = arc.radius;
            edge.angle1 = arc.angle1 * RadiansPerDegree;
            edge.angle2 = arc.angle2 * RadiansPerDegree;
            edge.ccw = arc.direction >= 0.0;
            edge.bulge = from.bulge;
        }
        creationInterface->addHatchEdge(edge);
    }
}

} // namespace DXFLib
