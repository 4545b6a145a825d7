// The entries of a zip archive held in memory, for the tests that look into
// the archives the programs write.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/mstream.h>
#include <wx/zipstrm.h>

namespace TestSupport {

// The entries in their order: name (UTF-8) and contents; as many as could
// be read when the archive is damaged.
inline std::vector<std::pair<std::string, std::string>> ZipEntries(const std::string& zip)
{
    std::vector<std::pair<std::string, std::string>> entries;
    wxMemoryInputStream memory(zip.data(), zip.size());
    wxZipInputStream in(memory);
    while (std::unique_ptr<wxZipEntry> entry{in.GetNextEntry()}) {
        std::string contents;
        char buffer[4096];
        while (in.Read(buffer, sizeof buffer).LastRead() > 0)
            contents.append(buffer, in.LastRead());
        entries.emplace_back(entry->GetName().utf8_string(), contents);
    }
    return entries;
}

} // namespace TestSupport
