/*
 * Keeps the 3D display record in the program's settings and brings its fields into range. Loading
 * does not validate, and saving validates after writing, so a caller that needs values in range
 * right after loading has to call Validate itself.
 */
#include "dlgOther/View3D/Win3DOptions.h"

#include "Other/GlobalSettings.h"

#include <wx/config.h>

namespace Halvorn::PWCore {

namespace {

// Alpha is always 255: (38, 38, 38) becomes 0xff262626.
constexpr std::uint32_t Packed(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return red | green << 8 | blue << 16 | 0xffu << 24;
}

wxString Key(const char* name)
{
    return SettingsRoot + "/DisplayOptions3D/" + name;
}

template <typename Field>
void ReadEntry(const wxConfigBase& store, const char* name, Field& field)
{
    // Goes through a signed 32-bit number so that a colour is stored alike whatever the width of
    // long: 0xff262626 is -14277082. The field's present value serves as the default of the read.
    long value = static_cast<std::int32_t>(field);
    store.Read(Key(name), &value, value);
    field = static_cast<Field>(static_cast<std::int32_t>(value));
}

template <typename Field>
void WriteEntry(wxConfigBase& store, const char* name, Field field)
{
    store.Write(Key(name), static_cast<long>(static_cast<std::int32_t>(field)));
}

} // namespace

const Win3DOptions DefaultWin3DOptions{Packed(123, 142, 164), Packed(38, 38, 38), 5, 4, 0};

void Win3DOptions::Validate()
{
    // The odd test comes first, so -3 becomes 2 while -2 becomes 8. An even 6 passes unchanged.
    if (antiAlias3D % 2 != 0)
        antiAlias3D = 2;
    else if (static_cast<std::uint32_t>(antiAlias3D) > 8)
        antiAlias3D = 8;
    if (static_cast<std::uint32_t>(projectionMode) > 1)
        projectionMode = 0;
    if (static_cast<std::uint32_t>(windowGradient) > 8)
        windowGradient = 5;
}

void LoadDisplayOptions3D(const wxConfigBase* store, Win3DOptions& options)
{
    if (store == nullptr)
        return;
    ReadEntry(*store, "WindowFGColor", options.windowFGColor);
    ReadEntry(*store, "WindowBGColor", options.windowBGColor);
    ReadEntry(*store, "WindowGradient", options.windowGradient);
    ReadEntry(*store, "AntiAlias3D", options.antiAlias3D);
    ReadEntry(*store, "ProjectionMode", options.projectionMode);
}

void SaveDisplayOptions3D(wxConfigBase* store, Win3DOptions& options)
{
    if (store != nullptr) {
        WriteEntry(*store, "WindowFGColor", options.windowFGColor);
        WriteEntry(*store, "WindowBGColor", options.windowBGColor);
        WriteEntry(*store, "WindowGradient", options.windowGradient);
        WriteEntry(*store, "AntiAlias3D", options.antiAlias3D);
        WriteEntry(*store, "ProjectionMode", options.projectionMode);
    }
    options.Validate();
}

} // namespace Halvorn::PWCore
