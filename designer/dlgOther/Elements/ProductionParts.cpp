// The production check boxes that the element dialogs share.
#include "dlgOther/Elements/ProductionParts.h"

#include "dlgOther/Elements/EditElementDlg.h"

// The caller supplies the id, because the dialogs number this box themselves; the engraving
// dialogs pass EngravingControlId::MillAfterwards.
RowPart MillAfterwardsPart(int id)
{
    return CheckPart(id, L"Nach der Oberfl\u00e4chenveredelung fr\u00e4sen",
                     L"Dieses Element wird in einem weiteren Arbeitsgang nach dem Pulverbeschichten gefertigt");
}

RowPart NotMadePart(int id)
{
    return CheckPart(id, L"Element nicht fertigen", L"Dieses Element wird in der Fertigung nicht ber\u00fccksichtigt.");
}

RowPart ReverseSidePart(int id)
{
    // The ampersand marks the following letter as the keyboard shortcut.
    return CheckPart(id, L"Auf der R\u00fcckseite &platzieren");
}

RowPart AutoToolPart()
{
    // Takes no id, unlike the other parts: every dialog using it shares ElementDialogId::AutoTool.
    return CheckPart(ElementDialogId::AutoTool, L"Automatisch au&sw\u00e4hlen");
}
