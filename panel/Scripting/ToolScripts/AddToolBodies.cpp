/*
 * Turns the JSON arguments of the add tools into JavaScript that makes one element, puts it on
 * frontpanel and prints a JSON reply. A body that refuses its arguments in C++ fills the error
 * text and returns before it writes to the stream. Checks that need the made element or the panel
 * are written into the script and run there. The script parts share variables by name: e (c for a
 * cavity) is the element, and _warnings must be declared before the reply reads it. AddToolRows
 * gives out the table of tool names and bodies.
 */
#include "Scripting/ToolScripts/AddToolBodies.h"

#include "Scripting/ToolScripts/ElementCodeWords.h"
#include "Scripting/ToolScripts/ElementToolArgs.h"
#include "Scripting/ToolScripts/GivenValues.h"
#include "Scripting/ToolScripts/RefPointCodes.h"
#include "Scripting/ToolScripts/ScriptFragments.h"
#include "Scripting/ToolScripts/SizeLimits.h"
#include "Scripting/ToolScripts/ToolArgumentReaders.h"

#include <array>
#include <string_view>
#include <vector>

namespace Scripting::MCP {

namespace {

using Args = rapidjson::Value;

// Gives the number as script text, ready to stand in a constructor call. Most sizes use the
// default 0 when missing; callers pass another fallback where 0 makes no sense, such as 5 for a
// text size.
std::string Num(const Args& a, const char* key, double fallback = 0)
{
    return NumberArgText(a, key, fallback);
}

// The first lines of an add tool: the sizes given checked against the
// largest panel, and the list of warnings begun.
void Start(std::ostream& s, const Args& a, std::initializer_list<const char*> sizes)
{
    // The size checks come first in the script, so a size that is refused stops it before an
    // element is made or placed.
    WriteSizeChecks(s, a, sizes);
    s << "var _warnings = [];\n" << GivenValueFunction();
}

// frontpanel.AddElement of the variable at x and y: "(e,x,y)" compact, else
// "(e, x, y)".
void Place(std::ostream& s, const Args& a, std::string_view variable, bool compact)
{
    // A missing x or y is written as 0, so an element without a position goes to 0, 0.
    const char* separator = compact ? "," : ", ";
    s << "frontpanel.AddElement(" << variable << separator << Num(a, "x") << separator << Num(a, "y") << ");\n";
}

// The error parameter has no name because this body refuses nothing in C++; it stays in the
// signature so that the function fits the table of bodies.
void AddDrillHole(const Args& a, const ToolCall& call, std::ostream& s, std::string&)
{
    const std::string depth = Num(a, "depth");
    Start(s, a, {"diameter", "depth"});
    s << "var e=new DrillHole(\"dh_" << call.tag << "\"," << Num(a, "diameter") << ");\n";
    // The comparison is written into the script with the depth on both sides. A missing depth
    // gives 0>0, which is false, so SetBlindHole is not called and the hole stays as the
    // constructor made it.
    s << "if(" << depth << ">0) e.SetBlindHole(" << depth << ");\n";
    Place(s, a, "e", true);
    WriteGivenChecks(s, a, {{"diameter", "e.Diameter()"}});
    // This repeats the script's test above in C++: a depth of 0 or less was never set on the hole,
    // so there is nothing to compare e.Depth() with.
    if (NumberMember(a, "depth").value_or(0) > 0)
        WriteGivenChecks(s, a, {{"depth", "e.Depth()"}});
    // An empty _warnings is turned into undefined, which JSON.stringify leaves out, so the reply
    // has a warnings key only when there is something to warn of. The other replies here do the
    // same.
    s << "Print(JSON.stringify({success:true, created:{type:'DrillHole', name:e.Name(), id:e.IdString(), x:e.X(), "
         "y:e.Y(), diameter:e.Diameter(), depth:e.Depth(), isBlindHole:e.IsBlindHole(), "
         "boundingBox:e.BoundingBox()}"
         ", warnings:(_warnings.length ? _warnings : undefined)"
         "}));\n";
}

void AddRectHole(const Args& a, const ToolCall& call, std::ostream& s, std::string&)
{
    Start(s, a, {"width", "height"});
    s << "var e=new RectHole(\"rh_" << call.tag << "\"," << Num(a, "width") << "," << Num(a, "height") << ");\n";
    // The hole is placed before its width and height are read back, so the checks and the reply
    // describe the element as it stands on the panel.
    Place(s, a, "e", true);
    WriteGivenChecks(s, a, {{"width", "e.Width()"}, {"height", "e.Height()"}});
    s << "Print(JSON.stringify({success:true, created:{type:'RectHole', name:e.Name(), id:e.IdString(), x:e.X(), "
         "y:e.Y(), width:e.Width(), height:e.Height(), boundingBox:e.BoundingBox()}"
         ", warnings:(_warnings.length ? _warnings : undefined)"
         "}));\n";
}

// The member when it is a JSON string, else the default.
std::string StringOr(const Args& a, const char* key, std::string_view fallback)
{
    const Args* value = Member(a, key);
    return value != nullptr && value->IsString() ? std::string(value->GetString()) : std::string(fallback);
}

void AddText(const Args& a, const ToolCall& call, std::ostream& s, std::string& error)
{
    // The text is checked before the first write to the stream, so a refused text leaves no
    // half-written script behind.
    if (!CheckEngravingText(a, "text", error))
        return;
    const std::string alignment = StringOr(a, "alignment", "left");
    const std::string vAlignment = StringOr(a, "vAlignment", "baseline");
    Start(s, a, {"size"});
    s << "var e=new TextEngraving(\"txt_" << call.tag << "\"," << StringArgLiteral(a, "text", "") << ");\n";
    s << "e.SetTextSize(" << Num(a, "size", 5) << ");\n";
    // A new text stands on the left: only the other alignments are set.
    const CodeWord* horizontal = FindWord(AlignmentWords, alignment);
    // The comparison is by address, so FindWord must return a pointer into AlignmentWords itself,
    // and the default alignment must stay its first entry. An unknown word gives null and leaves
    // the text on the left without an error.
    if (horizontal != nullptr && horizontal != &AlignmentWords.front())
        s << "e.SetAlignment(" << horizontal->code << ");\n";
    Place(s, a, "e", true);
    if (const CodeWord* vertical = FindWord(VAlignmentWords, vAlignment))
        s << "e.SetVAlignment(" << vertical->code << ");\n";
    WriteGivenChecks(s, a, {{"size", "e.TextSize()"}});
    // The words of the codes come from the constants the alignments are set
    // with, so that they cannot disagree.
    s << WordMapScript("_ha", AlignmentWords);
    s << WordMapScript("_va", VAlignmentWords);
    // The alignments are read back from the element and turned into words through _ha and _va, so
    // the reply shows what was set, not what was asked for. A code without a word falls back to
    // 'left' or 'baseline'.
    s << "Print(JSON.stringify({success:true, created:{type:'TextEngraving', name:e.Name(), id:e.IdString(), "
         "x:e.X(), y:e.Y(), width:e.Width(), height:e.Height(), alignment:_ha[e.Alignment()]||'left', "
         "vAlignment:_va[e.VAlignment()]||'baseline', boundingBox:e.BoundingBox()}"
         ", warnings:(_warnings.length ? _warnings : undefined)"
         "}));\n";
}

// One way to make a cavity: the word a caller gives, the script method that makes it, and the
// argument names in the order of that method's parameters. Reordering keys would pass the values
// to the wrong parameters.
struct CavityShape {
    std::string_view name;
    std::string_view method;
    std::vector<const char*> keys;
};

const std::array<CavityShape, 6>& CavityShapes()
{
    // The entries take their names from CavityShapeWords by index, so the order of that table and
    // of this one must change together; otherwise a word would call another shape's method. The
    // table is built once, on the first call.
    static const std::array<CavityShape, 6> shapes{{
        {CavityShapeWords[0].word, "MakeCircular", {"diameter", "depth"}},
        {CavityShapeWords[1].word, "MakeRectangular", {"width", "height", "depth", "cornerRadius"}},
        {CavityShapeWords[2].word,
         "MakeRectInRect",
         {"width", "height", "depth", "widthInner", "heightInner", "cornerRadius", "radiusInner", "offsetX",
          "offsetY"}},
        {CavityShapeWords[3].word, "MakeCircleInCircle", {"diameter", "depth", "diameterInner", "offsetX", "offsetY"}},
        {CavityShapeWords[4].word,
         "MakeCircleInRect",
         {"width", "height", "depth", "diameterInner", "cornerRadius", "offsetX", "offsetY"}},
        {CavityShapeWords[5].word,
         "MakeRectInCircle",
         {"diameter", "depth", "widthInner", "heightInner", "radiusInner", "offsetX", "offsetY"}},
    }};
    return shapes;
}

void AddCavity(const Args& a, const ToolCall& call, std::ostream& s, std::string& error)
{
    const Args* cavityType = Member(a, "cavityType");
    // A string in cavityType wins over type, even when it names no shape. If cavityType is missing
    // or not a string, type is read, and without a string there the shape is circular.
    const std::string shape = cavityType != nullptr && cavityType->IsString() ? std::string(cavityType->GetString())
                                                                              : StringOr(a, "type", "circular");
    const CavityShape* found = nullptr;
    for (const CavityShape& candidate : CavityShapes())
        if (shape == candidate.name)
            found = &candidate;
    // An unknown shape is refused with the list of valid words, before the script is begun.
    if (found == nullptr) {
        error = "Invalid cavity type: " + shape + ". Valid: " + WordList(CavityShapeWords);
        return;
    }
    // Every member of a shape is a length.
    WriteSizeChecks(s, a,
                    {"width", "height", "depth", "widthInner", "heightInner", "cornerRadius", "radiusInner", "diameter",
                     "diameterInner", "offsetX", "offsetY"});
    s << "var _warnings = [];\n" << GivenValueFunction();
    s << "var c=new Cavity(\"cav_" << call.tag << "\");\n";
    // The call is put together from the shape's keys. For a circular cavity it is c.MakeCircular(
    // followed by the diameter, a comma and the depth. A key the caller left out is still written,
    // as 0, so that the later values keep their places.
    s << "c." << found->method << "(";
    bool first = true;
    for (const char* key : found->keys) {
        s << (first ? "" : ", ") << Num(a, key);
        first = false;
    }
    s << ");\n";
    Place(s, a, "c", false);
    WriteGivenChecks(s, a,
                     {{"width", "c.Width()"},
                      {"height", "c.Height()"},
                      {"depth", "c.Depth()"},
                      {"diameter", "c.Diameter()"},
                      {"cornerRadius", "c.CornerRadius()"},
                      {"widthInner", "c.WidthInner()"},
                      {"heightInner", "c.HeightInner()"},
                      {"diameterInner", "c.DiameterInner()"},
                      {"radiusInner", "c.RadiusInner()"},
                      {"offsetX", "c.OffsetX()"},
                      {"offsetY", "c.OffsetY()"}});
    // The reply looks up c.Type() in this map, so the map must be written before it. A type
    // without a word is given as its code.
    s << WordMapScript("_cavTypeMap", CavityShapeWords);
    s << "Print(JSON.stringify({success:true, created:{type:'Cavity', name:c.Name(), id:c.IdString(),"
         "cavityType:_cavTypeMap[c.Type()]||c.Type(), x:c.X(), y:c.Y(),"
         "width:c.Width(), height:c.Height(), boundingBox:c.BoundingBox()}"
         ", warnings:(_warnings.length ? _warnings : undefined)"
         "}));\n";
}

void AddBolt(const Args& a, const ToolCall& call, std::ostream& s, std::string&)
{
    Start(s, a, {"diameter", "length"});
    // The bolt type follows from the diameter when the script runs: 2.5 gives GU25 and 3 gives
    // GU30. A missing diameter counts as 0 and so gives GU25. The variable bt is kept because the
    // reply prints it.
    s << "var bt=(" << Num(a, "diameter") << "<=2.5)?\"GU25\":\"GU30\";\n";
    s << "var e=new Bolt(\"bolt_" << call.tag << "\",bt," << Num(a, "length", 6) << ");\n";
    Place(s, a, "e", true);
    // Only the length is compared with the element, since the diameter does no more than choose
    // the type.
    WriteGivenChecks(s, a, {{"length", "e.Length()"}});
    s << "Print(JSON.stringify({success:true, created:{type:'Bolt', name:e.Name(), id:e.IdString(), x:e.X(), "
         "y:e.Y(), boltType:bt, boundingBox:e.BoundingBox()}"
         ", warnings:(_warnings.length ? _warnings : undefined)"
         "}));\n";
}

void AddLine(const Args& a, const ToolCall& call, std::ostream& s, std::string&)
{
    const std::string lineWidth = Num(a, "lineWidth", 0.4);
    Start(s, a, {"lineWidth"});
    // The ends become script variables because the length, the angle, the position and the reply
    // all use them. A missing coordinate is 0.
    s << "var _x1 = " << Num(a, "x1") << ", _y1 = " << Num(a, "y1") << ";\n";
    s << "var _x2 = " << Num(a, "x2") << ", _y2 = " << Num(a, "y2") << ";\n";
    s << "var dx = _x2 - _x1;\n";
    s << "var dy = _y2 - _y1;\n";
    // The element takes a length and an angle in degrees, not two ends. From 0, 0 to 30, 40 the
    // length is 50 and the angle about 53.13. Math.atan2 also handles a vertical line, where dx is
    // 0.
    s << "var length = Math.sqrt(dx*dx + dy*dy);\n";
    s << "var angle = Math.atan2(dy, dx) * 180 / Math.PI;\n";
    // The length is derived from the ends, so the check of the given sizes above cannot cover it.
    // It is checked as soon as one coordinate is present, before the line is made.
    if (Member(a, "x1") != nullptr || Member(a, "x2") != nullptr || Member(a, "y1") != nullptr ||
        Member(a, "y2") != nullptr)
        s << SizeLimitFunctions() << "_checkSize(\"x2\", length, \"the line's length\");\n";
    s << "var e = new Line(\"line_" << call.tag << "\", length, angle, " << lineWidth << ");\n";
    // The constructor makes every line 1 mm wide; the width asked for is set
    // afterwards.
    s << "e.SetWidth(" << lineWidth << ");\n";
    // The line is placed by the midpoint of its ends, which is why Place with x and y is not used:
    // the line from 0, 0 to 30, 40 goes to 15, 20.
    s << "frontpanel.AddElement(e, (_x1+_x2)/2, (_y1+_y2)/2);\n";
    WriteGivenChecks(s, a, {{"lineWidth", "e.Width()"}});
    s << "Print(JSON.stringify({success:true, created:{type:'Line', name:e.Name(), id:e.IdString(), x:e.X(), "
         "y:e.Y(), x1:_x1, y1:_y1, x2:_x2, y2:_y2, length:length, angle:angle, boundingBox:e.BoundingBox()}"
         ", warnings:(_warnings.length ? _warnings : undefined)"
         "}));\n";
}

// Reads the variable e, so a caller must have made its element under that name. The type goes into
// a quoted script string without escaping and must be a plain word.
void ShapeReply(std::ostream& s, std::string_view type)
{
    s << "Print(JSON.stringify({success:true, created:{type:'" << type
      << "', name:e.Name(), id:e.IdString(), x:e.X(), y:e.Y(), width:e.Width(), height:e.Height(), "
         "angle:e.Angle(), boundingBox:e.BoundingBox()}"
         ", warnings:(_warnings.length ? _warnings : undefined)"
         "}));\n";
}

void AddRectangle(const Args& a, const ToolCall& call, std::ostream& s, std::string&)
{
    Start(s, a, {"width", "height", "lineWidth", "cornerRadius"});
    // The constructor takes the filled flag between the height and the line width. A missing line
    // width is 0.4 and a missing corner radius 0.
    s << "var e = new Rectangle(\"rect_" << call.tag << "\", " << Num(a, "width") << ", " << Num(a, "height") << ", "
      << FilledFlagText(a) << ", " << Num(a, "lineWidth", 0.4) << ", " << Num(a, "cornerRadius") << ");\n";
    s << "e.SetAngle(" << Num(a, "angle") << ");\n";
    Place(s, a, "e", false);
    WriteGivenChecks(s, a,
                     {{"width", "e.Width()"},
                      {"height", "e.Height()"},
                      {"lineWidth", "e.LineWidth()"},
                      {"cornerRadius", "e.CornerRadius()"}});
    ShapeReply(s, "Rectangle");
}

void AddEllipse(const Args& a, const ToolCall& call, std::ostream& s, std::string&)
{
    Start(s, a, {"width", "height", "lineWidth"});
    s << "var e = new Ellipse(\"ellipse_" << call.tag << "\", " << Num(a, "width") << ", " << Num(a, "height") << ", "
      << FilledFlagText(a) << ", " << Num(a, "lineWidth", 0.4) << ");\n";
    // The angle is written even when it was not given, then as 0, and it is set before the ellipse
    // is placed.
    s << "e.SetAngle(" << Num(a, "angle") << ");\n";
    Place(s, a, "e", false);
    WriteGivenChecks(s, a, {{"width", "e.Width()"}, {"height", "e.Height()"}, {"lineWidth", "e.LineWidth()"}});
    ShapeReply(s, "Ellipse");
}

void AddDHole(const Args& a, const ToolCall& call, std::ostream& s, std::string&)
{
    // Diameter and width are turned into text once, so the width check and the constructor work
    // with the same values.
    const std::string diameter = Num(a, "diameter");
    const std::string width = Num(a, "width");
    Start(s, a, {"diameter", "width", "height"});
    // This must come before the constructor line, which looks up _shapeKey; the reply prints that
    // key too. The shape is "single" when none is given.
    WriteDHoleShapeKey(s, a, "single");
    WriteDHoleWidthCheck(s, diameter, width, "dh");
    s << "var e = new DHole(\"dh_" << call.tag << "\", _dholeShapeMap[_shapeKey], " << diameter << ", " << width << ", "
      << Num(a, "height") << ");\n";
    s << "e.SetAngle(" << Num(a, "angle") << ");\n";
    Place(s, a, "e", false);
    WriteGivenChecks(s, a, {{"diameter", "e.Diameter()"}, {"width", "e.Width()"}});
    s << "Print(JSON.stringify({success:true, created:{type:'DHole', name:e.Name(), id:e.IdString(), x:e.X(), "
         "y:e.Y(), width:e.Width(), height:e.Height(), angle:e.Angle(), shape:_shapeKey, "
         "boundingBox:e.BoundingBox()}"
         ", warnings:(_warnings.length ? _warnings : undefined)"
         "}));\n";
}

void AddCurvedSlot(const Args& a, const ToolCall& call, std::ostream& s, std::string&)
{
    Start(s, a, {"innerRadius", "width", "cornerRadius"});
    // The constructor below takes the _slot variables and not the arguments, so this check has to
    // be written first. A missing corner radius is 0.5 here, not 0.
    WriteCurvedSlotCheck(s, Num(a, "innerRadius"), Num(a, "width"), Num(a, "arcLength"), Num(a, "cornerRadius", 0.5));
    s << "var e = new CurvedSlot(\"slot_" << call.tag << "\", _slotInner, _slotWidth, _slotArc, _slotCorner);\n";
    s << "e.SetAngle(" << Num(a, "angle") << ");\n";
    Place(s, a, "e", false);
    WriteGivenChecks(
        s, a,
        {{"innerRadius", "e.InnerRadius()"}, {"arcLength", "e.ArcLength()"}, {"cornerRadius", "e.CornerRadius()"}});
    s << "Print(JSON.stringify({success:true, created:{type:'CurvedSlot', name:e.Name(), id:e.IdString(), "
         "x:e.X(), y:e.Y(), width:e.Width(), height:e.Height(), angle:e.Angle(), "
         "boundingBox:e.BoundingBox()}"
         ", warnings:(_warnings.length ? _warnings : undefined)"
         "}));\n";
}

// The reference point (the model's code) and the file check of a file
// tool; false with the error text when either fails.
bool FileArguments(const Args& a, const char* pathKey, const char* type, std::int32_t& refPoint, std::string& error)
{
    // The reference point is checked before the file, so when both are wrong the caller reads the
    // error about the reference point. refPoint is written only when both checks pass.
    const std::optional<std::int32_t> published = PublishedRefPoint(a, std::string(" for ") + type, error);
    if (!published)
        return false;
    if (!CheckToolFile(a, pathKey, error))
        return false;
    refPoint = ModelRefPointFromTool(*published);
    return true;
}

double ScaleArg(const Args& a, const char* key)
{
    // A missing scale is 1, which keeps the file's own size; the default 0 of Num would shrink the
    // element to nothing.
    return NumberMember(a, key).value_or(1);
}

void OptionalSetter(std::ostream& s, const Args& a, const char* key, std::string_view setter)
{
    // What counts is whether a number was given, not its value: a cropTop of 0 is still written,
    // while a missing one leaves the element as its constructor made it. The setter is called on
    // e.
    if (NumberMember(a, key))
        s << "e." << setter << "(" << Num(a, key) << ");\n";
}

// The check of the size a file's element was made in, before it is placed:
// no side beyond the largest panel.
void MadeSizeCheck(std::ostream& s, const char* scale, std::string_view what)
{
    // The size comes from the file and is known only once the script has made the element, so the
    // check runs on e. For 100 x 250 the value compared is 250.
    s << SizeLimitFunctions() << "_checkSize(\"" << scale << "\", Math.max(e.Width(), e.Height()), \"" << what
      << "'s longer side\");\n";
}

void SizeReply(std::ostream& s, std::string_view type)
{
    s << "Print(JSON.stringify({success:true, created:{type:'" << type
      << "', name:e.Name(), id:e.IdString(), x:e.X(), y:e.Y(), width:e.Width(), height:e.Height(), "
         "boundingBox:e.BoundingBox()}"
         ", warnings:(_warnings.length ? _warnings : undefined)"
         "}));\n";
}

void AddHpglEngraving(const Args& a, const ToolCall& call, std::ostream& s, std::string& error)
{
    std::int32_t refPoint = 0;
    if (!FileArguments(a, "hpglPath", "HpglEngraving", refPoint, error))
        return;
    s << "var e = new HpglEngraving(\"hpgl_" << call.tag << "\", " << StringArgLiteral(a, "hpglPath", "") << ", "
      << refPoint << ", " << HundredfoldText(ScaleArg(a, "scale")) << ", " << ReadIntArg(a, "crossFormedBy") << ", "
      << (IsTrueMember(a, "engraveCross") ? "true" : "false") << ");\n";
    OptionalSetter(s, a, "angle", "SetAngle");
    if (IsTrueMember(a, "mirror"))
        s << "e.MirrorX();\n";
    // No given values are compared in this body, but the reply reads _warnings, so the variable
    // must still be declared.
    s << "var _warnings = [];\n";
    MadeSizeCheck(s, "scale", "the engraving");
    Place(s, a, "e", false);
    SizeReply(s, "HpglEngraving");
}

void AddDxfContour(const Args& a, const ToolCall& call, std::ostream& s, std::string& error)
{
    std::int32_t refPoint = 0;
    if (!FileArguments(a, "dxfPath", "DxfContour", refPoint, error))
        return;
    const bool asCavity = IsTrueMember(a, "asCavity");
    s << "var e = new DxfContour(\"dxf_" << call.tag << "\", " << StringArgLiteral(a, "dxfPath", "") << ", " << refPoint
      << ", " << HundredfoldText(ScaleArg(a, "scale")) << ", " << (asCavity ? "true" : "false") << ");\n";
    OptionalSetter(s, a, "angle", "SetAngle");
    // Only a cavity gets a depth; a depth given without asCavity is ignored.
    if (asCavity)
        OptionalSetter(s, a, "depth", "SetDepth");
    s << "var _warnings = [];\n";
    // A drawing in metres, or of a whole machine, makes a contour no panel
    // can hold: it is refused with both sizes, so that the scale can be
    // chosen.
    s << "if (e.Width() > frontpanel.Width() || e.Height() > frontpanel.Height()) {\n  "
      << ThrowStructuredError("INVALID_PARAMETER",
                              "'The contour is ' + e.Width() + ' x ' + e.Height() + ' mm, larger than the panel of ' + "
                              "frontpanel.Width() + ' x ' + frontpanel.Height() + ' mm. Its drawing may be in another "
                              "unit (metres, inches): give a scale that makes it fit.'",
                              ", parameter:\"scale\", width:e.Width(), height:e.Height(), "
                              "panelWidth:frontpanel.Width(), panelHeight:frontpanel.Height()")
      << "}\n";
    // Placing comes after the size test, because an error thrown later would leave the contour on
    // the panel.
    Place(s, a, "e", false);
    SizeReply(s, "DxfContour");
}

void AddGraphFile(const Args& a, const ToolCall& call, std::ostream& s, std::string& error)
{
    std::int32_t refPoint = 0;
    // The picture check runs only when the reference point and the file have passed, so the error
    // text holds the first failure.
    if (!FileArguments(a, "graphPath", "PrintGraphic", refPoint, error) || !CheckToolPicture(a, "graphPath", error))
        return;
    const Args* page = Member(a, "page");
    // A page that is given must be a JSON integer from 1: 0, 2.5 and the string "2" are refused. A
    // missing page is allowed and is passed to the constructor as 0, a value no caller can give.
    if (page != nullptr && !(page->IsInt() && page->GetInt() >= 1)) {
        error = "INVALID_PARAMETER:page must be a whole number from 1";
        return;
    }
    s << "var e = new PrintGraphic(\"graph_" << call.tag << "\", " << StringArgLiteral(a, "graphPath", "") << ", "
      << refPoint << ", " << HundredfoldText(ScaleArg(a, "scaleX")) << ", " << HundredfoldText(ScaleArg(a, "scaleY"))
      << ", " << (page != nullptr ? page->GetInt() : 0) << ");\n";
    OptionalSetter(s, a, "cropTop", "SetCropTop");
    OptionalSetter(s, a, "cropLeft", "SetCropLeft");
    OptionalSetter(s, a, "cropRight", "SetCropRight");
    OptionalSetter(s, a, "cropBottom", "SetCropBottom");
    OptionalSetter(s, a, "angle", "SetAngle");
    if (IsTrueMember(a, "mirror"))
        s << "e.MirrorX();\n";
    s << "var _warnings = [];\n";
    // One check serves both scales, since it looks at the longer side of the finished graphic; it
    // is reported under scaleX.
    MadeSizeCheck(s, "scaleX", "the graphic");
    Place(s, a, "e", false);
    SizeReply(s, "PrintGraphic");
}

void AddPressNut(const Args& a, const ToolCall& call, std::ostream& s, std::string&)
{
    // The constructor below uses _wantType, so this part must be written before it.
    WritePressNutTypeCheck(s, a);
    s << "var _warnings = [];\n";
    s << "var e = new PressNut(\"pnut_" << call.tag << "\", _wantType);\n";
    Place(s, a, "e", false);
    s << "Print(JSON.stringify({success:true, created:{type:'PressNut', name:e.Name(), id:e.IdString(), x:e.X(), "
         "y:e.Y(), boundingBox:e.BoundingBox()}"
         ", warnings:(_warnings.length ? _warnings : undefined)"
         "}));\n";
}

// The size is part of the type, so a new tool needs a new count as well as a row: too small a
// count does not compile, and too large a one leaves empty rows at the end.
constexpr std::array<ToolBodyRow, 14> rows{{
    {"add_drill_hole", AddDrillHole},
    {"add_rect_hole", AddRectHole},
    {"add_text", AddText},
    {"add_cavity", AddCavity},
    {"add_bolt", AddBolt},
    {"add_line", AddLine},
    {"add_rectangle", AddRectangle},
    {"add_ellipse", AddEllipse},
    {"add_dhole", AddDHole},
    {"add_curved_slot", AddCurvedSlot},
    {"add_hpgl_engraving", AddHpglEngraving},
    {"add_dxf_contour", AddDxfContour},
    {"add_graph_file", AddGraphFile},
    {"add_press_nut", AddPressNut},
}};

} // namespace

// The span refers to the constant table, which lasts as long as the program, so callers may keep
// it.
std::span<const ToolBodyRow> AddToolRows()
{
    return rows;
}

} // namespace Scripting::MCP
