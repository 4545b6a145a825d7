/*
 * Formats numbers, joins strings and lowers or tests letters for diagnostics. The two integer
 * functions ask the current engine context first and return an empty text while it is off; the
 * others do not consult it.
 */
#include "Figures/EngineText.h"

#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <sstream>
#include <vector>

#include "Figures/EngineContext.h"
#include "Figures/EngineLog.h"

namespace Halvorn::Mirel {

namespace {
constexpr const char* streamError = "ERROR inttostr";

bool IntegerTextsOn()
{
    const EngineContext& context = CurrentEngineContext();
    return context.logLevel >= 0 || context.logSwitch;
}

template <class T>
std::string StreamText(T v)
{
    std::ostringstream out;
    out << v;
    if (!out)
        return streamError;
    return out.str();
}
} // namespace

std::string IntToStr(std::int32_t v)
{
    return IntegerTextsOn() ? StreamText(v) : std::string();
}

std::string IntToText(std::int32_t v)
{
    if (!IntegerTextsOn())
        return {};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(v));
    return buffer;
}

std::string FloatToStr(float x)
{
    return StreamText(x);
}

std::string ConcatStr(std::string_view a, std::string_view b)
{
    std::string text(a);
    text += b;
    return text;
}

std::string ToLowerText(const std::string& text)
{
    // Both conversions run twice, first without a target to measure and then to fill. The wide
    // buffer has one extra place for the terminator, which the conversion back needs to find the
    // end.
    const std::size_t wideLength = std::mbstowcs(nullptr, text.c_str(), 0);
    if (wideLength == static_cast<std::size_t>(-1))
        return {};
    std::vector<wchar_t> wide(wideLength + 1);
    std::mbstowcs(wide.data(), text.c_str(), wide.size());
    for (wchar_t& c : wide)
        c = static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(c)));
    const std::size_t length = std::wcstombs(nullptr, wide.data(), 0);
    if (length == static_cast<std::size_t>(-1))
        return {};
    std::string lowered(length, '\0');
    std::wcstombs(lowered.data(), wide.data(), length + 1);
    return lowered;
}

bool IsAsciiLetter(std::int32_t c)
{
    // Clearing bit 0x20 folds a to A (97 to 65). Values just below A wrap round: 64 gives 255 and
    // fails the test.
    return static_cast<unsigned char>((c & ~0x20) - 65) < 26;
}

} // namespace Halvorn::Mirel
