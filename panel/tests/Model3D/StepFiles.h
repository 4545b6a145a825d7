// The STEP files the tests of the 3D model compare, as text.
#pragma once

#include <STEPControl_Writer.hxx>
#include <TopoDS_Shape.hxx>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace StepFiles {

// The whole STEP file OpenCASCADE's writer makes of the shape; empty when
// it cannot be written. The file is one of the process's own in the
// temporary folder, so that test programs running side by side never read
// each other's, and is removed again.
inline std::string Written(const TopoDS_Shape& shape)
{
    static std::atomic<int> written{0};
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("pw-step-" + std::to_string(::getpid()) + "-" + std::to_string(++written) + ".stp");
    STEPControl_Writer writer;
    writer.Transfer(shape, STEPControl_AsIs);
    std::string text;
    if (writer.Write(file.string().c_str()) == IFSelect_RetDone) {
        std::ifstream in(file);
        std::ostringstream read;
        read << in.rdbuf();
        text = read.str();
    }
    std::filesystem::remove(file);
    return text;
}

// The STEP text without what differs from write to write: the FILE_NAME
// line with the time of writing, the product's name, which counts the
// writes of the process, and the ids of the assembly usages of several
// solids, which count the process's transfers ('#' instead).
inline std::string StampsRemoved(const std::string& written)
{
    static const std::regex usage("(NEXT_ASSEMBLY_USAGE_OCCURRENCE\\(')[0-9]+'");
    std::istringstream in(written);
    std::ostringstream text;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("FILE_NAME", 0) != 0 && line.find("STEP translator") == std::string::npos)
            text << std::regex_replace(line, usage, "$1#'") << '\n';
    return text.str();
}

// The STEP file of the shape without the lines that differ from write to
// write (StampsRemoved).
inline std::string WithoutStamps(const TopoDS_Shape& shape)
{
    return StampsRemoved(Written(shape));
}

// Empty when the two STEP texts are the same but for numbers that differ
// by at most the tolerance: the same entities in the same order with the
// same references and words; else the first place where they part. Entity
// numbers and other whole numbers must be equal.
inline std::string DifferenceBeyond(const std::string& a, const std::string& b, double tolerance)
{
    const auto isNumberStart = [](const std::string& text, std::size_t at) {
        const char c = text[at];
        if (std::isdigit(static_cast<unsigned char>(c)))
            return at == 0 || (!std::isalpha(static_cast<unsigned char>(text[at - 1])) && text[at - 1] != '_');
        return (c == '-' || c == '+') && at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1]));
    };
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isNumberStart(a, i) && isNumberStart(b, j)) {
            char* endA = nullptr;
            char* endB = nullptr;
            const double x = std::strtod(a.c_str() + i, &endA);
            const double y = std::strtod(b.c_str() + j, &endB);
            const std::string tokenA(a.c_str() + i, static_cast<std::size_t>(endA - (a.c_str() + i)));
            const std::string tokenB(b.c_str() + j, static_cast<std::size_t>(endB - (b.c_str() + j)));
            const bool whole =
                tokenA.find_first_of(".Ee") == std::string::npos && tokenB.find_first_of(".Ee") == std::string::npos;
            if (whole ? tokenA != tokenB : !(std::abs(x - y) <= tolerance))
                return "at " + std::to_string(i) + ": " + tokenA + " against " + tokenB;
            i = static_cast<std::size_t>(endA - a.c_str());
            j = static_cast<std::size_t>(endB - b.c_str());
            continue;
        }
        if (a[i] != b[j])
            return "at " + std::to_string(i) + ": " + a.substr(i, 40) + " against " + b.substr(j, 40);
        ++i;
        ++j;
    }
    if (i != a.size() || j != b.size())
        return "the texts end apart";
    return {};
}

// The entities of the shape's STEP file, each as the hash of its text with
// every reference replaced by the hash of the entity it names, sorted:
// equal for files of the same content whatever the order of the entities,
// of a shell's faces and of the two curves of an edge on its faces. The
// header, which holds the time, the product's name, which counts the files
// written, and the line breaks are left out.
inline std::vector<std::size_t> Content(const TopoDS_Shape& shape)
{
    std::string data = Written(shape);
    data = data.substr(data.find("DATA;") + 5);
    data = std::regex_replace(data, std::regex("\\s+"), "");
    data = std::regex_replace(data, std::regex("translator[0-9.]+"), "translator");

    std::map<long, std::string> bodies;
    const std::regex entity("#([0-9]+)=([^;]*);");
    const std::regex unordered("^(CLOSED_SHELL|OPEN_SHELL|SURFACE_CURVE|SEAM_CURVE)\\(");
    const std::regex list("\\((<[0-9]+>(,<[0-9]+>)+)\\)");
    for (auto match = std::sregex_iterator(data.begin(), data.end(), entity); match != std::sregex_iterator(); ++match)
        bodies[std::stol((*match)[1])] = (*match)[2];
    std::map<long, std::size_t> hashes;
    const std::regex reference("#([0-9]+)");
    std::function<std::size_t(long)> hash = [&](long id) -> std::size_t {
        if (const auto known = hashes.find(id); known != hashes.end())
            return known->second;
        const std::string& body = bodies.at(id);
        std::string resolved;
        std::size_t at = 0;
        for (auto match = std::sregex_iterator(body.begin(), body.end(), reference); match != std::sregex_iterator();
             ++match) {
            resolved += body.substr(at, static_cast<std::size_t>(match->position()) - at);
            resolved += '<' + std::to_string(hash(std::stol((*match)[1]))) + '>';
            at = static_cast<std::size_t>(match->position() + match->length());
        }
        resolved += body.substr(at);
        std::smatch items;
        if (std::regex_search(resolved, unordered) && std::regex_search(resolved, items, list)) {
            std::vector<std::string> sorted;
            std::stringstream split(items[1].str());
            for (std::string item; std::getline(split, item, ',');)
                sorted.push_back(item);
            std::sort(sorted.begin(), sorted.end());
            std::string joined;
            for (const std::string& item : sorted)
                joined += item + ',';
            resolved.replace(static_cast<std::size_t>(items.position(1)), static_cast<std::size_t>(items.length(1)),
                             joined);
        }
        return hashes[id] = std::hash<std::string>{}(resolved);
    };
    std::vector<std::size_t> content;
    for (const auto& [id, body] : bodies)
        content.push_back(hash(id));
    std::sort(content.begin(), content.end());
    return content;
}

} // namespace StepFiles
