// The order window's controls: the content panel, the tool row, the
// notebook with its pages and the page buttons.
#include "ui/mainwin/MainWin.h"
#include "ui/mainwin/ShopLogo.h"

#include "Shipping/OrderContext.h"

#include "Other/GlobalSettings.h"
#include "Other/ResourceImages.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/textctrl.h>

namespace {

// The page titles, in notebook order.
wxString PageTitle(int index)
{
    // Index 5 has no case of its own and falls to the default, which gives the last page's title.
    switch (index) {
    case 0:
        return _("Artikel suchen");
    case 1:
        return _("Warenkorb");
    case 2:
        return _("Adressen");
    case 3:
        return _("Zahlungsweise");
    case 4:
        return _("Versand und Sonstiges");
    default:
        // The umlaut is decoded from UTF-8 explicitly, so the lookup key does not depend on the
        // character set of the running locale.
        return wxGetTranslation(wxString::FromUTF8("Übersicht und Bestellung"));
    }
}

} // namespace

void MainWin::CreateControls()
{
    contentPanel_ = new wxScrolledWindow(this, kContentPanelId, wxDefaultPosition, wxDefaultSize,
                                         wxHSCROLL | wxVSCROLL | wxSUNKEN_BORDER | wxCLIP_CHILDREN | wxTAB_TRAVERSAL |
                                             wxFULL_REPAINT_ON_RESIZE,
                                         "panel");
    // Without a scroll rate the panel would not scroll at all; steps of one pixel reach the exact
    // end of the content.
    contentPanel_->SetScrollRate(1, 1);
    auto* column = new wxBoxSizer(wxVERTICAL);
    contentPanel_->SetSizer(column);

    column->Add(tools_.Create(contentPanel_), 0, wxEXPAND | wxALL, FromDIP(5));

    // The notebook has to exist before the loop, because CreatePage makes each page panel its
    // child.
    notebook_ = new wxNotebook(contentPanel_, kNotebookId, wxDefaultPosition, wxDefaultSize, 0, "notebook");
    // The position in this array is the page index that PageTitle, CreatePage and the button
    // arrays share; a page moved here must move there too.
    const wxWindowID pageIds[kPageCount] = {kSearchPageId,  kBasketPageId,   kAddressPageId,
                                            kPaymentPageId, kShippingPageId, kOverviewPageId};
    for (int index = 0; index < kPageCount; ++index) {
        wxPanel* page = CreatePage(index, pageIds[index]);
        // No page is asked to be selected here: Create picks the basket page afterwards with
        // ChangeSelection, which sends no page-change event.
        notebook_->AddPage(page, PageTitle(index), false);
    }
    column->Add(notebook_, 1, wxEXPAND | wxALL, FromDIP(2));
    // This sets only the scrollable area from the sizer, not the panel's own size; InitForm
    // repeats it once the pages are filled.
    contentPanel_->FitInside();
    // What the customer changes in a profile's fields is kept at once.
    profiles_.WatchEdits(pages_[2], pages_[3]);
    FinishControls();
}

wxPanel* MainWin::CreatePage(int index, wxWindowID id)
{
    auto* page = new wxPanel(notebook_, id, wxDefaultPosition, wxDefaultSize, wxBORDER_THEME | wxTAB_TRAVERSAL);
    // Noted before the part builds its controls, so GetPage already answers for this index during
    // that work.
    pages_[index] = page;
    switch (index) {
    case 0:
        search_.Create(page);
        break;
    case 1:
        basket_.Create(page);
        break;
    case 2:
        addresses_.Create(page);
        break;
    case 3:
        payment_.Create(page);
        break;
    case 4:
        shipping_.Create(page);
        break;
    case 5:
        overview_.Create(page);
        break;
    default: {
        auto* column = new wxBoxSizer(wxVERTICAL);
        page->SetSizer(column);
        // An index without a part gets nothing but the page buttons, which the spacer pushes to
        // the bottom.
        column->AddStretchSpacer(1);
        column->Add(MakePageButtons(page, index), 0, wxALIGN_RIGHT | wxALL, FromDIP(5));
        break;
    }
    }
    return page;
}

// The buttons of all pages share two ids, so the window's event table serves every page with one
// handler for each direction. The index must be below kPageCount, and the caller has to put the
// returned row into a sizer.
wxBoxSizer* MainWin::MakePageButtons(wxPanel* page, int index)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The size follows the display scaling: at 150 percent the buttons measure 60 by 30 pixels.
    const wxSize size = FromDIP(wxSize(40, 20));
    backButtons_[index] = new wxBitmapButton(page, kBackButtonId, GetBitmapResource("Images/Order/button-backward.png"),
                                             wxDefaultPosition, size, wxBU_AUTODRAW);
    forwardButtons_[index] =
        new wxBitmapButton(page, kForwardButtonId, GetBitmapResource("Images/Order/button-forward.png"),
                           wxDefaultPosition, size, wxBU_AUTODRAW);
    row->Add(backButtons_[index], 0, wxALIGN_CENTER_VERTICAL);
    row->Add(forwardButtons_[index], 0, wxALIGN_CENTER_VERTICAL);
    return row;
}

wxBitmap MainWin::GetBitmapResource(const wxString& name)
{
    const GlobalSettingsRecord& settings = program_.programSettings;
    // Only "Logo" is turned into a path by site and language; a name such as
    // "Images/Order/button-forward.png" is looked up as it stands.
    return GetResourceBitmap(settings.DataPath,
                             name == "Logo" ? LogoImagePath(settings.Site, settings.LanguageCode) : name);
}

void MainWin::ShowExpertTools()
{
    tools_.ShowExpertTools();
    views_.ShowSource();
}
