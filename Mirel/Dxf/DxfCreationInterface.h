// What the DXF reader calls while it reads: one operation per entity, table
// entry, boundary part and header variable, each with its record (valid for
// the call only). Before each entity's operation the reader sets the
// attributes and the extrusion of that entity.
//
// Calling orders an implementation can rely on:
//  - BLOCK: addBlock, the block's entities, endBlock;
//  - POLYLINE: addPolyline, one addVertex per VERTEX, endEntity when the
//    entity after the last VERTEX begins; LWPOLYLINE: addPolyline, its
//    vertices in file order, endEntity;
//  - SPLINE: every addControlPoint, then every addKnot, then addSpline;
//  - LEADER: addLeader, then its vertices;
//  - HATCH: addHatch, per loop addHatchLoop and the loop's edges, endEntity;
//  - IMAGE and IMAGEDEF: addImage or linkImage, then endEntity.
#pragma once

#include "Dxf/DxfRecords.h"

#include <string>

namespace DXFLib {

class DL_CreationInterface {
public:
    virtual ~DL_CreationInterface() = default;

    virtual void addLayer(const DL_LayerData& data) = 0;
    virtual void addLinetype(const DL_LinetypeData& data) = 0;
    virtual void addBlock(const DL_BlockData& data) = 0;
    virtual void endBlock() = 0;
    virtual void addPoint(const DL_PointData& data) = 0;
    virtual void addLine(const DL_LineData& data) = 0;
    virtual void addArc(const DL_ArcData& data) = 0;
    virtual void addCircle(const DL_CircleData& data) = 0;
    virtual void addEllipse(const DL_EllipseData& data) = 0;
    virtual void addPolyline(const DL_PolylineData& data) = 0;
    virtual void addVertex(const DL_VertexData& data) = 0;
    virtual void addSpline(const DL_SplineData& data) = 0;
    virtual void addControlPoint(const DL_ControlPointData& data) = 0;
    virtual void addKnot(const DL_KnotData& data) = 0;
    // A SPLINE announces a new control point or knot count while the points
    // or knots of an earlier one are still held. Nothing by default.
    virtual void resetControlPoints() {}
    virtual void resetKnots() {}
    virtual void addInsert(const DL_InsertData& data) = 0;
    virtual void addTrace(const DL_TraceData& data) = 0;
    virtual void addSolid(const DL_TraceData& data) = 0;
    virtual void addMText(const DL_MTextData& data) = 0;
    // One group 3 of an MTEXT, as soon as it is read.
    virtual void addMTextChunk(const std::string& text) = 0;
    virtual void addText(const DL_TextData& data) = 0;
    virtual void addDimAlign(const DL_DimensionData& data, const DL_DimAlignedData& edata) = 0;
    virtual void addDimLinear(const DL_DimensionData& data, const DL_DimLinearData& edata) = 0;
    virtual void addDimRadial(const DL_DimensionData& data, const DL_DimRadialData& edata) = 0;
    virtual void addDimDiametric(const DL_DimensionData& data, const DL_DimDiametricData& edata) = 0;
    virtual void addDimAngular(const DL_DimensionData& data, const DL_DimAngularData& edata) = 0;
    virtual void addDimAngular3P(const DL_DimensionData& data, const DL_DimAngular3PData& edata) = 0;
    virtual void addLeader(const DL_LeaderData& data) = 0;
    virtual void addLeaderVertex(const DL_LeaderVertexData& data) = 0;
    virtual void addHatch(const DL_HatchData& data) = 0;
    virtual void addImage(const DL_ImageData& data) = 0;
    virtual void linkImage(const DL_ImageDefData& data) = 0;
    virtual void addHatchLoop(const DL_HatchLoopData& data) = 0;
    virtual void addHatchEdge(const DL_HatchEdgeData& data) = 0;
    virtual void endEntity() = 0;
    // A header variable whose first value is group 10 (x, y, z of 10, 20, 30).
    virtual void setVariableVector(const std::string& name, double x, double y, double z, int code) = 0;
    // A header variable whose first value is a group 0 to 9 or 100 to 380.
    virtual void setVariableString(const std::string& name, const std::string& value, int code) = 0;
    // A header variable whose first value is a group 60 to 99.
    virtual void setVariableInt(const std::string& name, int value, int code) = 0;
    // A header variable whose first value is a group 40 to 59.
    virtual void setVariableDouble(const std::string& name, double value, int code) = 0;
    virtual void endSequence() = 0;

    // The attributes and the extrusion of the entity being handed over.
    void setAttributes(const DL_Attributes& attributes) { attributes_ = attributes; }
    const DL_Attributes& getAttributes() const { return attributes_; }
    void setExtrusion(const DL_Extrusion& extrusion) { extrusion_ = extrusion; }
    const DL_Extrusion& getExtrusion() const { return extrusion_; }

private:
    DL_Attributes attributes_;
    DL_Extrusion extrusion_;
};

// The creation interface that ignores everything: concrete interfaces derive
// from it and override what they need.
class DL_CreationAdapter : public DL_CreationInterface {
public:
    void addLayer(const DL_LayerData&) override {}
    void addLinetype(const DL_LinetypeData&) override {}
    void addBlock(const DL_BlockData&) override {}
    void endBlock() override {}
    void addPoint(const DL_PointData&) override {}
    void addLine(const DL_LineData&) override {}
    void addArc(const DL_ArcData&) override {}
    void addCircle(const DL_CircleData&) override {}
    void addEllipse(const DL_EllipseData&) override {}
    void addPolyline(const DL_PolylineData&) override {}
    void addVertex(const DL_VertexData&) override {}
    void addSpline(const DL_SplineData&) override {}
    void addControlPoint(const DL_ControlPointData&) override {}
    void addKnot(const DL_KnotData&) override {}
    void addInsert(const DL_InsertData&) override {}
    void addTrace(const DL_TraceData&) override {}
    void addSolid(const DL_TraceData&) override {}
    void addMText(const DL_MTextData&) override {}
    void addMTextChunk(const std::string&) override {}
    void addText(const DL_TextData&) override {}
    void addDimAlign(const DL_DimensionData&, const DL_DimAlignedData&) override {}
    void addDimLinear(const DL_DimensionData&, const DL_DimLinearData&) override {}
    void addDimRadial(const DL_DimensionData&, const DL_DimRadialData&) override {}
    void addDimDiametric(const DL_DimensionData&, const DL_DimDiametricData&) override {}
    void addDimAngular(const DL_DimensionData&, const DL_DimAngularData&) override {}
    void addDimAngular3P(const DL_DimensionData&, const DL_DimAngular3PData&) override {}
    void addLeader(const DL_LeaderData&) override {}
    void addLeaderVertex(const DL_LeaderVertexData&) override {}
    void addHatch(const DL_HatchData&) override {}
    void addImage(const DL_ImageData&) override {}
    void linkImage(const DL_ImageDefData&) override {}
    void addHatchLoop(const DL_HatchLoopData&) override {}
    void addHatchEdge(const DL_HatchEdgeData&) override {}
    void endEntity() override {}
    void setVariableVector(const std::string&, double, double, double, int) override {}
    void setVariableString(const std::string&, const std::string&, int) override {}
    void setVariableInt(const std::string&, int, int) override {}
    void setVariableDouble(const std::string&, double, int) override {}
    void endSequence() override {}
};

} // namespace DXFLib
