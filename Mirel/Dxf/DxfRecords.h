// The records through which the DXF reader hands over what it has read: one
// record per entity, table entry or boundary part, with the attributes and
// the extrusion of the entity beside them. Coordinates and lengths are in
// drawing units, angles as each record says; a field whose group the file
// does not give keeps the default written here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace DXFLib {

// Layer, colour, width and line type of the entity whose record follows.
struct DL_Attributes {
    std::string layer;                // group 8; "0" when the entity names none
    std::int32_t colour = 0;          // group 62; 256 (by layer) when not given
    std::int32_t width = 0;           // group 370, else group 39, else -1
    std::string lineType = "BYLAYER"; // group 6
    bool paperSpace = false;          // group 67 is 1: drawn in paper space, not in the model
};

// The extrusion direction and elevation of the entity whose record follows.
struct DL_Extrusion {
    std::array<double, 3> direction{0.0, 0.0, 1.0}; // groups 210, 220, 230
    double elevation = 0.0;                         // group 30
};

struct DL_LayerData {
    std::string name;       // group 2
    std::int32_t flags = 0; // group 70
};

struct DL_LinetypeData {
    std::string name;       // group 2
    std::int32_t flags = 0; // group 70
};

struct DL_BlockData {
    std::string name;                       // group 2
    std::int32_t flags = 0;                 // group 70
    double bpx = 0.0, bpy = 0.0, bpz = 0.0; // base point: groups 10, 20, 30
};

struct DL_PointData {
    double x = 0.0, y = 0.0, z = 0.0;
};

struct DL_LineData {
    double x1 = 0.0, y1 = 0.0, z1 = 0.0; // groups 10, 20, 30
    double x2 = 0.0, y2 = 0.0, z2 = 0.0; // groups 11, 21, 31
};

// A circular arc; angles in degrees. A direction below 0 is clockwise,
// anything else counter-clockwise.
struct DL_ArcData {
    double cx = 0.0, cy = 0.0, cz = 0.0; // groups 10, 20, 30
    double radius = 0.0;                 // group 40
    double angle1 = 0.0;                 // start angle, group 50
    double angle2 = 0.0;                 // end angle, group 51
    double direction = 0.0;              // group 73, read as a real
};

struct DL_CircleData {
    double cx = 0.0, cy = 0.0, cz = 0.0; // groups 10, 20, 30
    double radius = 0.0;                 // group 40
};

// An elliptical arc; parameters in radians.
struct DL_EllipseData {
    double cx = 0.0, cy = 0.0, cz = 0.0; // centre: groups 10, 20, 30
    double mx = 0.0, my = 0.0, mz = 0.0; // major axis end relative to the centre: 11, 21, 31
    double ratio = 1.0;                  // minor to major axis, group 40
    double angle1 = 0.0;                 // start parameter, group 41
    double angle2 = 6.283185307179586;   // end parameter, group 42
};

struct DL_PolylineData {
    std::uint32_t number = 0; // vertex count announced by the entity
    std::int32_t m = 0;       // group 71
    std::int32_t n = 0;       // group 72
    std::int32_t flags = 0;   // group 70; 1 closed; of a POLYLINE 8 3D, 16 polygon mesh, 64 polyface mesh
    bool lightweight = false; // an LWPOLYLINE, whose flags carry no mesh or 3D bits
};

struct DL_VertexData {
    double x = 0.0, y = 0.0, z = 0.0; // groups 10, 20, 30
    double bulge = 0.0;               // group 42
    std::int32_t flags = 0;           // group 70; 128 without 64 marks a polyface mesh's face record
};

// A spline by its control points and knots (handed over before it) or by
// the points it passes through, its fit points, with their end tangents.
struct DL_SplineData {
    std::uint32_t degree = 3;   // group 71
    std::uint32_t nKnots = 0;   // count of group 72
    std::uint32_t nControl = 0; // count of group 73
    std::int32_t flags = 4;     // group 70; 1 closed
    // Groups 11, 21 and 31, as many as group 74 declares.
    std::vector<DL_PointData> fitPoints;
    // Groups 12, 22, 32 and 13, 23, 33, where the file gives them.
    bool hasStartTangent = false;
    DL_PointData startTangent;
    bool hasEndTangent = false;
    DL_PointData endTangent;
    double fitTolerance = 0.0; // group 44
};

