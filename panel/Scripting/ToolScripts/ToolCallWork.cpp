/*
 * Estimates what a call costs from its arguments alone and words the refusal of one that costs too
 * much. ToolCallSteps adds a base cost, the size of the arguments and, for the two scale tools,
 * what the scale draws; CallStepsRefusal turns the sum into a text or an empty string.
 * CopyWorkFunction writes the same kind of count as script text, for elements that can be measured
 * only while the script runs.
 */
#include "Scripting/ToolScripts/ToolCallWork.h"

#include <algorithm>

namespace Scripting::MCP {

namespace {

// Counts recursively, one step for the value itself and one for each byte of a string; member
// names cost nothing. {"text":"abc"} gives 1 for the object and 1 + 3 for the string, 5 in all.
std::uint64_t ValueSteps(const rapidjson::Value& value)
{
    std::uint64_t steps = 1;
    if (value.IsString()) {
        steps += value.GetStringLength();
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject())
            steps += ValueSteps(member.value);
    } else if (value.IsArray()) {
        for (const rapidjson::Value& item : value.GetArray())
            steps += ValueSteps(item);
    }
    return steps;
}

const rapidjson::Value* Member(const rapidjson::Value& arguments, const char* name)
{
    // FindMember may be asked of an object only, so any other kind is answered here.
    if (!arguments.IsObject())
        return nullptr;
    const auto member = arguments.FindMember(name);
    return member == arguments.MemberEnd() ? nullptr : &member->value;
}

// An integer member, as the scale's translation reads it, within the bounds.
std::uint64_t CountMember(const rapidjson::Value& arguments, const char* name, std::int64_t fallback, std::int64_t most)
{
    const rapidjson::Value* value = Member(arguments, name);
    const std::int64_t count = value != nullptr && value->IsInt() ? value->GetInt() : fallback;
    // The lower bound keeps a negative count from becoming a huge unsigned one; the upper bound
    // keeps the products in ScaleSteps far within 64 bits.
    return static_cast<std::uint64_t>(std::clamp<std::int64_t>(count, 0, most));
}

// The strokes and labels of a scale.
std::uint64_t ScaleSteps(const rapidjson::Value& arguments)
{
    // Beyond these the translation refuses the scale; counting more would
    // only make the refusal's count larger.
    constexpr std::int64_t mostTicks = 1000000;
    const std::uint64_t ticks = CountMember(arguments, "ticks", 11, mostTicks);
    const std::uint64_t subTicks = CountMember(arguments, "subTicks", 0, mostTicks);
    // With no members given this is 11 * (0 + 1) + 1 = 12. The labels then add 11 * (100 + 40 + 8)
    // = 1628, so an empty argument object costs 100 + 1 + 12 + 1628 = 1741 steps in ToolCallSteps.
    std::uint64_t steps = ticks * (subTicks + 1) + 1;
    const rapidjson::Value* labelled = Member(arguments, "tickLabel");
    if (labelled != nullptr && labelled->IsBool() && !labelled->GetBool())
        return steps;
    std::uint64_t letters = 0;
    const rapidjson::Value* labels = Member(arguments, "labels");
    if (labels == nullptr || !labels->IsArray()) {
        const rapidjson::Value* suffix = Member(arguments, "unitSuffix");
        letters = ScaleValueLetters + CountMember(arguments, "decimals", 0, 10) +
                  (suffix != nullptr && suffix->IsString() ? suffix->GetStringLength() : 0);
    }
    // Given labels are counted with the arguments' texts.
    return steps + ticks * (ElementSteps + ScaleLabelSteps + letters);
}

} // namespace

std::uint64_t ToolCallSteps(const std::string& tool, const rapidjson::Value& arguments)
{
    std::uint64_t steps = ElementSteps + ValueSteps(arguments);
    if (tool == "add_scale_linear" || tool == "add_scale_round")
        steps += ScaleSteps(arguments);
    return steps;
}

std::string CopyWorkFunction()
{
    const std::string element = std::to_string(ElementSteps);
    // The unescape of encodeURIComponent yields one character per UTF-8 byte. A group of two
    // textless members with 25 points each, and no points of its own, counts 100 + 2 * (100 + 3) =
    // 306 steps.
    return "function _copyWork(e) {\n"
           "  var w = {text: 0, steps: " +
           element +
           "};\n"
           "  if (e.IsTextEngraving()) { var n = unescape(encodeURIComponent(e.Text())).length; w.text += n; "
           "w.steps += n; }\n"
           "  w.steps += Math.ceil(e.DrawingPoints() / " +
           std::to_string(PointsPerStep) +
           ");\n"
           "  if (e.IsGroup()) {\n"
           "    var m = e.Elements();\n"
           "    for (var i = 0; i < m.length; i++) { var v = _copyWork(m[i]); w.text += v.text; w.steps += v.steps; "
           "}\n"
           "  }\n"
           "  return w;\n"
           "}\n";
}

std::string CallStepsRefusal(std::uint64_t steps)
{
    // The limit itself still passes: 50000 steps run, 50001 are refused.
    if (steps <= MaxCallSteps)
        return std::string();
    return "INVALID_PARAMETER:the call would do " + std::to_string(steps) +
           " steps of work (letters and strokes it draws, labels and elements it makes, values it is given); a "
           "call does at most " +
           std::to_string(MaxCallSteps) +
           ". Ask for less in one call (a shorter text, fewer ticks, sub-ticks or labels) and make the rest in "
           "further calls.";
}

} // namespace Scripting::MCP
