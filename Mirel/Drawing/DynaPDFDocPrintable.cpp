/*
 * Chains the document's own hash with the print options that tell renderings apart.
 */
#include "Drawing/DynaPDFDocPrintable.h"

namespace Halvorn {

std::uint64_t DynaPDFDocPrintable::Hash() const
{
    return CombineHash(CombineHash(PdfDocument::Hash(), printColor), keepWhite ? 1u : 0u);
}

} // namespace Halvorn
