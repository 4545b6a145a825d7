// Helpers of the DXF tests: drawings written as group lines, read from
// memory or from a temporary file, and a creation interface that records
// every call as one line of text.
#pragma once

#include "Dxf/DxfCreationInterface.h"
#include "Dxf/DxfReader.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace DxfTest {

// The lines joined, each followed by a line feed.
inline std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

// A number as the recording writes it: the shortest form that %g gives.
inline std::string Num(double value)
{
    // Ten significant digits hide rounding noise in the last bits: 4.71238898038469 is written as
    // 4.71238898. Integers fit through double unchanged, since a 32-bit value has at most ten
    // digits.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

// Each override turns one callback into one string, so a test can compare the content and the
// order of the whole conversation at once. A callback without an override here leaves no entry.
class Recorder : public DXFLib::DL_CreationAdapter {
public:
    // In order of arrival. Nothing here clears it, so a recorder passed to two reads holds the
    // calls of both.
    std::vector<std::string> calls;

    void addLayer(const DXFLib::DL_LayerData& d) override { Add("layer " + d.name + " " + Num(d.flags)); }
    void addBlock(const DXFLib::DL_BlockData& d) override
    {
        Add("block " + d.name + " " + Num(d.bpx) + " " + Num(d.bpy));
    }
    void endBlock() override { Add("endBlock"); }
    void addPoint(const DXFLib::DL_PointData& d) override { Add("point " + Num(d.x) + " " + Num(d.y)); }
    void addLine(const DXFLib::DL_LineData& d) override
    {
        // Only x and y are written; a z coordinate does not show in the recording.
        Add("line " + Num(d.x1) + " " + Num(d.y1) + " " + Num(d.x2) + " " + Num(d.y2));
    }
    void addArc(const DXFLib::DL_ArcData& d) override
    {
        // Angles are written as received, without conversion: group 51 with 90 shows as 90 here,
        // while the angle of a TEXT arrives in radians and shows as 1.570796327.
        Add("arc " + Num(d.cx) + " " + Num(d.cy) + " " + Num(d.radius) + " " + Num(d.angle1) + " " + Num(d.angle2) +
            " " + Num(d.direction));
    }
    void addCircle(const DXFLib::DL_CircleData& d) override
    {
        Add("circle " + Num(d.cx) + " " + Num(d.cy) + " " + Num(d.radius));
    }
    void addEllipse(const DXFLib::DL_EllipseData& d) override
    {
        Add("ellipse " + Num(d.ratio) + " " + Num(d.angle1) + " " + Num(d.angle2));
    }
    void addPolyline(const DXFLib::DL_PolylineData& d) override
    {
        // The number is the declared count, not a tally of vertices: LWPOLYLINE with 90 = 3 gives
        // 3 even when four vertices follow, and a POLYLINE without a count gives 0.
        Add("polyline " + Num(d.number) + " " + Num(d.flags));
    }
    void addVertex(const DXFLib::DL_VertexData& d) override
    {
        Add("vertex " + Num(d.x) + " " + Num(d.y) + " " + Num(d.bulge));
    }
    // The degree, the counts and the flags; then, where the record has
    // them, its fit points, its tangents and its fit tolerance.
    void addSpline(const DXFLib::DL_SplineData& d) override
    {
        // These four numbers are written for every spline, so one without fit data keeps the short
        // form, such as "spline 2 8 2 4" for degree 2, 8 knots, 2 control points and flags 4.
        std::string text = "spline " + Num(d.degree) + " " + Num(d.nKnots) + " " + Num(d.nControl) + " " + Num(d.flags);
        if (!d.fitPoints.empty())
            text += " fit";
        // All three coordinates matter here: a surplus fit point that sets only x = 7 and y = 8
        // over (4 5 6) must show as (7 8 6), with the older z kept.
        for (const DXFLib::DL_PointData& p : d.fitPoints)
            text += " (" + Num(p.x) + " " + Num(p.y) + " " + Num(p.z) + ")";
        // The flag decides, not the vector, so a tangent of zero length would still be written.
        if (d.hasStartTangent)
            text +=
                " start (" + Num(d.startTangent.x) + " " + Num(d.startTangent.y) + " " + Num(d.startTangent.z) + ")";
        if (d.hasEndTangent)
            text += " end (" + Num(d.endTangent.x) + " " + Num(d.endTangent.y) + " " + Num(d.endTangent.z) + ")";
        if (d.fitTolerance != 0.0)
            text += " tolerance " + Num(d.fitTolerance);
        Add(text);
    }
    void addControlPoint(const DXFLib::DL_ControlPointData& d) override
    {
        // The weight is written even if the drawing gives none; it then shows as 1, as in "cp 3 4
        // 1".
        Add("cp " + Num(d.x) + " " + Num(d.y) + " " + Num(d.w));
    }
    void addKnot(const DXFLib::DL_KnotData& d) override { Add("knot " + Num(d.k)); }
    void resetKnots() override { Add("resetKnots"); }
    // Every field: the name, the insertion point, the scales, the rotation,
    // the columns and rows and their spacings.
    void addInsert(const DXFLib::DL_InsertData& d) override
    {
        // Columns (group 70) come before rows (71), and their spacings (44, 45) keep that order,
        // so "grid 3 2 5.5 6.5" means three columns 5.5 apart and two rows 6.5 apart.
        Add("insert " + d.name + " at " + Num(d.ipx) + " " + Num(d.ipy) + " " + Num(d.ipz) + " scale " + Num(d.sx) +
            " " + Num(d.sy) + " " + Num(d.sz) + " turn " + Num(d.angle) + " grid " + Num(d.cols) + " " + Num(d.rows) +
            " " + Num(d.colSp) + " " + Num(d.rowSp));
    }
    // An empty text leaves two blanks in a row after "mtext", and expected strings must contain
    // both.
    void addMText(const DXFLib::DL_MTextData& d) override { Add("mtext " + d.text + " " + Num(d.angle)); }
    void addMTextChunk(const std::string& text) override { Add("chunk " + text); }
    void addText(const DXFLib::DL_TextData& d) override
    {
        Add("text " + d.text + " " + Num(d.angle) + " " + Num(d.vJustification));
    }
    void addDimAlign(const DXFLib::DL_DimensionData& d, const DXFLib::DL_DimAlignedData&) override
    {
        // The type is written whole: 33 selects this callback through its low three bits (1), yet
        // appears as 33.
        Add("dimAlign " + Num(d.type));
    }
    void addDimLinear(const DXFLib::DL_DimensionData& d, const DXFLib::DL_DimLinearData&) override
    {
        Add("dimLinear " + Num(d.type));
    }
    void addLinetype(const DXFLib::DL_LinetypeData& d) override { Add("ltype " + d.name); }
    // One corner is enough to tie groups to array places: 13 and 23 fill index 3 here, while the
    // solid below shows index 2, filled by 12 and 22.
    void addTrace(const DXFLib::DL_TraceData& d) override { Add("trace " + Num(d.x[3]) + " " + Num(d.y[3])); }
    void addSolid(const DXFLib::DL_TraceData& d) override { Add("solid " + Num(d.x[2]) + " " + Num(d.y[2])); }
    void addLeader(const DXFLib::DL_LeaderData& d) override { Add("leader " + Num(d.number)); }
    void addLeaderVertex(const DXFLib::DL_LeaderVertexData& d) override
    {
        Add("leaderVertex " + Num(d.x) + " " + Num(d.y));
    }
    void addImage(const DXFLib::DL_ImageData& d) override { Add("image " + d.ref + " " + Num(d.width)); }
    // The reference is written for the image and for its definition, so a test can see that both
    // carry the same one, such as 2A.
    void linkImage(const DXFLib::DL_ImageDefData& d) override { Add("imagedef " + d.ref + " " + d.file); }
    void addHatch(const DXFLib::DL_HatchData& d) override { Add("hatch " + Num(d.numLoops)); }
    void addHatchLoop(const DXFLib::DL_HatchLoopData& d) override
    {
        Add("loop " + Num(d.numEdges) + " " + Num(d.boundaryFlags) + " " + Num(d.closed));
    }
    void addHatchEdge(const DXFLib::DL_HatchEdgeData& d) override
    {
        // The type tells which fields of the record are worth writing. The last branch takes every
        // type not named before it as an arc, so a further kind of edge needs its own branch above
        // it.
        if (d.type == DXFLib::HatchLineEdge) {
            Add("edge line " + Num(d.x1) + " " + Num(d.y1) + " " + Num(d.x2) + " " + Num(d.y2));
        } else if (d.type == DXFLib::HatchEllipseEdge) {
            Add("edge ellipse " + Num(d.cx) + " " + Num(d.cy) + " " + Num(d.mx) + " " + Num(d.my) + " " + Num(d.ratio) +
                " " + Num(d.angle1) + " " + Num(d.angle2) + " " + Num(d.ccw));
        } else if (d.type == DXFLib::HatchSplineEdge) {
            // The degree, the knots, then each control point with its weight.
            std::string text = "edge spline " + Num(d.degree) + " knots";
            // The number of knots is not written; the first opening parenthesis marks where they
            // end and the control points begin.
            for (const double knot : d.knots)
                text += " " + Num(knot);
            for (const DXFLib::DL_ControlPointData& point : d.controlPoints)
                text += " (" + Num(point.x) + " " + Num(point.y) + " " + Num(point.w) + ")";
            Add(text);
        } else {
            Add("edge arc " + Num(d.cx) + " " + Num(d.cy) + " " + Num(d.radius) + " " + Num(d.angle1) + " " +
                Num(d.angle2) + " " + Num(d.ccw));
        }
    }
    // Expected lists need this entry after polylines, images and image definitions, but not after
    // lines, texts or splines, for which the reader makes no such call.
    void endEntity() override { Add("endEntity"); }
    void setVariableVector(const std::string& name, double x, double y, double, int code) override
    {
        // The z value is left out. The code is that of the variable's first group, so a vector
        // from groups 10, 20 and 30 ends in 10.
        Add("vector " + name + " " + Num(x) + " " + Num(y) + " " + Num(code));
    }
    void setVariableString(const std::string& name, const std::string& value, int code) override
    {
        Add("string " + name + " " + value + " " + Num(code));
    }
    void setVariableInt(const std::string& name, int value, int code) override
    {
        Add("int " + name + " " + Num(value) + " " + Num(code));
    }
    void setVariableDouble(const std::string& name, double value, int code) override
    {
        Add("double " + name + " " + Num(value) + " " + Num(code));
    }
    void endSequence() override { Add("seqend"); }

private:
    void Add(const std::string& call) { calls.push_back(call); }
};

// Reads the text as a drawing; the result of DL_Dxf::in.
inline bool ReadText(const std::string& text, DXFLib::DL_CreationInterface& target)
{
    // The stream reads the string's own memory, so the text must outlive it. The cast only
    // satisfies the parameter type: mode "r" writes nothing. Passing the size lets zero bytes
    // inside the text count as content.
    std::FILE* stream = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    // A new reader for each call keeps state from leaking between drawings, such as the library
    // version from a 999 comment, which changes how the angle of an MTEXT is taken.
    const auto reader = std::make_unique<DXFLib::DL_Dxf>();
    const bool read = reader->in(stream, &target);
    std::fclose(stream);
    return read;
}

// The calls that reading the text makes.
inline std::vector<std::string> Record(const std::string& text)
{
    Recorder recorder;
    // The result is dropped, so a refused drawing and one without entities both give an empty
    // list; a test that must tell them apart calls ReadText.
    ReadText(text, recorder);
    return recorder.calls;
}

// A file of the text in the test's temporary folder, removed with the object.
class TempFile {
public:
    // The process id keeps test programs running side by side apart. Within one process the names
    // must differ, or two objects share a file and the first one destroyed removes it.
    TempFile(const std::string& name, const std::string& text)
        : path_(std::filesystem::temp_directory_path() / ("pw_dxf_" + std::to_string(::getpid()) + "_" + name))
    {
        // Binary mode keeps line ends as given. The unnamed stream closes at the end of this
        // statement, so the content is on file before the constructor returns.
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~TempFile() { std::filesystem::remove(path_); }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

} // namespace DxfTest
