// The reader of the panel evaluation: the facts of one panel file gathered
// through the panel library, the reader the ordering program's context holds
// and its start gives to the context's PanelSource.
#pragma once

#include "Basket/PanelFacts.h"

#include <wx/string.h>

struct GlobalSettingsRecord;
class wxConfigBase;

// The panel files of one program, read on its settings record.
class PanelFileReader {
public:
    // The reader on the record, which must outlive it; it has not read the
    // options.
    explicit PanelFileReader(GlobalSettingsRecord& settings);

    // Loads the file into a fresh panel document on the program's settings
    // record (its panel-info block applied without converting the legacy
    // edge-grinding entry), validates every element against the tool table and
    // gives the facts: the load error's code and nothing else when the file does
    // not load; with elements and an outline also the outline's measures,
    // material, colour and their names, engraving, remark and customer material,
    // the weight, the price calculation's total, components and rebate table,
    // and the special-processing list with the catalogue's definitions (the
    // price only for set-up items). Without the program's settings store (null:
    // the program has not read the options) this reader's first read reads the
    // options into the record. Errors of the panel library
    // other than the load error (a catalogue that cannot be read, a price
    // expression that does not parse, a weighing that fails) pass to the caller.
    PanelFacts Read(const wxConfigBase* store, const wxString& path);

private:
    GlobalSettingsRecord& settings_;
    // Whether this reader has seen the options read (by itself, or by the
    // program, which has its store then); reading them again would drop
    // what the program set since.
    bool optionsRead_ = false;
};
