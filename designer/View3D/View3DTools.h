// The ids of the tools of the 3D window's toolbar. The tools are actions of
// the main window's action table, which the dialogs' host the window is
// made on adds to its toolbar (DialogHost::AddView3DTools); the 3D window
// carries out their commands itself.
#pragma once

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
