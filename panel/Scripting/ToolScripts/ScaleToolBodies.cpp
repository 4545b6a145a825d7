/*
 * Turns the arguments of a scale call into script text that draws the scale and prints a JSON
 * reply. Both table rows lead to one function, where a flag picks the straight or the round
 * geometry. Arguments are judged first, and a refusal sets the error text and returns before the
 * script stream is touched. What depends on the running application, such as whether a colour
 * index exists, is checked by script lines placed ahead of the drawing, so a failed check throws
 * before anything is drawn.
 */
#include "Scripting/ToolScripts/ScaleToolBodies.h"

#include "Scripting/ToolScripts/EscapeJson.h"
#include "Scripting/ToolScripts/ScriptFragments.h"
#include "Scripting/ToolScripts/SizeLimits.h"
#include "Scripting/ToolScripts/ToolArgumentReaders.h"

#include <algorithm>
#include <locale>
#include <sstream>
#include <string>

namespace Scripting::MCP {

namespace {

using rapidjson::Value;
using std::string;

// Accepts only a JSON integer that fits 32 bits. Anything else counts as not given: ticks:5.0 or
// ticks:"5" yields the fallback, 11, and no error.
int IntOr(const Value& arguments, const char* name, int fallback)
{
    const Value* value = Member(arguments, name);
    return value != nullptr && value->IsInt() ? value->GetInt() : fallback;
}

// Integers and fractions both pass and come back as double; a value of another type gives the
// fallback.
double NumberOr(const Value& arguments, const char* name, double fallback)
{
    const Value* value = Member(arguments, name);
    return value != nullptr && value->IsNumber() ? value->GetDouble() : fallback;
}

// Returns script text, not a bool, so the result can be streamed straight into the object literal.
// Both results are string literals, so the pointer stays valid. Only a JSON boolean counts; 1 or
// "true" gives the fallback.
const char* Flag(const Value& arguments, const char* name, bool fallback)
{
    const Value* value = Member(arguments, name);
    return (value != nullptr && value->IsBool() ? value->GetBool() : fallback) ? "true" : "false";
}

// The text is built with its explicit length, so a NUL inside it does not cut it short.
string TextOr(const Value& arguments, const char* name, const char* fallback)
{
    const Value* value = Member(arguments, name);
    return value != nullptr && value->IsString() ? string(value->GetString(), value->GetStringLength())
                                                 : string(fallback);
}

// Null stands for both a missing member and one that is not an array; callers treat the two alike.
const Value* ArrayMember(const Value& arguments, const char* name)
{
    const Value* value = Member(arguments, name);
    return value != nullptr && value->IsArray() ? value : nullptr;
}

// [start, end] of an array of exactly two numbers, else the default.
std::pair<double, double> Range(const Value& arguments, double start, double end)
{
    // The defaults are the whole extent of the scale. With length 30, no range gives 0 to 30,
    // [5,25] gives 5 to 25, and [5] falls back to 0 to 30 because its size is not 2.
    const Value* range = ArrayMember(arguments, "baselineRange");
    if (range != nullptr && range->Size() == 2 && (*range)[0].IsNumber() && (*range)[1].IsNumber())
        return {(*range)[0].GetDouble(), (*range)[1].GetDouble()};
    return {start, end};
}

void Scale(bool linear, const Value& arguments, ToolCallNumbers& numbers, std::ostream& script, string& error)
{
    const int ticks = IntOr(arguments, "ticks", 11);
    if (ticks < 2) {
        error = "ticks must be >= 2";
        return;
    }
    // A negative count is raised to 0 rather than refused, so only the upper limit needs an error.
    const int subTicks = std::max(IntOr(arguments, "subTicks", 0), 0);
    if (ticks > MaxScaleTicks) {
        error = "ticks must be <= " + std::to_string(MaxScaleTicks);
        return;
    }
    if (subTicks > MaxScaleSubTicks) {
        error = "subTicks must be <= " + std::to_string(MaxScaleSubTicks);
        return;
    }
    // An empty result marks an engraver name that was not accepted; the same test follows each of
    // the three reads.
    const string tickEngraver = EngraverArg(arguments, "tickEngraver", "engraver_0_2mm");
    if (tickEngraver.empty()) {
        error = "tickEngraver must be one of engraver_0_2mm/0_4mm/0_6mm/0_8mm";
        return;
    }
    // The engraver already resolved for the ticks is the default here and for the baseline, so the
    // ticks' engraver must be read and checked first.
    const string subTickEngraver = EngraverArg(arguments, "subTickEngraver", tickEngraver);
    if (subTickEngraver.empty()) {
        error = "subTickEngraver invalid";
        return;
    }
    const string baselineEngraver = EngraverArg(arguments, "baselineEngraver", tickEngraver);
    if (baselineEngraver.empty()) {
        error = "baselineEngraver invalid";
        return;
    }
    const Value* labels = ArrayMember(arguments, "labels");
    const Value* tickValues = ArrayMember(arguments, "tickValues");
    // The cast matches rapidjson's unsigned size type and cannot wrap, as ticks is at least 2 by
    // now. Both arrays are measured, even though only one of them is written later.
    if (labels != nullptr && labels->Size() != static_cast<rapidjson::SizeType>(ticks)) {
        error = "labels array length must equal ticks";
        return;
    }
    if (tickValues != nullptr && tickValues->Size() != static_cast<rapidjson::SizeType>(ticks)) {
        error = "tickValues array length must equal ticks";
        return;
    }

    std::ostringstream shape;
    // The classic locale keeps the point as decimal sign. With a decimal comma, a range start of
    // 2.5 would be written 2,5 and read by the script as two array entries.
    shape.imbue(std::locale::classic());
    if (linear) {
        const double length = NumberOr(arguments, "length", 30);
        if (length <= 0) {
            error = "length must be positive";
            return;
        }
        const string direction = TextOr(arguments, "direction", "right");
        if (direction != "right" && direction != "up" && direction != "left" && direction != "down") {
            error = "direction must be one of right/up/left/down";
            return;
        }
        const auto [start, end] = Range(arguments, 0, length);
        // Each piece added to shape begins with a comma, because the text is appended behind the
        // last fixed property of the parameter object.
        shape << ",length:" << length << ",direction:\"" << direction << "\""
              << ",flipTicks:" << Flag(arguments, "flipTicks", false) << ",baselineRange:[" << start << "," << end
              << "]";
    } else {
        const double radius = NumberOr(arguments, "radius", 20);
        if (radius <= 0) {
            error = "radius must be positive";
            return;
        }
        const double startAngle = NumberOr(arguments, "startAngle", 0);
        const double endAngle = NumberOr(arguments, "endAngle", 180);
        // The small margin lets a full circle pass when the angles carry rounding errors. The
        // sweep may run either way: 0 to 360 and 360 to 0 pass, 0 to 361 does not.
        if (endAngle - startAngle > 360.000001 || endAngle - startAngle < -360.000001) {
            error = "Angle range exceeds 360 degrees";
            return;
        }
        const string side = TextOr(arguments, "tickSide", "outer");
        if (side != "outer" && side != "inner") {
            error = "tickSide must be outer or inner";
            return;
        }
        const auto [start, end] = Range(arguments, startAngle, endAngle);
        shape << ",radius:" << radius << ",startAngle:" << startAngle << ",endAngle:" << endAngle << ",tickSide:\""
              << side << "\""
              << ",baselineRange:[" << start << "," << end << "]";
    }
    // Labels take precedence: when both arrays are given, tickValues is left out of the
    // parameters.
    if (labels != nullptr) {
        shape << ",labels:[";
        for (rapidjson::SizeType i = 0; i < labels->Size(); ++i) {
            const Value& label = (*labels)[i];
            if (!label.IsString()) {
                error = "labels[i] must be string";
                return;
            }
            // Escaping keeps a quote or a line break in a label from ending the script's string
            // literal.
            shape << (i > 0 ? "," : "") << "\"" << EscapeJson({label.GetString(), label.GetStringLength()}) << "\"";
        }
        shape << "]";
    } else if (tickValues != nullptr) {
        shape << ",tickValues:[";
        for (rapidjson::SizeType i = 0; i < tickValues->Size(); ++i) {
            const Value& value = (*tickValues)[i];
            if (!value.IsNumber()) {
                error = "tickValues[i] must be number";
                return;
            }
            shape << (i > 0 ? "," : "") << value.GetDouble();
        }
        shape << "]";
    }

    // Out-of-range values are moved to the nearest limit without an error: -1 becomes 0 and 15
    // becomes 10.
    const int decimals = std::clamp(IntOr(arguments, "decimals", 0), 0, 10);
    WriteSizeChecks(script, arguments, {"length", "radius", "tickLen", "subTickLen", "labelDist", "textSize"});
    InfillColorCheck(script, numbers, ReadIntArg(arguments, "scaleColor"), "scaleColor");
    InfillColorCheck(script, numbers, ReadIntArg(arguments, "labelColor"), "labelColor");
    // The undo count must be taken before drawScale runs, since NestUndosSince uses it to tell the
    // steps of this drawing from earlier ones.
    script << "var undoCountBefore = GetPanelUndoCount(frontpanel);\n"
           << "if (typeof drawScale !== \"function\") EvalFile(AppScriptPath() + \"/PLW/ScaleLib.pwjs\");\n";
    script << "var _scaleParams = {shape:" << (linear ? "\"linear\"" : "\"round\"") << ","
           << "x:" << NumberArgText(arguments, "x", 0) << ",y:" << NumberArgText(arguments, "y", 0) << ","
           << "ticks:" << ticks << ",subTicks:" << subTicks << ","
           << "tickLen:" << NumberOr(arguments, "tickLen", 5) << ",subTickLen:" << NumberOr(arguments, "subTickLen", 3)
           << ","
           << "baseline:" << Flag(arguments, "baseline", true) << ","
           << "tickLabel:" << Flag(arguments, "tickLabel", true) << ","
           << "labelDist:" << NumberOr(arguments, "labelDist", 3) << ","
           << "tickStartValue:" << NumberOr(arguments, "tickStartValue", 0)
           << ",tickIncrementValue:" << NumberOr(arguments, "tickIncrementValue", 1) << ","
           << "decimals:" << decimals << ",unitSuffix:\"" << EscapeJson(TextOr(arguments, "unitSuffix", "")) << "\","
           << "textSize:" << NumberOr(arguments, "textSize", 4)
           << ",rotateText:" << Flag(arguments, "rotateText", false) << ","
           << "scaleColor:" << IntArgText(arguments, "scaleColor")
           << ",labelColor:" << IntArgText(arguments, "labelColor") << ","
           << "tickEngraver:\"" << tickEngraver << "\",subTickEngraver:\"" << subTickEngraver
           << "\",baselineEngraver:\"" << baselineEngraver << "\"" << shape.str() << "};\n";
    // Type, name, position and size are read from the drawn element, while shape, anchor and both
    // counts are fixed when the script is written and repeat the request.
    script << "var element = drawScale(frontpanel, _scaleParams);\n"
           << "NestUndosSince(frontpanel, undoCountBefore);\n"
           << "Print(JSON.stringify({success:true, created:{type: element.IsGroup() ? 'Group' : "
              "'HpglEngraving',name: element.Name(),id: element.IdString(),x: element.X(), y: element.Y(),width: "
              "element.Width(), height: element.Height(),angle: element.Angle(),boundingBox: "
              "element.BoundingBox(),shape: '"
           << (linear ? "linear" : "round") << "',anchor: '" << (linear ? "baseline_start" : "circle_center")
           << "',tickCount: " << ticks << ",subTickCount: " << subTicks << "}}));\n";
}

void LinearScale(const Value& arguments, const ToolCall& call, std::ostream& script, string& error)
{
    Scale(true, arguments, call.numbers, script, error);
}

void RoundScale(const Value& arguments, const ToolCall& call, std::ostream& script, string& error)
{
    Scale(false, arguments, call.numbers, script, error);
}

// Static storage keeps the rows alive for the span that ScaleToolRows hands out.
constexpr ToolBodyRow rows[] = {
    {"add_scale_linear", LinearScale},
    {"add_scale_round", RoundScale},
};

} // namespace

std::span<const ToolBodyRow> ScaleToolRows()
{
    return rows;
}

} // namespace Scripting::MCP
