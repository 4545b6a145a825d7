// The bytes of a PDF file held in memory, with their checksum: what image
// items of PDF pages carry through the drawing output. Copies share the
// bytes.
#pragma once

#include <cstdint>
#include <memory>

#include <wx/string.h>

namespace Halvorn::PdfBuffers {

class PdfDocument {
public:
    // No bytes.
    PdfDocument() = default;
    // The whole file's bytes and their CRC-64/XZ.
    // Throws Halvorn::IOError "Unable to open file: " followed by the name
    // when the file cannot be opened, and "Unable to read file: " followed
    // by the name when it is no plain file (a folder, say), its length cannot
    // be taken or not all of it can be read.
    explicit PdfDocument(const wxString& file);

    // Writes the bytes to the file (created or overwritten); true when every
    // byte was written and the file closed without error.
    // Throws Halvorn::Error "Save: PdfDocument is empty." for a document
    // without bytes.
    bool Save(const wxString& file) const;

    // The file's bytes, shared by the copies.
    std::shared_ptr<std::uint8_t[]> data;
    std::uint64_t size = 0;
    // CRC-64/XZ of the bytes (the complement of the final register).
    std::uint64_t crc = 0;
};

// The CRC-64/XZ of the bytes, of any length.
std::uint64_t Crc64Of(const std::uint8_t* bytes, std::uint64_t size);

} // namespace Halvorn::PdfBuffers
