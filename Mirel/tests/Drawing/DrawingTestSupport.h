// Helpers of the drawing output tests: streams that collect or refuse the
// output, a locale switch, file and command helpers and path builders.
#pragma once

#include "Drawing/FancyPath.h"
#include "Geometry/Point.h"
#include "Paths/Path.h"

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <wx/stream.h>
#include <gtest/gtest.h>

namespace DrawingTest {

using P = Halvorn::Point<double, 0u>;

// Collects everything written.
class CollectingStream : public wxOutputStream {
public:
    std::string text;

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        text.append(static_cast<const char*>(buffer), size);
        return size;
    }
};

// Takes the first bytes and fails from then on, as a full disk does.
class FailingStream : public wxOutputStream {
public:
    explicit FailingStream(std::size_t capacity) : capacity_(capacity) {}
    std::string text;

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        const std::size_t room = capacity_ > text.size() ? capacity_ - text.size() : 0;
        const std::size_t taken = std::min(room, size);
        text.append(static_cast<const char*>(buffer), taken);
        if (taken < size)
            m_lasterror = wxSTREAM_WRITE_ERROR;
        return taken;
    }

private:
    std::size_t capacity_;
};

// A stream that reports itself unusable from the start.
class BrokenStream : public wxOutputStream {
public:
    BrokenStream() { m_lasterror = wxSTREAM_WRITE_ERROR; }

protected:
    size_t OnSysWrite(const void*, size_t) override { return 0; }
};

// Switches the C library's locale for the scope.
class LocaleSwitch {
public:
    explicit LocaleSwitch(const char* name) : previous_(std::setlocale(LC_ALL, nullptr))
    {
        EXPECT_NE(std::setlocale(LC_ALL, name), nullptr) << "locale " << name << " is not installed";
    }
    ~LocaleSwitch() { std::setlocale(LC_ALL, previous_.c_str()); }
    LocaleSwitch(const LocaleSwitch&) = delete;
    LocaleSwitch& operator=(const LocaleSwitch&) = delete;

private:
    std::string previous_;
};

// A folder of its own for one test, removed at its end.
class TempFolder {
public:
    TempFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("pw_drawing_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++)))
    {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The exit code of the shell command.
inline int Run(const std::string& command)
{
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The lines of the text, without their line feeds.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A styled path of one path, solid black stroke, no fill.
inline Halvorn::FancyPath Styled(Halvorn::Path path, std::uint32_t stroke = 0xFF000000u, std::uint32_t lineStyle = 0)
{
    Halvorn::FancyPath::Style style;
    style.LineStyle = lineStyle;
    style.FillStyle = 1;
    style.LineColor = stroke;
    style.FillColor = 0xFFFFFFFFu;
    style.lineWidth = -1.0;
    std::vector<Halvorn::Path> paths;
    paths.push_back(std::move(path));
    return Halvorn::FancyPath(std::move(paths), style, Halvorn::Transformation());
}

inline Halvorn::Path Line(const P& a, const P& b)
{
    Halvorn::Path path(a);
    path.LineTo(b);
    return path;
}

// A closed rectangle path from (x0, y0) to (x1, y1).
inline Halvorn::Path RectanglePath(double x0, double y0, double x1, double y1)
{
    Halvorn::Path path(P(x0, y0));
    path.LineTo(P(x1, y0));
    path.LineTo(P(x1, y1));
    path.LineTo(P(x0, y1));
    path.LineTo(P(x0, y0));
    return path;
}

inline Halvorn::Path ArcPath(const P& a, const P& b, double sweep)
{
    Halvorn::Path path(a);
    path.AppendArc(Halvorn::Path::SeqArc(b, sweep));
    return path;
}

} // namespace DrawingTest
