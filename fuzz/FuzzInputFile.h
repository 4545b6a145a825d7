// The file of this fuzzing process that an input is written to when its
// reader opens files the way a user does: in /dev/shm when there is one,
// else in the temporary folder, removed when the process ends.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace FuzzSupport {

// Writes the input into the process's file named by the prefix, the process
// id and the suffix ("pw_fuzz_dxf_", ".dxf"); its path, or an empty text
// when it cannot be written.
inline std::string WriteInputFile(const std::string& prefix, const std::string& suffix, const std::uint8_t* data,
                                  std::size_t size)
{
    static struct Folder {
        std::filesystem::path path;
        std::vector<std::string> files;
        Folder()
        {
            std::error_code error;
            path = "/dev/shm";
            if (!std::filesystem::is_directory(path, error))
                path = std::filesystem::temp_directory_path();
        }
        ~Folder()
        {
            for (const std::string& file : files)
                std::remove(file.c_str());
        }
    } folder;
    const std::string path = (folder.path / (prefix + std::to_string(::getpid()) + suffix)).string();
    if (std::find(folder.files.begin(), folder.files.end(), path) == folder.files.end())
        folder.files.push_back(path);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return std::string();
    const bool written = std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written)
        return std::string();
    return path;
}

} // namespace FuzzSupport
