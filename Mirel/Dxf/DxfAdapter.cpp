#include "Dxf/DxfAdapter.h"

#include "Curves/NurbsBasis.h"
#include "Curves/NurbsInterpolation.h"
#include "Dxf/BulgeToArc.h"
#include "Dxf/DrawingExpansion.h"
#include "Dxf/ObjectCoordinates.h"
#include "Geometry/Deformation.h"
#include "Geometry/Polyline.h"
#include "Geometry/Transformation.h"
#include "Paths/PathTransformation.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace Halvorn {

namespace {

constexpr double RadiansPerDegree = 0.017453292519943295;

// Millimetres per unit of the $INSUNITS values 1 to 20.
constexpr double InsUnitSizes[] = {
    25.4,
    304.8,
    1609344.0,
    1.0,
    10.0,
    1000.0,
    1000000.0,
    0.0000254,
    0.0254,
    914.4,
    0.0000001,
    0.000001,
    0.001,
    100.0,
    10000.0,
    100000.0,
    1e12,
    149597870700000.0,
    9.4607304725808e18,
    3.0857e19,
};

DeformationInfo Identity()
{
    return DeformationInfo(1e-10, 0.0, 1.0, 1.0, 0.0);
}

// The drawing seen from the other side: x becomes -x.
DeformationInfo MirrorInX()
{
    return DeformationInfo(1e-10, 0.0, -1.0, 1.0, 0.0);
}

std::string UpperCase(const std::string& text)
{
    std::string upper = text;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// An ellipse's axes from its major axis (mx, my) and the ratio of its
// minor axis to it, as the drawing gives them.
struct EllipseAxes {
    double major = 0.0;
    // The major axis's angle, radians.
    double rotation = 0.0;
    // A ratio that is no number draws the ellipse flat.
    double ratio = 0.0;
    double minor = 0.0;
    // Whether the axes are so alike that it is drawn as a circle.
    bool Round() const { return std::fabs(minor - major) <= 0.003; }
};

EllipseAxes AxesOf(double mx, double my, double ratio)
{
    EllipseAxes axes;
    axes.major = std::hypot(mx, my);
    axes.rotation = std::atan2(my, mx);
    axes.ratio = std::isfinite(ratio) ? std::fabs(ratio) : 0.0;
    axes.minor = axes.ratio * axes.major;
    return axes;
}

} // namespace

CadFile::DxfAdapter::DxfAdapter(CadFile& loader) : loader_(&loader)
{
    blocks_.push_back({"BlockfreeEntitySection", {}, {}, {}, Point<double, 0u>(0.0, 0.0), {}});
}

void CadFile::DxfAdapter::NoteGeometry()
{
    if (unitState_ == NoUnit)
        unitState_ = GeometryFirst;
}

bool CadFile::DxfAdapter::TakeEntity(bool ownPlane)
{
    LeftOut& leftOut = blocks_[currentBlock_].leftOut;
    mirrored_ = false;
    // Inside a block definition group 67 tells nothing about the model: a
    // block is placed where its inserts are.
    if (currentBlock_ == 0 && getAttributes().paperSpace) {
        leftOut += {1, 0, 0};
        return false;
    }
    if (!ownPlane)
        return true;
    const DXFLib::PlaneSense sense = DXFLib::SenseOfPlane(getExtrusion().direction);
    if (sense == DXFLib::PlaneSense::Tilted) {
        leftOut += {0, 0, 1};
        return false;
    }
    mirrored_ = sense == DXFLib::PlaneSense::Mirrored;
    return true;
}

void CadFile::DxfAdapter::MakePath(const AbsCurveVar& curve)
{
    DxfBlock& block = blocks_[currentBlock_];
    block.paths.push_back(ElementTransformation(Transformation(mirrored_ ? MirrorInX() : Identity(), offset_), curve));
    block.layers.push_back(getAttributes().layer);
    block.cost += ExpansionCost(block.paths.back());
}

void CadFile::DxfAdapter::addBlock(const DXFLib::DL_BlockData& data)
{
    NoteGeometry();
    const Point<double, 0u> base(data.bpx, data.bpy);
    blocks_.push_back({data.name, {}, {}, {}, base, {}});
    currentBlock_ = blocks_.size() - 1;
    offset_ = Point<double, 0u>(-base.x, -base.y);
}

void CadFile::DxfAdapter::endBlock()
{
    currentBlock_ = 0;
    offset_ = Point<double, 0u>(0.0, 0.0);
}

void CadFile::DxfAdapter::addLine(const DXFLib::DL_LineData& data)
{
    NoteGeometry();
    // A line's end points are world coordinates.
    if (TakeEntity(false))
        AddLine(data.x1, data.y1, data.x2, data.y2);
}

void CadFile::DxfAdapter::AddLine(double x1, double y1, double x2, double y2)
{
    MakePath(SimpleLine(Point<double, 0u>(x1, y1), Point<double, 0u>(x2, y2)));
}

void CadFile::DxfAdapter::addArc(const DXFLib::DL_ArcData& data)
{
    NoteGeometry();
    if (TakeEntity(true))
        AddArc(data);
}

void CadFile::DxfAdapter::AddArc(const DXFLib::DL_ArcData& data)
{
    NoteGeometry();
    double start = data.angle1;
    double end = data.angle2;
    if (data.direction >= 0.0) {
        if (start > end)
            end += 360.0;
    } else if (start < end) {
        start += 360.0;
    }
    const Point<double, 0u> startPoint(data.cx + data.radius * std::cos(start * RadiansPerDegree),
                                       data.cy + data.radius * std::sin(start * RadiansPerDegree));
    const Point<double, 0u> endPoint(data.cx + data.radius * std::cos(end * RadiansPerDegree),
                                     data.cy + data.radius * std::sin(end * RadiansPerDegree));
    const Arc arc((end - start) * RadiansPerDegree, startPoint, endPoint);
    // Also refuses an arc whose numbers are not finite.
    if (!(std::fabs(arc.Center().x - data.cx) <= 5e-5))
        throw "Arc to long/short, miscalculated center point";
    MakePath(arc);
}

void CadFile::DxfAdapter::addCircle(const DXFLib::DL_CircleData& data)
{
    NoteGeometry();
    if (TakeEntity(true))
        AddCircle(data.cx, data.cy, data.radius);
}

void CadFile::DxfAdapter::AddCircle(double cx, double cy, double radius)
{
    AddArc({cx, cy, 0.0, radius, 0.0, 180.0, 1.0});
    AddArc({cx, cy, 0.0, radius, 180.0, 360.0, 1.0});
}

void CadFile::DxfAdapter::addEllipse(const DXFLib::DL_EllipseData& world)
{
    NoteGeometry();
    if (!TakeEntity(true))
        return;
    // Seen from below, the ellipse's parameters turn the other way round the
    // same centre and axis: it is the mirror image of the ellipse of the
    // mirrored centre and axis, whose parameters turn as in the drawing.
    DXFLib::DL_EllipseData data = world;
    if (mirrored_) {
        data.cx = -data.cx;
        data.mx = -data.mx;
    }
    const EllipseAxes axes = AxesOf(data.mx, data.my, data.ratio);
    const double major = axes.major, rotation = axes.rotation, minor = axes.minor;
    if (axes.Round()) {
        if (data.angle1 == 0.0 && std::fabs(data.angle2 / 2.0 - std::numbers::pi) < 1e-6) {
            AddCircle(data.cx, data.cy, major);
        } else {
            AddArc({data.cx, data.cy, data.cz, major, (data.angle1 + rotation) * 180.0 / std::numbers::pi,
                    (data.angle2 + rotation) * 180.0 / std::numbers::pi, 1.0});
        }
        return;
    }
    double start = data.angle1;
    double end = data.angle2;
    if (start > end) {
        if (end < 0.0)
            end += 2.0 * std::numbers::pi;
        else
            start -= 2.0 * std::numbers::pi;
    }
    MakePath(EllipticalArc(rotation, start, end, major, minor, Point<double, 0u>(data.cx, data.cy)));
}

void CadFile::DxfAdapter::addPolyline(const DXFLib::DL_PolylineData& data)
{
    entityKind_ = 1;
    polylineFlags_ = data.flags;
    vertexCount_ = data.number;
    vertices_.clear();
    allStraight_ = true;
    frame_.clear();
    frameStraight_ = true;
    const bool threeD = !data.lightweight && (data.flags & 8) != 0;
    const bool mesh = !data.lightweight && (data.flags & (16 | 64)) != 0;
    skipEntity_ = !TakeEntity(!threeD && !mesh);
    if (!skipEntity_ && mesh) {
        blocks_[currentBlock_].leftOut += {0, 1, 0};
        skipEntity_ = true;
    }
    polylineMirrored_ = mirrored_;
}

void CadFile::DxfAdapter::addVertex(const DXFLib::DL_VertexData& data)
{
    NoteGeometry();
    if (skipEntity_ || (data.flags & (128 | 64)) == 128)
        return;
    // A spline frame's control point (16) is no point of the curve the
    // fitted vertices (8) draw.
    const bool frame = (data.flags & 16) != 0;
    (frame ? frame_ : vertices_).push_back({data.x, data.y, data.z, data.bulge});
    if (std::fabs(data.bulge) > 1e-6)
        (frame ? frameStraight_ : allStraight_) = false;
}

void CadFile::DxfAdapter::endEntity()
{
    if (entityKind_ == 1)
        FinishPolyline();
    entityKind_ = 0;
    skipEntity_ = false;
}

void CadFile::DxfAdapter::FinishPolyline()
{
    NoteGeometry();
    mirrored_ = polylineMirrored_;
    // A frame without its fitted vertices is all the drawing holds.
    if (vertices_.empty()) {
        vertices_.swap(frame_);
        allStraight_ = frameStraight_;
    }
    if (skipEntity_ || vertices_.empty())
        return;
    if ((polylineFlags_ & 1) != 0) {
        const Vertex& first = vertices_.front();
        const Vertex& last = vertices_.back();
        if (std::fabs(last.x - first.x) > 1e-6 || std::fabs(last.y - first.y) > 1e-6 ||
            std::fabs(last.z - first.z) > 1e-6)
            vertices_.push_back(Vertex(first));
    }
    vertexCount_ = static_cast<std::uint32_t>(vertices_.size());
    if (allStraight_) {
        std::vector<Point<double, 0u>> points;
        points.reserve(vertices_.size() - 1);
        for (std::size_t i = 1; i < vertices_.size(); ++i)
            points.emplace_back(vertices_[i].x, vertices_[i].y);
        MakePath(Polyline(Point<double, 0u>(vertices_.front().x, vertices_.front().y), std::move(points)));
        return;
    }
    for (std::size_t i = 0; i + 1 < vertices_.size(); ++i) {
        const Vertex& p = vertices_[i];
        const Vertex& q = vertices_[i + 1];
        if (std::fabs(p.bulge) < 1e-5)
            AddLine(p.x, p.y, q.x, q.y);
        else
            AddArc(DXFLib::BulgeToArc(p.x, p.y, q.x, q.y, p.bulge));
    }
}

void CadFile::DxfAdapter::addControlPoint(const DXFLib::DL_ControlPointData& data)
{
    controlPoints_.push_back({Point<double, 0u>(data.x, data.y), data.w});
}

void CadFile::DxfAdapter::addKnot(const DXFLib::DL_KnotData& data)
{
    knots_.push_back(data.k);
}

void CadFile::DxfAdapter::addSpline(const DXFLib::DL_SplineData& data)
{
    NoteGeometry();
    // Control points and fit points are world coordinates.
    if (TakeEntity(false)) {
        // A spline drawn by its fit points usually carries the control
        // points of its curve too: they are what the drawing shows.
        if (data.fitPoints.empty() || DescribesCurve(controlPoints_.size(), knots_.size()))
            AddNurbs(Nurbs(controlPoints_, knots_));
        else
            AddFitSpline(data);
    }
    controlPoints_.clear();
    knots_.clear();
}

bool CadFile::DxfAdapter::DescribesCurve(std::size_t points, std::size_t knots)
{
    return points >= 2 && knots >= points + 2;
}

void CadFile::DxfAdapter::AddNurbs(const Nurbs& curve)
{
    LeftOut& leftOut = blocks_[currentBlock_].leftOut;
    if (!DescribesCurve(curve.ControlPoints().size(), curve.Knots().size()))
        leftOut += {.splinesWithoutCurve = 1};
    else if (curve.Degree() > static_cast<std::uint32_t>(NurbsDegreeLimit))
        leftOut += {.splinesAboveDegree = 1};
    else if (curve.SpanCount() == 0)
        leftOut += {.splinesWithoutCurve = 1};
    else
        MakePath(curve);
}

void CadFile::DxfAdapter::AddFitSpline(const DXFLib::DL_SplineData& data)
{
    // A fit tolerance above 0 lets a CAD program's curve pass near its fit
    // points: the curve through them lies within any tolerance.
    FitPoints fit;
    fit.points.reserve(data.fitPoints.size());
    for (const DXFLib::DL_PointData& point : data.fitPoints)
        fit.points.emplace_back(point.x, point.y);
    if (data.hasStartTangent)
        fit.startTangent = Point<double, 0u>(data.startTangent.x, data.startTangent.y);
    if (data.hasEndTangent)
        fit.endTangent = Point<double, 0u>(data.endTangent.x, data.endTangent.y);
    fit.closed = (data.flags & 1) != 0;
    AddNurbs(InterpolatingNurbs(fit));
}

void CadFile::DxfAdapter::addInsert(const DXFLib::DL_InsertData& data)
{
    NoteGeometry();
    if (!TakeEntity(true))
        return;
    // Seen from below, the block is placed at the mirrored point, turned the
    // other way and mirrored itself: mirroring after turning by a and scaling
    // by (sx, sy) is turning by -a after scaling by (-sx, sy).
    // The array's columns run along the turned x axis of the plane, so
    // seen from below against the drawing's x.
    const double sense = mirrored_ ? -1.0 : 1.0;
    blocks_[currentBlock_].inserts.push_back(
        {data.name, Point<double, 0u>(sense * data.ipx, data.ipy), sense * data.sx, data.sy, sense * data.angle,
         getAttributes().layer, std::max(data.cols, 1), std::max(data.rows, 1), sense * data.colSp, data.rowSp});
}

void CadFile::DxfAdapter::addHatch(const DXFLib::DL_HatchData&)
{
    entityKind_ = 2;
    // The boundary lies in the hatch's plane.
    skipEntity_ = !TakeEntity(true);
}

void CadFile::DxfAdapter::addHatchEdge(const DXFLib::DL_HatchEdgeData& data)
{
    if (entityKind_ != 2)
        throw "Got Hatch Loop with no actual Hatch";
    if (skipEntity_)
        return;
    NoteGeometry();
    switch (data.type) {
    case DXFLib::HatchLineEdge:
        AddLine(data.x1, data.y1, data.x2, data.y2);
        break;
    case DXFLib::HatchArcEdge:
        AddArcEdge(data.cx, data.cy, data.radius, data.angle1, data.angle2, data.ccw);
        break;
    case DXFLib::HatchEllipseEdge:
        AddEllipseEdge(data);
        break;
    case DXFLib::HatchSplineEdge: {
        std::vector<WeightedPoint> points;
        points.reserve(data.controlPoints.size());
        for (const DXFLib::DL_ControlPointData& point : data.controlPoints)
            points.push_back({Point<double, 0u>(point.x, point.y), point.w});
        AddNurbs(Nurbs(std::move(points), data.knots));
        break;
    }
    default:
        break;
    }
}

void CadFile::DxfAdapter::AddArcEdge(double cx, double cy, double radius, double start, double end, bool ccw)
{
    // A boundary of a round hole is one edge from 0 to 360 degrees, which
    // no arc can be.
    const double turn = 2.0 * std::numbers::pi;
    if ((ccw ? end - start : start - end) >= turn - 1e-9) {
        AddCircle(cx, cy, radius);
        return;
    }
    AddArc({cx, cy, 0.0, radius, start / RadiansPerDegree, end / RadiansPerDegree, ccw ? 1.0 : -1.0});
}

void CadFile::DxfAdapter::AddEllipseEdge(const DXFLib::DL_HatchEdgeData& data)
{
    const EllipseAxes axes = AxesOf(data.mx, data.my, data.ratio);
    const double major = axes.major, rotation = axes.rotation, ratio = axes.ratio, minor = axes.minor;
    if (axes.Round()) {
        AddArcEdge(data.cx, data.cy, major, data.angle1 + rotation, data.angle2 + rotation, data.ccw);
        return;
    }
    // The edge's angles are those of its end points at the centre; the
    // ellipse's parameter lies in the same quadrant, so the turns of the
    // angle carry over. A flat ellipse (no ratio) has no angles but its
    // parameters.
    const double turn = 2.0 * std::numbers::pi;
    const auto parameter = [ratio, turn](double angle) {
        if (ratio == 0.0)
            return angle;
        return angle + std::remainder(std::atan2(std::sin(angle) / ratio, std::cos(angle)) - angle, turn);
    };
    const double start = parameter(data.angle1);
    double end = parameter(data.angle2);
    if (data.ccw) {
        if (end < start)
            end += turn;
        end = std::min(end, start + turn);
    } else {
        if (end > start)
            end -= turn;
        end = std::max(end, start - turn);
    }
    MakePath(EllipticalArc(rotation, start, end, major, minor, Point<double, 0u>(data.cx, data.cy)));
}

void CadFile::DxfAdapter::setVariableInt(const std::string& name, int value, int)
{
    if (name.size() > 50)
        return;
    const std::string key = UpperCase(name);
    if (unitState_ == GeometryFirst)
        return;
    if (key == "$INSUNITS") {
        // 0 is "unitless": no unit named.
        if (value >= 1 && value <= 20)
            insertionUnit_.Note(InsUnitSizes[value - 1]);
    } else if (key == "$MEASUREMENT") {
        if (value == 0)
            measurement_.Note(25.4);
        else if (value == 1)
            measurement_.Note(1.0);
    } else {
        return;
    }
    if (insertionUnit_.count > 0 || measurement_.count > 0)
        unitState_ = KnownUnit;
}

void CadFile::DxfAdapter::UnitVariable::Note(double named)
{
    if (count == 0)
        size = named;
    else if (std::fabs(named - size) > 1e-4)
        conflict = true;
    ++count;
}

std::int32_t CadFile::DxfAdapter::UnitState() const
{
    // $INSUNITS names the unit of the coordinates; $MEASUREMENT only tells
    // the imperial from the metric standard, which stands for the unit only
    // where no $INSUNITS names one.
    const UnitVariable& named = insertionUnit_.count > 0 ? insertionUnit_ : measurement_;
    if (named.count == 0)
        return unitState_;
    return named.conflict ? UnitConflict : KnownUnit;
}

double CadFile::DxfAdapter::UnitFactor() const
{
    const UnitVariable& named = insertionUnit_.count > 0 ? insertionUnit_ : measurement_;
    return named.count > 0 ? named.size : 1.0;
}

} // namespace Halvorn
