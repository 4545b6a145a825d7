// The handlers that turn the values of an ended entity, table entry or
// header variable into its record and hand it to the creation interface.
#include "Dxf/DxfCreationInterface.h"
#include "Dxf/DxfReader.h"

#include <cmath>
#include <numbers>

namespace DXFLib {

namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180.0;

// The "dxflib" version from which MTEXT angles are written in degrees.
constexpr std::int32_t DegreeAngleVersion = 0x02000200;

} // namespace

// Picks the interface call by the lowest group code that holds a value, scanning 0 to 380. A
// variable stored as groups 10, 20 and 30 stops the scan at 10 and is passed on as one vector. If
// no row holds a value, nothing is called.
void DL_Dxf::addSetting(DL_CreationInterface* creationInterface)
{
    std::uint32_t code = 0;
    while (code <= 380 && !hasValue(code))
        ++code;
    if (code > 380)
        return;
    const int groupCode = static_cast<int>(code);
    // The ranges have to agree with those documented at the setVariable operations. A lowest code
    // from 11 to 39 matches no branch and produces no call.
    if (code <= 9 || code >= 100)
        creationInterface->setVariableString(settingKey_, row(code), groupCode);
    else if (code == 10)
        creationInterface->setVariableVector(settingKey_, getRealValue(10, 0.0), getRealValue(20, 0.0),
                                             getRealValue(30, 0.0), groupCode);
    else if (code >= 40 && code <= 59)
        creationInterface->setVariableDouble(settingKey_, getRealValue(code, 0.0), groupCode);
    else if (code >= 60 && code <= 99)
        creationInterface->setVariableInt(settingKey_, getIntValue(code, 0), groupCode);
}

void DL_Dxf::addLayer(DL_CreationInterface* creationInterface)
{
    creationInterface->addLayer({getStringValue(2, ""), getIntValue(70, 0)});
}

void DL_Dxf::addLinetype(DL_CreationInterface* creationInterface)
{
    creationInterface->addLinetype({getStringValue(2, ""), getIntValue(70, 0)});
}

void DL_Dxf::addBlock(DL_CreationInterface* creationInterface)
{
    DL_BlockData data;
    data.name = getStringValue(2, "");
    data.flags = getIntValue(70, 0);
    getPoint(10, data.bpx, data.bpy, data.bpz);
    creationInterface->addBlock(data);
}

void DL_Dxf::addPoint(DL_CreationInterface* creationInterface)
{
    creationInterface->addPoint({getRealValue(10, 0.0), getRealValue(20, 0.0), getRealValue(30, 0.0)});
}

void DL_Dxf::addLine(DL_CreationInterface* creationInterface)
{
    DL_LineData data;
    getPoint(10, data.x1, data.y1, data.z1);
    getPoint(11, data.x2, data.y2, data.z2);
    creationInterface->addLine(data);
}

// Serves both polyline kinds. An LWPOLYLINE is complete at this point, so its vertices and
// endEntity follow at once; for a POLYLINE only the announcement is made, since its vertices are
// entities of their own that arrive through addVertex.
void DL_Dxf::addPolyline(DL_CreationInterface* creationInterface)
{
    DL_PolylineData data;
    data.number = static_cast<std::uint32_t>(vertexCount_);
    data.m = getIntValue(71, 0);
    data.n = getIntValue(72, 0);
    data.flags = getIntValue(70, 0);
    data.lightweight = currentKind_ == LWPolyline;
    creationInterface->addPolyline(data);
    if (currentKind_ != LWPolyline)
        return;
    for (std::int32_t i = 0; i < vertexCount_; ++i) {
        // The four fields are x, y, z and bulge, in the order in which handleLWPolylineData stored
        // them.
        const auto& v = vertices_[static_cast<std::size_t>(i)];
        creationInterface->addVertex({v[0], v[1], v[2], v[3]});
    }
    creationInterface->endEntity();
}

// Handles a VERTEX entity, whose values come from the value table and not from the vertex buffer.
// Its flags in group 70 are passed on too; the vertices of an LWPOLYLINE have none.
void DL_Dxf::addVertex(DL_CreationInterface* creationInterface)
{
    creationInterface->addVertex({getRealValue(10, 0.0), getRealValue(20, 0.0), getRealValue(30, 0.0),
                                  getRealValue(42, 0.0), getIntValue(70, 0)});
}

