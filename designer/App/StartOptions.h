// The design program's command line: the two options that act on the newly
// started process ("-c <folder>", "-l"), the help request and its usage
// text. Every other argument is kept, unchanged and in order, for the
// running instance to open.
#pragma once

#include <vector>

#include <wx/string.h>

struct StartOptions {
    // The arguments that are neither options nor option values.
    std::vector<wxString> arguments;
    // "-c" followed by a folder: the text to which "Config/" is appended as
    // it is (no separator added). A later "-c" replaces an earlier one.
    bool hasConfigFolder = false;
    wxString configFolder;
    // "-l": the language and regional settings of the system.
    bool systemLocale = false;
};

// Scans the arguments (without the program name), exactly and in letter
// case: "-c" takes the next argument as its folder, whatever it is (also
// "-l" or "--help"); "-c" as the last argument is dropped and sets nothing;
// "-l" takes no value; everything else is an argument.
StartOptions ScanStartOptions(const std::vector<wxString>& arguments);

// Whether any argument (option values included) is exactly "--help".
bool IsHelpRequested(const std::vector<wxString>& arguments);

// The usage text, translated piece by piece; administrator mode adds the
// "-c" line and the section on order numbers and leaves out the closing
// line on file names.
wxString UsageText(bool adminMode);

// The usage text in the locale's narrow character set, or nothing when it
// cannot be converted.
std::string NarrowUsageText(bool adminMode);
