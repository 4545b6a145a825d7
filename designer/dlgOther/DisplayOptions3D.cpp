/*
 * Holds the program-wide 3D options, which start as a copy of the defaults and are then
 * overwritten entry by entry from the settings store.
 */
#include "dlgOther/DisplayOptions3D.h"

#include "Other/GlobalSettings.h"

#include <wx/config.h>

namespace {

constexpr std::uint32_t Packed(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    // Alpha is always 255, so Packed(38, 38, 38) gives 0xff262626.
    return red | green << 8 | blue << 16 | 0xffu << 24;
}

template <typename Field>
void ReadEntry(const char* name, Field& field)
{
    // The signed step lets a colour fit a 32-bit long: 0xff262626 becomes -14277082, and the casts
    // below turn it back.
    long value = static_cast<std::int32_t>(field);
    SettingsStore->Read(SettingsRoot + "/DisplayOptions3D/" + name, &value, value);
    field = static_cast<Field>(static_cast<std::int32_t>(value));
}

} // namespace

const Win3DOptions DefaultWin3DOptions{Packed(123, 142, 164), Packed(38, 38, 38), 5, 4, 0};

Win3DOptions GlobalWin3DOptions = DefaultWin3DOptions;

void LoadDisplayOptions3D()
{
    if (SettingsStore == nullptr)
        return;
    ReadEntry("WindowFGColor", GlobalWin3DOptions.windowFGColor);
    ReadEntry("WindowBGColor", GlobalWin3DOptions.windowBGColor);
    ReadEntry("WindowGradient", GlobalWin3DOptions.windowGradient);
    ReadEntry("AntiAlias3D", GlobalWin3DOptions.antiAlias3D);
    ReadEntry("ProjectionMode", GlobalWin3DOptions.projectionMode);
}
