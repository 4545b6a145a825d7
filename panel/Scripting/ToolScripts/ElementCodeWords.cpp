/*
 * Builds script maps and word lists from the code tables, in table order, and looks words up in
 * them.
 */
#include "Scripting/ToolScripts/ElementCodeWords.h"

namespace Scripting::MCP {

std::string WordMapScript(std::string_view variable, std::span<const CodeWord> words)
{
    // Codes are assigned in brackets because some are script constants: [align_left] uses the
    // constant's value, while a key in an object literal would be its name.
    std::string line = "var " + std::string(variable) + " = {};";
    for (const CodeWord& entry : words)
        line += " " + std::string(variable) + "[" + std::string(entry.code) + "]='" + std::string(entry.word) + "';";
    return line + "\n";
}

// Words become bare keys, so they must be valid script identifiers.
std::string CodeMapScript(std::string_view variable, std::span<const CodeWord> words)
{
    std::string line = "var " + std::string(variable) + " = {";
    const char* separator = "";
    for (const CodeWord& entry : words) {
        line += separator + std::string(entry.word) + ":" + std::string(entry.code);
        separator = ", ";
    }
    return line + "};\n";
}

// The result points into the caller's table.
const CodeWord* FindWord(std::span<const CodeWord> words, std::string_view word)
{
    for (const CodeWord& entry : words)
        if (entry.word == word)
            return &entry;
    return nullptr;
}

std::string WordList(std::span<const CodeWord> words)
{
    std::string list;
    for (const CodeWord& entry : words)
        list += (list.empty() ? "" : ", ") + std::string(entry.word);
    return list;
}

} // namespace Scripting::MCP
