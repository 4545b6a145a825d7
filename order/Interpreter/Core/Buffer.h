// BUFFER objects for host code and the cipher built-ins: a fixed number of
// raw bytes, owned by the buffer, without any position or fill level.
#pragma once

#include "Interpreter/Core/Object.h"

#include <cstdint>

namespace Expr {

// A new buffer of that many bytes, all 0.
Buffer* NewBuffer(std::uint64_t size);
// A new buffer of the same size with its own copy of the bytes; the type
// number is kept.
Buffer* CopyBuffer(const Buffer* buffer);
// Sets every byte of the buffer to 0.
void ClearBuffer(Buffer* buffer);

} // namespace Expr
