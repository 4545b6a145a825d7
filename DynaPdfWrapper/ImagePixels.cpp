/*
 * Walks a PDF's cross-reference table and adds up width times height for its image streams,
 * looking only at the stream dictionaries. Objects that do not fit the pattern are passed over, so
 * one odd entry does not spoil the sum.
 */
#include "DynaPdfWrapper/ImagePixels.h"

#include "Support/SaturatedArithmetic.h"

// The library's Object.h comes first: it completes Dict, Array and Stream
// itself.
#include <Object.h>

#include <PDFDoc.h>
#include <Stream.h>
#include <XRef.h>

#include <memory>

namespace Halvorn {

std::uint64_t DeclaredImagePixels(const std::vector<char>& bytes)
{
    if (bytes.empty())
        return 0;
    PDFDoc document(
        new BaseMemStream<const char>(bytes.data(), 0, static_cast<Goffset>(bytes.size()), Object(objNull)));
    if (!document.isOk())
        return 0;
    XRef* xref = document.getXRef();
    std::uint64_t pixels = 0;
    for (int i = 0; i < xref->getNumObjects(); ++i) {
        const XRefEntry* entry = xref->getEntry(i, false);
        if (!entry || entry->type == xrefEntryFree)
            continue;
        // An object inside an object stream has generation 0 by definition; its table entry uses
        // that field for its index in the stream instead.
        const Object object = xref->fetch(i, entry->type == xrefEntryCompressed ? 0 : entry->gen);
        if (!object.isStream() || !object.streamGetDict())
            continue;
        Dict* dict = object.streamGetDict();
        if (!dict->lookup("Subtype").isName("Image"))
            continue;
        const Object width = dict->lookup("Width");
        const Object height = dict->lookup("Height");
        // Sizes of zero or less are dropped before the casts, which would turn -1 into a number
        // near 2^64.
        if (!width.isInt() || !height.isInt() || width.getInt() <= 0 || height.getInt() <= 0)
            continue;
        pixels = SaturatedSum(pixels, SaturatedProduct(static_cast<std::uint64_t>(width.getInt()),
                                                       static_cast<std::uint64_t>(height.getInt())));
    }
    return pixels;
}

} // namespace Halvorn
