// The engraving fonts by number: a font's index is its position in the
// process-wide table, which only grows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Halvorn::Mirel {

// The font names in order; empty at start.
extern std::vector<std::string> fontNames;
// Put by the font loader in front of a font file name without a folder.
extern std::string fontFolder;

// "Meta" gives 93 (the table untouched); otherwise the position of the first
// entry equal to name (exactly), appending name when there is none.
std::int32_t FontIndexOf(const std::string& name);
// A copy of entry index, or the empty text outside the table.
std::string FontNameAt(std::int32_t index);

} // namespace Halvorn::Mirel
