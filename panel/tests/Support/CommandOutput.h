// What a shell command line prints on its standard output (its error output
// goes where the test's goes); empty when it cannot be run.
#pragma once

#include <cstdio>
#include <string>

inline std::string CommandOutput(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr)
            out += buffer;
        pclose(pipe);
    }
    return out;
}
