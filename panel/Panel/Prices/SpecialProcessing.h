// The special processings that can be ordered with a panel (the grinding of
// its edges, "EDGR", for one): the catalogue read once from the
// configuration file "SpecialProcessing" of a configuration folder and the
// price of one of them on a panel.
#pragma once

#include "Support/MultiLangString.h"

#include <vector>

#include <wx/string.h>

struct GlobalSettingsRecord;

namespace Halvorn::PWCore {

class ElementPanel;
class SpecialProcessingCatalog;

struct SpecialProcessing {
    // The key, at most 4 characters.
    wxString Code;
    // The price expression over "PH", "PW" and "PT" (the outline's height,
    // width and thickness in millimetres).
    wxString Price = "0";
    // The display name.
    mutable MultiLangString Name;
    // A setup item; counted once per order rather than per panel.
    bool IsSetup = false;
    bool PerOrder = false;

    // The catalogue of the record's configuration folder, built on the first
    // call for that folder that succeeds and kept for the run. A catalogue
    // that cannot be read throws its Halvorn::Error to the caller and is not
    // kept: the next call reads it again.
    static const SpecialProcessingCatalog& GetCatalog(const GlobalSettingsRecord& settings);
    // The price of one unit of the entry on the panel: its expression with
    // the outline's values, times the price factor of the panel's program
    // settings; 0 without outline. Throws Halvorn::FormatError for a bad
    // expression.
    static double ComputePrice(const SpecialProcessing& entry, const ElementPanel& panel);
};

class SpecialProcessingCatalog {
public:
    // The catalogue file in the folder: one entry per section whose name
    // has at most 4 characters, in file order ("Price" default "0", "Name"
    // translated, default the code, "IsSetup" and "PerOrder" nonzero). A
    // missing file gives an empty catalogue; a file that cannot be read or
    // parsed throws the reader's Halvorn::Error.
    static SpecialProcessingCatalog Load(const wxString& folder);

    // The first entry whose code is the text exactly; null when none is.
    const SpecialProcessing* Find(const wxString& code) const;
    const std::vector<SpecialProcessing>& GetEntries() const { return entries_; }

private:
    std::vector<SpecialProcessing> entries_;
};

} // namespace Halvorn::PWCore
