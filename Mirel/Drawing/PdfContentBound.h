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

// The most bytes the content streams of one walk of a page may decode to,
// all streams together: far beyond what two million objects take, so that
// only content padded out (a few kilobytes unpacking into gigabytes)
// reaches it.
inline constexpr std::uint64_t MaxPdfContentBytes = std::uint64_t{64} << 20;

} // namespace Halvorn
