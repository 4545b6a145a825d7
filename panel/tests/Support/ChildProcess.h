// Work that must run in a process of its own: what is fixed once per process
// (the settings record, the settings store, the locale) or read from the
// environment at start-up. A test file registers a child body under a name in
// a static initialiser; RunChild starts this executable (or a link to it in a
// program folder of the test's own) with that name in PW_CHILD, where the
// body runs as the only test and reports its results as "key=value" lines.
#pragma once

#include "SelfProcess.h"

#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>

#include <wx/string.h>

namespace TestSupport {

inline constexpr const char* kChildMarker = "--- child results ---";

// One result line of a child body; line breaks in the value become "\n".
inline void Report(const std::string& key, const std::string& value)
{
    std::string escaped;
    for (char c : value)
        escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
    std::printf("%s=%s\n", key.c_str(), escaped.c_str());
}
inline void Report(const std::string& key, const wxString& value)
{
    Report(key, value.utf8_string());
}
inline void Report(const std::string& key, const char* value)
{
    Report(key, std::string(value));
}
inline void Report(const std::string& key, long long value)
{
    Report(key, std::to_string(value));
}

class ChildTest : public ::testing::Test {
public:
    explicit ChildTest(void (*body)()) : body_(body) {}
    void TestBody() override
    {
        std::printf("%s\n", kChildMarker);
        int code = 0;
        try {
            body_();
        } catch (const Halvorn::Goof& goof) {
            Report("exception", goof.Message());
            code = 3;
        } catch (const std::exception& e) {
            Report("exception", e.what());
            code = 3;
        }
        std::fflush(stdout);
        std::_Exit(code);
    }

private:
    void (*body_)();
};

// In a child started for this name, registers the test that runs the body.
inline bool RegisterChild(const char* name, void (*body)())
{
    const char* wanted = std::getenv("PW_CHILD");
    if (wanted == nullptr || std::string(wanted) != name)
        return false;
    ::testing::RegisterTest("Child", name, nullptr, nullptr, __FILE__, __LINE__,
                            [body]() -> ::testing::Test* { return new ChildTest(body); });
    return true;
}

struct ChildOutput {
    std::map<std::string, std::string> values;
    int exitCode = -1;
    std::string raw;

    // The reported value of the key; "<missing>" when the child reported none.
    std::string operator[](const std::string& key) const
    {
        const auto found = values.find(key);
        return found == values.end() ? "<missing>" : found->second;
    }
    bool Has(const std::string& key) const { return values.count(key) != 0; }
};

// Runs the child body of the name in the program (this executable by
// default) with the environment entries.
inline ChildOutput RunChild(const std::string& name, std::vector<std::string> environment,
                            const std::string& program = SelfPath())
{
    environment.push_back("PW_CHILD=" + name);
    const ChildResult result = RunProgram(program, {"--gtest_filter=Child." + name}, environment);
    ChildOutput output;
    output.exitCode = result.exitCode;
    output.raw = result.output;
    const std::size_t marker = result.output.find(kChildMarker);
    if (marker == std::string::npos)
        return output;
    std::size_t at = result.output.find('\n', marker);
    while (at != std::string::npos && at + 1 < result.output.size()) {
        const std::size_t end = result.output.find('\n', at + 1);
        const std::string line =
            result.output.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
            output.values[line.substr(0, equals)] = line.substr(equals + 1);
        at = end;
    }
    return output;
}

// A folder of the test's own beside this executable, holding a hard link to
// it (a copy where links fail), so that a child started through it sees the
// folder as its program folder. Removed with everything in it at the end.
class ProgramFolder {
public:
    ProgramFolder()
    {
        const std::filesystem::path self = SelfPath();
        std::string pattern = (self.parent_path() / "program-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        folder_ = pattern;
        program_ = folder_ / self.filename();
        std::error_code error;
        std::filesystem::create_hard_link(self, program_, error);
        if (error)
            std::filesystem::copy_file(self, program_, error);
    }
    ~ProgramFolder()
    {
        std::error_code ignored;
        if (!folder_.empty())
            std::filesystem::remove_all(folder_, ignored);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    // The folder with a trailing "/", as the program sees it.
    std::string Path() const { return folder_.string() + "/"; }
    const std::filesystem::path& Folder() const { return folder_; }
    std::string Program() const { return program_.string(); }

    // Writes the text into the file below the folder, making its folders.
    void Write(const std::string& relative, const std::string& text) const { WriteFile(folder_ / relative, text); }

    // The bytes of the file below the folder; empty when it cannot be read.
    std::string Read(const std::string& relative) const
    {
        std::ifstream in(folder_ / relative, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return text;
    }

    // Runs the child body of the name in the folder's program with a home
    // of its own, "home" below the folder (HOME, and XDG_CONFIG_HOME below
    // it), and the session bus of this process or, when reachableBus is
    // false, one that cannot be reached.
    ChildOutput RunAtHome(const std::string& name, bool reachableBus, std::vector<std::string> environment = {}) const
    {
        std::filesystem::create_directories(folder_ / "home" / "config");
        environment.push_back("HOME=" + Path() + "home");
        environment.push_back("XDG_CONFIG_HOME=" + Path() + "home/config");
        if (!reachableBus)
            environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus");
        return RunChild(name, std::move(environment), Program());
    }

    static void WriteFile(const std::filesystem::path& path, const std::string& text)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path program_;
};

} // namespace TestSupport
