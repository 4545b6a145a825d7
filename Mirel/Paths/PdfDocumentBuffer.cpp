#include "Paths/PdfDocumentBuffer.h"

#include "Support/Crc64.h"
#include "Support/Goof.h"

#include <algorithm>

#include <sys/stat.h>

#include <wx/file.h>
#include <wx/log.h>

namespace Halvorn::PdfBuffers {

namespace {

// Each read, write and checksum update takes at most this many bytes, well
// below the 32-bit counts the calls take.
constexpr std::uint64_t pieceSize = std::uint64_t{1} << 30;

} // namespace

std::uint64_t Crc64Of(const std::uint8_t* bytes, std::uint64_t size)
{
    std::uint64_t state = 0;
    Crc64Init(state);
    for (std::uint64_t done = 0; done < size;) {
        const std::uint64_t n = std::min(pieceSize, size - done);
        Crc64Update(state, bytes + done, static_cast<std::int32_t>(n));
        done += n;
    }
    return ~state;
}

PdfDocument::PdfDocument(const wxString& file)
{
    const wxLogNull quiet;
    wxFile in;
    if (!in.Open(file, wxFile::read))
        throw IOError("Unable to open file: " + file);
    // A folder opens as well, with a length the system gives as the largest
    // offset: only the bytes of a plain file are read.
    struct stat status {};
    const wxFileOffset length = in.Length();
    if (::fstat(in.fd(), &status) != 0 || !S_ISREG(status.st_mode) || length < 0)
        throw IOError("Unable to read file: " + file);
    const auto total = static_cast<std::uint64_t>(length);
    std::shared_ptr<std::uint8_t[]> bytes(new std::uint8_t[total > 0 ? total : 1]);
    for (std::uint64_t done = 0; done < total;) {
        const std::uint64_t n = std::min(pieceSize, total - done);
        const ssize_t got = in.Read(bytes.get() + done, static_cast<size_t>(n));
        if (got <= 0)
            throw IOError("Unable to read file: " + file);
        done += static_cast<std::uint64_t>(got);
    }
    data = std::move(bytes);
    size = total;
    crc = Crc64Of(data.get(), size);
}

bool PdfDocument::Save(const wxString& file) const
{
    if (!data || size == 0)
        throw Error("Save: PdfDocument is empty.");
    const wxLogNull quiet;
    wxFile out;
    if (!out.Open(file, wxFile::write))
        return false;
    bool written = true;
    for (std::uint64_t done = 0; done < size;) {
        const std::uint64_t n = std::min(pieceSize, size - done);
        if (out.Write(data.get() + done, static_cast<size_t>(n)) != n) {
            written = false;
            break;
        }
        done += n;
    }
    const bool closed = out.Close();
    return written && closed;
}

} // namespace Halvorn::PdfBuffers
