// The reading loop: lines, group pairs with their error recovery, and the
// dispatcher that stores values and runs the handler of each ended entity.
#include "Dxf/DxfReader.h"

#include "Dxf/DxfCreationInterface.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <new>

namespace DXFLib {

namespace {

struct KindName {
    const char* name;
    std::int32_t kind;
};

// Names match exactly, case included. Header variables have no row here because endCurrent
// recognises them by their leading "$".
constexpr KindName KindNames[] = {
    {"LAYER", DL_Dxf::Layer},
    {"BLOCK", DL_Dxf::Block},
    {"ENDBLK", DL_Dxf::EndBlock},
    {"LTYPE", DL_Dxf::LineType},
    {"POINT", DL_Dxf::Point},
    {"LINE", DL_Dxf::Line},
    {"POLYLINE", DL_Dxf::Polyline},
    {"LWPOLYLINE", DL_Dxf::LWPolyline},
    {"VERTEX", DL_Dxf::Vertex},
    {"SPLINE", DL_Dxf::Spline},
    {"ARC", DL_Dxf::Arc},
    {"CIRCLE", DL_Dxf::Circle},
    {"ELLIPSE", DL_Dxf::Ellipse},
    {"INSERT", DL_Dxf::Insert},
    {"TEXT", DL_Dxf::Text},
    {"MTEXT", DL_Dxf::MText},
    {"DIMENSION", DL_Dxf::Dimension},
    {"LEADER", DL_Dxf::Leader},
    {"HATCH", DL_Dxf::Hatch},
    {"ATTRIB", DL_Dxf::Attrib},
    {"IMAGE", DL_Dxf::Image},
    {"IMAGEDEF", DL_Dxf::ImageDef},
    {"TRACE", DL_Dxf::Trace},
    {"SOLID", DL_Dxf::Solid},
    {"SEQEND", DL_Dxf::SeqEnd},
};

std::int32_t KindOfName(const char* name)
{
    for (const KindName& entry : KindNames) {
        if (std::strcmp(entry.name, name) == 0)
            return entry.kind;
    }
    // An unlisted name is no error: its groups are gathered like any others and dropped when it
    // ends, since None has no handler.
    return DL_Dxf::None;
}

// A code line: digits with at most one full stop among them; the empty line
// is code 0. The code is the value of the leading digits, saturated so that
// an overlong one stays above every stored code.
bool ParseGroupCode(const char* line, std::uint32_t& code)
{
    std::uint64_t value = 0;
    bool fraction = false;
    for (const char* p = line; *p != '\0'; ++p) {
        if (*p == '.') {
            if (fraction)
                return false;
            fraction = true;
        } else if (*p >= '0' && *p <= '9') {
            // Digits after the full stop are checked but not counted, so "10.5" gives 10. Growth
            // stops once the value passes 4294967295, so it never exceeds 42949672959 and the
            // 64-bit arithmetic cannot overflow, however long the line.
            if (!fraction && value <= UINT32_MAX)
                value = value * 10 + static_cast<std::uint64_t>(*p - '0');
        } else {
            return false;
        }
    }
    code = value > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(value);
    return true;
}

// The length excludes the terminator, so the target needs length + 1 bytes.
void CopyBounded(char* target, const char* source, std::size_t length)
{
    std::size_t n = 0;
    while (n < length && source[n] != '\0') {
        target[n] = source[n];
        ++n;
    }
    target[n] = '\0';
}

} // namespace

// What belongs to one reading: the two lines of the current pair, the line
// number and the error count.
struct DL_Dxf::Reading {
    char codeLine[ValueLength + 1] = {};
    char valueLine[ValueLength + 1] = {};
    // Number of the code line of the pair about to be read, which is the line an error message
    // names.
    std::int64_t lineNumber = 1;
    std::int32_t errors = 0;
};

// All rows exist from the start, so a code below CodeCount can index the table without a further
// check.
DL_Dxf::DL_Dxf() : values_(CodeCount)
{
}

DL_Dxf::~DL_Dxf() = default;

void DL_Dxf::clearValues()
{
    for (const std::uint32_t code : writtenRows_)
        values_[code].clear();
    writtenRows_.clear();
}

void DL_Dxf::storeValue(std::uint32_t code, const char* value)
{
    std::string& target = values_[code];
    // A repeated code overwrites its row and is listed once. An empty value leaves the row empty,
    // so the code counts as not given and may be listed again; clearing a row twice does no harm.
    if (target.empty())
        writtenRows_.push_back(code);
    target.assign(value, std::min<std::size_t>(std::strlen(value), ValueLength));
}

bool DL_Dxf::in(const wxString& file, DL_CreationInterface* creationInterface)
{
    std::FILE* stream = std::fopen(file.fn_str(), "r");
    if (stream == nullptr)
        return false;
    // Exceptions during the reading come back as false, so the stream is closed after a failed
    // reading too.
    const bool read = in(stream, creationInterface);
    std::fclose(stream);
    return read;
}

bool DL_Dxf::isBinary(std::FILE* stream)
{
    const long start = std::ftell(stream);
    if (start < 0)
        return false;
    char head[BinarySentinel.size()];
    const std::size_t read = std::fread(head, 1, sizeof head, stream);
    // A drawing shorter than the 22 bytes sets the end-of-file flag and a failed read sets the
    // error flag. Either would otherwise be left over from this probe, and the error flag alone
    // makes the later reading report failure.
    std::clearerr(stream);
    if (std::fseek(stream, start, SEEK_SET) != 0)
        return false;
    // The view is built with its length because the sentinel ends in a NUL, which a plain string
    // comparison would not see.
    return read == sizeof head && std::string_view(head, sizeof head) == BinarySentinel;
}

bool DL_Dxf::in(std::FILE* stream, DL_CreationInterface* creationInterface)
{
    // A binary drawing read as group lines gives nothing but read errors.
    if (isBinary(stream))
        return false;
    // An earlier reading may have stopped in the middle of an entity. This flag makes the first
    // group clear the values it left, and the kind None keeps the first group 0 from running a
    // handler for it.
    firstCall_ = true;
    currentKind_ = None;
    // A stream that cannot be measured (a pipe) bounds no count.
    streamSize_ = INT64_MAX;
    const long start = std::ftell(stream);
    if (start >= 0 && std::fseek(stream, 0, SEEK_END) == 0) {
        const long end = std::ftell(stream);
        streamSize_ = end > start ? end - start : 0;
        std::fseek(stream, start, SEEK_SET);
    }
    try {
        Reading reading;
        // The work is all in the condition. An entity is handed over only when a later group 0 or
        // 9 ends it, so one still in progress when the stream runs out is not sent.
        while (readGroupPair(stream, creationInterface, reading)) {
        }
        // A stream that failed (a folder, a device error) was not read to its end.
        if (std::ferror(stream))
            return false;
        if (reading.errors > 0) {
            std::cerr << "DXF Filter: There have been " << reading.errors
                      << " errors. The drawing might be incomplete / incorrect.\n";
        }
        return true;
    } catch (...) {
        return false;
    }
}

void DL_Dxf::readTrimmedLine(char* buffer, std::size_t size, std::FILE* stream)
{
    // What does not fit stays in the stream for the next call: a line of 1500 characters comes
    // back as 1023 and then 477.
    char line[LineLength + 1];
    if (std::fgets(line, static_cast<int>(sizeof line), stream) == nullptr || line[0] == '\0') {
        // Nothing read: an empty line, never what the buffer held before.
        if (size > 0)
            buffer[0] = '\0';
        return;
    }
    std::size_t end = std::strlen(line);
    while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t' || line[end - 1] == '\r' || line[end - 1] == '\n'))
        --end;
    line[end] = '\0';
    std::size_t begin = 0;
    while (line[begin] == ' ' || line[begin] == '\t')
        ++begin;
    // Up to size characters and a terminator are written, so the buffer must have size + 1 bytes;
    // the callers here pass ValueLength for arrays one byte longer.
    CopyBounded(buffer, line + begin, size);
}

bool DL_Dxf::readGroupPair(std::FILE* stream, DL_CreationInterface* creationInterface, Reading& reading)
{
    if (std::feof(stream)) {
        reading.codeLine[0] = '\0';
        return false;
    }
    readTrimmedLine(reading.codeLine, ValueLength, stream);
    if (std::feof(stream)) {
        reading.valueLine[0] = '\0';
        return false;
    }
    // The code line may have been the last one, ending with its line break:
    // then no value line follows and the code is dropped.
    const int next = std::fgetc(stream);
    if (next == EOF) {
        reading.valueLine[0] = '\0';
        return false;
    }
    // The character read to detect the end belongs to the value line and has to go back before
    // that line is read.
    std::ungetc(next, stream);
    readTrimmedLine(reading.valueLine, ValueLength, stream);

    std::uint32_t code = 0;
    if (ParseGroupCode(reading.codeLine, code)) {
        reading.lineNumber += 2;
        processDXFGroup(creationInterface, code, reading.valueLine);
    } else {
        // Recovery drops three lines, not two, to get back in step. With a stray line before the
        // pair "8", "WALLS", the stray is taken as the code and "8" as its value; discarding
        // "WALLS" as well makes the next line read a code line again, at the cost of that one
        // pair.
        std::cerr << "DXF read error: Line: " << reading.lineNumber << "\n";
        ++reading.errors;
        std::cerr << "DXF read error: trying to fix..\n";
        if (!std::feof(stream)) {
            char discarded[ValueLength + 1];
            readTrimmedLine(discarded, ValueLength, stream);
        }
        reading.lineNumber += 3;
    }
    // The pair is dispatched before this test, so a last value line without a line break still
    // counts.
    return !std::feof(stream);
}

void DL_Dxf::processDXFGroup(DL_CreationInterface* creationInterface, std::uint32_t groupCode, const char* value)
{
    if (firstCall_) {
        clearValues();
        firstCall_ = false;
    }
    // The data handlers take no pair as arguments and find it here. The pointer refers to the line
    // buffer of the current reading, so it holds only until the next pair is read.
    groupCode_ = groupCode;
    groupValue_ = value;

    // A comment group returns before anything is stored, so it neither ends nor changes the entity
    // around it. The version starts after "dxflib" and one separator, at index 7; the length test
    // keeps a bare "dxflib" from being read past its end.
    if (groupCode == 999) {
        if (std::strncmp(value, "dxflib", 6) == 0)
            libVersion_ = getLibVersion(std::strlen(value) >= 7 ? value + 7 : "");
        return;
    }
    if (groupCode != 0 && groupCode != 9) {
        // This keeps the table index in range; overlong codes, saturated by ParseGroupCode, are
        // dropped here too.
        if (groupCode >= CodeCount)
            return;
        // Entities that repeat a code, such as one group 10 for each vertex, would overwrite their
        // own values in the table. Their handlers therefore see the pair first, and only what they
        // leave is stored.
        bool consumed = false;
        switch (currentKind_) {
        case LWPolyline:
            consumed = handleLWPolylineData();
            break;
        case Spline:
            consumed = handleSplineData(creationInterface);
            break;
        case Leader:
            consumed = handleLeaderData();
            break;
        case Hatch:
            consumed = collectHatchData();
            break;
        case MText:
            if (groupCode == 3) {
                // Text chunks are passed on at once, in file order, and so arrive before the MTEXT
                // record itself, which is sent when the entity ends.
                creationInterface->addMTextChunk(value);
                consumed = true;
            }
            break;
        default:
            break;
        }
        if (!consumed)
            storeValue(groupCode, value);
        return;
    }
    endCurrent(creationInterface, value);
}

void DL_Dxf::endCurrent(DL_CreationInterface* creationInterface, const char* value)
{
    // Attributes and extrusion go out before the handler runs, so the interface already has them
    // when the record arrives. They are sent at every group 0 or 9, even when the ended kind has
    // no handler.
    attributes_.layer = getStringValue(8, "0");
    attributes_.colour = getIntValue(62, 256);
    attributes_.width = hasValue(370) ? getIntValue(370, -1) : hasValue(39) ? getIntValue(39, -1) : -1;
    attributes_.lineType = getStringValue(6, "BYLAYER");
    attributes_.paperSpace = getIntValue(67, 0) == 1;
    creationInterface->setAttributes(attributes_);

    DL_Extrusion extrusion;
    extrusion.direction = {getRealValue(210, 0.0), getRealValue(220, 0.0), getRealValue(230, 1.0)};
    extrusion.elevation = getRealValue(30, 0.0);
    creationInterface->setExtrusion(extrusion);

    // The kind is overwritten below, but the vertex test at the end needs the old one.
    const std::int32_t ended = currentKind_;
    // The handler must run before the values, the setting key and the kind are replaced, since all
    // of them still describe the ended entity.
    runHandler(creationInterface);

    clearValues();
    settingKey_.clear();

    // The value decides, not the group code: "$" opens a header variable, anything else is looked
    // up as an entity name.
    if (value[0] == '$') {
        currentKind_ = Setting;
        settingKey_.assign(value, std::min<std::size_t>(std::strlen(value), ValueLength));
    } else {
        currentKind_ = KindOfName(value);
    }
    if (currentKind_ == Hatch) {
        // A hatch sends only the loops it describes itself.
        hatchLoops_.clear();
        declaredLoopCount_ = 0;
    }
    if (currentKind_ == Vertex)
        return;
    // A run of vertices is closed once, after its last one. For VERTEX, VERTEX, SEQEND the second
    // VERTEX returns above, and the SEQEND group sends the second vertex and then endEntity;
    // endSequence follows when SEQEND itself ends.
    if (ended == Vertex)
        creationInterface->endEntity();
}

void DL_Dxf::runHandler(DL_CreationInterface* creationInterface)
{
    switch (currentKind_) {
    case Setting:
        addSetting(creationInterface);
        break;
    case Layer:
        addLayer(creationInterface);
        break;
    case Block:
        addBlock(creationInterface);
        break;
    case EndBlock:
        creationInterface->endBlock();
        break;
    case LineType:
        addLinetype(creationInterface);
        break;
    case Point:
        addPoint(creationInterface);
        break;
    case Line:
        addLine(creationInterface);
        break;
    case Polyline:
    case LWPolyline:
        addPolyline(creationInterface);
        break;
    case Vertex:
        addVertex(creationInterface);
        break;
    case Spline:
        addSpline(creationInterface);
        break;
    case Arc:
        addArc(creationInterface);
        break;
    case Circle:
        addCircle(creationInterface);
        break;
    case Ellipse:
        addEllipse(creationInterface);
        break;
    case Insert:
        addInsert(creationInterface);
        break;
    case Text:
        addText(creationInterface);
        break;
    case MText:
        addMText(creationInterface);
        break;
    case Dimension:
        addDimension(creationInterface);
        break;
    case Leader:
        addLeader(creationInterface);
        break;
    case Hatch:
        addHatch(creationInterface);
        break;
    case Attrib:
        addAttrib(creationInterface);
        break;
    case Image:
        addImage(creationInterface);
        break;
    case ImageDef:
        addImageDef(creationInterface);
        break;
    case Trace:
        addTrace(creationInterface);
        break;
    case Solid:
        addSolid(creationInterface);
        break;
    case SeqEnd:
        creationInterface->endSequence();
        break;
    default:
        break;
    }
}

// The exception is caught in the stream form of in, which gives up the drawing and returns false.
// In a drawing of 5000 bytes a count of 5000 passes and 5001 throws; for a stream that cannot be
// measured no count is refused.
void DL_Dxf::checkDeclaredCount(std::int32_t count) const
{
    // Every declared entry takes at least one byte of the drawing; a larger
    // count is not a drawing but a request for memory.
    if (count > streamSize_)
        throw std::bad_alloc();
}

} // namespace DXFLib
