/*
 * Builds a pane of two nested splitters and moves data between an OrderInfo, the child controls
 * and the DialogHost. LoadOrder, ShowNotes and SetHighlightChoices fill the table, the page and
 * the choice list; the user's picks go the other way, through HighlightChoice and OnLineSelected
 * to the host. opening_ ties these paths together: while it is set, a row selection opens nothing
 * and ClearOrder leaves the pane as it is. The filling methods use the child controls unchecked,
 * so Create has to succeed first. Sash positions are kept in members and put back by Show and
 * Enable.
 */
#include "dlgOther/Panes/OrderDataPane.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/DialogHost.h"

#include "Other/ServiceSettings.h"

#include <wx/html/htmlwin.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/settings.h>

namespace {

constexpr int HtmlAreaId = 10001;
// The event table finds the choice list and the order table by these ids, so the controls must be
// created with the same constants.
constexpr int ChoiceListId = 10214;
constexpr int OrderTableId = 10215;

// The nine columns of the order table: header, alignment and the text of a
// line's value.
struct OrderColumn {
    // UTF-8 bytes; LoadOrder decodes them and looks the result up as the translation key.
    const char* header;
    wxListColumnFormat alignment;
    // A plain function pointer, so the lambdas in the table below cannot capture anything.
    wxString (*text)(const OrderLine& line);
};

// The order here is the column order. The position number has to stay first: SelectLine and
// OnLineSelected read it back from column 0.
const OrderColumn orderColumns[] = {
    {"Pos", wxLIST_FORMAT_RIGHT, [](const OrderLine& l) { return wxString::Format("%d", l.GetInt("line_no")); }},
    {"Menge", wxLIST_FORMAT_RIGHT, [](const OrderLine& l) { return wxString::Format("%d", l.GetInt("qty")); }},
    {"Material", wxLIST_FORMAT_LEFT, [](const OrderLine& l) { return l.GetString("matname"); }},
    {"Dicke", wxLIST_FORMAT_RIGHT,
     [](const OrderLine& l) { return wxString::Format("%.1f", l.GetDouble("thickness")); }},
    {"H\xc3\xb6he", wxLIST_FORMAT_RIGHT,
     [](const OrderLine& l) { return wxString::Format("%.2f", l.GetDouble("height")); }},
    {"Breite", wxLIST_FORMAT_RIGHT, [](const OrderLine& l) { return wxString::Format("%.2f", l.GetDouble("width")); }},
    {"Rev.", wxLIST_FORMAT_RIGHT, [](const OrderLine& l) { return wxString::Format("%d", l.GetInt("max_rev")); }},
    {"Kundenname", wxLIST_FORMAT_LEFT, [](const OrderLine& l) { return l.GetString("customer_filename"); }},
    {"KdMat", wxLIST_FORMAT_LEFT, [](const OrderLine& l) { return wxString(l.GetBool("customermat") ? "j" : "n"); }},
};

// The text with every line feed replaced.
wxString WithBreaks(wxString text, const wxString& lineBreak)
{
    // The parameter is a copy of the caller's string and can be changed in place.
    text.Replace("\n", lineBreak);
    return text;
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(hvnAuftragsdaten, wxSplitterWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnAuftragsdaten, wxSplitterWindow)
    EVT_SPLITTER_SASH_POS_CHANGED(WinId::OrderData, hvnAuftragsdaten::OnSashPosChanged)
    EVT_SPLITTER_SASH_POS_CHANGED(WinId::OrderDataInner, hvnAuftragsdaten::OnSashPosChanged)
    EVT_LISTBOX(ChoiceListId, hvnAuftragsdaten::OnHighlightChoice)
    EVT_LIST_ITEM_SELECTED(OrderTableId, hvnAuftragsdaten::OnLineSelected)
    EVT_LIST_ITEM_FOCUSED(OrderTableId, hvnAuftragsdaten::OnLineFocused)
wxEND_EVENT_TABLE()
// clang-format on

hvnAuftragsdaten::hvnAuftragsdaten() = default;

hvnAuftragsdaten::hvnAuftragsdaten(DialogHost& host, OrderInfo& orderLines, wxWindow* parent, wxWindowID id,
                                   const wxPoint& pos, const wxSize& size, long style)
    : host_(&host), orderLines_(&orderLines)
{
    Create(parent, id, pos, size, style);
}

bool hvnAuftragsdaten::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    // On failure no controls are made and the child pointers stay null.
    if (!wxSplitterWindow::Create(parent, id, pos, size, style, "splitter"))
        return false;
    CreateControls();
    return true;
}

void hvnAuftragsdaten::CreateControls()
{
    SetName("Auftragsdaten");
    // With a minimum of 0, a sash dragged to the edge would remove a pane; 1 keeps both.
    SetMinimumPaneSize(1);
    // Scaled to the display: on Windows at 150 percent, 120 becomes 180 pixels. ApplySashPositions
    // puts these values in place of the 50 given to SplitVertically below.
    outerSash_ = FromDIP(120);
    innerSash_ = FromDIP(100);
    // wxWidgets deletes child windows with their parent, so the pointers kept here own nothing.
    html_ = new wxHtmlWindow(this, HtmlAreaId, wxDefaultPosition, wxDefaultSize,
                             wxHW_SCROLLBAR_AUTO | wxHSCROLL | wxVSCROLL | wxBORDER_NONE, "htmlWindow");
    html_->SetForegroundColour(wxColour(255, 0, 0));
    html_->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    inner_ = new wxSplitterWindow(this, WinId::OrderDataInner, wxDefaultPosition, wxSize(100, 100),
                                  wxSP_3DSASH | wxNO_BORDER, "splitter");
    inner_->SetMinimumPaneSize(1);
    // List and table are children of the inner splitter, since a splitter's panes must be its own
    // children.
    choices_ = new wxListBox(inner_, ChoiceListId, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                             wxLB_SINGLE | wxBORDER_NONE, wxDefaultValidator, "listBox");
    table_ = new wxListCtrl(inner_, OrderTableId, wxDefaultPosition, wxSize(100, 100),
                            wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_NONE, wxDefaultValidator, "listCtrl");
    table_->Bind(wxEVT_KEY_DOWN, [](wxKeyEvent& event) { event.Skip(); });
    inner_->SplitVertically(choices_, table_, 50);
    SplitVertically(html_, inner_, 50);
}

void hvnAuftragsdaten::SetCaption(const wxString& caption)
{
    // Kept here as well, for GetCaption. The host is used unchecked, so the pane must have been
    // given one.
    caption_ = caption;
    host_->SetOrderDataCaption(caption);
}

void hvnAuftragsdaten::LoadOrder()
{
    // ClearAll takes the columns too, which is why they are inserted again on each load.
    table_->ClearAll();
    const OrderInfo none;
    // The empty OrderInfo takes the place of a missing one and spares the code below a null test;
    // as a local it lives as long as the reference.
    const OrderInfo& info = orderLines_ != nullptr ? *orderLines_ : none;
    if (info.OrderNumber() == -1) {
        SetCaption(_("Auftragsdaten"));
        return;
    }
    for (std::size_t column = 0; column < std::size(orderColumns); ++column)
        table_->InsertColumn(static_cast<long>(column),
                             wxGetTranslation(wxString::FromUTF8(orderColumns[column].header)),
                             orderColumns[column].alignment);
    // An order whose lines are absent still gets its columns and its caption, just no rows.
    if (info.Lines()) {
        for (const OrderLine& line : *info.Lines()) {
            // InsertItem creates the row with the text of column 0; SetItem can fill the other
            // columns only once the row exists.
            const long row = table_->InsertItem(table_->GetItemCount(), orderColumns[0].text(line));
            for (std::size_t column = 1; column < std::size(orderColumns); ++column)
                table_->SetItem(row, static_cast<int>(column), orderColumns[column].text(line));
        }
    }
    for (std::size_t column = 0; column < std::size(orderColumns); ++column)
        table_->SetColumnWidth(static_cast<int>(column), wxLIST_AUTOSIZE_USEHEADER);
    // Padded to six digits: order 4711 shows as [004711].
    SetCaption(wxString::Format(_("Auftragsdaten [%06d]"), info.OrderNumber()));
}

void hvnAuftragsdaten::ClearOrder()
{
    // The main window still opens positions of the order.
    if (opening_)
        return;
    // values_ is left alone here; with no choice selected, HighlightChoice has nothing to send.
    choices_->Clear();
    // Order -1 makes no request: no address and no network settings.
    if (orderLines_ != nullptr)
        orderLines_->Retrieve(-1, 0, wxString(), ServiceSettingsRecord());
    // LoadOrder goes by the number in orderLines_, so it has to follow the request for -1.
    LoadOrder();
    ShowNotes(wxString(), wxString(), wxString());
}

void hvnAuftragsdaten::SelectLine(std::int32_t orderNumber, std::int32_t position)
{
    // Marking rows sends selection events; they open nothing.
    const OpeningScope marking(this);
    // Empty when the order is another one, and then no row can match.
    const wxString wanted = orderLines_ != nullptr && orderNumber == orderLines_->OrderNumber()
                                ? wxString::Format("%d", position)
                                : wxString();
    bool matched = false;
    const long marks = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
    for (long row = 0; row < table_->GetItemCount(); ++row) {
        // Compared as text: position 3 becomes "3", made with the same %d as column 0.
        if (!wanted.empty() && table_->GetItemText(row, 0) == wanted) {
            table_->SetItemState(row, marks, marks);
            table_->EnsureVisible(row);
            matched = true;
        } else {
            // The mask names both states, so the 0 takes selection and focus away together.
            table_->SetItemState(row, 0, marks);
        }
    }
    if (!matched && table_->GetItemCount() > 0)
        table_->SetItemState(0, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
}

void hvnAuftragsdaten::ShowNotes(const wxString& remark, const wxString& productionNote, const wxString& revisionText)
{
    // The three texts are kept as they came; line feeds are replaced only in the page.
    remark_ = remark;
    productionNote_ = productionNote;
    revisionText_ = revisionText;
    wxString page = "<html><body bgcolor=\"#FFFFFF\"><font size=-1>";
    // Line feeds in the production note turn into a break and a rule, in the other two texts into
    // a break alone. An empty text adds nothing, not even its closing break.
    if (!productionNote.empty())
        page += "<font color=\"#0000FF\">" + WithBreaks(productionNote, "<br><hr>") + "</font><br>";
    if (!remark.empty())
        page += "<font color=\"#FF0000\">" + WithBreaks(remark, "<br>") + "</font><br>";
    if (!revisionText.empty())
        page += "<font color=\"#FF8000\">" + WithBreaks(revisionText, "<br>") + "</font><br>";
    page += "</font></body></html>";
    page_ = page;
    html_->SetPage(page_);
}

void hvnAuftragsdaten::SetHighlightChoices(const wxArrayString& labels, const wxArrayString& values, int row)
{
    choices_->Clear();
    if (!labels.empty())
        choices_->Append(labels);
    // The test for a negative row comes before the cast, which would turn -1 into a huge number. A
    // row outside the list leaves nothing selected.
    if (row >= 0 && static_cast<unsigned>(row) < choices_->GetCount()) {
        // Selecting by code sends no list box event, so the host hears nothing of this row.
        choices_->SetSelection(row);
        choices_->SetFirstItem(row);
    }
    // A copy: the canvas that handed the values may close before the pane
    // is filled again.
    values_ = labels.empty() ? wxArrayString() : values;
    hasValues_ = !labels.empty();
}

wxArrayString hvnAuftragsdaten::GetChoiceLabels() const
{
    return choices_->GetStrings();
}

int hvnAuftragsdaten::GetChoiceRow() const
{
    return choices_->GetSelection();
}

void hvnAuftragsdaten::HighlightChoice()
{
    const int selected = choices_->GetSelection();
    // values_ may hold fewer entries than the list has labels: with three labels and two values,
    // picking row 2 sends nothing.
    if (selected == wxNOT_FOUND || !hasValues_ || static_cast<std::size_t>(selected) >= values_.size())
        return;
    host_->SelectOrderDataRow(values_[selected], selected);
}

void hvnAuftragsdaten::SelectNextChoice()
{
    const int selected = choices_->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    const int count = static_cast<int>(choices_->GetCount());
    // With three choices, row 0 leads to 1 and row 2 back to 0; a single choice is selected and
    // sent again. The host has to be told explicitly afterwards, as SetSelection raises no event.
    choices_->SetSelection(selected + 1 < count ? selected + 1 : 0);
    HighlightChoice();
}

bool hvnAuftragsdaten::ResetChoice()
{
    const int selected = choices_->GetSelection();
    // Row 0 is already the state wanted, so it is not sent again and the answer is false.
    if (choices_->IsEmpty() || selected == wxNOT_FOUND || selected <= 0)
        return false;
    choices_->SetSelection(0);
    HighlightChoice();
    return true;
}

OrderRevision hvnAuftragsdaten::GetRevisionInfo(std::int32_t orderNumber, std::int32_t position,
                                                std::int32_t revision) const
{
    if (orderLines_ == nullptr)
        return {};
    const OrderInfo& info = *orderLines_;
    // A position number has meaning only within its own order, so the order must match before the
    // line is looked up.
    if (!info.Lines() || info.OrderNumber() != orderNumber || info.IsBusy())
        return {};
    const OrderLine* found = info.FindLine(position);
    if (found == nullptr)
        return {};
    return OrderInfo::GetRevisions(*found, revision);
}

void hvnAuftragsdaten::ApplySashPositions()
{
    // The outer sash comes first, since it settles the width in which the inner one is placed.
    SetSashPosition(outerSash_, true);
    inner_->SetSashPosition(innerSash_, true);
}

bool hvnAuftragsdaten::Show(bool show)
{
    wxSplitterWindow::Show(show);
    // Show may be called before CreateControls has run; then there is no inner splitter to place.
    if (inner_ != nullptr)
        ApplySashPositions();
    return true;
}

bool hvnAuftragsdaten::Enable(bool enable)
{
    const bool changed = wxSplitterWindow::Enable(enable);
    // The list is emptied on disabling as well as enabling, and also when the state stays the
    // same.
    if (choices_ != nullptr) {
        choices_->Clear();
        ApplySashPositions();
    }
    return changed;
}

// The user's sash positions are kept, so that the pane shows them again
// when it is enabled.
void hvnAuftragsdaten::OnSashPosChanged(wxSplitterEvent& event)
{
    (event.GetId() == WinId::OrderData ? outerSash_ : innerSash_) = event.GetSashPosition();
    event.Skip();
}

void hvnAuftragsdaten::OnHighlightChoice(wxCommandEvent&)
{
    HighlightChoice();
}

void hvnAuftragsdaten::OnLineSelected(wxListEvent& event)
{
    // SelectLine marks rows with opening_ set, so its selection events end here.
    if (opening_ || event.GetIndex() < 0)
        return;
    long position = 0;
    table_->GetItemText(event.GetIndex(), 0).ToLong(&position);
    // Set for the whole call: row selections and ClearOrder calls that come while the host opens
    // the position have no effect. The former value returns at the end of the scope, also on an
    // exception.
    const OpeningScope opening(this);
    const int testLevel = orderLines_ != nullptr ? orderLines_->TestLevel() : 0;
    host_->OpenOrderPosition(static_cast<int>(position), testLevel, -1);
}

// Moving the focus alone opens nothing; that takes a selection.
void hvnAuftragsdaten::OnLineFocused(wxListEvent&)
{
}
