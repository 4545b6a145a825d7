// The STEP files the tests of the 3D model compare, as text.
#pragma once

#include <STEPControl_Writer.hxx>
#include <TopoDS_Shape.hxx>

#include <atomic>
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

} // namespace StepFiles