// Sends control points first, knots second and the spline record last, so a receiver has collected
// the whole curve by the time addSpline arrives. The loops run by the counts and not by the vector
// sizes, because the vectors can still hold entries of an earlier spline.
void DL_Dxf::addSpline(DL_CreationInterface* creationInterface)
{
    for (std::int32_t i = 0; i < controlPointCount_; ++i) {
        const auto& p = controlPoints_[static_cast<std::size_t>(i)];
        // Point and weight share an index; both buffers were sized from the same group 73.
        creationInterface->addControlPoint({p[0], p[1], p[2], weights_[static_cast<std::size_t>(i)]});
    }
    for (std::int32_t i = 0; i < knotCount_; ++i)
        creationInterface->addKnot({knots_[static_cast<std::size_t>(i)]});
    DL_SplineData data;
    // A spline without a group 71 is taken as cubic.
    data.degree = static_cast<std::uint32_t>(getIntValue(71, 3));
    data.nKnots = static_cast<std::uint32_t>(knotCount_);
    data.nControl = static_cast<std::uint32_t>(controlPointCount_);
    data.flags = getIntValue(70, 4);
    // Fit points travel inside the record, unlike control points and knots, which have calls of
    // their own. The record holds copies, so resetting the counts below does not affect it.
    data.fitPoints.reserve(static_cast<std::size_t>(fitPointCount_));
    for (std::int32_t i = 0; i < fitPointCount_; ++i) {
        const auto& p = fitPoints_[static_cast<std::size_t>(i)];
        data.fitPoints.push_back({p[0], p[1], p[2]});
    }
    // One coordinate is enough for the tangent to count as given. The flag lets a receiver tell a
    // missing tangent from one whose coordinates are all 0.
    data.hasStartTangent = hasValue(12) || hasValue(22) || hasValue(32);
    getPoint(12, data.startTangent.x, data.startTangent.y, data.startTangent.z);
    data.hasEndTangent = hasValue(13) || hasValue(23) || hasValue(33);
    getPoint(13, data.endTangent.x, data.endTangent.y, data.endTangent.z);
    data.fitTolerance = getRealValue(44, 0.0);
    // What a spline collected is its own: a next one without counts of its
    // own has no knots, control points or fit points, instead of drawing
    // this one's curve again.
    knotCount_ = 0;
    // With the indices back at -1, coordinates of a next spline that declares no count find no
    // current entry and are ignored.
    knotIndex_ = -1;
    controlPointCount_ = 0;
    controlPointIndex_ = -1;
    weightIndex_ = -1;
    fitPointCount_ = 0;
    fitPointIndex_ = -1;
    creationInterface->addSpline(data);
}

// The angles are handed over as read, without the conversion to radians that addTextData makes.
void DL_Dxf::addArc(DL_CreationInterface* creationInterface)
{
    DL_ArcData data;
    getPoint(10, data.cx, data.cy, data.cz);
    data.radius = getRealValue(40, 0.0);
    data.angle1 = getRealValue(50, 0.0);
    data.angle2 = getRealValue(51, 0.0);
    data.direction = getRealValue(73, 0.0);
    creationInterface->addArc(data);
}

void DL_Dxf::addCircle(DL_CreationInterface* creationInterface)
{
    DL_CircleData data;
    getPoint(10, data.cx, data.cy, data.cz);
    data.radius = getRealValue(40, 0.0);
    creationInterface->addCircle(data);
}

// Groups 41 and 42 are parameters in radians, so the defaults 0 and 2 pi describe a full ellipse,
// and the default ratio of 1 makes it a circle.
void DL_Dxf::addEllipse(DL_CreationInterface* creationInterface)
{
    DL_EllipseData data;
    getPoint(10, data.cx, data.cy, data.cz);
    getPoint(11, data.mx, data.my, data.mz);
    data.ratio = getRealValue(40, 1.0);
    data.angle1 = getRealValue(41, 0.0);
    data.angle2 = getRealValue(42, 2.0 * std::numbers::pi);
    creationInterface->addEllipse(data);
}

// The defaults describe a plain insertion: scale 1 on each axis and an array of one column by one
// row. A default of 0 would collapse the block or leave no copy of it.
void DL_Dxf::addInsert(DL_CreationInterface* creationInterface)
{
    DL_InsertData data;
    data.name = getStringValue(2, "");
    getPoint(10, data.ipx, data.ipy, data.ipz);
    data.sx = getRealValue(41, 1.0);
    data.sy = getRealValue(42, 1.0);
    data.sz = getRealValue(43, 1.0);
    data.angle = getRealValue(50, 0.0);
    data.cols = getIntValue(70, 1);
    data.rows = getIntValue(71, 1);
    data.colSp = getRealValue(44, 0.0);
    data.rowSp = getRealValue(45, 0.0);
    creationInterface->addInsert(data);
}

// The corner number is added to the base codes, so corner 2 reads groups 12, 22 and 32. TRACE and
// SOLID use the same groups and differ only in the operation that receives the record.
DL_TraceData DL_Dxf::traceData() const
{
    DL_TraceData data;
    for (std::uint32_t corner = 0; corner < 4; ++corner) {
        data.x[corner] = getRealValue(10 + corner, 0.0);
        data.y[corner] = getRealValue(20 + corner, 0.0);
        data.z[corner] = getRealValue(30 + corner, 0.0);
    }
    return data;
}

