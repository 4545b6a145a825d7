// The translation grid.
#include "Macro/TransGrid.h"

#include <algorithm>
#include <map>

#include <wx/dcclient.h>
#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(hvnTransGrid, wxGrid);

wxBEGIN_EVENT_TABLE(hvnTransGrid, wxGrid) EVT_SIZE(hvnTransGrid::OnSize) wxEND_EVENT_TABLE()

TransGridWidths TransGridWidthsFor(int widestLabel, int clientWidth)
{
    // Label 100 and client 400 give 109 and 270, which leaves 21 pixels unused. With a client of
    // 120 the column would be -10 and is raised to 10.
    return {widestLabel + 9, std::max(clientWidth - widestLabel - 30, 10)};
}

namespace {

wxString TransGridRowLabel(const wxString& rowName)
{
    // The map is built once, but the German names are translated on each call, so they follow the
    // current language.
    static const std::map<wxString, const char*> labels = {
        {"TranslationDE", "Deutsch"},           {"TranslationEN", "Englisch"},
        {"TranslationES", "Spanisch (Europa)"}, {"TranslationES_MX", "Spanisch (Lateinamerika)"},
        {"TranslationFR", "Französisch"},       {"TranslationZH_CN", "Chinesisch"},
    };
    const auto found = labels.find(rowName);
    return found != labels.end() ? wxGetTranslation(wxString::FromUTF8(found->second)) : rowName;
}

} // namespace

void LabelTransGridRows(wxGrid& grid, const std::vector<wxString>& rowNames)
{
    // The inner max keeps a negative row count from turning into a huge unsigned number.
    const std::size_t rows = std::min(rowNames.size(), static_cast<std::size_t>(std::max(grid.GetNumberRows(), 0)));
    for (std::size_t row = 0; row < rows; ++row)
        grid.SetRowLabelValue(static_cast<int>(row), TransGridRowLabel(rowNames[row]));
}

void CommitTransGridEdit(wxGrid* grid)
{
    if (grid == nullptr)
        return;
    // Hiding only removes the control from view; disabling it ends the edit and writes the typed
    // value to the table.
    if (grid->IsCellEditControlShown())
        grid->HideCellEditControl();
    if (grid->IsCellEditControlEnabled())
        grid->DisableCellEditControl();
}

hvnTransGrid::hvnTransGrid(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    Create(parent, id, position, size, style, "grid");
    CreateControls();
}

void hvnTransGrid::CreateControls()
{
    wxClientDC dc(this);
    dc.SetFont(GetLabelFont());
    const int textHeight = dc.GetTextExtent(wxString::FromUTF8("HajigßäöüÄÖÜ")).y;
    // Set before CreateGrid, so the new rows start with this height.
    SetDefaultRowSize(textHeight, false);
    CreateGrid(7, 1, wxGridSelectCells);
    // Only the height changes. One text line of it goes to the column header, so about three of
    // the seven rows show at once and the others are reached by scrolling.
    SetSize(-1, -1, -1, 4 * textHeight, wxSIZE_USE_EXISTING);
    SetColLabelValue(0, wxGetTranslation("Name"));
    SetColLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    SetRowLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    SetColLabelSize(textHeight);
    DisableDragGridSize();
    DisableDragColSize();
    // Set last: size events arriving during creation find it false, and OnSize ignores them.
    setUp_ = true;
    Layout();
}

void hvnTransGrid::OnSize(wxSizeEvent& event)
{
    if (!setUp_ || !GetLabelFont().IsOk())
        return;
    int widest = 0;
    {
        // The block releases the drawing context before the grid is resized and redrawn.
        wxClientDC dc(this);
        dc.SetFont(GetLabelFont());
        for (int row = 0; row < GetNumberRows(); ++row)
            widest = std::max(widest, dc.GetTextExtent(GetRowLabelValue(row)).x);
    }
    const TransGridWidths widths = TransGridWidthsFor(widest, GetClientSize().x);
    SetRowLabelSize(0);
    Refresh();
    SetRowLabelSize(widths.rowLabels);
    SetColSize(0, widths.column);
    Refresh();
    // Passes the event on, so that wxGrid's own size handling runs with the new widths.
    event.Skip();
}
