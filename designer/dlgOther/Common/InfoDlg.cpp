/*
 * Builds and runs the about box. The constructor stores the host and calls Create, which makes the
 * window, lets CreateControls fill a grid of two by two cells, and then fits and centres the
 * result. The three contact cells come from one lambda fed with constant blocks, and their links
 * end in the host's OpenAddress. The product and notice lines are members because they get their
 * final labels last and the getters read them back, so the getters need a finished Create.
 */
#include "dlgOther/Common/InfoDlg.h"

#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Common/ProgramVersion.h"
#include "dlgOther/Common/ResourceBitmaps.h"

#include "Other/GlobalSettings.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

// One contact block; every text goes through the catalogue. The numbers
// follow their translated labels; a block without fax has none.
struct ContactBlock {
    const char* heading;
    // Name of the image as GetBitmapResource takes it.
    const char* logo;
    // In device-independent pixels; FromDIP scales it to the screen when the block is built.
    wxSize logoSize;
    const char* address;
    const char* phone;
    // Null leaves out the fax line, as for Europe and America.
    const char* fax;
    // Serves as the link's label and, with "mailto:" in front, as its target, so a translation
    // changes both together.
    const char* mail;
    const char* web;
    int mailId;
    int webId;
};

const ContactBlock kEurope{"Ihr Service für Europa", "Images/LogoHalvorn.png",
                           wxSize(116, 50),          "Halvorn AG\nMusterstraße 1, 12345 Musterstadt, Deutschland",
                           "+49 000 000000",         nullptr,
                           "service@example.com",    "www.example.com",
                           InfoDialogId::EuropeMail, InfoDialogId::EuropeWeb};
const ContactBlock kAsia{"Ihr Service für Asien", "Images/LogoHalvornCN.png",
                         wxSize(135, 35),         "Halvorn 服务处\n示例路 1 号, 示例市, 中国",
                         "+86 000 0000000",       "+86 000 0000001",
                         "asia@example.com",      "asia.example.com",
                         InfoDialogId::AsiaMail,  InfoDialogId::AsiaWeb};
const ContactBlock kAmerica{"Ihr Service für Nordamerika",
                            "Images/LogoPHX.png",
                            wxSize(188, 35),
                            "Panelhaus Direct\n1 Example Street, Exampletown, USA",
                            "+1 000 000 0000",
                            nullptr,
                            "sales@example.com",
                            "us.example.com",
                            InfoDialogId::AmericaMail,
                            InfoDialogId::AmericaWeb};