void DL_Dxf::addTrace(DL_CreationInterface* creationInterface)
{
    creationInterface->addTrace(traceData());
}

void DL_Dxf::addSolid(DL_CreationInterface* creationInterface)
{
    creationInterface->addSolid(traceData());
}

// Gathers the record from the value table. Pieces of a long text in group 3 have already gone out
// through addMTextChunk as they were read, so the text here is just the group 1 part, and a
// receiver has to join it to those chunks.
void DL_Dxf::addMText(DL_CreationInterface* creationInterface)
{
    DL_MTextData data;
    getPoint(10, data.ipx, data.ipy, data.ipz);
    data.height = getRealValue(40, 2.5);
    data.width = getRealValue(41, 100.0);
    data.attachmentPoint = getIntValue(71, 1);
    data.drawingDirection = getIntValue(72, 1);
    data.lineSpacingStyle = getIntValue(73, 1);
    data.lineSpacingFactor = getRealValue(44, 1.0);
    data.text = getStringValue(1, "");
    data.style = getStringValue(7, "");
    // An explicit rotation in group 50 takes precedence; the direction vector of groups 11 and 21
    // is looked at only without it, and only if both coordinates are present.
    if (hasValue(50)) {
        data.angle = getRealValue(50, 0.0);
        if (libVersion_ > DegreeAngleVersion)
            data.angle *= RadiansPerDegree;
    } else if (hasValue(11) && hasValue(21)) {
        const double x = getRealValue(11, 0.0);
        const double y = getRealValue(21, 0.0);
        // A nearly vertical direction is handled apart, because the quotient y / x would divide by
        // zero or by a tiny number. The vector (0, 1) gives pi / 2 and (0, -1) gives 3 pi / 2.
        if (std::fabs(x) < 1e-6)
            data.angle = y > 0.0 ? std::numbers::pi / 2.0 : 4.71238898038469;
        else
            data.angle = std::atan(y / x);
    }
    creationInterface->addMText(data);
}

// Shared by TEXT and ATTRIB, which differ in the group that holds the vertical justification; the
// caller passes that code.
void DL_Dxf::addTextData(DL_CreationInterface* creationInterface, std::uint32_t vJustificationCode)
{
    DL_TextData data;
    getPoint(10, data.ipx, data.ipy, data.ipz);
    getPoint(11, data.apx, data.apy, data.apz);
    data.height = getRealValue(40, 2.5);
    data.xScaleFactor = getRealValue(41, 1.0);
    data.textGenerationFlags = getIntValue(71, 0);
    data.hJustification = getIntValue(72, 0);
    data.vJustification = getIntValue(vJustificationCode, 0);
    data.text = getStringValue(1, "");
    data.style = getStringValue(7, "");
    // Group 50 is in degrees while the record carries radians: 90 becomes about 1.5708.
    data.angle = getRealValue(50, 0.0) * RadiansPerDegree;
    creationInterface->addText(data);
}

void DL_Dxf::addText(DL_CreationInterface* creationInterface)
{
    // TEXT keeps its vertical justification in group 73.
    addTextData(creationInterface, 73);
}

void DL_Dxf::addAttrib(DL_CreationInterface* creationInterface)
{
    // ATTRIB has it in group 74, as its group 73 has another meaning.
    addTextData(creationInterface, 74);
}

// Collects what the dimension kinds have in common; addDimension adds the points and angles of the
// particular kind in a second record.
DL_DimensionData DL_Dxf::dimensionData() const
{
    DL_DimensionData data;
    getPoint(10, data.dpx, data.dpy, data.dpz);
    getPoint(11, data.mpx, data.mpy, data.mpz);
    // The type is passed on whole, including the flag bits above the kind that addDimension masks
    // off.
    data.type = getIntValue(70, 0);
    data.attachmentPoint = getIntValue(71, 5);
    data.lineSpacingStyle = getIntValue(72, 1);
    data.lineSpacingFactor = getRealValue(41, 1.0);
    data.text = getStringValue(1, "");
    data.style = getStringValue(3, "");
    data.angle = getRealValue(53, 0.0);
    return data;
}

