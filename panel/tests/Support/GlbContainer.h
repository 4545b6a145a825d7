// A GLB file (binary glTF) taken apart as any reader takes it: its 12-byte
// header checked against what the 3D exports write, its first chunk, which
// must be the JSON chunk, parsed by RapidJSON, and the binary chunk after
// it where there is one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <rapidjson/document.h>

namespace TestSupport {

struct GlbContainer {
    // Empty when the file is a GLB file of version 2 as the exports write it
    // (magic "glTF", the header's length the file's) whose first chunk is a
    // JSON chunk that parses; otherwise what is wrong with it.
    std::string problem;
    // The JSON chunk.
    rapidjson::Document json;
    // What the second chunk holds when its type is "BIN\0" and it lies
    // within the file; empty otherwise.
    std::string binary;
};

namespace Detail {

inline std::uint32_t GlbWord(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

} // namespace Detail

// The GLB file held in memory, taken apart; the numbers little-endian as
// the format has them whatever the machine's order.
inline GlbContainer ReadGlbContainer(const std::string& bytes)
{
    GlbContainer glb;
    if (bytes.size() < 20) {
        glb.problem = "shorter than a header and a chunk header";
        return glb;
    }
    const std::string magic = bytes.substr(0, 4);
    const std::uint32_t version = Detail::GlbWord(bytes, 4);
    const std::uint32_t length = Detail::GlbWord(bytes, 8);
    if (magic != "glTF")
        glb.problem += "the magic is '" + magic + "', not 'glTF'; ";
    if (version != 2)
        glb.problem += "version " + std::to_string(version) + ", not 2; ";
    if (length != bytes.size())
        glb.problem += "the header gives " + std::to_string(length) + " bytes for a file of " +
                       std::to_string(bytes.size()) + "; ";
    const std::uint32_t jsonLength = Detail::GlbWord(bytes, 12);
    if (bytes.compare(16, 4, "JSON") != 0 || jsonLength > bytes.size() - 20) {
        glb.problem += "the first chunk is no JSON chunk within the file";
        return glb;
    }
    glb.json.Parse(bytes.data() + 20, jsonLength);
    if (glb.json.HasParseError() || !glb.json.IsObject()) {
        glb.problem += "the JSON chunk does not parse";
        return glb;
    }
    const std::size_t binaryHeader = 20 + std::size_t{jsonLength};
    if (binaryHeader + 8 <= bytes.size() && bytes.compare(binaryHeader + 4, 4, std::string("BIN\0", 4)) == 0) {
        const std::size_t binaryLength = Detail::GlbWord(bytes, binaryHeader);
        if (binaryLength <= bytes.size() - binaryHeader - 8)
            glb.binary = bytes.substr(binaryHeader + 8, binaryLength);
    }
    return glb;
}

// The GLB file on the disk, taken apart; a file that cannot be read is
// an empty one.
inline GlbContainer ReadGlbFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return ReadGlbContainer(std::string(std::istreambuf_iterator<char>(in), {}));
}

} // namespace TestSupport
