// The creation interface of the CAD import: turns the geometric DXF entities
// into paths (lines, arcs, elliptical arcs, polylines, NURBS, splines through
// their fit points among them), one per entity
// and one per segment of a polyline with bulges, keeps every block's paths
// apart, resolves block inserts after the reading and tells the drawing
// unit the header declares, and the layer each path was drawn on.
// Coordinates stay in drawing units. What an entity draws in its own plane
// (ARC, CIRCLE, LWPOLYLINE, 2D POLYLINE, INSERT, HATCH; an ELLIPSE by its
// normal) is placed by that plane's axes, which the arbitrary-axis rule
// gives for its extrusion direction: a plane seen from below (extrusion
// (0, 0, -1), as CAD programs write mirrored entities) comes in mirrored
// in x, one that is not parallel to the XY plane is left out and counted.
// Only the model space is taken: what is drawn in paper space outside
// blocks is left out and counted, and so are polygon and polyface meshes.
// The third coordinate is dropped; colours, line types, texts and every
// other entity are ignored.
#pragma once

#include "Curves/AbsCurveVar.h"
#include "Curves/Nurbs.h"
#include "Dxf/CadFile.h"
#include "Dxf/DxfCreationInterface.h"
#include "Geometry/Point.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Halvorn {

class CadFile::DxfAdapter : public DXFLib::DL_CreationAdapter {
public:
    // An adapter that fills the loader's shape list when it resolves its
    // blocks; block 0 ("BlockfreeEntitySection") takes what lies outside
    // block definitions.
    explicit DxfAdapter(CadFile& loader);

    // A new block: its paths are kept relative to its base point.
    void addBlock(const DXFLib::DL_BlockData& data) override;
    // Back to block 0.
    void endBlock() override;
    void addLine(const DXFLib::DL_LineData& data) override;
    // One arc path, counter-clockwise unless the direction is below 0 (an end
    // angle below the start wraps through 360 degrees), both seen from the
    // side its extrusion points to. Throws the text "Arc to long/short,
    // miscalculated center point" when the arc's centre misses the record's
    // by more than 5e-5 in x, and the arc's Halvorn::Error for a sweep of a
    // full turn or more.
    void addArc(const DXFLib::DL_ArcData& data) override;
    // Two half-circle arcs, from angle 0 and from angle 180 of its plane.
    void addCircle(const DXFLib::DL_CircleData& data) override;
    // An elliptical arc; a circular one (radii within 0.003) as an arc, or as
    // two half circles when it is whole. Its centre and axis are world
    // coordinates; its normal tells on which side of the major axis the
    // parameters turn.
    void addEllipse(const DXFLib::DL_EllipseData& data) override;
    // Starts a polyline; a polygon or polyface mesh (flag 16 or 64 of a
    // POLYLINE) is left out with its vertices. A 3D polyline (flag 8) is in
    // world coordinates, any other in its plane.
    void addPolyline(const DXFLib::DL_PolylineData& data) override;
    // A vertex of the polyline; a face record (flag 128 without 64) is never
    // a point of it.
    void addVertex(const DXFLib::DL_VertexData& data) override;
    // One NURBS path of the control points and knots collected since the
    // last spline, its degree following from their counts; where they
    // describe no curve, the cubic curve through the record's fit points
    // with its end tangents (Curves/NurbsInterpolation.h), closed when flag
    // 1 is set. A spline of a degree above NurbsDegreeLimit
    // (Curves/NurbsBasis.h), or one that describes no curve, is left out
    // and counted.
    void addSpline(const DXFLib::DL_SplineData& data) override;
    void addControlPoint(const DXFLib::DL_ControlPointData& data) override;
    void addKnot(const DXFLib::DL_KnotData& data) override;
    void addInsert(const DXFLib::DL_InsertData& data) override;
    void addHatch(const DXFLib::DL_HatchData& data) override;
    // A path per boundary edge in the hatch's plane: a line, an arc (an edge
    // of a full turn as two half circles), an elliptical arc (a circular one
    // as an arc) or a NURBS (left out and counted as a spline's is); throws
    // the text "Got Hatch Loop with no actual Hatch" outside a hatch.
    void addHatchEdge(const DXFLib::DL_HatchEdgeData& data) override;
    // Finishes a polyline or a hatch.
    void endEntity() override;
    // "$INSUNITS" and "$MEASUREMENT" (any case) name the unit unless
    // geometry came first: $INSUNITS 1 to 20 (0 and other values name none),
    // $MEASUREMENT 0 inch and 1 millimetre.
    void setVariableInt(const std::string& name, int value, int code) override;

    // Appends the drawing's paths to the loader's shapes and gives it their
    // layers: block 0's own, each followed, insert by insert, by the paths
    // of the blocks it places (a copy per column and row of its array, row
    // by row), theirs as deep as blocks insert blocks; what a block draws on
    // layer "0" takes the layer of the innermost insert placing it that is
    // not on layer "0". Only what block 0 places is expanded: blocks that
    // no insert of it reaches, those of paper space among them, cost
    // nothing. Inserts of blocks that insert themselves, directly or not,
    // are left out. Every block is visited once before anything is
    // expanded. Throws Halvorn::IOError "Dxf BlockResolving Block not
    // found" for an insert of an undefined block in any block, and, before
    // anything is expanded, ExpansionRefused when the drawing would grow
    // beyond DrawingExpansionLimit (Dxf/DrawingExpansion.h), by its own
    // entities or by the copies of its blocks.
    void ResolveBlocks();

