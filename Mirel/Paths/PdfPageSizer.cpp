/*
 * Opens the document from the caller's bytes, takes the chosen box of one page and converts it
 * from points to millimetres, with each early exit returning (0, 0).
 */
#include "Paths/PdfPageSizer.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

namespace Halvorn {

namespace {

// The library's messages about broken documents are not shown: a page it
// cannot measure has the size (0, 0).
void Silence()
{
    static std::once_flag once;
    std::call_once(once, [] { poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr); });
}

} // namespace

Point<double, 0u> PdfPageSizer::PageSize(const std::uint8_t* bytes, std::uint64_t size, std::int32_t page, bool visible)
{
    // The library takes the length as an int.
    if (bytes == nullptr || size == 0 || size > static_cast<std::uint64_t>(INT32_MAX) || page < 1)
        return {0.0, 0.0};
    // Comes before loading, because a broken document is already reported while it is being
    // parsed.
    Silence();
    const std::unique_ptr<poppler::document> document(
        poppler::document::load_from_raw_data(reinterpret_cast<const char*>(bytes), static_cast<int>(size)));
    if (!document)
        return {0.0, 0.0};
    // The library counts pages from 0, so page 1 is index 0; the check for page < 1 above keeps
    // the index from going negative.
    const std::unique_ptr<poppler::page> sheet(document->create_page(page - 1));
    if (!sheet)
        return {0.0, 0.0};
    const poppler::rectf box = sheet->page_rect(visible ? poppler::crop_box : poppler::media_box);
    const double width = std::fabs(box.width()) * millimetresPerPoint;
    const double height = std::fabs(box.height()) * millimetresPerPoint;
    const poppler::page::orientation_enum orientation = sheet->orientation();
    // A 210 by 297 sheet turned to landscape is returned as 297 by 210.
    if (orientation == poppler::page::landscape || orientation == poppler::page::seascape)
        return {height, width};
    return {width, height};
}

} // namespace Halvorn
