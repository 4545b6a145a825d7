// The choices the dialogs of one program run start from as the user left
// them: the select-by-type dialog's boxes and the DXF import wizard's two
// remembered answers. Each dialogs' host owns one (the program's context
// through its host, a test through its own), for the whole run, never
// stored between runs.
#pragma once

#include <cstdint>
#include <set>

struct RememberedChoices {
    // The element types whose boxes the select-by-type dialog showed checked
    // when it was last closed; none at the start.
    std::set<std::uint32_t> selectedTypes;
    // Its "Auch innerhalb von Gruppen auswählen" as last closed; off at the
    // start.
    bool selectInsideGroups = false;
    // The DXF import wizard's "Referenzkreuze erkennen"; off at the start.
    bool dxfCrossRecognition = false;
    // Whether the wizard's "Offene Konturen" showed its first entry; yes at
    // the start.
    bool dxfOpenContoursFirst = true;
};
