#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace PanelTest {

// A folder of its own in the temporary directory for the rest of the test
// process: made on construction (an empty path when it cannot be made) and
// removed with everything in it when the process ends normally, so that a
// run of thousands of test processes leaves nothing behind.
class ProcessFolder {
public:
    explicit ProcessFolder(const char* prefix)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    ~ProcessFolder()
    {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    ProcessFolder(const ProcessFolder&) = delete;
    ProcessFolder& operator=(const ProcessFolder&) = delete;

    // The folder; empty when it could not be made.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace PanelTest