wxString Tr(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(hvnInfoDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnInfoDlg, wxDialog)
    EVT_BUTTON(wxID_OK, hvnInfoDlg::OnOk)
wxEND_EVENT_TABLE()
// clang-format on

hvnInfoDlg::hvnInfoDlg(DialogHost& host, const GlobalSettingsRecord& settings, wxWindow* parent, wxWindowID id,
                       const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
    : host_(&host)
{
    Create(settings, parent, id, caption, pos, size, style);
}

bool hvnInfoDlg::Create(const GlobalSettingsRecord& settings, wxWindow* parent, wxWindowID id, const wxString& caption,
                        const wxPoint& pos, const wxSize& size, long style)
{
    // Keeps the controls' command events from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls(settings);
    // Takes the smallest size from the sizer and fits the window to it, so all labels have to be
    // final by now. Centring comes after, since it depends on the size.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

wxBitmap hvnInfoDlg::GetBitmapResource(const GlobalSettingsRecord& settings, const wxString& name)
{
    return LoadResourceBitmap(settings, name);
}

void hvnInfoDlg::CreateControls(const GlobalSettingsRecord& settings)
{
    SetBackgroundColour(*wxWHITE);
    // The cells fill row by row: product and Europe above, Asia and America below. The order of
    // the Add calls is therefore the layout.
    auto* grid = new wxGridSizer(2, 2, 0, 0);
    SetSizer(grid);

    auto* product = new wxBoxSizer(wxVERTICAL);
    grid->Add(product, 0, 0, 0);
    product->Add(new wxStaticBitmap(this, wxID_STATIC, GetBitmapResource(settings, "Images/Panel.png")), 0, wxALL,
                 FromDIP(10));
    auto* lines = new wxBoxSizer(wxVERTICAL);
    product->Add(lines, 0, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    productLine_ = new wxStaticText(this, wxID_STATIC, wxGetTranslation("Platewright"));
    productLine_->SetFont(wxFont(18, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    lines->Add(productLine_, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, FromDIP(5));
    noticeLine_ = new wxStaticText(this, wxID_STATIC, wxString());
    noticeLine_->SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    lines->Add(noticeLine_, 0, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(7));

    // Makes the column of one contact block. The controls become children of the dialog at once,
    // but the returned sizer belongs to no one until the caller adds it to another.
    auto block = [this, &settings](const ContactBlock& c) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        const int border = FromDIP(5);
        auto* heading = new wxStaticText(this, wxID_STATIC, Tr(c.heading));
        // GetFont returns a copy, so the changes show only after SetFont.
        wxFont bold = heading->GetFont();
        bold.SetFamily(wxFONTFAMILY_SWISS);
        bold.SetWeight(wxFONTWEIGHT_BOLD);
        heading->SetFont(bold);
        column->Add(heading, 0, wxALL, border);
        column->Add(new wxStaticBitmap(this, wxID_STATIC, GetBitmapResource(settings, c.logo), wxDefaultPosition,
                                       FromDIP(c.logoSize)),
                    0, wxALL, border);
        column->Add(new wxStaticText(this, wxID_STATIC, Tr(c.address)), 0, wxALL, border);
        // Phone and fax share one text control, split by a line break, for example "Telefon: ..."
        // above "Fax: ...".
        wxString numbers = Tr("Telefon:") + " " + c.phone;
        if (c.fax != nullptr)
            numbers << "\n" << Tr("Fax:") << " " << c.fax;
        column->Add(new wxStaticText(this, wxID_STATIC, numbers), 0, wxALL, border);
        const wxString mail = Tr(c.mail);
        const wxString web = Tr(c.web);
        // Each entry is id, label and target. Both tuples need the same types, or the braced list
        // has no common element type; the web link uses its text for label and target alike.
        for (const auto& [id, label, target] :
             {std::tuple{c.mailId, mail, "mailto:" + mail}, std::tuple{c.webId, web, web}}) {
            auto* link = new wxHyperlinkCtrl(this, id, label, target);
            link->SetBackgroundColour(*wxWHITE);
            // The handler runs long after this function has returned, so it captures the dialog
            // alone and neither the settings nor the block, which are held by reference here. As
            // it does not skip the event, wxWidgets does not open the browser itself.
            link->Bind(wxEVT_HYPERLINK, [this](wxHyperlinkEvent& event) {
                // Null after the default constructor; a click then does nothing.
                if (host_ != nullptr)
                    host_->OpenAddress(event.GetURL());
            });
            column->Add(link, 0, wxALL, border);
        }
        return column;
    };

    // The OK button has no cell of its own and shares the upper right one with the Europe block.
    auto* europeRow = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(europeRow, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(3));
    europeRow->Add(block(kEurope), 1, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(5));
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    europeRow->Add(buttons, 0, wxALL, FromDIP(5));
    auto* ok = new wxButton(this, wxID_OK, wxGetTranslation("OK"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, FromDIP(5));

    grid->Add(block(kAsia), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(5));
    grid->Add(block(kAmerica), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(5));

    // Done before Create fits the window, so the longer label counts in its size. With version
    // "6.6.2" the line reads "Platewright 6.6.2", in administrator mode "Platewright 6.6.2 b".
    const wxString version = ShortProgramVersion;
    productLine_->SetLabel(productLine_->GetLabel() + " " +
                           (IsAdminMode(settings.AdminFlags) ? version + " b" : version));
    noticeLine_->SetLabel(Tr("© 2004-2026 Halvorn AG. Alle Rechte vorbehalten."));
}

wxString hvnInfoDlg::GetProductLine() const
{
    return productLine_->GetLabel();
}

wxString hvnInfoDlg::GetNoticeLine() const
{
    return noticeLine_->GetLabel();
}

void hvnInfoDlg::OnOk(wxCommandEvent& event)
{
    EndModal(0);
    event.Skip();
}
