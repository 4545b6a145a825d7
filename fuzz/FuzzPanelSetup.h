// The set-up the panel readers find in a program, made once per fuzzing
// process: the toolkit started, the user's home a folder of this process
// (removed when it ends) and the installation the checkout's shipped data
// with the fonts built from it, so that materials, tools, engraving colours
// and fonts are those of a real installation and nothing is written outside
// that folder.
#pragma once

#include "DynaPdfWrapper/PdfWorker.h"
#include "FuzzSettings.h"
#include "Other/GlobalSettings.h"
#include "Other/InstallationFolders.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include <wx/init.h>

namespace FuzzSupport {

inline void SetUpPanelLibrary()
{
    static const struct Home {
        std::filesystem::path path;
        Home()
        {
            wxInitialize();
            Halvorn::SetPdfWorkInProcess(std::getenv("PLATEWRIGHT_FUZZ_PDF_WORKER") == nullptr);
            std::error_code error;
            std::filesystem::path base = "/dev/shm";
            if (!std::filesystem::is_directory(base, error))
                base = std::filesystem::temp_directory_path();
            path = base / ("pw_fuzz_home_" + std::to_string(::getpid()));
            std::filesystem::create_directories(path, error);
            setenv("HOME", path.c_str(), 1);
            SetupPaths(FuzzSupport::FuzzSettings(), SettingsRoot, "Platewright", "Halvorn AG", false,
                       {.ConfigFolder = wxString::FromUTF8(PW_SOURCE_DIR "/data/")});
            FuzzSupport::FuzzSettings().FontPath = wxString::FromUTF8(PW_BUILT_FONT_DIR "/");
        }
        ~Home()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } home;
}

} // namespace FuzzSupport
