// The tools of the 3D window's toolbar: their ids, and the filler that adds
// them to the toolbar. The tools are actions of the main window's action
// table, which installs the filler; the 3D window carries out their
// commands itself.
#pragma once

struct GlobalSettingsRecord;
class wxAuiToolBar;

namespace View3DTool {

inline constexpr int Bar = 10141; // the toolbar's window id
inline constexpr int Refresh = 10331;
inline constexpr int Right = 10301;
inline constexpr int Left = 10302;
inline constexpr int Upper = 10303;
inline constexpr int Lower = 10304;
inline constexpr int Front = 10305;
inline constexpr int Rear = 10306;
inline constexpr int Initial = 10307;
inline constexpr int Parallel = 10308;
inline constexpr int Perspective = 10309;
inline constexpr int Settings = 10311;

} // namespace View3DTool

// A function that adds the 3D window's tools, with their separators and
// their images of the record's data folder, to the toolbar.
using View3DToolbarFiller = void (*)(wxAuiToolBar& toolbar, const GlobalSettingsRecord& settings);

// Installs the filler (null uninstalls it).
void InstallView3DToolbarFiller(View3DToolbarFiller filler);

// Adds the 3D window's tools to the toolbar through the installed filler,
// with the images of the record's data folder; adds nothing while none is
// installed.
void FillView3DToolbar(wxAuiToolBar& toolbar, const GlobalSettingsRecord& settings);
