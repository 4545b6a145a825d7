// The reader of ASCII DXF drawings. It reads a file as group pairs (a code
// line, then a value line), keeps the values of the entity in progress in a
// table indexed by group code and, when the next group 0 or 9 ends that
// entity, hands it to a creation interface as one record. Broken code lines
// are skipped and counted; the drawing is read with what could be read.
//
// The reader only reads and keeps no drawing; one reader serves one thread.
#pragma once

#include "Dxf/DxfRecords.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <wx/string.h>

namespace DXFLib {

class DL_CreationInterface;

class DL_Dxf {
public:
    // Kinds of the entity, table entry or header variable in progress.
    enum Kind : std::int32_t {
        None = 0,
        Layer = 10,
        Block = 11,
        EndBlock = 12,
        LineType = 13,
        Setting = 50,
        Point = 100,
        Line = 101,
        Polyline = 102,
        LWPolyline = 103,
        Vertex = 104,
        Spline = 105,
        Arc = 108,
        Circle = 109,
        Ellipse = 110,
        Insert = 111,
        Text = 112,
        MText = 113,
        Dimension = 114,
        Leader = 115,
        Hatch = 116,
        Attrib = 117,
        Image = 118,
        ImageDef = 119,
        Trace = 120,
        Solid = 121,
        SeqEnd = 122,
    };

    // Longest line taken, without its terminator; longer lines are split.
    static constexpr std::size_t LineLength = 1023;
    // Characters of a stored value, without its terminator.
    static constexpr std::size_t ValueLength = 1024;
    // Group codes 0 to 1099 have a row in the value table.
    static constexpr std::uint32_t CodeCount = 1100;

    DL_Dxf();
    ~DL_Dxf();
    DL_Dxf(const DL_Dxf&) = delete;
    DL_Dxf& operator=(const DL_Dxf&) = delete;

    // The sentinel that opens a binary DXF file: "AutoCAD Binary DXF", a
    // carriage return, a line feed, SUB and NUL.
    static constexpr std::string_view BinarySentinel{"AutoCAD Binary DXF\r\n\x1a\0", 22};

    // Reads the whole file at the path into the creation interface. False
    // when the file cannot be opened or is a binary DXF file (the interface
    // is not called), cannot be read to its end, or when an exception ended
    // the reading (what was handed over stays handed over);
    // true otherwise, also when read errors were repaired. A count of read
    // errors goes to the standard error stream.
    bool in(const wxString& file, DL_CreationInterface* creationInterface);
    // The same for a stream already open for reading, which stays open; the
    // bytes from its current position to its end are the drawing.
    bool in(std::FILE* stream, DL_CreationInterface* creationInterface);

    // Whether the bytes from the stream's current position begin with the
    // binary sentinel; the position is left where it was. False for a stream
    // that cannot be read or positioned.
    static bool isBinary(std::FILE* stream);

    // Reads one line of at most LineLength bytes into the buffer: trailing
    // blanks, tabs, carriage returns and line feeds removed, then leading
    // blanks and tabs skipped. The buffer is left empty when nothing could be
    // read or the line read is empty.
    static void readTrimmedLine(char* buffer, std::size_t size, std::FILE* stream);

    // The version number of a text of four parts separated by full stops
    // (1.2.3.4 gives 0x01020304); 0 and a message on the standard error
    // stream when there are fewer than three full stops.
    static std::int32_t getLibVersion(const std::string& text);

    // The number in the reader's narrow form: optional blanks, an optional
    // "-", digits with at most one "." or "," among them, an optional
    // exponent ("e" or "E", an optional sign, digits) after at least one
    // digit, then the end or a blank. False for anything else ("+3", "1.2.3",
    // "inf", a tab) and for a value out of the range of a double. A lone "-"
    // gives 0.
    static bool toReal(std::string_view text, double& value);
    // A real field: the default for an empty text; otherwise the text with
    // every "," read as "." through toReal, and 0 when that fails.
    static double realValue(const char* text, double defaultValue);
    // An integer field: the default for an empty text; otherwise its leading
    // blanks, sign and decimal digits, clamped to 32 bits (0 for none).
    static std::int32_t intValue(const char* text, std::int32_t defaultValue);

    // The library version of the last "dxflib" comment read; 0 when none.
    std::int32_t libVersion() const { return libVersion_; }

private:
    struct Reading;

    bool readGroupPair(std::FILE* stream, DL_CreationInterface* creationInterface, Reading& reading);
    void processDXFGroup(DL_CreationInterface* creationInterface, std::uint32_t groupCode, const char* value);
    void endCurrent(DL_CreationInterface* creationInterface, const char* value);
    void runHandler(DL_CreationInterface* creationInterface);

