// The name of the system's default printer, from the printing system (CUPS:
// the variables LPDEST and PRINTER, the user's printer options, then the
// print server).
#pragma once

#include <cstdint>

#include <wx/chartype.h>

// Copies the default printer's name with its terminating zero into the buffer
// when it fits. size holds the buffer's capacity in characters and receives
// the length needed, terminator included, whenever there is a default
// printer; a buffer that is null or too small gets nothing written and gives
// false. False with size unchanged when there is no default printer.
bool GetDefaultPrinter(wxChar* buffer, std::uint32_t* size);
