// The words the element tools use for the codes of the model: the shapes of
// a cavity and of a D-hole, and the horizontal and vertical alignments of a
// text. One table each, which the add and update tools and get_element write
// into their scripts as the maps they translate with.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace Scripting::MCP {

// A code as script text (a number, or the script constant that stands for
// it) and the word of the tools.
struct CodeWord {
    std::string_view code;
    std::string_view word;
};

// Cavity::Type() and the cavityType of the tools.
inline constexpr std::array<CodeWord, 6> CavityShapeWords{{
    {"0", "circular"},
    {"1", "rectangular"},
    {"2", "rect_in_rect"},
    {"3", "circle_in_circle"},
    {"4", "circle_in_rect"},
    {"5", "rect_in_circle"},
}};

// DHole::Shape() and the shape of the tools.
inline constexpr std::array<CodeWord, 3> DHoleShapeWords{{
    {"0", "single"},
    {"1", "double"},
    {"3", "quadruple"},
}};

// TextEngraving::Alignment() and the alignment of the tools.
inline constexpr std::array<CodeWord, 3> AlignmentWords{{
    {"align_left", "left"},
    {"align_center", "center"},
    {"align_right", "right"},
}};

// TextEngraving::VAlignment() and the vAlignment of the tools.
inline constexpr std::array<CodeWord, 2> VAlignmentWords{{
    {"valign_baseline", "baseline"},
    {"valign_center", "center"},
}};

// The line "var <variable> = {}; <variable>[<code>]='<word>'; ..." that maps
// each code of the table to its word.
std::string WordMapScript(std::string_view variable, std::span<const CodeWord> words);

// The line "var <variable> = {<word>:<code>, ...};" that maps each word of
// the table to its code.
std::string CodeMapScript(std::string_view variable, std::span<const CodeWord> words);

// The entry of the word; null when the table has none.
const CodeWord* FindWord(std::span<const CodeWord> words, std::string_view word);

// The words of the table in its order, each but the first after ", ".
std::string WordList(std::span<const CodeWord> words);

} // namespace Scripting::MCP
