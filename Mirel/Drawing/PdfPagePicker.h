// The pages of a PDF held in memory: how many there are, and a PDF of one
// of them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Halvorn {

class PdfPagePicker {
public:
    // Reads the document. Throws Halvorn::FormatError for bytes that are no
    // readable PDF.
    PdfPagePicker(const std::uint8_t* bytes, std::uint64_t size);
    ~PdfPagePicker();
    PdfPagePicker(const PdfPagePicker&) = delete;
    PdfPagePicker& operator=(const PdfPagePicker&) = delete;

    std::int32_t PageCount() const;
    // A PDF of the page (counted from 1) alone. Throws Halvorn::ValueError
    // for a page the document does not have, Halvorn::FormatError when the
    // document cannot be written.
    std::vector<std::uint8_t> KeepPage(std::int32_t page);

private:
    struct Parsed;
    std::unique_ptr<Parsed> parsed_;
};

} // namespace Halvorn
