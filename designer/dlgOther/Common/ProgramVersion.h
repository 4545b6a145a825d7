// The design program's version, as the usage text, the window title and the
// panel files' system description give it.
#pragma once

#include <cstdint>

#include <wx/string.h>

// The full version: "6.6.2-2.3504".
inline constexpr const char* ProgramVersion = "6.6.2-2.3504";
// The version the administrator's window title and the update check give:
// "6.6.2".
inline constexpr const char* ShortProgramVersion = "6.6.2";
// The same as a number (major × 100 + minor × 10 + patch), which the update
// server's versions are compared with.
inline constexpr std::int32_t ProgramVersionNumber = 662;

// The full version, "+" and the platform the program was built for
// ("6.6.2-2.3504+linux-x86_64"): what panel files record as the version
// that wrote them.
wxString ProgramVersionWithPlatform();
