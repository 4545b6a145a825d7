// A folder of this fuzzing process (in /dev/shm when there is one, else in
// the temporary folder), removed when the process ends: for readers that
// open a file and write beside it, so that what they write can be checked
// and cleared after every input.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

#include <unistd.h>

#include <sanitizer/common_interface_defs.h>

namespace FuzzSupport {

class ProcessFolder {
public:
    explicit ProcessFolder(const std::string& prefix)
    {
        std::error_code error;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, error))
            base = std::filesystem::temp_directory_path();
        path_ = base / (prefix + std::to_string(::getpid()));
        std::filesystem::remove_all(path_, error);
        std::filesystem::create_directories(path_, error);
    }
    ~ProcessFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ProcessFolder(const ProcessFolder&) = delete;
    ProcessFolder& operator=(const ProcessFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes the bytes into the folder's file of that name; false when it
    // cannot be written.
    bool Write(const std::string& name, const std::uint8_t* data, std::size_t size) const
    {
        std::FILE* file = std::fopen((path_ / name).c_str(), "wb");
        if (file == nullptr)
            return false;
        const bool written = std::fwrite(data, 1, size, file) == size;
        return std::fclose(file) == 0 && written;
    }

    // Removes everything in the folder but the entries named.
    void ClearBut(std::initializer_list<std::string> kept) const
    {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(path_, error)) {
            const std::string name = entry.path().filename().string();
            if (std::find(kept.begin(), kept.end(), name) == kept.end())
                std::filesystem::remove_all(entry.path(), error);
        }
    }

private:
    std::filesystem::path path_;
};

// A finding of the target's own check: named in a sanitizer summary line,
// then the process aborts so that the input is kept.
[[noreturn]] inline void Finding(const std::string& what)
{
    __sanitizer_report_error_summary(("SUMMARY: " + what).c_str());
    std::abort();
}

} // namespace FuzzSupport
