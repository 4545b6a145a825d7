// The machine's tools: milling cutters, engraving tools, thread mills,
// drills and edge tools in their order of preference. Searches walk the
// tools in that order and answer a tool's position. The table does not
// change once built.
//
// The tool file ("Werkzeug.ini" of the configuration folder and the INI files
// of its drop-in folder "Werkzeug.d") has a section Global (any letter case)
// and tool sections. A section names its tool by ID (the section name when it
// has none): the first section of an ID creates the tool, later ones change
// the keys they give, and Loeschen other than 0 deletes it. A new tool is
// placed before the first tool of lower Prioritaet and keeps that place.
#pragma once

#include "Support/MultiLangString.h"

#include <cstdint>
#include <set>
#include <vector>

#include <wx/strconv.h>
#include <wx/string.h>

class UserNotices;

namespace Halvorn {
class IniFile;
}

namespace Halvorn::PWCore {

// The kind bits of a tool (ToolInfo::Art); a search accepts a tool when its
// mask and the tool's kinds share a bit.
namespace ToolKind {
inline constexpr std::int32_t Cutter = 0x01;
inline constexpr std::int32_t Engraver = 0x02;
inline constexpr std::int32_t ThreadMill = 0x10;
inline constexpr std::int32_t Drill = 0x20;
inline constexpr std::int32_t EdgeTool = 0x40;
} // namespace ToolKind

// One tool, its fields named after their keys in the tool file; the defaults
// are those of a tool that a section creates. Lengths in micrometres.
struct ToolInfo {
    std::int32_t Durchmesser = 3000; // cutting diameter; elements keep it as their tool
    std::int32_t Prioritaet = 0;     // place in the list, highest first
    // Milling preference; after loading its rank, 1 the most preferred; -1
    // unranked.
    std::int32_t FraesPrioritaet = 1;
    std::int32_t MaxEintauchTiefe = 2000;      // greatest depth per pass
    std::int32_t MaxDurchbruchTiefe = 2000;    // greatest depth of a cut-through in one pass
    std::int32_t MaxEinTiefeSchlicht = 8000;   // MaxEintauchTiefe of the finishing pass
    std::int32_t MaxDurchTiefeSchlicht = 8000; // MaxDurchbruchTiefe of the finishing pass
    Halvorn::MultiLangString Name;             // shown in tool choices and messages
    wxString ID;                               // identifies the tool across sections and files
    std::int32_t Art = ToolKind::Cutter | ToolKind::Engraver;
    std::int32_t WerzeugNummer = 0; // the machine's tool number
    std::int32_t MaxTiefe = 7900;   // greatest depth the tool reaches
    std::int32_t VorschubXY = 1000;
    std::int32_t VorschubZ = 600;
    std::int32_t VorschubXYZ = 800;
    std::int32_t VorschubS = 1500;
    std::int32_t WWZHub = 0;
    std::set<std::int32_t> Maschinen; // machine numbers
    std::int32_t GravurTiefe = 400;
    std::int32_t SpezialParameter1 = 0; // thread mills: smallest thread diameter; edge tools: first key
    std::int32_t SpezialParameter2 = 0; // thread mills: largest thread diameter; edge tools: second key
    std::int32_t SpezialParameter3 = 0;
    std::int32_t MaxGewSteigung = 0; // largest pitch a thread mill cuts
    std::int32_t MinDurchAdd = 750;
    std::int32_t MaxDurchAdd = 1000;
    std::int32_t DurchtauchTiefe = 0;
    std::int32_t Drehzahl = -1; // spindle speed; -1 not given
    std::int32_t MinMatDicke = 0;
    bool Flag = false; // bit 0x10 of Flags
};

class ToolTable {
public:
    // A table without tools: every search answers -1.
    ToolTable() = default;
    // The tools in list order.
    explicit ToolTable(std::vector<ToolInfo> tools) : tools_(std::move(tools)) {}
    // The table of the tool file name (extension "ini" added) in the folder,
    // read with the conversion, with its drop-in folder. A missing file gives
    // no tools; a file that cannot be read goes to ReportConfigurationFailure
    // (Other/ConfigurationFailure.h) with the notices (null: the log) and
    // also gives no tools.
    ToolTable(const wxString& folder, const wxString& name, const wxMBConv& conv = wxConvUTF8,
              UserNotices* notices = nullptr);

    std::int32_t GetCount() const { return static_cast<std::int32_t>(tools_.size()); }

    // The position of the first tool that fits, -1 when none does: for the
    // kinds 0x23 a tool of one of the kinds with minimum <= diameter <=
    // maximum and a diameter above 0; for thread mills one whose thread range
    // holds minimum or maximum; for edge tools one whose two keys are minimum
    // and maximum. Every tool found reaches at least depth.
    std::int32_t FindTool(std::int32_t minimum, std::int32_t maximum, std::int32_t kinds, std::int32_t depth) const;

    // The cutter or engraver (kinds must hold one of them, else -1) of the
    // kinds with the smallest diameter of at least minimum that reaches depth;
    // the first of equal diameters; -1 when none does.
    std::int32_t FindSmallestTool(std::int32_t minimum, std::int32_t kinds, std::int32_t depth) const;

    // The first thread mill of at most the diameter that cuts the pitch and
    // reaches depth; -1 when none does.
    std::int32_t FindThreadTool(std::int32_t maximumDiameter, std::int32_t pitch, std::int32_t depth) const;

    // The tool at the position. Throws Halvorn::NotAvailableError "Werkzeug
    // %d nicht vorhanden" (translated) for a position outside the table.
    const ToolInfo& GetTool(std::int32_t index) const;

    // The values of the table's file and its section Global.
    const wxString& GetName() const { return name_; }
    const wxString& GetFolder() const { return folder_; }
    const wxString& GetTableId() const { return tableId_; }              // ID, "Unbekannt"
    std::int32_t GetCoolant() const { return coolant_; }                 // Kuehlmittel, 3
    const wxString& GetMaterialList() const { return materialList_; }    // MaterialList, empty
    std::int32_t GetMinMatThickness() const { return minMatThickness_; } // MinMatThickness, 0
    std::int32_t GetMaxMatThickness() const { return maxMatThickness_; } // MaxMatThickness, 50000

    // Replaces every FraesPrioritaet other than -1 by its rank: the highest
    // value gets 1, equal values rank in list order; -1 uses up no rank.
    void RankMillingPriorities();

private:
    void LoadTools(const Halvorn::IniFile& ini);
    void LoadTool(const Halvorn::IniFile& ini, const wxString& section);

    wxString name_;
    wxString folder_;
    wxString materialList_;
    std::int32_t minMatThickness_ = 0;
    std::int32_t maxMatThickness_ = 50000;
    wxString tableId_ = "Unbekannt";
    std::vector<ToolInfo> tools_;
    std::int32_t coolant_ = 3;
};

} // namespace Halvorn::PWCore
