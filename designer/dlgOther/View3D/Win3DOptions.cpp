#include "dlgOther/View3D/Win3DOptions.h"

#include "Other/GlobalSettings.h"

#include <wx/config.h>

namespace Halvorn::PWCore {

namespace {

constexpr std::uint32_t Packed(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return red | green << 8 | blue << 16 | 0xffu << 24;
}

wxString Key(const char* name)
{
    return SettingsRoot + "/DisplayOptions3D/" + name;
}

template <typename Field>
void ReadEntry(const char* name, Field& field)
{
    long value = static_cast<std::int32_t>(field);
    SettingsStore->Read(Key(name), &value, value);
    field = static_cast<Field>(static_cast<std::int32_t>(value));
}

template <typename Field>
void WriteEntry(const char* name, Field field)
{
    SettingsStore->Write(Key(name), static_cast<long>(static_cast<std::int32_t>(field)));
}

void (*applyHandler)(const Win3DOptions&) = nullptr;

} // namespace

const Win3DOptions DefaultWin3DOptions{Packed(123, 142, 164), Packed(38, 38, 38), 5, 4, 0};

Win3DOptions GlobalWin3DOptions = DefaultWin3DOptions;

void Win3DOptions::Validate()
{
    if (antiAlias3D % 2 != 0)
        antiAlias3D = 2;
    else if (static_cast<std::uint32_t>(antiAlias3D) > 8)
        antiAlias3D = 8;
    if (static_cast<std::uint32_t>(projectionMode) > 1)
        projectionMode = 0;
    if (static_cast<std::uint32_t>(windowGradient) > 8)
        windowGradient = 5;
}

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

void SaveDisplayOptions3D()
{
    if (SettingsStore != nullptr) {
        WriteEntry("WindowFGColor", GlobalWin3DOptions.windowFGColor);
        WriteEntry("WindowBGColor", GlobalWin3DOptions.windowBGColor);
        WriteEntry("WindowGradient", GlobalWin3DOptions.windowGradient);
        WriteEntry("AntiAlias3D", GlobalWin3DOptions.antiAlias3D);
        WriteEntry("ProjectionMode", GlobalWin3DOptions.projectionMode);
    }
    GlobalWin3DOptions.Validate();
}

void ApplyDisplayOptions3D(const Win3DOptions& options)
{
    if (applyHandler != nullptr)
        applyHandler(options);
}

void InstallApplyDisplayOptions3D(void (*handler)(const Win3DOptions&))
{
    applyHandler = handler;
}

} // namespace Halvorn::PWCore
