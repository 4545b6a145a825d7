/*
 * Turns the arguments of a contour or engraving call into script text. A body checks the outline
 * of its lists, measures all points with Extent for the size check, then writes the constructor,
 * the drawing calls through WriteSegment, the placement and the Print of the result. The text
 * gathers in a local stream that reaches the output as the last step, so a call that ends with an
 * error has written nothing to it. The engraving body adds WritePens and WritePath, which share
 * the script variables pen_0, pen_1 and so on, so pens must be written before paths.
 */
#include "Scripting/ToolScripts/DrawToolBodies.h"

#include "Scripting/ToolScripts/ElementToolArgs.h"
#include "Scripting/ToolScripts/RefPointCodes.h"
#include "Scripting/ToolScripts/SizeLimits.h"
#include "Scripting/ToolScripts/ToolArgumentReaders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

namespace Scripting::MCP {

namespace {

using Args = rapidjson::Value;

// One segment type of the tools and the element method that draws it. The type is matched against
// the caller's text; the method is what goes into the script, so the caller's own word is never
// written as code.
struct SegmentKind {
    std::string_view type;
    std::string_view method;
    std::vector<const char*> keys; // the required keys, in the order of the call
    // True adds a direction as the last argument of the call, after the keys.
    bool withDir;
};

const std::array<SegmentKind, 6>& SegmentKinds()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The vectors inside keep it from being a constexpr table like the one at the end of
    // the file.
    static const std::array<SegmentKind, 6> kinds{{
        {"start", "Start", {"x", "y"}, false},
        {"lineTo", "LineTo", {"x", "y"}, false},
        {"arcToMP", "ArcToMP", {"x", "y", "mx", "my"}, true},
        {"bezier2To", "Bezier2To", {"x", "y", "cx1", "cy1"}, false},
        {"bezier3To", "Bezier3To", {"x", "y", "cx1", "cy1", "cx2", "cy2"}, false},
        {"finish", "Finish", {}, false},
    }};
    return kinds;
}

// Whether the entry is an object whose "type" is a string equal to the
// word.
bool TypeIs(const Args& entry, std::string_view word)
{
    const Args* type = Member(entry, "type");
    return type != nullptr && type->IsString() && std::string_view(type->GetString()) == word;
}

// The drawing call of the segment at the index, or the error text, whose
// beginning names the segment ("Segment 2", "Path 0 segment 2").
bool WriteSegment(std::ostream& s, const Args& segments, rapidjson::SizeType index, const std::string& label,
                  std::string& error)
{
    const Args& segment = segments[index];
    if (!segment.IsObject()) {
        error = label + " is not an object";
        return false;
    }
    const Args* type = Member(segment, "type");
    if (type == nullptr || !type->IsString()) {
        error = label + " missing 'type'";
        return false;
    }
    const std::string_view name(type->GetString());
    for (const SegmentKind& kind : SegmentKinds()) {
        if (name != kind.type)
            continue;
        // Presence alone is tested here; turning the value into script text is left to
        // SegmentNumberText. The message lists all keys of the type, not just the absent one: an
        // arc without my gives "Segment 2 (arcToMP): requires x, y, mx, my".
        for (const char* key : kind.keys)
            if (Member(segment, key) == nullptr) {
                error = label + " (" + std::string(kind.type) + "): requires ";
                for (std::size_t i = 0; i < kind.keys.size(); ++i)
                    error += std::string(i > 0 ? ", " : "") + kind.keys[i];
                return false;
            }
        // A lineTo with x 10 and y 5 becomes e.LineTo(10, 5); and finish, which has no keys,
        // becomes e.Finish();
        s << "e." << kind.method << "(";
        for (std::size_t i = 0; i < kind.keys.size(); ++i)
            s << (i > 0 ? ", " : "") << SegmentNumberText(segments, index, kind.keys[i]);
        // Published 1 is clockwise, every other direction counter-clockwise;
        // the element sweeps counter-clockwise for a direction above 0.
        if (kind.withDir)
            s << ", " << (SegmentDirText(segments, index) == "1" ? "0" : "1");
        s << ");\n";
        return true;
    }
    error = label + ": unknown type '" + std::string(name) + "'";
    return false;
}

// The box of the points that segments name: their end and control points,
// and for an arc its whole circle, so that it holds what they draw.
class Extent {
public:
    // May be called repeatedly; the box keeps growing, which is how an engraving measures its
    // paths together. Entries without usable points, such as finish, add nothing.
    void Add(const Args& segments)
    {
        for (const Args& segment : segments.GetArray()) {
            // A point counts when both of its coordinates are numbers; half a point would pull the
            // box towards a made-up position.
            const auto point = [&segment](const char* x, const char* y) -> std::optional<std::pair<double, double>> {
                const std::optional<double> px = NumberMember(segment, x), py = NumberMember(segment, y);
                if (!px || !py)
                    return std::nullopt;
                return std::pair(*px, *py);
            };
            const auto end = point("x", "y");
            // A Bezier curve stays within the hull of its end and control points, so including the
            // control points bounds the curve without evaluating it. The box can therefore be
            // larger than the curve.
            for (const auto& given : {end, point("cx1", "cy1"), point("cx2", "cy2")})
                if (given)
                    Include(given->first, given->second);
            // The centre itself is not a drawn point and serves to find the circle. With the end
            // at (10, 0) and the centre at (0, 0) the radius is 10, the box runs from -10 to 10
            // both ways and the longer side is 20, even for a short arc.
            if (const auto centre = point("mx", "my"); centre && end && TypeIs(segment, "arcToMP")) {
                const double radius = std::hypot(end->first - centre->first, end->second - centre->second);
                Include(centre->first - radius, centre->second - radius);
                Include(centre->first + radius, centre->second + radius);
            }
        }
    }
    // The longer side of the box times the scale; 0 for no point.
    double LongerSide(double scale) const
    {
        // The absolute value keeps a negative scale from giving a negative size that would pass an
        // upper limit. A box of 40 by 25 at scale -2 gives 80.
        return seen_ ? std::max(maxX_ - minX_, maxY_ - minY_) * std::fabs(scale) : 0;
    }

private:
    void Include(double x, double y)
    {
        // The first point sets all four bounds. Starting from the zeros instead would draw the
        // origin into the box and overstate a drawing that lies far from it. seen_ must change
        // last, since the four lines before it read it.
        minX_ = seen_ ? std::min(minX_, x) : x;
        maxX_ = seen_ ? std::max(maxX_, x) : x;
        minY_ = seen_ ? std::min(minY_, y) : y;
        maxY_ = seen_ ? std::max(maxY_, y) : y;
        seen_ = true;
    }
    bool seen_ = false;
    double minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};

// Null stands both for an absent member and for one of another type, so callers report the two
// alike.
const Args* ArrayMember(const Args& a, const char* key)
{
    const Args* value = Member(a, key);
    return value != nullptr && value->IsArray() ? value : nullptr;
}

void AddDxfContourDraw(const Args& a, const ToolCall& call, std::ostream& out, std::string& error)
{
    const Args* segments = ArrayMember(a, "segments");
    // This must come before the tests of the first and last entry, which index the array and need
    // it to be non-empty.
    if (segments == nullptr || segments->Size() <= 2) {
        error = "add_dxf_contour_draw requires 'segments' array with at least 3 entries (start, at least one path "
                "segment, finish)";
        return;
    }
    if (!TypeIs((*segments)[0], "start")) {
        error = "First segment must be of type 'start'";
        return;
    }
    if (!TypeIs((*segments)[segments->Size() - 1], "finish")) {
        error = "Last segment must be of type 'finish'";
        return;
    }
    const std::optional<std::int32_t> refPoint = PublishedRefPoint(a, "", error);
    if (!refPoint)
        return;
    const bool asCavity = IsTrueMember(a, "asCavity");
    // A separate stream lets a fault in a late segment drop the whole text, including the calls
    // already written for earlier ones.
    std::ostringstream s;
    s.imbue(std::locale::classic());
    // What the segments draw is measured before anything is made.
    Extent extent;
    // Runs ahead of the per-segment checks, so it may meet faulty entries; it passes over points
    // it cannot read, and the loop below reports missing keys and unknown types.
    extent.Add(*segments);
    s << SizeLimitFunctions() << "_checkSize(\"segments\", "
      << FormatNumber(extent.LongerSide(NumberMember(a, "scale").value_or(1))) << ", \"the contour's longer side\");\n";
    // The constructor is given the scale as a percentage: 0.5 becomes 50, and a missing scale
    // becomes 100. The size check above uses the plain factor.
    s << "var e = new DxfContour(\"dxfc_" << call.tag << "\", \"\", " << ModelRefPointFromTool(*refPoint) << ", "
      << FormatNumber(100 * NumberMember(a, "scale").value_or(1)) << ", " << (asCavity ? "true" : "false") << ");\n";
    for (rapidjson::SizeType i = 0; i < segments->Size(); ++i) {
        const std::string label = "Segment " + std::to_string(i);
        if (!WriteSegment(s, *segments, i, label, error))
            return;
    }
    if (const std::optional<double> angle = NumberMember(a, "angle"))
        s << "e.SetAngle(" << FormatNumber(*angle) << ");\n";
    // A depth counts only together with asCavity; without it the member is ignored and no error is
    // raised.
    if (asCavity)
        if (const std::optional<double> depth = NumberMember(a, "depth"))
            s << "e.SetDepth(" << FormatNumber(*depth) << ");\n";
    s << "frontpanel.AddElement(e, " << NumberArgText(a, "x", 0) << ", " << NumberArgText(a, "y", 0) << ");\n";
    // The values are read back from the element after it is placed, so the caller sees what the
    // element reports, not an echo of the arguments.
    s << "Print(JSON.stringify({success:true, created:{type:'DxfContourDraw', name:e.Name(), id:e.IdString(), "
         "x:e.X(), y:e.Y(), width:e.Width(), height:e.Height(), boundingBox:e.BoundingBox()}}));\n";
    out << s.str();
}

// The pen definitions; false with the error.
bool WritePens(std::ostream& s, const Args& pens, std::string& error)
{
    for (rapidjson::SizeType i = 0; i < pens.Size(); ++i) {
        const std::string label = "Pen " + std::to_string(i);
        const Args& pen = pens[i];
        if (!pen.IsObject()) {
            error = label + " is not an object";
            return false;
        }
        const Args* color = Member(pen, "color");
        if (color == nullptr || !color->IsInt()) {
            error = label + " missing 'color' (integer)";
            return false;
        }
        // Only the names of the four engraver constants are written bare.
        const std::string tool = EngraverArg(pen, "tool", EngraverNames[0]);
        if (tool.empty()) {
            error = label + ": tool must be one of engraver_0_2mm, engraver_0_4mm, engraver_0_6mm, engraver_0_8mm";
            return false;
        }
        // The variable's number is the pen's index in the list, which is the number a path's "pen"
        // member refers to.
        s << "var pen_" << i << " = e.DefinePen(" << color->GetInt() << ", " << tool << ");\n";
    }
    return true;
}

// One path's pen change and drawing calls; false with the error.
bool WritePath(std::ostream& s, const Args& path, rapidjson::SizeType p, rapidjson::SizeType penCount,
               std::string& error)
{
    const std::string label = "Path " + std::to_string(p);
    if (!path.IsObject()) {
        error = label + " is not an object";
        return false;
    }
    const Args* segments = ArrayMember(path, "segments");
    if (segments == nullptr || segments->Size() < 3) {
        error = label + " requires 'segments' array with at least 3 entries";
        return false;
    }
    if (!TypeIs((*segments)[0], "start")) {
        error = label + ": first segment must be 'start'";
        return false;
    }
    if (!TypeIs((*segments)[segments->Size() - 1], "finish")) {
        error = label + ": last segment must be 'finish'";
        return false;
    }
    const Args* penValue = Member(path, "pen");
    // Reading 64 bits lets an index such as 3000000000 reach the range check instead of silently
    // becoming pen 0. A missing or non-integer pen does become 0.
    const std::int64_t pen = penValue != nullptr && penValue->IsInt64() ? penValue->GetInt64() : 0;
    // The count is cast to a signed type so that -1 compares as negative. With two pens, 0 and 1
    // pass and 2 is refused.
    if (pen < 0 || pen >= static_cast<std::int64_t>(penCount)) {
        error = label + ": pen index " + std::to_string(pen) + " out of range";
        return false;
    }
    s << "e.ChangePen(pen_" << pen << ");\n";
    for (rapidjson::SizeType i = 0; i < segments->Size(); ++i) {
        const std::string segment = label + " segment " + std::to_string(i);
        if (!WriteSegment(s, *segments, i, segment, error))
            return false;
    }
    return true;
}

void AddHpglDraw(const Args& a, const ToolCall& call, std::ostream& out, std::string& error)
{
    const Args* pens = ArrayMember(a, "pens");
    if (pens == nullptr || pens->Empty()) {
        error = "add_hpgl_draw requires 'pens' array with at least 1 entry";
        return;
    }
    const Args* paths = ArrayMember(a, "paths");
    if (paths == nullptr || paths->Empty()) {
        error = "add_hpgl_draw requires 'paths' array with at least 1 entry";
        return;
    }
    const std::optional<std::int32_t> refPoint = PublishedRefPoint(a, "", error);
    if (!refPoint)
        return;
    std::ostringstream s;
    // The pen numbers go into the stream as integers; a locale that groups digits could turn
    // pen_1000 into pen_1,000 and break the script.
    s.imbue(std::locale::classic());
    Extent extent;
    // One box spans all paths, gaps included: two paths covering x from 0 to 10 and from 100 to
    // 110 measure 110. A path without a segments array is skipped here and refused by WritePath.
    for (const Args& path : paths->GetArray())
        if (const Args* segments = ArrayMember(path, "segments"))
            extent.Add(*segments);
    s << SizeLimitFunctions() << "_checkSize(\"paths\", "
      << FormatNumber(extent.LongerSide(NumberMember(a, "scale").value_or(1)))
      << ", \"the engraving's longer side\");\n";
    s << "var e = new HpglEngraving(\"hpgl_" << call.tag << "\", \"\", " << ModelRefPointFromTool(*refPoint) << ", "
      << FormatNumber(100 * NumberMember(a, "scale").value_or(1)) << ", 0, false);\n";
    if (!WritePens(s, *pens, error))
        return;
    for (rapidjson::SizeType p = 0; p < paths->Size(); ++p)
        if (!WritePath(s, (*paths)[p], p, pens->Size(), error))
            return;
    s << "frontpanel.AddElement(e, " << NumberArgText(a, "x", 0) << ", " << NumberArgText(a, "y", 0) << ");\n";
    // Angle and mirror are applied before the Print below, so the reported position and size
    // already include them.
    if (const std::optional<double> angle = NumberMember(a, "angle"))
        s << "e.SetAngle(" << FormatNumber(*angle) << ");\n";
    if (IsTrueMember(a, "mirror"))
        s << "e.MirrorX();\n";
    s << "Print(JSON.stringify({success:true, created:{type:'HpglDraw', name:e.Name(), id:e.IdString(), x:e.X(), "
         "y:e.Y(), width:e.Width(), height:e.Height(), pens:"
      << pens->Size() << ", paths:" << paths->Size() << ", boundingBox:e.BoundingBox()}}));\n";
    out << s.str();
}

constexpr std::array<ToolBodyRow, 2> rows{{
    {"add_dxf_contour_draw", AddDxfContourDraw},
    {"add_hpgl_draw", AddHpglDraw},
}};

} // namespace

// The span views a table of static storage, so callers may keep it.
std::span<const ToolBodyRow> DrawToolRows()
{
    return rows;
}

} // namespace Scripting::MCP