struct DL_ControlPointData {
    double x = 0.0, y = 0.0, z = 0.0;
    double w = 1.0;
};

struct DL_KnotData {
    double k = 0.0;
};

// A block insert; the rotation in degrees.
struct DL_InsertData {
    std::string name;                       // group 2
    double ipx = 0.0, ipy = 0.0, ipz = 0.0; // groups 10, 20, 30
    double sx = 1.0, sy = 1.0, sz = 1.0;    // groups 41, 42, 43
    double angle = 0.0;                     // group 50
    std::int32_t cols = 1;                  // group 70
    std::int32_t rows = 1;                  // group 71
    double colSp = 0.0;                     // group 44
    double rowSp = 0.0;                     // group 45
};

// The four corners of a TRACE or a SOLID.
struct DL_TraceData {
    std::array<double, 4> x{}; // groups 10 to 13
    std::array<double, 4> y{}; // groups 20 to 23
    std::array<double, 4> z{}; // groups 30 to 33
};

struct DL_MTextData {
    double ipx = 0.0, ipy = 0.0, ipz = 0.0; // groups 10, 20, 30
    double height = 2.5;                    // group 40
    double width = 100.0;                   // reference width, group 41
    std::int32_t attachmentPoint = 1;       // group 71
    std::int32_t drawingDirection = 1;      // group 72
    std::int32_t lineSpacingStyle = 1;      // group 73
    double lineSpacingFactor = 1.0;         // group 44
    std::string text;                       // group 1
    std::string style;                      // group 7
    double angle = 0.0;                     // radians
};

struct DL_TextData {
    double ipx = 0.0, ipy = 0.0, ipz = 0.0; // groups 10, 20, 30
    double apx = 0.0, apy = 0.0, apz = 0.0; // alignment point: groups 11, 21, 31
    double height = 2.5;                    // group 40
    double xScaleFactor = 1.0;              // group 41
    std::int32_t textGenerationFlags = 0;   // group 71
    std::int32_t hJustification = 0;        // group 72
    std::int32_t vJustification = 0;        // group 73 (TEXT) or 74 (ATTRIB)
    std::string text;                       // group 1
    std::string style;                      // group 7
    double angle = 0.0;                     // group 50, in radians
};

struct DL_DimensionData {
    double dpx = 0.0, dpy = 0.0, dpz = 0.0; // definition point: 10, 20, 30
    double mpx = 0.0, mpy = 0.0, mpz = 0.0; // text middle point: 11, 21, 31
    std::int32_t type = 0;                  // group 70
    std::int32_t attachmentPoint = 5;       // group 71
    std::int32_t lineSpacingStyle = 1;      // group 72
    double lineSpacingFactor = 1.0;         // group 41
    std::string text;                       // group 1
    std::string style;                      // group 3
    double angle = 0.0;                     // text angle, group 53
};

struct DL_DimAlignedData {
    double epx1 = 0.0, epy1 = 0.0, epz1 = 0.0; // 13, 23, 33
    double epx2 = 0.0, epy2 = 0.0, epz2 = 0.0; // 14, 24, 34
};

struct DL_DimLinearData {
    double dpx1 = 0.0, dpy1 = 0.0, dpz1 = 0.0; // 13, 23, 33
    double dpx2 = 0.0, dpy2 = 0.0, dpz2 = 0.0; // 14, 24, 34
    double angle = 0.0;                        // group 50
    double oblique = 0.0;                      // group 52
};

struct DL_DimRadialData {
    double dpx = 0.0, dpy = 0.0, dpz = 0.0; // point on the curve: 15, 25, 35
    double leader = 0.0;                    // group 40
};

using DL_DimDiametricData = DL_DimRadialData;

struct DL_DimAngularData {
    double dpx1 = 0.0, dpy1 = 0.0, dpz1 = 0.0; // 13, 23, 33
    double dpx2 = 0.0, dpy2 = 0.0, dpz2 = 0.0; // 14, 24, 34
    double dpx3 = 0.0, dpy3 = 0.0, dpz3 = 0.0; // 15, 25, 35
    double dpx4 = 0.0, dpy4 = 0.0, dpz4 = 0.0; // 16, 26, 36
};

