// The engraving fonts by number: a font's number is its position in the
// table of the engine that registered it, which only grows. Every engine
// has a table of its own, so that engines on two threads number their
// fonts without meeting.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Halvorn::Mirel {

class FontNameTable {
public:
    // "Meta" gives 93 (the table untouched); otherwise the position of the
    // first entry equal to name (exactly), appending name when there is
    // none.
    std::int32_t IndexOf(const std::string& name);
    // Entry index, or the empty text outside the table.
    const std::string& NameAt(std::int32_t index) const;
    // The number of entries; 0 at start.
    std::int32_t Count() const { return static_cast<std::int32_t>(names_.size()); }

private:
    std::vector<std::string> names_;
};

} // namespace Halvorn::Mirel
