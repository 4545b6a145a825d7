// The work a tool call makes the program do, counted from its arguments
// before anything of it runs, so that a call or a batch that would hold
// every other client for long is refused up front. The unit is a step: a
// letter of a text, a stroke of a scale, a value the call is given; each
// call, and each element it makes, counts ElementSteps more (its script,
// its checks, its undo record). In a release build a step takes about
// 5 us. Making an element costs the same on a panel that holds a thousand
// as on an empty one, so what a call makes is counted, not the panel it
// makes it on.
#pragma once

#include <cstdint>
#include <string>

#include <rapidjson/document.h>

namespace Scripting::MCP {

// The steps of one call, and of each element it makes.
inline constexpr std::uint64_t ElementSteps = 100;

// The steps of a scale's label beside its letters: a text element of its
// own, checked and laid out.
inline constexpr std::uint64_t ScaleLabelSteps = 40;

// The letters a scale's label is counted with when the call gives no
// labels: the digits of its value besides its decimals and unit suffix.
inline constexpr std::uint64_t ScaleValueLetters = 8;

// The points of a drawing that one step stands for: a copy of an HPGL
// engraving or a DXF contour makes its points again, about a tenth of a
// step each (a copy of 200,000 points takes about 0.1 s in a release
// build).
inline constexpr std::uint64_t PointsPerStep = 10;

// The most steps one call (and one operation of a batch) may do, and a
// batch in all. In a release build the steps of a batch at its limit take
// about half a second to make, and the canvas about as long again to draw
// what they made, so that the batch ends within a second or two and other
// clients wait no longer than that drawing.
inline constexpr std::uint64_t MaxCallSteps = 50000;
inline constexpr std::uint64_t MaxBatchSteps = 150000;

// The steps of a call of the tool with the arguments: ElementSteps, one
// for every value the arguments hold (objects, arrays, members and items)
// and every byte of their texts; for add_scale_linear and add_scale_round
// also a step for every tick and sub-tick they draw (ticks times subTicks
// + 1, the baseline one more) and, unless tickLabel is false, ElementSteps
// for every label element and ScaleLabelSteps for every label (with
// ScaleValueLetters, the decimals and the unit suffix's bytes as its
// letters when no labels are given). The copies duplicate_element makes
// are counted by its script, which knows the element.
std::uint64_t ToolCallSteps(const std::string& tool, const rapidjson::Value& arguments);

// Script text defining the function _copyWork(e), which gives the work a
// copy of the element makes as {text, steps}: the bytes (UTF-8) of its texts
// and its steps, ElementSteps for it and each member of a group (members of
// groups within it among them), a step for every byte of text and one for
// every PointsPerStep points (rounded up) of each one's drawing
// (Element.DrawingPoints: an HPGL engraving's or a DXF contour's).
std::string CopyWorkFunction();

// The translation's refusal of a call over MaxCallSteps: the text
// "INVALID_PARAMETER:the call would do <n> steps of work (...); a call does
// at most 50000" with what to ask for instead; empty for a call within it.
std::string CallStepsRefusal(std::uint64_t steps);

} // namespace Scripting::MCP
