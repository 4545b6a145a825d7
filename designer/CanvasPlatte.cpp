#include "CanvasPlatte.h"

#include "PriceFrame.h"

#include "Panel/Platte.h"
#include "Panel/Prices/Preis.h"
#include "Support/Goof.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

hvnCanvasPlatte::hvnCanvasPlatte(wxWindow* parent, std::shared_ptr<Halvorn::PWCore::Platte> panel,
                                 const wxString& fileName)
    : wxPanel(parent), panel_(std::move(panel)), fileName_(fileName)
{
}

double hvnCanvasPlatte::ShowPriceWindow()
{
    wxString html;
    const wxString fileName = fileName_;
    const std::unique_ptr<Halvorn::PWCore::TPreis> calculation = panel_->CalculatePrice(&html, fileName);
    if (!calculation)
        return 0;
    hvnPriceFrame frame(this);
    frame.ShowPrice(html, fileName);
    return calculation->PriceTotal;
}

wxString hvnCanvasPlatte::GetDisplayName() const
{
    return fileName_.empty() ? _("(Unbenannt)") : fileName_;
}

bool hvnCanvasPlatte::AskSaveChanges(int reason)
{
    if (!panel_ || !panel_->IsModified())
        return true;
    const wxString caption =
        reason == EndingProgram ? _("Platewright beenden") : _(wxString::FromUTF8("Datei schließen"));
    wxMessageDialog question(this, _(wxString::FromUTF8("Änderungen speichern in '")) + GetDisplayName() + "'?",
                             caption, wxYES_NO | wxCANCEL | wxICON_QUESTION);
    switch (question.ShowModal()) {
    case wxID_YES:
        return Save();
    case wxID_NO:
        return true;
    default:
        return false;
    }
}

bool hvnCanvasPlatte::Save()
{
    try {
        Halvorn::PWCore::PanelInfoBlock block{};
        Halvorn::PWCore::Platte::FillPanelInfo(*panel_, block, true);
        wxString archive;
        return panel_->SaveToFile(fileName_, &block, archive, false, true);
    } catch (const Halvorn::Goof& failure) {
        wxLogError("%s", Halvorn::JoinTexts(failure, "\n"));
        return false;
    }
}