    // Value table access: the value of a code, whether it was given.
    const char* row(std::uint32_t code) const { return values_[code].c_str(); }
    bool hasValue(std::uint32_t code) const { return !values_[code].empty(); }
    // Empties the rows written since the last clearing: every other row is
    // empty already.
    void clearValues();
    // Keeps up to ValueLength characters of the value, up to its end.
    void storeValue(std::uint32_t code, const char* value);
    double getRealValue(std::uint32_t code, double defaultValue) const;
    std::int32_t getIntValue(std::uint32_t code, std::int32_t defaultValue) const;
    std::string getStringValue(std::uint32_t code, const std::string& defaultValue) const;
    // The point of the groups code, code + 10 and code + 20 (0 where not given).
    void getPoint(std::uint32_t code, double& x, double& y, double& z) const;

    // Data handlers that see the groups inside an entity first; true when
    // they consumed the pair.
    bool handleLWPolylineData();
    bool handleSplineData(DL_CreationInterface* creationInterface);
    bool handleLeaderData();
    bool collectHatchData();
    // The groups of a line, circular or elliptic arc edge and of a spline
    // edge of an edge loop; true when consumed.
    bool collectCurveEdge(DL_HatchLoopData& loop, double real, std::int32_t number);
    bool collectSplineEdge(DL_HatchLoopData& loop, double real);
    // Refuses a declared count that the rest of the drawing could never fill.
    void checkDeclaredCount(std::int32_t count) const;

    // Handlers run when an entity ends.
    void addSetting(DL_CreationInterface* creationInterface);
    void addLayer(DL_CreationInterface* creationInterface);
    void addLinetype(DL_CreationInterface* creationInterface);
    void addBlock(DL_CreationInterface* creationInterface);
    void addPoint(DL_CreationInterface* creationInterface);
    void addLine(DL_CreationInterface* creationInterface);
    void addPolyline(DL_CreationInterface* creationInterface);
    void addVertex(DL_CreationInterface* creationInterface);
    void addSpline(DL_CreationInterface* creationInterface);
    void addArc(DL_CreationInterface* creationInterface);
    void addCircle(DL_CreationInterface* creationInterface);
    void addEllipse(DL_CreationInterface* creationInterface);
    void addInsert(DL_CreationInterface* creationInterface);
    void addTrace(DL_CreationInterface* creationInterface);
    void addSolid(DL_CreationInterface* creationInterface);
    void addMText(DL_CreationInterface* creationInterface);
    void addText(DL_CreationInterface* creationInterface);
    void addAttrib(DL_CreationInterface* creationInterface);
    void addDimension(DL_CreationInterface* creationInterface);
    void addLeader(DL_CreationInterface* creationInterface);
    void addHatch(DL_CreationInterface* creationInterface);
    void addImage(DL_CreationInterface* creationInterface);
    void addImageDef(DL_CreationInterface* creationInterface);
    DL_TraceData traceData() const;
    DL_DimensionData dimensionData() const;
    void addTextData(DL_CreationInterface* creationInterface, std::uint32_t vJustificationCode);
    void sendPolylineLoop(DL_CreationInterface* creationInterface, const DL_HatchLoopData& loop);

    // Collected entity data, kept from one entity to the next as the file
    // leaves it.
    std::vector<double> knots_;
    std::int32_t knotCount_ = 0;
    std::int32_t knotIndex_ = -1;
    std::vector<std::array<double, 4>> vertices_; // x, y, z, bulge
    std::int32_t vertexCount_ = 0;
    std::int32_t vertexIndex_ = -1;
    std::vector<std::array<double, 3>> controlPoints_;
    std::vector<double> weights_;
    std::int32_t controlPointCount_ = 0;
    std::int32_t controlPointIndex_ = -1;
    std::int32_t weightIndex_ = -1;
    // The fit points of the SPLINE in progress. The counts of a SPLINE's
    // knots, control points and fit points end with it; the buffers stay.
    std::vector<std::array<double, 3>> fitPoints_;
    std::int32_t fitPointCount_ = 0;
    std::int32_t fitPointIndex_ = -1;
    std::vector<std::array<double, 3>> leaderVertices_;
    std::int32_t leaderVertexCount_ = 0;
    std::int32_t leaderVertexIndex_ = -1;

    // Hatch boundary collection.
    std::vector<DL_HatchLoopData> hatchLoops_;
    std::int32_t declaredLoopCount_ = 0;
    std::int32_t hatchBoundaryFlags_ = -1;
    std::int32_t hatchEdgeType_ = -1;
    bool hatchHasBulge_ = false;
    bool hatchClosed_ = false;

    // The pair being dispatched.
    std::uint32_t groupCode_ = 0;
    const char* groupValue_ = nullptr;

    std::int32_t currentKind_ = None;
    std::string settingKey_;
    std::vector<std::string> values_; // CodeCount rows
    std::vector<std::uint32_t> writtenRows_;
    bool firstCall_ = true;
    DL_Attributes attributes_;
    std::int32_t libVersion_ = 0;
    // Bytes of the drawing being read: no declared count can exceed it.
    std::int64_t streamSize_ = 0;
};

} // namespace DXFLib
