// Hatch boundaries: the loops and edges collected while a HATCH is read, and
// how they are handed over when it ends.
#include "Dxf/BulgeToArc.h"
#include "Dxf/DxfCreationInterface.h"
#include "Dxf/DxfReader.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace DXFLib {

namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180.0;

bool MarksPolyline(std::int32_t boundaryFlags)
{
    // Bit 2 of the path type marks a polyline: 7 is 1 + 2 + 4 and qualifies, 5 is 1 + 4 and does
    // not.
    return (boundaryFlags & 2) != 0;
}

} // namespace

// Works in two stages: the first switch takes the groups that announce loops and edges, and what
// it does not finish is offered to the loop read last. The same code can mean different things by
// loop type, so the boundary flags have to be known before groups 72 and 73 are judged. False
// leaves the group to the caller.
bool DL_Dxf::collectHatchData()
{
    const std::int32_t number = intValue(groupValue_, 0);
    switch (groupCode_) {
    case 91:
        if (number > 0) {
            hatchLoops_.clear();
            declaredLoopCount_ = number;
            // All bits are set in -1, so MarksPolyline holds until a group 92 arrives, and a group
            // 72 before that sets no edge type.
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
            // For a polyline the closed flag in group 73 comes before the vertex count in group
            // 93, when the loop does not exist yet. It waits in hatchClosed_, is moved into the
            // loop here and is then cleared so that the next loop starts open.
            loop.closed = hatchClosed_;
            hatchLoops_.push_back(std::move(loop));
            hatchClosed_ = false;
            return true;
        }
        break;
    case 73:
        // In a loop of edges, group 73 is the direction of an arc or ellipse instead, so it goes
        // on to the edge stage below.
        if (MarksPolyline(hatchBoundaryFlags_) && number == 1) {
            hatchClosed_ = true;
            return true;
        }
        break;
    case 72:
        if (!MarksPolyline(hatchBoundaryFlags_)) {
            hatchEdgeType_ = number;
            // A spline's groups begin with its degree, not with a point.
            if (number == HatchSplineEdge && !hatchLoops_.empty()) {
                // The edge is created here so that the degree and the declared counts in groups 94
                // to 96 have somewhere to go before the first control point.
                DL_HatchEdgeData edge;
                edge.type = HatchSplineEdge;
                hatchLoops_.back().edges.push_back(std::move(edge));
            }
            return true;
        }
        // In a polyline loop group 72 tells whether the vertices carry bulges; this decides below
        // whether a group 42 is stored.
        hatchHasBulge_ = number == 1;
        break;
    default:
        break;
    }

    // Edge data of the current loop.
    if (hatchLoops_.empty())
        return false;
    DL_HatchLoopData& loop = hatchLoops_.back();
    const double real = realValue(groupValue_, 0.0);

    // The flags of the loop itself decide here, as hatchBoundaryFlags_ may already belong to a
    // loop whose group 93 is still to come.
    if (MarksPolyline(loop.boundaryFlags)) {
        DL_HatchEdgeData* last = loop.edges.empty() ? nullptr : &loop.edges.back();
        switch (groupCode_) {
        case 10: {
            // Polyline vertices are kept as edge records that use just x1, y1 and bulge;
            // sendPolylineLoop later turns neighbouring pairs into real edges.
            DL_HatchEdgeData edge;
            edge.type = HatchPolylineVertex;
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

    switch (hatchEdgeType_) {
    case HatchLineEdge:
    case HatchArcEdge:
    case HatchEllipseEdge:
        return collectCurveEdge(loop, real, number);
    case HatchSplineEdge:
        return collectSplineEdge(loop, real);
    default:
        // The groups of an edge of an unknown kind are read over.
        switch (groupCode_) {
        case 10:
        case 20:
        case 11:
        case 21:
        case 40:
        case 50:
        case 51:
        case 73:
            return true;
        default:
            return false;
        }
    }
}

// Reads line, arc and ellipse edges, which share group codes. Group 10 opens an edge, the
// following groups fill it, and the group that closes its kind, 21 for a line and 73 for the other
// two, marks it as defined.
bool DL_Dxf::collectCurveEdge(DL_HatchLoopData& loop, double real, std::int32_t number)
{
    // Groups address the last edge only while it is of the kind group 72
    // announced: a group that the file left out never changes the edge before.
    DL_HatchEdgeData* last =
        loop.edges.empty() || loop.edges.back().type != hatchEdgeType_ ? nullptr : &loop.edges.back();
    const bool line = hatchEdgeType_ == HatchLineEdge;
    const bool ellipse = hatchEdgeType_ == HatchEllipseEdge;
    switch (groupCode_) {
    case 10: {
        DL_HatchEdgeData edge;
        edge.type = hatchEdgeType_;
        (line ? edge.x1 : edge.cx) = real;
        loop.edges.push_back(edge);
        return true;
    }
    case 20:
        if (last != nullptr)
            (line ? last->y1 : last->cy) = real;
        return true;
    case 11:
        // Group 11 is the end point of a line but the end of the major axis for an ellipse; an arc
        // has no use for it.
        if (last != nullptr && line)
            last->x2 = real;
        else if (last != nullptr && ellipse)
            last->mx = real;
        return true;
    case 21:
        if (last != nullptr && line) {
            // A line is complete with its end y. A later point that has groups 10 and 20 alone,
            // such as a hatch seed point, opens a record that stays undefined, and addHatch skips
            // it.
            last->y2 = real;
            last->defined = true;
        } else if (last != nullptr && ellipse) {
            last->my = real;
        }
        return true;
    case 40:
        // The same group 40 is the axis ratio of an ellipse and the radius of an arc.
        if (last != nullptr && !line)
            (ellipse ? last->ratio : last->radius) = real;
        return true;
    case 50:
        if (last != nullptr && !line)
            last->angle1 = real * RadiansPerDegree;
        return true;
    case 51:
        if (last != nullptr && !line)
            last->angle2 = real * RadiansPerDegree;
        return true;
    case 73:
        if (last != nullptr && !line) {
            last->ccw = number != 0;
            last->defined = true;
        }
        return true;
    default:
        return false;
    }
}

// Fills the spline edge that group 72 opened. The counts in groups 95 and 96 have to come before
// the knots and points, because they limit how many of these are accepted.
bool DL_Dxf::collectSplineEdge(DL_HatchLoopData& loop, double real)
{
    DL_HatchEdgeData* last =
        loop.edges.empty() || loop.edges.back().type != HatchSplineEdge ? nullptr : &loop.edges.back();
    const std::int32_t number = intValue(groupValue_, 0);
    switch (groupCode_) {
    case 94:
        if (last != nullptr)
            last->degree = number;
        return true;
    case 95:
        if (last != nullptr)
            last->declaredKnots = std::max(number, 0);
        return true;
    case 96:
        if (last != nullptr)
            last->declaredControlPoints = std::max(number, 0);
        return true;
    case 40:
        // No more knots than declared: what follows the boundary is no part
        // of it.
        if (last != nullptr && last->knots.size() < static_cast<std::size_t>(last->declaredKnots))
            last->knots.push_back(real);
        return true;
    case 10:
        // Points beyond the declared number are consumed but not stored, so seed points after the
        // boundary do not extend the curve.
        if (last != nullptr && last->controlPoints.size() < static_cast<std::size_t>(last->declaredControlPoints)) {
            DL_ControlPointData point;
            point.x = real;
            last->controlPoints.push_back(point);
        }
        return true;
    case 20:
        // Once the edge is defined, further y values are ignored. With 4 control points declared,
        // the fourth group 20 completes the edge, and the y of a seed point cannot overwrite that
        // last point.
        if (last != nullptr && !last->controlPoints.empty() && !last->defined) {
            last->controlPoints.back().y = real;
            // Complete with its last control point.
            last->defined = last->controlPoints.size() == static_cast<std::size_t>(last->declaredControlPoints);
        }
        return true;
    case 42:
        // A weight belongs to the control point read last, so it has to follow its point.
        if (last != nullptr && !last->controlPoints.empty())
            last->controlPoints.back().w = real;
        return true;
    // Rational and periodic flags (the weights tell), fit points with their
    // count and the end tangents: the control points define the curve.
    case 73:
    case 74:
    case 97:
    case 11:
    case 21:
    case 12:
    case 22:
    case 13:
    case 23:
        return true;
    default:
        return false;
    }
}

// Sends the hatch, then each loop followed by its edges, and finally endEntity. Nothing goes out
// while the boundary is read, because the pattern, scale and angle follow it in the file but have
// to be sent first.
void DL_Dxf::addHatch(DL_CreationInterface* creationInterface)
{
    DL_HatchData data;
    // This is the number from group 91; the count of loops actually collected can differ.
    data.numLoops = declaredLoopCount_;
    data.solid = getIntValue(70, 0) != 0;
    data.scale = getRealValue(41, 1.0);
    data.angle = getRealValue(52, 0.0);
    data.pattern = getStringValue(2, "");
    creationInterface->addHatch(data);

    for (const DL_HatchLoopData& loop : hatchLoops_) {
        // The announcement carries the loop's own values without the edges, which are sent one by
        // one afterwards.
        DL_HatchLoopData announced;
        announced.numEdges = loop.numEdges;
        announced.boundaryFlags = loop.boundaryFlags;
        announced.closed = loop.closed;
        creationInterface->addHatchLoop(announced);
        if (MarksPolyline(loop.boundaryFlags)) {
            sendPolylineLoop(creationInterface, loop);
        } else {
            for (const DL_HatchEdgeData& edge : loop.edges) {
                if (!edge.defined)
                    continue;
                const bool turning = edge.type == HatchArcEdge || edge.type == HatchEllipseEdge;
                if (!turning || edge.ccw) {
                    creationInterface->addHatchEdge(edge);
                    continue;
                }
                // The file measures a clockwise edge's angles clockwise.
                DL_HatchEdgeData clockwise = edge;
                // Negating both angles expresses them counter-clockwise: a clockwise sweep from 0
                // to pi / 2 goes out as 0 to -pi / 2, with ccw still false.
                clockwise.angle1 = -edge.angle1;
                clockwise.angle2 = -edge.angle2;
                creationInterface->addHatchEdge(clockwise);
            }
        }
    }
    creationInterface->endEntity();
    currentKind_ = None;
}

// Turns the vertex list of a polyline loop into line and arc edges, one for each pair of
// neighbours.
void DL_Dxf::sendPolylineLoop(DL_CreationInterface* creationInterface, const DL_HatchLoopData& loop)
{
    // Seed points after the boundary use groups 10 and 20 too and are appended as vertices; the
    // declared number cuts them off. If the file has fewer vertices than declared, the collected
    // number applies.
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(loop.numEdges, 0)), loop.edges.size());
    if (count < 2)
        return;
    // A closed loop has one more segment, from the last vertex back to the first. Four vertices
    // give 4 segments when closed and 3 when open; the remainder below maps index 4 to 0.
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
        // The bulge of a vertex describes the segment that starts there, so the one of the end
        // vertex plays no part. A value of practically 0 means a straight segment, for which no
        // arc centre exists.
        if (std::fabs(from.bulge) <= 1e-9) {
            edge.type = HatchLineEdge;
        } else {
            // Arc edges carry radians, whatever their source, and the
            // bulge's angles are counter-clockwise ones.
            const DL_ArcData arc = BulgeToArc(from.x1, from.y1, to.x1, to.y1, from.bulge);
            edge.type = HatchArcEdge;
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
