// Panels and panel files for the main window's tests: a panel with its
// outline and holes, written to a file through the panel library, and
// pages made for panels the way the new-document command makes them.
#pragma once

#include "Support/PanelWithHoles.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/MainWin.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace TestSupport {

// Writes the panel file; whether it was written.
inline bool WritePanelFile(Halvorn::PWCore::Platte& panel, const std::filesystem::path& path)
{
    Halvorn::PWCore::PanelInfoBlock block{};
    Halvorn::PWCore::Platte::FillPanelInfo(panel, block, true);
    wxString archive;
    return panel.SaveToFile(wxString::FromUTF8(path.string()), &block, archive, false, true);
}

// A folder of the test's own, removed at its end.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-pages-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A page for a panel with holes, made as the new-document command makes
// it, modified when asked.
inline hvnCanvasPlatte* AddPage(MainFrame& frame, const wxString& name, bool modified)
{
    auto panel = PanelWithHoles({{20000, 20000}});
    if (modified)
        panel->SetModified();
    return frame.AddCanvasPage(name, true, panel);
}

} // namespace TestSupport
