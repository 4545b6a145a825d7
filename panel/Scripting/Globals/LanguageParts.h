// The part of a text of up to three language parts ("German|English|French")
// that a language index chooses, as the script function __ gives it.
#pragma once

#include <cstdint>

#include <wx/string.h>

namespace Scripting {

// Splits the text at each "|" (empty parts between separators count, a
// final separator adds none; parts after the third are ignored, missing
// ones are empty), fills empty parts in order (the first from the second,
// else the third; the second from the first, else the third; the third
// from the second, else the first) and gives the first part for language
// 0, the third for 2, the second for any other index.
wxString ChooseLanguagePart(const wxString& text, std::int32_t language);

} // namespace Scripting
