/*
 * Guards reads from an order file by counting down the bytes that remain. Read, Skip and Copy all
 * draw on ReadSome, the one place that touches the stream and updates the count. Read, Skip and
 * ReadText throw when the data falls short, whereas Copy returns what it got.
 */
#include "PWOrder/OrderRecordSource.h"

#include "Support/Goof.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <wx/stream.h>

OrderRecordSource::OrderRecordSource(wxInputStream& stream) : stream_(stream)
{
    const wxFileOffset length = stream.GetLength();
    const wxFileOffset position = stream.TellI();
    // When the length or position is unknown, the count stays 0 and the source behaves like an
    // empty file.
    if (length != wxInvalidOffset && position != wxInvalidOffset && length > position)
        left_ = static_cast<std::uint64_t>(length - position);
}

std::size_t OrderRecordSource::ReadSome(void* bytes, std::size_t count)
{
    // Clipping in 64 bits first keeps the cast within range.
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, left_));
    if (count == 0)
        return 0;
    const std::size_t got = stream_.Read(bytes, count).LastRead();
    // A stream that yields less than it announced has ended.
    left_ = got < count ? 0 : left_ - got;
    return got;
}

void OrderRecordSource::Read(void* bytes, std::size_t count)
{
    // The first test refuses before a byte is consumed; the second catches a stream that delivers
    // less than its length promised.
    if (count > left_ || ReadSome(bytes, count) != count)
        throw Halvorn::IOError("the file ends inside a record");
}

void OrderRecordSource::Skip(std::uint64_t count)
{
    if (count > left_ || Copy(count, [](const std::uint8_t*, std::size_t) {}) != count)
        throw Halvorn::IOError("the file ends inside a record");
}

wxString OrderRecordSource::ReadText(std::int64_t count)
{
    if (count < 0)
        throw Halvorn::IOError("a text of negative length");
    // Tested before the buffer is allocated, so a damaged count costs no memory.
    if (static_cast<std::uint64_t>(count) > left_)
        throw Halvorn::IOError("the file ends inside a record");
    const std::size_t size = static_cast<std::size_t>(count);
    // Short texts are read into a stack buffer and need no vector.
    if (size < 1024) {
        std::uint8_t buffer[1024];
        Read(buffer, size);
        return Latin1Text(buffer, size);
    }
    std::vector<std::uint8_t> buffer(size + 1);
    Read(buffer.data(), size);
    return Latin1Text(buffer.data(), size);
}

wxString Latin1Text(const std::uint8_t* bytes, std::size_t count)
{
    // The bytes of an empty text may be no pointer at all (an empty
    // vector's).
    if (count == 0)
        return wxString();
    // Bytes after a NUL are ignored: "AB", NUL, "CD" with count 5 gives "AB".
    const void* nul = std::memchr(bytes, 0, count);
    const std::size_t length = nul != nullptr ? static_cast<const std::uint8_t*>(nul) - bytes : count;
    return wxString(reinterpret_cast<const char*>(bytes), wxConvISO8859_1, length);
}
