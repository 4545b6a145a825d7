// Helpers of the INI tests: models from and to UTF-8 text, a scratch folder
// and a scoped C library locale.
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <wx/mstream.h>
#include <gtest/gtest.h>

#include "Support/IniFile.h"

namespace IniTest {

// The model of a UTF-8 text read through a stream (no file name).
inline Halvorn::IniFile Parse(const std::string& text)
{
    Halvorn::IniFile ini;
    wxMemoryInputStream in(text.data(), text.size());
    ini.Load(&in, wxConvUTF8, true);
    return ini;
}

// The model written as UTF-8 text.
inline std::string Written(const Halvorn::IniFile& ini)
{
    wxMemoryOutputStream out;
    ini.Write(out, wxConvUTF8);
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Sections and entries in file order: "[name]" and "key=value", joined by
// "|"; a "*" marks a translatable name or value.
inline std::string Dump(const Halvorn::IniFile& ini)
{
    std::string dump;
    for (const wxString& name : ini.SectionOrder()) {
        const Halvorn::IniFile::Section& section = ini.Sections().at(name);
        dump +=
            (dump.empty() ? "[" : "|[") + section.Name().utf8_string() + "]" + (section.IsTranslatable() ? "*" : "");
        for (const wxString& key : section.KeyOrder()) {
            const Halvorn::IniFile::Entry& entry = section.Entries().at(key);
            dump += "|" + key.utf8_string() + "=" + entry.value.utf8_string() + (entry.translatable ? "*" : "");
        }
    }
    return dump;
}

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline wxString Path(const std::filesystem::path& path)
{
    return wxString::FromUTF8(path.string());
}

inline std::filesystem::path DataDir()
{
    return PW_TEST_DATA_DIR;
}

// A new empty folder, removed with its contents at the end of the scope.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-ini-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no scratch folder");
        path_ = pattern;
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The names of the files in the folder.
    std::size_t FileCount() const
    {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(path_), std::filesystem::directory_iterator()));
    }

private:
    std::filesystem::path path_;
};

// Switches the C library's locale for the scope; fails the test when the
// locale is not installed (scripts/setup generates the ones used here).
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr))
    {
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
        EXPECT_TRUE(ok_) << "locale " << name << " is not installed";
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    bool ok() const { return ok_; }

private:
    std::string previous_;
    bool ok_ = false;
};

} // namespace IniTest
