/*
 * Builds its text rows anew for each call, runs modally and writes the typed integers back through
 * the caller's references and pointers. Distribution takes part only when all three of its
 * pointers are given. The null entries of fields_ tell the write-back which values had no row.
 */
#include "dlgOther/AlignDistributeDlg.h"

#include "dlgOther/FieldRows.h"

#include <wx/intl.h>
#include <wx/textctrl.h>

hvnAlignDistributeDlg::hvnAlignDistributeDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                             const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
}

bool hvnAlignDistributeDlg::AskAlignDistribute(int& horizontal, int& vertical, int& reference,
                                               int* horizontalDistribution, int* verticalDistribution,
                                               int* distributionReference)
{
    const bool distribute =
        horizontalDistribution != nullptr && verticalDistribution != nullptr && distributionReference != nullptr;
    // This goes straight into the caller's variable, so it stays 2 even when the user cancels.
    if (!distribute)
        reference = 2;
    DestroyChildren();
    // After a call with six rows, a call with three would otherwise leave entries 3 to 5 pointing
    // at destroyed controls.
    for (wxTextCtrl*& field : fields_)
        field = nullptr;
    wxFlexGridSizer* rows = BeginFieldRows(*this, wxString());
    int* const values[6] = {&horizontal,          &vertical, &reference, horizontalDistribution, verticalDistribution,
                            distributionReference};
    const wxString labels[6] = {wxGetTranslation("Horizontal ausrichten:"), wxGetTranslation("Vertikal ausrichten:"),
                                wxGetTranslation("Ausrichten an:"),         wxGetTranslation("Horizontal verteilen:"),
                                wxGetTranslation("Vertikal verteilen:"),    wxGetTranslation("Verteilen über:")};
    for (int i = 0; i < (distribute ? 6 : 3); ++i)
        fields_[i] = AddTextRow(*this, *rows, labels[i], wxString::Format("%d", *values[i]));
    EndFieldRows(*this);
    if (ShowModal() != wxID_OK)
        return false;
    // Skipping null fields also keeps the distribution pointers, which may be null, from being
    // dereferenced.
    for (int i = 0; i < 6; ++i)
        if (fields_[i] != nullptr)
            *values[i] = FieldInteger(*fields_[i], *values[i]);
    return true;
}
