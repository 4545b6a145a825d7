// A GLB file (binary glTF) taken apart as any reader takes it: its 12-byte
// header, its first chunk, which must be the JSON chunk, parsed by
// RapidJSON, and the binary chunk after it where there is one; and what
// keeps its header from being one the 3D exports write.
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
    // Empty when the header and the JSON chunk could be read and parsed;
    // otherwise what stopped the reading (the fields before it are read).
    std::string problem;
    std::uintmax_t fileSize = 0;
    // The header: the magic "glTF", the version and the length it gives
    // for the whole file.
    std::string magic;
    std::uint32_t version = 0;
    std::uint32_t length = 0;
    // The first chunk's type ("JSON") and length, and what it holds.
    std::string jsonType;
    std::uint32_t jsonLength = 0;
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
    glb.fileSize = bytes.size();
    if (bytes.size() < 20) {
        glb.problem = "shorter than a header and a chunk header";
        return glb;
    }
    glb.magic = bytes.substr(0, 4);
    glb.version = Detail::GlbWord(bytes, 4);
    glb.length = Detail::GlbWord(bytes, 8);
    glb.jsonLength = Detail::GlbWord(bytes, 12);
    glb.jsonType = bytes.substr(16, 4);
    if (glb.jsonType != "JSON" || glb.jsonLength > bytes.size() - 20) {
        glb.problem = "the first chunk is no JSON chunk within the file";
        return glb;
    }
    glb.json.Parse(bytes.data() + 20, glb.jsonLength);
    if (glb.json.HasParseError() || !glb.json.IsObject()) {
        glb.problem = "the JSON chunk does not parse";
        return glb;
    }
    const std::size_t binaryHeader = 20 + std::size_t{glb.jsonLength};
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

// What keeps the file from being a GLB file of version 2 as the exports
// write it: the reading's problem, a magic other than "glTF", another
// version, or a length in the header other than the file's; empty when
// nothing does.
inline std::string GlbHeaderFault(const GlbContainer& glb)
{
    if (!glb.problem.empty())
        return glb.problem;
    std::string fault;
    if (glb.magic != "glTF")
        fault += "the magic is '" + glb.magic + "', not 'glTF'; ";
    if (glb.version != 2)
        fault += "version " + std::to_string(glb.version) + ", not 2; ";
    if (glb.length != glb.fileSize)
        fault += "the header gives " + std::to_string(glb.length) + " bytes for a file of " +
                 std::to_string(glb.fileSize) + "; ";
    return fault;
}

} // namespace TestSupport