struct DL_DimAngular3PData {
    double dpx1 = 0.0, dpy1 = 0.0, dpz1 = 0.0; // 13, 23, 33
    double dpx2 = 0.0, dpy2 = 0.0, dpz2 = 0.0; // 14, 24, 34
    double dpx3 = 0.0, dpy3 = 0.0, dpz3 = 0.0; // 15, 25, 35
};

struct DL_LeaderData {
    std::int32_t arrowHeadFlag = 1;         // group 71
    std::int32_t leaderPathType = 0;        // group 72
    std::int32_t leaderCreationFlag = 3;    // group 73
    std::int32_t hooklineDirectionFlag = 1; // group 74
    std::int32_t hooklineFlag = 0;          // group 75
    double textAnnotationHeight = 1.0;      // group 40
    double textAnnotationWidth = 1.0;       // group 41
    std::int32_t number = 0;                // vertex count, group 76
};

struct DL_LeaderVertexData {
    double x = 0.0, y = 0.0, z = 0.0;
};

struct DL_HatchData {
    std::int32_t numLoops = 0; // the declared loop count (group 91)
    bool solid = false;        // group 70 not 0
    double scale = 1.0;        // group 41
    double angle = 0.0;        // group 52
    std::string pattern;       // group 2
};

// The kinds of hatch boundary edges, numbered as the file's group 72 of an
// edge loop numbers them; a polyline vertex only the reader sees.
enum HatchEdgeType : std::int32_t {
    HatchLineEdge = 1,
    HatchArcEdge = 2,
    HatchEllipseEdge = 3,
    HatchSplineEdge = 4,
    HatchPolylineVertex = 5,
};

// One boundary edge of a hatch in the hatch's plane:
//  - a line from (x1, y1) to (x2, y2);
//  - a circular arc around (cx, cy) from angle1 to angle2;
//  - an elliptic arc around (cx, cy) whose major axis ends at (mx, my) from
//    the centre, ratio times as long as the minor one, from angle1 to angle2,
//    the angles at the centre between the major axis and the end points;
//  - a spline of its degree, control points and knots;
//  - a polyline vertex at (x1, y1) with its bulge.
// Angles are radians, measured counter-clockwise whichever way the edge
// turns: counter-clockwise from angle1 to angle2 when ccw is set, else
// clockwise. (The file measures a clockwise edge's angles clockwise; the
// reader turns them round.)
struct DL_HatchEdgeData {
    std::int32_t type = 0;
    bool defined = false;
    double x1 = 0.0, y1 = 0.0;
    double x2 = 0.0, y2 = 0.0;
    double cx = 0.0, cy = 0.0;
    double radius = 0.0;
    double angle1 = 0.0;
    double angle2 = 0.0;
    bool ccw = false;
    double bulge = 0.0;
    double mx = 0.0, my = 0.0;                      // groups 11, 21 of an elliptic arc
    double ratio = 1.0;                             // group 40 of an elliptic arc
    std::int32_t degree = 3;                        // group 94 of a spline
    std::int32_t declaredKnots = 0;                 // group 95 of a spline
    std::int32_t declaredControlPoints = 0;         // group 96 of a spline
    std::vector<double> knots;                      // groups 40 of a spline
    std::vector<DL_ControlPointData> controlPoints; // groups 10, 20 and 42 of a spline
};

// One boundary loop of a hatch. The record handed to addHatchLoop carries
// no edges: they follow one by one through addHatchEdge.
struct DL_HatchLoopData {
    std::int32_t numEdges = 0;      // group 93
    std::int32_t boundaryFlags = 0; // group 92; bit of value 2 = polyline boundary
    bool closed = false;            // group 73 of a polyline boundary
    std::vector<DL_HatchEdgeData> edges;
};

struct DL_ImageData {
    std::string ref;                        // image definition handle, group 340
    double ipx = 0.0, ipy = 0.0, ipz = 0.0; // groups 10, 20, 30
    double ux = 1.0, uy = 0.0, uz = 0.0;    // u vector: 11, 21, 31
    double vx = 0.0, vy = 1.0, vz = 0.0;    // v vector: 12, 22, 32
    std::int32_t width = 1;                 // pixels, group 13
    std::int32_t height = 1;                // pixels, group 23
    std::int32_t brightness = 50;           // group 281
    std::int32_t contrast = 50;             // group 282
    std::int32_t fade = 0;                  // group 283
};

struct DL_ImageDefData {
    std::string ref;  // handle, group 5
    std::string file; // file name, group 1
};

} // namespace DXFLib