    // KnownUnit when an $INSUNITS named the unit, else when $MEASUREMENT
    // did; UnitConflict when the variables that decide named different
    // units; else NoUnit or GeometryFirst.
    std::int32_t UnitState() const;
    // Millimetres per drawing unit of the deciding variables (their first
    // value); 1.0 when none named a unit.
    double UnitFactor() const;
    // What block 0 left out, the contents of its resolved inserts included;
    // complete after ResolveBlocks.
    const LeftOut& LeftOutEntities() const { return blocks_.front().leftOut; }

private:
    struct DxfInsert {
        std::string blockName;
        Point<double, 0u> insertionPoint;
        double scaleX = 1.0;
        double scaleY = 1.0;
        double rotation = 0.0; // degrees
        std::string layer;
        // The array: copies in columns along the block's turned x axis and
        // in rows along its y axis, their spacings in drawing units.
        std::int32_t columns = 1;
        std::int32_t rows = 1;
        double columnSpacing = 0.0;
        double rowSpacing = 0.0;
        std::size_t block = 0; // the index of the block named, once linked
    };
    struct DxfBlock {
        std::string name;
        std::vector<Path> paths;         // relative to the base point
        std::vector<std::string> layers; // one per path
        std::vector<DxfInsert> inserts;
        Point<double, 0u> basePoint;
        LeftOut leftOut;        // what its own entities left out
        std::uint64_t cost = 0; // its paths and their points
    };
    struct Vertex {
        double x, y, z, bulge;
    };

    // An unset unit state becomes "geometry first".
    void NoteGeometry();
    // Whether the entity being handed over is taken: not when it is drawn in
    // paper space outside blocks, nor, for an entity drawn in a plane of its
    // own (ownPlane), when that plane is tilted against the drawing; each
    // entity left out is counted in the current block. Sets mirrored_.
    bool TakeEntity(bool ownPlane);
    // The path of the curve, mirrored in x when mirrored_ is set, then moved
    // by the offset.
    void MakePath(const AbsCurveVar& curve);
    void AddLine(double x1, double y1, double x2, double y2);
    // addArc and addCircle in the coordinates mirrored_ tells.
    void AddArc(const DXFLib::DL_ArcData& data);
    void AddCircle(double cx, double cy, double radius);
    // A hatch's arc edge (angles in radians) and elliptic arc edge.
    void AddArcEdge(double cx, double cy, double radius, double start, double end, bool ccw);
    void AddEllipseEdge(const DXFLib::DL_HatchEdgeData& data);
    void FinishPolyline();
    // Whether so many control points and knots make a curve of degree 1 or
    // more.
    static bool DescribesCurve(std::size_t points, std::size_t knots);
    // The curve's path; a curve above the degree limit, without a span or
    // that describes none is left out and counted in the current block.
    void AddNurbs(const Nurbs& curve);
    // The curve through the spline's fit points, as AddNurbs takes it.
    void AddFitSpline(const DXFLib::DL_SplineData& data);
    // Sets the block index of every insert of every block.
    void LinkInserts();
    // The blocks that block 0 reaches, each after every block it reaches
    // (blocks on a cycle of inserts in any order), with those on a cycle
    // marked.
    std::vector<std::size_t> OrderBlocks(std::vector<bool>& cyclic) const;
    // Appends the paths that block 0 places to the loader, spending the
    // limit on each path and point.
    void Expand(const std::vector<bool>& cyclic);

    std::int32_t entityKind_ = 0; // 0 none, 1 polyline, 2 hatch
    // The polyline or hatch in progress is left out.
    bool skipEntity_ = false;
    // The coordinates of the entity being handed over lie in a plane seen
    // from below: its x is the drawing's -x.
    bool mirrored_ = false;
    // The same for the polyline in progress, whose vertices carry no
    // extrusion of their own.
    bool polylineMirrored_ = false;
    // One kind of unit variable as the header gave it.
    struct UnitVariable {
        std::int32_t count = 0;
        double size = 0.0; // the first value, millimetres
        bool conflict = false;
        void Note(double named);
    };

    // NoUnit, then KnownUnit once a unit variable named a unit or
    // GeometryFirst when geometry came before.
    std::int32_t unitState_ = NoUnit;
    UnitVariable insertionUnit_;
    UnitVariable measurement_;
    CadFile* loader_;
    std::size_t currentBlock_ = 0;
    std::vector<DxfBlock> blocks_;
    std::vector<Vertex> vertices_;
    bool allStraight_ = true;
    // The spline frame's control points of a spline-fitted polyline, which
    // are drawn only where the polyline has no other vertex.
    std::vector<Vertex> frame_;
    bool frameStraight_ = true;
    std::int32_t polylineFlags_ = 0;
    std::uint32_t vertexCount_ = 0;
    std::vector<double> knots_;
    std::vector<WeightedPoint> controlPoints_;
    Point<double, 0u> offset_;
};

} // namespace Halvorn
