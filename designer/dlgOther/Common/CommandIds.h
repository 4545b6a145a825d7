// The command and window ids of the design program. One id names one command
// in the menus, the toolbars, the context menus and the event tables; the
// standard commands use the toolkit's stock ids (wxID_NEW, wxID_OPEN, ...).
#pragma once

namespace Cmd {

// --- "&Datei" ---------------------------------------------------------------
inline constexpr int RecentFiles = 10118; // submenu "&Erneut öffnen"
// The numbers follow neither the menus nor the sections: Import (10143) lies between ToolNew
// (10142) and ToolOrigin (10144), and 10124 among the edit commands is WinId::ProgressDialog. A
// new id therefore has to be compared with both namespaces. The values start above the toolkit's
// stock ids, which end at wxID_HIGHEST (5999), and stay below 32767, since Windows carries a menu
// command's id in 16 bits.
inline constexpr int Import = 10143;
inline constexpr int Export = 10119;
inline constexpr int ExportXml = 10298;
inline constexpr int OpenXml = 10299;
inline constexpr int PanelProperties = 10120;
inline constexpr int CalculatePrice = 10121;

// --- "&Bearbeiten" ----------------------------------------------------------
inline constexpr int RepeatAction = 10122;
inline constexpr int PanelSize = 10296;
inline constexpr int HpglFiles = 10123;
inline constexpr int DxfFiles = 10002;
inline constexpr int SpecialProcessings = 10357;
inline constexpr int Options = 10125;
inline constexpr int Scripts = 10289;

// --- "Aus&wahl" -------------------------------------------------------------
inline constexpr int SelectionMode = 10126;
inline constexpr int SelectByType = 10006;
inline constexpr int MoveSelection = 10127;
inline constexpr int ResizeSelection = 10293;
inline constexpr int RotateSelection = 10128;
inline constexpr int MirrorSelection = 10129;
inline constexpr int AlignDistribute = 10131;
inline constexpr int AlignToGrid = 10130;
inline constexpr int Group = 10132;
inline constexpr int Ungroup = 10133;
inline constexpr int UngroupAll = 10134;
inline constexpr int CreateMacroElement = 10135;
inline constexpr int Combine = 10021; // submenu
inline constexpr int CombineWithOutline = 10022;
// The items of this submenu are not neighbours (10022 and 10041), so they are told apart by name
// and not by a range.
inline constexpr int CombineToNewElement = 10041;
inline constexpr int DeleteSelection = 10136;
inline constexpr int ProductionFlags = 10257; // submenu
inline constexpr int Priority0 = 10256;
// Priorities 1 to 3 are consecutive (10261 to 10263), but Priority0 is 10256. Adding the priority
// to Priority0 does not work: 10256 + 1 is 10257, the ProductionFlags submenu. A handler has to
// map the four ids one by one, or treat 0 apart from 10260 + n.
inline constexpr int Priority1 = 10261;
inline constexpr int Priority2 = 10262;
inline constexpr int Priority3 = 10263;
inline constexpr int KeepGroup = 10258;
inline constexpr int ReverseSide = 10259;
inline constexpr int NotReverseSide = 10260;
inline constexpr int MillAfterwards = 10284;
inline constexpr int EditSelection = 10137;
// Only in the element context menu.
inline constexpr int ConvertElement = 10363; // submenu
inline constexpr int CutoutsToPockets = 10364;
inline constexpr int PocketsToCutouts = 10365;

// --- "&Ansicht" -------------------------------------------------------------
inline constexpr int ZoomMode = 10138;
inline constexpr int Overview = 10026;
inline constexpr int NaturalSize = 10265;
inline constexpr int ShowReferencePoints = 10027;
inline constexpr int OutlineMode = 10028;
inline constexpr int ShowHelpElements = 10011;
inline constexpr int ShowOnlyHelpElements = 10012;
inline constexpr int AntiAlias = 10276;
inline constexpr int EngravingCheck = 10029;
inline constexpr int ClearDxfPreviewCache = 10016;
inline constexpr int RefreshWarnings = 10049;
inline constexpr int SnapToGrid = 10030;
inline constexpr int ShowGrid = 10031;
inline constexpr int HalveGrid = 10032;
inline constexpr int DoubleGrid = 10033;
inline constexpr int SetOrigin = 10034;
inline constexpr int TogglePropertyPane = 10035;
inline constexpr int ToggleMacroPane = 10264;
inline constexpr int ToggleErrorList = 10280;
inline constexpr int ForceStandardView = 10291;
inline constexpr int Measure = 10009;
inline constexpr int View3D = 10360;
// Administrator items.
inline constexpr int ToggleOrderData = 30000;
inline constexpr int QuickOpen = 30001;
inline constexpr int TiledView = 30002;
inline constexpr int ProductionHelper = 30010; // submenu
// The submenu and its two items take 10 to 12 above ToggleOrderData; 30003 to 30009 are not taken
// in this header.
inline constexpr int ProductionHelperEngraving = 30011;
inline constexpr int ProductionHelperBolts = 30012;

// --- "&Einfügen" ------------------------------------------------------------
inline constexpr int InsertHole = 10139;
inline constexpr int InsertRectHole = 10140;
inline constexpr int InsertDHole = 10036;
inline constexpr int InsertCurvedSlot = 10037;
inline constexpr int InsertPocket = 10040;
inline constexpr int InsertFreeContour = 10235;
inline constexpr int InsertTextEngraving = 10038;
inline constexpr int InsertHpglEngraving = 10039;
inline constexpr int EngravingElement = 10042; // submenu
// The three shapes are 10043, 10046 and 10047. The two numbers between them are InsertMacroElement
// and InsertSystemHoles, so a range from line to ellipse would catch those commands too.
inline constexpr int InsertEngravedLine = 10043;
inline constexpr int InsertEngravedRect = 10046;
inline constexpr int InsertEngravedEllipse = 10047;
inline constexpr int InsertPrintedGraphic = 10003;
inline constexpr int InsertBolt = 10004;
inline constexpr int InsertMacroElement = 10044;
inline constexpr int InsertSystemHoles = 10045;

// --- "Be&stellen" -----------------------------------------------------------
inline constexpr int StartOrdering = 10266;
inline constexpr int OrderCurrentPanel = 10269;
inline constexpr int OrderAllPanels = 10010;

// --- "&Hilfe" ---------------------------------------------------------------
inline constexpr int Help = 10239;
// The 3D window's help menu uses this same id for its "FAQ" item, so a change here reaches both
// menus.
inline constexpr int Faq = 10274;

// --- Main toolbar ("Toolbar") -----------------------------------------------
inline constexpr int ToolNew = 10142;
// The toolbar buttons have ids apart from the menu items for the same work: ToolHole is 10145 and
// InsertHole 10139, ToolZoom 10025 and ZoomMode 10138. A handler bound to one id does not receive
// the other, so both have to be connected, and enabled or checked, separately.
inline constexpr int ToolOpen = 10019;
inline constexpr int ToolDxfImport = 10018;
inline constexpr int ToolSave = 10020;
inline constexpr int ToolPrint = 10023;
inline constexpr int ToolSelect = 10024;
inline constexpr int ToolMeasure = 10008;
inline constexpr int ToolZoom = 10025;
inline constexpr int ToolOrigin = 10144;
inline constexpr int ToolHole = 10145;
inline constexpr int ToolRectHole = 10146;
inline constexpr int ToolDHole = 10147;
inline constexpr int ToolCurvedSlot = 10148;
inline constexpr int ToolPocket = 10149;
inline constexpr int ToolFreeContour = 10234;
inline constexpr int ToolTextEngraving = 10150;
inline constexpr int ToolHpglEngraving = 10151;
inline constexpr int ToolPrintedGraphic = 10007;
inline constexpr int ToolEngravingElement = 10152; // with the drop-down of shapes
inline constexpr int ToolBolt = 10005;
inline constexpr int ToolMacro = 10153;
inline constexpr int ToolSystemHoles = 10154;
inline constexpr int Tool3D = 10017;
inline constexpr int ToolPrice = 10155;

// --- Coordinate-input toolbar ("ToolbarSnap") -------------------------------
inline constexpr int SnapMouse = 10228;
// The four input modes are consecutive, 10228 to 10231. A fifth cannot follow directly, because
// 10232 is WinId::HintCheckBox.
inline constexpr int SnapManual = 10229;
inline constexpr int SnapReference = 10230;
inline constexpr int SnapReferenceDistance = 10231;

// --- Status bar and its menus ------------------------------------------------
inline constexpr int GridArrow = 10500;
inline constexpr int UnitArrow = 10501;
inline constexpr int AdaptAllElements = 10361;
// Millimetre before inch is also the order of LengthUnitNames, whose entries 0 and 1 would
// correspond to 10159 and 10160.
inline constexpr int UnitMillimetre = 10159;
inline constexpr int UnitInch = 10160;
// A preset's id is this value plus its index from 0, so the ninth is 20000 + 8 = 20008. A tenth
// would fall on GridUser (20009), which would have to move first, together with GridOff.
inline constexpr int GridPresetFirst = 20000; // 20000-20008, the nine presets
inline constexpr int GridUser = 20009;
inline constexpr int GridOff = 20010;

// --- Macro side bar menus ----------------------------------------------------
inline constexpr int EditCategory = 10205;
inline constexpr int AddCategory = 10206;
// The side bar's ids come in two blocks, 10205 to 10206 and 10243 to 10246. One range over both
// would also take in Help (10239), ToolFreeContour (10234) and the progress window's controls.
inline constexpr int DeleteCategory = 10243;
inline constexpr int ImportOldMacroFile = 10244;
inline constexpr int EditMacroElement = 10245;
inline constexpr int DeleteMacroElement = 10246;

// --- Help menu of the 3D window ---------------------------------------------
inline constexpr int Help3D = 10370;
// Distinct from Help3D, the "Hilfe" item of the popup menu, and from Help (10239) of the main
// window.
inline constexpr int HelpMenu3D = 10371;
inline constexpr int ShortInfo3D = 10375;

// --- Ranges ------------------------------------------------------------------
inline constexpr int ScriptButtonFirst = 11400; // one per section of "Skripte"
// An entry's index is its id less this value, so 20603 is index 3. The script buttons count up
// from 11400 without an upper bound of their own; the next id above them is GridPresetFirst, which
// leaves them 11400 to 19999, 8600 buttons.
inline constexpr int RecentFileFirst = 20600;   // 20600-20609
// Inclusive, so the range holds ten entries. A longer list needs this value raised, and it has to
// stay below WebshopProgress (21000).
inline constexpr int RecentFileLast = 20609;
// The web-shop client's notifications on the main window.
inline constexpr int WebshopProgress = 21000;
// The three notifications share the number space of the commands, so they must stay clear of the
// ranges above.
inline constexpr int WebshopRequestEnded = 21001;
inline constexpr int WebshopReset = 21002;

} // namespace Cmd

