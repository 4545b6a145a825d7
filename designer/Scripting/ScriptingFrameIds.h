// The window ids of the script manager's controls and of its two small
// dialogs.
#pragma once

namespace ScriptManagerIds {

// The values rise down the list, with gaps, and no two are alike. A new id must keep to that,
// since wxWidgets routes a control's events and finds windows by this number. They all lie above
// wxID_HIGHEST (5999), so none of them meets a stock id.
inline constexpr int ViewButton = 10286;
inline constexpr int DescriptionPanel = 10287;
inline constexpr int SideOutput = 10288;
inline constexpr int OutputInnerPanel = 10290;
inline constexpr int Description = 10294;
inline constexpr int PastePadButton = 10313;
inline constexpr int Reload = 10314;
inline constexpr int MainSplitter = 10325;
inline constexpr int LeftPanel = 10326;
inline constexpr int EditorSplitter = 10327;
inline constexpr int Tree = 10328;
inline constexpr int Add = 10329;
inline constexpr int New = 10330;
inline constexpr int Rename = 10331;
inline constexpr int Delete = 10332;
inline constexpr int Save = 10333;
inline constexpr int SaveAs = 10334;
inline constexpr int Start = 10335;
inline constexpr int EditorPanel = 10336;
inline constexpr int Editor = 10337;
inline constexpr int OutputSplitter = 10338;
inline constexpr int OutputPanel = 10339;
inline constexpr int ConsolePanel = 10340;
inline constexpr int Output = 10341;
inline constexpr int Console = 10342;
inline constexpr int Help = 10343;
inline constexpr int ClearOutput = 10345;
// From here on the ids belong to the dialogs, which share the one range with the frame's own
// controls.
inline constexpr int GotoLineDialog = 10346;
inline constexpr int GotoLineText = 10347;
inline constexpr int RenameDialog = 10348;
inline constexpr int RenameOldName = 10349;
inline constexpr int RenameNewName = 10350;

} // namespace ScriptManagerIds
