/*
 * Loads the drawing within the constructor: the extension picks the reader, and the DXF parser
 * reports to an adapter built on this object. After a successful parse the adapter resolves the
 * inserted blocks, and its unit and omission counts are copied here. Failures leave as exceptions,
 * so no half-read object reaches the caller.
 */
#include "Dxf/CadFile.h"

#include "Dxf/DxfAdapter.h"
#include "Dxf/DxfReader.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>

#include <wx/filename.h>
#include <wx/intl.h>

namespace Halvorn {

CadFile::CadFile(const wxString& path)
{
    LoadFile(path);
}

CadFile::~CadFile() = default;

namespace {

// Blocks inserted into blocks multiply their counts: they stop at the
// largest number.
void AddCount(std::int32_t& count, std::int32_t more)
{
    // Added in 64 bits so that the sum cannot wrap before it is capped: 2147483647 + 1 stays
    // 2147483647.
    count = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{count} + more, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

CadFile::LeftOut& CadFile::LeftOut::operator+=(const LeftOut& other)
{
    // The counters are added one by one, so a new field of LeftOut needs its own line here or its
    // count is lost.
    AddCount(paperSpace, other.paperSpace);
    AddCount(meshes, other.meshes);
    AddCount(tilted, other.tilted);
    AddCount(splinesAboveDegree, other.splinesAboveDegree);
    AddCount(splinesWithoutCurve, other.splinesWithoutCurve);
    return *this;
}

void CadFile::LoadFile(const wxString& path)
{
    const wxFileName name(path, wxPATH_NATIVE);
    const wxString extension = name.GetExt().Upper();
    const wxString fullPath = name.GetFullPath();
    if (extension == "DXF")
        ReadDxf(fullPath);
    else if (extension == "SHX")
        throw IOError("Reading of shx files not implemented yet." + fullPath);
    else
        throw IOError("Could not open or read File" + fullPath);
}

void CadFile::ReadDxf(const wxString& path)
{
    // A failed open leaves a null stream, which unique_ptr does not pass to fclose; it is reported
    // below, together with failed parses.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(path.fn_str(), "r"), std::fclose);
    if (stream != nullptr && DXFLib::DL_Dxf::isBinary(stream.get()))
        throw IOError("Binary DXF files cannot be read: " + path,
                      wxGetTranslation(wxString::FromUTF8(
                          "Die Zeichnung ist eine binäre DXF-Datei, die hier nicht gelesen werden kann. Bitte "
                          "speichern Sie sie im CAD-Programm als DXF im Textformat (ASCII) und lesen Sie sie dann "
                          "erneut ein.")));
    auto adapter = std::make_unique<DxfAdapter>(*this);
    auto reader = std::make_unique<DXFLib::DL_Dxf>();
    bool read = false;
    try {
        read = stream != nullptr && reader->in(stream.get(), adapter.get());
    } catch (const Error&) {
        // An Error raised while parsing ends in the same IOError as a file that cannot be opened.
        read = false;
    }
    unitState_ = adapter->UnitState();
    if (!read)
        throw IOError("Could not open or read " + path);
    unitFactor_ = adapter->UnitFactor();
    // Runs before the omission counts are fetched, because an entity inside a block counts once
    // for each insert that places it.
    adapter->ResolveBlocks();
    leftOut_ = adapter->LeftOutEntities();
}

} // namespace Halvorn
