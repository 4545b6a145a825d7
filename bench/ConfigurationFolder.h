// A configuration folder of a benchmark run's own: the given files written
// into a new temporary folder, which becomes the program's configuration
// folder.
#pragma once

#include "BenchSettings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace Bench {

// The folder, named "<prefix>" and six random characters; the caller
// removes it.
inline std::filesystem::path UseConfigurationFolder(const std::string& prefix,
                                                    const std::vector<std::pair<std::string, std::string>>& files)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    const std::filesystem::path folder = pattern;
    for (const auto& [name, contents] : files)
        std::ofstream(folder / name) << contents;
    Bench::BenchSettings().IniPath = wxString::FromUTF8(folder.string() + "/");
    return folder;
}

} // namespace Bench
