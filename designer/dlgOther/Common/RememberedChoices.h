// The choices the dialogs of one program run start from as the user left
// them: the select-by-type dialog's boxes, the DXF import wizard's two
// remembered answers, the canvas's move, rotate and align-and-distribute
// choices, the resize dialog's anchor and the mirror dialog's choices. Each dialogs' host owns one (the program's context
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
    // The move dialog's copy box, the rotate dialog's copy box and angle
    // (1/1000 degree), as last confirmed; off and 0 at the start.
    bool moveCopy = false;
    bool rotateCopy = false;
    int rotateAngle = 0;
    // The align-and-distribute dialog's choices as last confirmed: the
    // alignment and its reference, the distribution and its reference (4 at
    // the start, the others 0).
    struct AlignDistribute {
        int alignHorizontal = 0;
        int alignVertical = 0;
        int alignReference = 0;
        int distributeHorizontal = 0;
        int distributeVertical = 0;
        int distributeReference = 4;
    } alignDistribute;
    // The resize dialog's anchor as last clicked: 0 to 8, row by row from
    // the top left; 4 (the centre) at the start.
    int resizeAnchor = 4;
    // The mirror dialog's choices as last left: the ids of its direction's
    // and its axis's buttons (-1: the dialog's own first choice), the axis
    // position relative to the origin (micrometres) and the copy box.
    struct Mirror {
        int direction = -1;
        int axis = -1;
        std::int32_t position = 0;
        bool copy = false;
    } mirror;
};
