// The engraving fonts by number: a font's index is its position in the
// process-wide table, which only grows. FontIndexOf and FontNameAt may be
// called from any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Halvorn::Mirel {

// The font names in order; empty at start. Changed by FontIndexOf under its
// lock: read or clear it directly only while no engine runs.
extern std::vector<std::string> fontNames;
// Put by the font loader in front of a font file name without a folder. A
// setting of the program's, made before engines run.
extern std::string fontFolder;

// "Meta" gives 93 (the table untouched); otherwise the position of the first
// entry equal to name (exactly), appending name when there is none.
std::int32_t FontIndexOf(const std::string& name);
// A copy of entry index, or the empty text outside the table.
std::string FontNameAt(std::int32_t index);

} // namespace Halvorn::Mirel
