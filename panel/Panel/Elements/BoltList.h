// The bolt catalogue: the bolt systems, the bolt types of each system and the
// bolts (one size of a type each) that a panel can carry, read once from
// "Bolt.ini" of the configuration folder and never changed afterwards.
//
// Ids are compared exactly (case-sensitive, ordinal); every map is ordered
// that way. Lengths are micrometres.
#pragma once

#include "Support/MultiLangString.h"

#include <cstdint>
#include <map>
#include <vector>

#include <wx/string.h>

struct GlobalSettingsRecord;

namespace Halvorn {
class IniFile;
}

namespace Halvorn::PWCore {

class CBoltList;

// A named family of bolt types ("PIF" is the press-in system).
struct BoltSystemInfo {
    wxString Id;
    std::int32_t Price = 0;
    mutable Halvorn::MultiLangString Name;
};

// A product line of one system: its symbol paths (path data with named
// values, kept unparsed) and its price per bolt.
struct BoltType {
    wxString Id;
    wxString DrawPath;
    wxString DrawPathDotted;
    wxString DrawPathPanel;
    mutable Halvorn::MultiLangString Name;
    wxString System;
    std::int32_t Price = 0;
    std::int32_t SocketHeight = 1100;
    bool Standoff = false;
    std::int32_t ThreadPitch = 0;
    bool MillAfterwards = true;
};

// The types that are one product line offered in several systems.
struct BoltTypeGroup {
    wxString Key;
    std::map<wxString, wxString> TypesBySystem;

    // The type id listed for the system; empty when there is none.
    wxString GetType(const wxString& system) const;
};

// One size of a bolt type with the lengths in which it is available.
struct BoltInfo {
    wxString Id;
    mutable Halvorn::MultiLangString Name;
    std::vector<std::int32_t> Lengths;
    // The threaded length of each entry of Lengths, paired by position.
    std::vector<std::int32_t> ThreadLengths;
    std::int32_t ThreadSize = 0;
    wxString Type;
    std::int32_t Price = 0;
    bool InchUnit = false;
    std::int32_t PlateDiameter = 2000;
    std::int32_t P1 = -300;
    // 0: the type's socket height applies.
    std::int32_t SocketHeight = 0;
    // The position of the bolt in the order of loading, from 0 on.
    std::int64_t Index = 0;
    // 0: none given.
    std::int32_t MinMatThick = 0;
    std::int32_t MillDiameter = 2000;

    // BoltTypeGroupKey of the bolt's type.
    wxString GetTypeGroupKey() const;
    // The system of the bolt's type; empty when its type is not in the
    // catalogue that holds the bolt (or the bolt is in none).
    wxString GetSystemId() const;
    // One line per length in file order: the millimetre text with the inch
    // fraction in brackets, or the other way round for an inch bolt; empty
    // without lengths.
    wxString GetLengthsText() const;

    // The catalogue that holds the bolt; null for a bolt made elsewhere.
    const CBoltList* Catalogue = nullptr;
};

class CBoltList {
public:
    // Reads "Bolt.ini" (with its drop-in folder) from the folder. Problems of
    // the contents are logged as errors and loading goes on; a file without
    // sections, or none, throws Halvorn::IOError "A valid Bolt.ini was
    // expected under '<folder>'"; errors of the INI reader pass on.
    explicit CBoltList(const wxString& folder);
    CBoltList(const CBoltList&) = delete;
    CBoltList& operator=(const CBoltList&) = delete;

    // The record of the id; null, after logging "CBoltList: System not
    // found: ", "Type not found: " or "Bolt not found: " with the id, when
    // there is none.
    const BoltSystemInfo* GetSystem(const wxString& id) const;
    const BoltType* GetSpecBoltType(const wxString& id) const;
    const BoltInfo* GetBolt(const wxString& id) const;
    // The group of the key; null, without a log, when there is none.
    const BoltTypeGroup* GetTypeGroup(const wxString& key) const;

    const std::map<wxString, BoltSystemInfo>& SystemsById() const { return systems_; }
    const std::map<wxString, BoltTypeGroup>& GroupsByKey() const { return groups_; }
    const std::map<wxString, BoltType>& TypesById() const { return types_; }
    const std::map<wxString, BoltInfo>& BoltsById() const { return bolts_; }

private:
    void LoadSystem(const Halvorn::IniFile& ini, const wxString& section, const wxString& id);
    void LoadSpecType(const Halvorn::IniFile& ini, const wxString& section, const wxString& id);
    void LoadBolt(const Halvorn::IniFile& ini, const wxString& section, const wxString& id);

    std::map<wxString, BoltSystemInfo> systems_;
    std::map<wxString, BoltTypeGroup> groups_;
    std::map<wxString, BoltType> types_;
    std::map<wxString, BoltInfo> bolts_;
};

// The catalogue of the record's configuration folder, read on the first call
// for that folder and kept for the run. A failed read throws to the caller;
// the next call for the folder tries again.
const CBoltList& GetBoltList(const GlobalSettingsRecord& settings);

// The group key of a type id: empty for fewer than four characters, else the
// id without its third- and fourth-last characters ("ABCDEF" gives "ABEF").
wxString BoltTypeGroupKey(const wxString& typeId);

// A length as a fraction of an inch in sixteenths, reduced ("3/8\"", "1/1\"",
// "0/16\""); where the nearest sixteenth is more than 50 micrometres away,
// the decimal inch text of FormatLength with the unit.
wxString FormatInchFraction(std::int32_t micrometres);

} // namespace Halvorn::PWCore
