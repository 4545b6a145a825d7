// How much of a PDF's content one walk of it reads at most: the bound that
// keeps the checks of a file put on a panel within a second whatever the
// file holds.
#pragma once

#include <cstdint>

namespace Halvorn {

// The most objects (operators and operands) of content streams, in all
// streams together, that one walk of a page reads: far beyond what a page
// of a real drawing holds.
inline constexpr std::uint64_t MaxPdfContentObjects = 2000000;

} // namespace Halvorn
