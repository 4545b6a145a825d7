// Imported files and an element that uses one, for the tests of the
// panel's file bookkeeping: a file whose record takes the given bytes (and
// writes none) and whose data are a short text, and an element that marks its file in use
// (and external when told) and forgets it when asked.
#pragma once

#include "TestElement.h"

#include "Panel/Objects/FreeFormFile.h"

#include <wx/stream.h>

#include <memory>
#include <string>

namespace PanelTest {

class TestFile : public hvnFreeFormFile {
public:
    TestFile(std::uint32_t id, std::int32_t recordSize, const wxString& name = wxString()) : recordSize_(recordSize)
    {
        FileId = id;
        Name = name;
        ExternalName = name;
    }
    void Load(const wxString&) override {}
    void Load(Halvorn::PWCore::TCodeRead&, bool) override {}
    void Save(Halvorn::PWCore::TCodeWrite&, bool, bool) override {}
    std::int32_t GetRecordSize(bool, bool) override { return recordSize_; }
    void WriteRawData(wxOutputStream& out) override
    {
        const std::string data = "data of " + Name.utf8_string();
        out.Write(data.data(), data.size());
    }

private:
    std::int32_t recordSize_;
};

class FileUser : public TestElement {
public:
    FileUser(std::weak_ptr<Halvorn::PWCore::Platte> panel, hvnFreeFormFile* file, bool external = false)
        : TestElement(std::move(panel), 13), file(file), external(external)
    {
    }
    void GetFileObject(bool) override
    {
        if (!file)
            return;
        file->InUse = true;
        file->External = external;
    }
    void ForgetFile(const hvnFreeFormFile& gone) override
    {
        if (file == &gone)
            file = nullptr;
    }
    hvnFreeFormFile* file;
    bool external;
};

} // namespace PanelTest
