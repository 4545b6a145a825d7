// The numbered hints of the design program: a number (10000 to 10019) that
// the panel library and the program raise, a title and a text shown in the
// message dialog, and the name of the hint's entry in the message memory.
#pragma once

#include <array>
#include <cstdint>

#include <wx/string.h>

struct HintEntry {
    std::int32_t number;
    const wchar_t* title;   // German; translated when shown
    const wchar_t* text;    // German; translated when shown
    const wchar_t* keyName; // the memory entry's name; never translated
};

// The 20 hints in their fixed order (10004 before 10003; 10007 and 10008
// share the entry "DXFContourToolChange").
extern const std::array<HintEntry, 20> HintTable;

// The entry name of the first hint of the number in table order; empty for
// a number not in the table.
wxString HintKeyName(std::int32_t hint);

// The translated title and text of the hint; both left as they are for a
// number not in the table.
void GetHintTexts(std::int32_t hint, wxString& title, wxString& text);
