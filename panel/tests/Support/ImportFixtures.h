// Fixtures of the imported-file and font tests: a scratch folder with small
// files written by the test, the memory round trip of panel-file records and
// a recorder of the log.
#pragma once

#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

#include <wx/log.h>

namespace TestSupport {

// A new empty folder, removed with its contents at the end of the scope.
class Scratch {
public:
    Scratch()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-import-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no scratch folder");
        path_ = pattern;
    }
    ~Scratch() { std::filesystem::remove_all(path_); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    // Writes the bytes into the file of the name; gives its path.
    wxString Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
        return wxString::FromUTF8((path_ / name).string());
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The records written by write, in a memory image of version 70, read back
// by read from a reader over that image.
inline void RoundTrip(const std::function<void(Halvorn::PWCore::TCodeWrite&)>& write,
                      const std::function<void(Halvorn::PWCore::TCodeRead&)>& read)
{
    Halvorn::PWCore::TCodeWrite writer(0);
    writer.WritePanelInfo(nullptr);
    write(writer);
    writer.Close();
    std::vector<std::uint8_t> image = writer.TakeBuffer();
    Halvorn::PWCore::TCodeRead reader(image.data(), image.size() - 8);
    reader.ReadPanelInfo(nullptr);
    read(reader);
}

// The record bytes written by write (the image without header, information
// byte and closing zeros).
inline std::vector<std::uint8_t> RecordBytes(const std::function<void(Halvorn::PWCore::TCodeWrite&)>& write)
{
    Halvorn::PWCore::TCodeWrite writer(0);
    writer.WritePanelInfo(nullptr);
    write(writer);
    writer.Close();
    const std::vector<std::uint8_t> image = writer.TakeBuffer();
    return std::vector<std::uint8_t>(image.begin() + 19, image.end() - 8);
}

// Collects errors and warnings while it is the active log target.
class LogCapture : public wxLog {
public:
    LogCapture() : previous_(wxLog::SetActiveTarget(this)) {}
    ~LogCapture() override { wxLog::SetActiveTarget(previous_); }

    std::vector<wxString> errors;
    std::vector<wxString> warnings;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override
    {
        if (level == wxLOG_Error)
            errors.push_back(text);
        else if (level == wxLOG_Warning)
            warnings.push_back(text);
    }

private:
    wxLog* previous_;
};

} // namespace TestSupport
