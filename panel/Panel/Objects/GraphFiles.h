// The graphics and PDF files of a panel's printed graphics, and the panel's
// collection of them. Graphics files are not yet read from disk nor kept in
// panel files: reading throws TLoadError 1 (a file) or 10 (a record),
// saving throws Halvorn::NotAvailableError rather than leave a record out.
#pragma once

#include "Panel/Objects/FreeFormFiles.h"

#include <memory>

class hvnGraphFile : public hvnFreeFormFile {
public:
    void Load(const wxString& path) override;
    void Load(Halvorn::PWCore::TCodeRead& reader, bool flag) override;
    void Save(Halvorn::PWCore::TCodeWrite& writer, bool flag1, bool flag2) override;
    // Nothing yet: the file's bytes come with the kind.
    void WriteRawData(wxOutputStream&) override {}
    std::int32_t GetRecordSize(bool flag1, bool flag2) override { return 0; }
};

class hvnGraphFiles : public hvnFreeFormFiles {
public:
    using hvnFreeFormFiles::hvnFreeFormFiles;

    // A new empty graphics file of the owner.
    std::unique_ptr<hvnFreeFormFile> NewFile(Halvorn::PWCore::Platte* owner) override;
};
