// The bytes of an old order file as its records are read: every read is
// checked against the bytes left in the file, so no count stored in the
// file can make a read or an allocation run past its end.
#pragma once

#include <cstddef>
#include <cstdint>

#include <wx/string.h>

class wxInputStream;

class OrderRecordSource {
public:
    // Reads from the stream's current position to its end.
    explicit OrderRecordSource(wxInputStream& stream);

    // The bytes not yet read.
    std::uint64_t Left() const { return left_; }

    // Reads exactly count bytes. Throws Halvorn::IOError "the file ends
    // inside a record" when fewer are left (nothing is read then).
    void Read(void* bytes, std::size_t count);
    // Reads and drops count bytes; the same error.
    void Skip(std::uint64_t count);
    // Copies up to count bytes to sink in pieces of at most 4096; stops
    // early at the end of the data. The number of bytes consumed.
    template <class Sink>
    std::uint64_t Copy(std::uint64_t count, Sink&& sink)
    {
        std::uint8_t buffer[4096];
        std::uint64_t done = 0;
        while (done < count) {
            const std::size_t piece = ReadSome(buffer, count - done < sizeof buffer ? count - done : sizeof buffer);
            if (piece == 0)
                break;
            sink(buffer, piece);
            done += piece;
        }
        return done;
    }

    // A Latin-1 text of count bytes that ends early at a NUL byte (all
    // bytes are consumed). A negative count throws Halvorn::IOError, as does
    // a count beyond the bytes left.
    wxString ReadText(std::int64_t count);

private:
    std::size_t ReadSome(void* bytes, std::size_t count);

    wxInputStream& stream_;
    std::uint64_t left_ = 0;
};

// The Latin-1 bytes up to the first NUL (or all of them) as a text; empty
// for no bytes, when bytes may also be null.
wxString Latin1Text(const std::uint8_t* bytes, std::size_t count);
