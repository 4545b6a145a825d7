/*
 * Decides whether a PDF holds transparency by scanning its objects one by one instead of rendering
 * pages. PdfUsesTransparency loads the bytes and passes each object to HoldsTransparency, which
 * walks the nested direct values and has IsTransparentEntry judge each dictionary entry. The first
 * hit ends the scan.
 */
#include "Drawing/PdfTransparency.h"

#include <exception>
#include <string>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

namespace Halvorn {

namespace {

bool IsTransparentEntry(const std::string& key, QPDFObjectHandle value)
{
    if (key == "/CA" || key == "/ca")
        return value.isNumber() && value.getNumericValue() < 1.0;
    if (key == "/SMask")
        return !value.isNameAndEquals("/None");
    if (key == "/BM") {
        // An array of blend modes is judged by its first name alone: [/Multiply /Normal] counts as
        // transparent, [/Normal /Multiply] does not. An empty array becomes null and fails the
        // name test below.
        if (value.isArray())
            value = value.getArrayNItems() > 0 ? value.getArrayItem(0) : QPDFObjectHandle::newNull();
        return value.isName() && !value.isNameAndEquals("/Normal") && !value.isNameAndEquals("/Compatible");
    }
    return false;
}

// Looks through the object and the direct objects inside it; indirect ones
// are looked at on their own.
bool HoldsTransparency(QPDFObjectHandle object, int depth)
{
    if (depth > 64)
        return false;
    if (object.isStream())
        object = object.getDict();
    if (object.isDictionary()) {
        for (const std::string& key : object.getKeys()) {
            QPDFObjectHandle value = object.getKey(key);
            // Tested before the indirect check, because an opacity stored as a reference has
            // meaning only under its key; visited on its own it is a bare number.
            if (IsTransparentEntry(key, value))
                return true;
            // Skipping references keeps reference cycles, such as page and parent, from recursing.
            if (!value.isIndirect() && HoldsTransparency(value, depth + 1))
                return true;
        }
    } else if (object.isArray()) {
        for (int i = 0; i < object.getArrayNItems(); ++i) {
            QPDFObjectHandle value = object.getArrayItem(i);
            if (!value.isIndirect() && HoldsTransparency(value, depth + 1))
                return true;
        }
    }
    return false;
}

} // namespace

bool PdfUsesTransparency(const std::uint8_t* bytes, std::uint64_t size)
{
    if (!bytes || size == 0)
        return false;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("graphics file", reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
        for (QPDFObjectHandle object : pdf.getAllObjects())
            if (HoldsTransparency(object, 0))
                return true;
    } catch (const std::exception&) {
        // An unreadable file is measured as drawing nothing.
    }
    return false;
}

} // namespace Halvorn
