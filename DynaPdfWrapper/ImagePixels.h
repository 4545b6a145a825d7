// The pixels of the images a PDF file holds, by the sizes they declare.
#pragma once

#include <cstdint>
#include <vector>

namespace Halvorn {

// The sum of width x height of every image object of the file (in object
// streams too), at the largest number where it would pass it; 0 for bytes
// the library cannot read or a file without images. Images inside content
// streams (inline) and what a decoder makes of an image beyond its declared
// size are not counted: a render's memory bound holds those.
std::uint64_t DeclaredImagePixels(const std::vector<char>& bytes);

} // namespace Halvorn
