#include "Drawing/PdfDocument.h"

#include "Paths/PdfPageSizer.h"

#include <climits>
#include <cstring>
#include <memory>

#include <poppler-document.h>
#include <poppler-font.h>

namespace Halvorn {

PdfDocument PdfDocument::Load(Buffer bytes, std::uint64_t size)
{
    PdfDocument document;
    document.bytes_ = std::move(bytes);
    document.size_ = size;
    if (!document.bytes_ || size == 0 || size > static_cast<std::uint64_t>(INT_MAX))
        return document;
    document.PageSize = PdfPageSizer::PageSize(document.bytes_.get(), size, 1, false);
    const std::unique_ptr<poppler::document> parsed(poppler::document::load_from_raw_data(
        reinterpret_cast<const char*>(document.bytes_.get()), static_cast<int>(size)));
    if (parsed)
        for (const poppler::font_info& font : parsed->fonts())
            document.Fonts.push_back(wxString::FromUTF8(font.name()));
    return document;
}

void PdfDocument::ErasePlacement(std::int32_t page)
{
    Placements.erase(page);
    PlacedSizes.erase(page);
}

PdfDocument::Buffer MakePdfBuffer(const std::vector<std::uint8_t>& bytes)
{
    std::shared_ptr<std::uint8_t[]> buffer(new std::uint8_t[bytes.empty() ? 1 : bytes.size()]);
    if (!bytes.empty())
        std::memcpy(buffer.get(), bytes.data(), bytes.size());
    return buffer;
}

} // namespace Halvorn
