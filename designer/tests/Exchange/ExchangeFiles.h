// What the exchange file tests share: a temporary folder, whole files as
// bytes, and panels to write.
#pragma once

#include "Support/PanelWithHoles.h"

#include "Exchange/PlwxFile.h"

#include "Panel/Elements/Border.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace ExchangeTest {

// A folder of its own for each test, removed with the fixture.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-plwx-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline wxString ToWx(const std::filesystem::path& path)
{
    return wxString::FromUTF8(path.string());
}

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A panel of 100 x 50 mm with only its outline.
inline std::shared_ptr<Halvorn::PWCore::Platte> MakeOutlinedPanel()
{
    return TestSupport::PanelWithHoles({});
}

} // namespace ExchangeTest
