// The loading and saving tests' fixtures: panel files written through the
// panel library into a folder of the test's own, a load into a fresh canvas
// with what it logged, and the bytes of a file.
#pragma once

#include "LogRecorder.h"
#include "Support/CanvasWindow.h"
#include "Support/Documents.h"

#include "Font/EngraveFont.h"
#include "TestSettings.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace LoadingTest {

using CanvasTest::CanvasWindow;
using CanvasTest::MakePanel;

struct TempFolder {
    TestSupport::TemporaryFolder folder;
    const std::filesystem::path& path = folder.path();
};

// Writes the panel's file; its path.
inline std::string WritePanel(const std::shared_ptr<Halvorn::PWCore::Platte>& panel, const std::filesystem::path& path)
{
    TestSupport::WritePanelFile(*panel, path);
    return path.string();
}

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct LoadResult {
    bool loaded = false;
    std::vector<wxString> errors;
};

// Load of the name into a new canvas (quiet unless asked), with the errors
// it logged.
inline LoadResult LoadInCanvas(const std::string& name, bool quiet = true)
{
    CanvasWindow window(std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings()));
    PanelTest::LogRecorder log;
    LoadResult result;
    result.loaded = window.Canvas().Load(wxString::FromUTF8(name), quiet);
    result.errors = log.At(wxLOG_Error);
    return result;
}

} // namespace LoadingTest