// Window ids.
namespace WinId {

// Window ids are drawn from the same block of numbers as the commands, since controls such as
// buttons send their command events under their window id.
inline constexpr int MainFrame = 10096;
inline constexpr int PriceFrame = 10048;
// Two toolbars carry this id, so a search by id gives only the first match; code that needs a
// particular one has to hold its pointer.
inline constexpr int MainToolbar = 10141; // also the script toolbar
inline constexpr int SnapToolbar = 10227;
inline constexpr int MacroSideBar = 10189;
inline constexpr int MacroTree = 10190;
inline constexpr int MacroSplitter = 10195;
inline constexpr int OrderData = 10212;
inline constexpr int OrderDataInner = 10213;
inline constexpr int MeasureSplitter = 10013;
inline constexpr int MeasurePanel = 10014;
inline constexpr int ErrorList = 10279;
inline constexpr int SelectElementDialog = 10103;
inline constexpr int DocumentNotebook = 11000;
inline constexpr int PastePad = 10301;
inline constexpr int ScriptManager = 10324;
inline constexpr int HintDialog = 10355;
inline constexpr int HintCheckBox = 10232;
// The progress window and its controls.
inline constexpr int ProgressDialog = 10124;
// Gauges and percentages have no fixed distance: the first pair is 10219 and 10221, the second
// 10222 and 10001. Each control has to be addressed by its own name.
inline constexpr int ProgressGauge = 10219;
inline constexpr int ProgressPercent = 10221;
inline constexpr int ProgressGauge2 = 10222;
inline constexpr int ProgressPercent2 = 10001;
inline constexpr int ProgressCancel = 10220;
// The element error dialog and its controls.
inline constexpr int ElementErrorDialog = 10238;
inline constexpr int ElementErrorPane = 10283;
inline constexpr int ElementErrorSplitter = 10278;
// 10041 is also Cmd::CombineToNewElement. The number alone does not tell the list from the
// command; the kind of event or the window it comes from does.
inline constexpr int ElementErrorList = 10041;

} // namespace WinId
