// The STEP files the tests of the 3D model compare, as text.
#pragma once

#include <STEPControl_Writer.hxx>
#include <TopoDS_Shape.hxx>

#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

// The STEP file of the shape without the lines that differ from write to
// write: the FILE_NAME line with the time of writing, and the product's
// name, which counts the writes of the process.
inline std::string WithoutStamps(const TopoDS_Shape& shape)
{
    std::istringstream in(Written(shape));
    std::ostringstream text;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("FILE_NAME", 0) != 0 && line.find("STEP translator") == std::string::npos)
            text << line << '\n';
    return text.str();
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
            const bool whole = tokenA.find_first_of(".Ee") == std::string::npos &&
                               tokenB.find_first_of(".Ee") == std::string::npos;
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

} // namespace StepFiles