void DL_Dxf::addDimension(DL_CreationInterface* creationInterface)
{
    const DL_DimensionData data = dimensionData();
    // The low three bits select the kind and the higher ones are flags: a type of 33 is 32 + 1 and
    // gives kind 1, an aligned dimension. Without a group 70 the dimension is treated as linear.
    const std::int32_t kind = hasValue(70) ? getIntValue(70, 0) & 7 : 0;
    switch (kind) {
    case 0: {
        DL_DimLinearData linear;
        getPoint(13, linear.dpx1, linear.dpy1, linear.dpz1);
        getPoint(14, linear.dpx2, linear.dpy2, linear.dpz2);
        linear.angle = getRealValue(50, 0.0);
        linear.oblique = getRealValue(52, 0.0);
        creationInterface->addDimLinear(data, linear);
        break;
    }
    case 1: {
        DL_DimAlignedData aligned;
        getPoint(13, aligned.epx1, aligned.epy1, aligned.epz1);
        getPoint(14, aligned.epx2, aligned.epy2, aligned.epz2);
        creationInterface->addDimAlign(data, aligned);
        break;
    }
    case 2: {
        // An angular dimension between two lines uses groups 13 to 16 here, besides the point of
        // group 10 in the common record.
        DL_DimAngularData angular;
        getPoint(13, angular.dpx1, angular.dpy1, angular.dpz1);
        getPoint(14, angular.dpx2, angular.dpy2, angular.dpz2);
        getPoint(15, angular.dpx3, angular.dpy3, angular.dpz3);
        getPoint(16, angular.dpx4, angular.dpy4, angular.dpz4);
        creationInterface->addDimAngular(data, angular);
        break;
    }
    // Diameter and radius read the same groups, 15 for the point and 40 for the leader length, so
    // they share a branch and separate at the call.
    case 3:
    case 4: {
        DL_DimRadialData radial;
        getPoint(15, radial.dpx, radial.dpy, radial.dpz);
        radial.leader = getRealValue(40, 0.0);
        if (kind == 3)
            creationInterface->addDimDiametric(data, radial);
        else
            creationInterface->addDimRadial(data, radial);
        break;
    }
    case 5: {
        // The three-point form needs one point less than kind 2 and leaves group 16 unread.
        DL_DimAngular3PData angular;
        getPoint(13, angular.dpx1, angular.dpy1, angular.dpz1);
        getPoint(14, angular.dpx2, angular.dpy2, angular.dpz2);
        getPoint(15, angular.dpx3, angular.dpy3, angular.dpz3);
        creationInterface->addDimAngular3P(data, angular);
        break;
    }
    // Kinds 6 and 7 reach no operation, so such a dimension produces no call.
    default:
        break;
    }
}

// Announces the leader before its vertices. The number in the record equals the count of
// addLeaderVertex calls that follow, which is how a receiver can recognise the last one, as no
// endEntity is sent from here.
void DL_Dxf::addLeader(DL_CreationInterface* creationInterface)
{
    DL_LeaderData data;
    data.arrowHeadFlag = getIntValue(71, 1);
    data.leaderPathType = getIntValue(72, 0);
    data.leaderCreationFlag = getIntValue(73, 3);
    data.hooklineDirectionFlag = getIntValue(74, 1);
    data.hooklineFlag = getIntValue(75, 0);
    data.textAnnotationHeight = getRealValue(40, 1.0);
    data.textAnnotationWidth = getRealValue(41, 1.0);
    data.number = leaderVertexCount_;
    creationInterface->addLeader(data);
    for (std::int32_t i = 0; i < leaderVertexCount_; ++i) {
        const auto& v = leaderVertices_[static_cast<std::size_t>(i)];
        creationInterface->addLeaderVertex({v[0], v[1], v[2]});
    }
}

void DL_Dxf::addImage(DL_CreationInterface* creationInterface)
{
    DL_ImageData data;
    data.ref = getStringValue(340, "");
    getPoint(10, data.ipx, data.ipy, data.ipz);
    // Without groups 11 and 12 and their companions, the image axes default to the unit vectors
    // (1, 0, 0) and (0, 1, 0), an unrotated image with one drawing unit per pixel.
    data.ux = getRealValue(11, 1.0);
    data.uy = getRealValue(21, 0.0);
    data.uz = getRealValue(31, 0.0);
    data.vx = getRealValue(12, 0.0);
    data.vy = getRealValue(22, 1.0);
    data.vz = getRealValue(32, 0.0);
    // Groups 13 and 23 hold the image size in pixels here, not a point as in a dimension or
    // spline.
    data.width = getIntValue(13, 1);
    data.height = getIntValue(23, 1);
    data.brightness = getIntValue(281, 50);
    data.contrast = getIntValue(282, 50);
    data.fade = getIntValue(283, 0);
    creationInterface->addImage(data);
    creationInterface->endEntity();
}

void DL_Dxf::addImageDef(DL_CreationInterface* creationInterface)
{
    // Group 5 is the handle of the definition. An IMAGE names that handle in its group 340, which
    // addImage passes as ref, so a receiver can match the file name in group 1 to its images.
    creationInterface->linkImage({getStringValue(5, ""), getStringValue(1, "")});
    creationInterface->endEntity();
    currentKind_ = None;
}

} // namespace DXFLib
