/*
 * Makes, duplicates and zeroes byte buffers whose storage each Buffer object owns alone.
 */
#include "Interpreter/Core/Buffer.h"

#include "Interpreter/Core/Heap.h"

#include <algorithm>

namespace Expr {

Buffer* NewBuffer(std::uint64_t size)
{
    Buffer* buffer = New<Buffer>();
    buffer->type = kBufferType;
    // make_unique value-initialises the array, which is what makes the new bytes 0.
    buffer->bytes = std::make_unique<std::uint8_t[]>(size);
    buffer->size = size;
    return buffer;
}

Buffer* CopyBuffer(const Buffer* buffer)
{
    Buffer* copy = NewBuffer(buffer->size);
    // NewBuffer set the plain buffer type, so the source's own number is put back.
    copy->type = buffer->type;
    std::copy_n(buffer->bytes.get(), buffer->size, copy->bytes.get());
    return copy;
}

void ClearBuffer(Buffer* buffer)
{
    std::fill_n(buffer->bytes.get(), buffer->size, std::uint8_t{0});
}

} // namespace Expr
