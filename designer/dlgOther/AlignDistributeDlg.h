// The dialog that aligns and distributes the selection: the horizontal and
// vertical alignment and its reference, and for two or more elements the
// horizontal and vertical distribution and its reference, as the codes of
// the panel's AlignSelection and DistributeSelection (0 none). Its full form
// comes with the editing tools; this one has plain fields.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class hvnAlignDistributeDlg : public wxDialog {
public:
    hvnAlignDistributeDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                          const wxSize& size, long style);

    // Shows the codes and runs modally; without the distribution arguments
    // the distribution fields are left out and the alignment reference is 2
    // (the outline). On OK the typed codes are written back and the answer
    // is true; a field that holds no number keeps its code.
    bool AskAlignDistribute(int& horizontal, int& vertical, int& reference, int* horizontalDistribution = nullptr,
                            int* verticalDistribution = nullptr, int* distributionReference = nullptr);

    // The fields in order: alignment horizontal, vertical, reference, then
    // the distribution's three when shown.
    wxTextCtrl* GetField(int index) const { return index >= 0 && index < 6 ? fields_[index] : nullptr; }

private:
    wxTextCtrl* fields_[6] = {};
};
