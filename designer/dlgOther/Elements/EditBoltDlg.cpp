// The bolt dialog: its controls, layout, tables and the side view.
#include "dlgOther/Elements/EditBoltDlg.h"

#include "dlgOther/Common/ControlRows.h"
#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Elements/PreviewPanel.h"

#include "Display/DrawAreaScreen.h"
#include "Display/PreviewPainter.h"
#include "Other/LengthUnits.h"
#include "Other/SpinCtrlDbl.h"
#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/BoltList.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/gbsizer.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace Bd = BoltDialogId;
namespace Id = ElementDialogId;

// Creation by class name runs the default constructor, which leaves the dialog without a window
// until Create is called.
wxIMPLEMENT_DYNAMIC_CLASS(hvnEditBoltDlg, hvnEditElementDlg);

namespace {

// The row with -1 ends the table and must stay last.
const PropertyControlRow PropertyControls[] = {
    {Bd::System, L"BoltSystem"},
    {Bd::Kind, L"BoltType"},
    {Bd::Thread, L"BoltThread"},
    {Bd::Length, L"BoltLength"},
    {Bd::ReverseSide, L"ReverseSide"},
    {Bd::DepthOffset, L"DepthOffset"},
    {-1, nullptr},
};

// The choices form a chain: the kind governs the system, the system the thread and the thread the
// length. Each row also lists the later links, so that a change at the top reaches the length as
// well.
const DependencyRow Dependencies[] = {
    {{Bd::Kind, Bd::System, Bd::DepthOffset, Bd::Thread, Bd::Length, -1}},
    {{Bd::System, Bd::DepthOffset, Bd::Thread, Bd::Length, -1}},
    {{Bd::Thread, Bd::Length, -1}},
    {{Id::Unit, Bd::DepthOffset, -1}},
    {{-1}},
};

// The label and the unit chooser are tied to the depth offset, the only length here that is typed
// rather than chosen.
const VisibilityRow Visibility[] = {
    {{Bd::DepthOffsetLabel, Bd::DepthOffset, -1}},
    {{Bd::DepthOffset, Bd::DepthOffset, -1}},
    {{Id::Unit, Bd::DepthOffset, -1}},
    {{-1}},
};

// The rows of the bolt's kind, system, thread, length and depth offset,
// from the second grid row on.
const ControlRow Rows[] = {
    {TextPart(L"Art:"), {ChoicePart(Bd::Kind, 50)}},
    {TextPart(L"Verfahren:", Bd::SystemLabel), {ChoicePart(Bd::System, 50)}},
    {TextPart(L"&Gewinde:"), {ChoicePart(Bd::Thread, 100)}},
    {TextPart(L"L\u00e4nge:"), {ChoicePart(Bd::Length, 80)}},
    {TextPart(L"&Tiefenoffset:", Bd::DepthOffsetLabel),
     {Styled(NumberPart(Bd::DepthOffset, 35, {0, 20, 0.1}), wxTE_PROCESS_ENTER | wxALIGN_RIGHT),
      Placed(UnitsPart(Id::Unit), wxALIGN_CENTER_VERTICAL | wxRESERVE_SPACE_EVEN_IF_HIDDEN | wxALL)}},
};

// Halves are rounded away from zero: 42.5 gives 43 and -42.5 gives -43.
long Nearest(double x)
{
    return std::lround(x);
}

PreviewPainter::PixelPoint Pixel(const wxPoint& p)
{
    return PreviewPainter::PixelPoint(p.x, p.y);
}

// A dimension row kept between 20 and h - 20 pixels.
long ClampRow(long row, int height)
{
    // In a window 300 pixels high, row 5 becomes 20 and row 290 becomes 280. The lower limit is
    // applied first, so in a window under 40 pixels high the upper one wins.
    row = std::max<long>(row, 20);
    if (row >= height - 19)
        row = height - 20;
    return row;
}

} // namespace

hvnEditBoltDlg::hvnEditBoltDlg()
{
    Init();
    previewWindow = nullptr;
}

hvnEditBoltDlg::hvnEditBoltDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                               const wxPoint& position, const wxSize& size, long style)
    : hvnEditElementDlg(host)
{
    Init();
    // Must be cleared before Create, which sets it through CreateControls.
    previewWindow = nullptr;
    Create(parent, id, caption, position, size, style);
}

bool hvnEditBoltDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                            const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, caption, position, size, style, "dialogBox");
    CreateControls();
    // Needs the finished controls and the preview's minimum size, both of which CreateControls
    // leaves behind.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void hvnEditBoltDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxGROW, 0);
    auto* grid = new wxGridBagSizer(0, 0);
    row->Add(grid, 0, wxALIGN_TOP | wxALL, 3);

    // A small spacer fills grid row 0, the five control rows take 1 to 5 and the check box follows
    // in row 6. A further control row means moving the check box, because a grid bag cell cannot
    // hold two items.
    grid->Add(5, 5, wxGBPosition(0, 0));
    AddControlRows(this, grid, Rows, {.columns = true, .firstGridRow = 1});
    grid->Add(CheckBox(this, Bd::ReverseSide, T(L"Auf der R\u00fcckseite &platzieren")), wxGBPosition(6, 1),
              wxGBSpan(1, 3), wxALL, 3);

    auto* previewColumn = new wxBoxSizer(wxVERTICAL);
    row->Add(previewColumn, 1, wxGROW | wxSHAPED | wxALL, 3);
    previewColumn->Add(Label(this, T(L"Vorschau:")), 0, wxALIGN_LEFT | wxALL, 3);
    previewWindow = new hvnPreviewPanel(this, Id::Preview, wxDefaultPosition, ConvertDialogToPixels(wxSize(150, 130)),
                                        wxSUNKEN_BORDER, "panel");
    previewWindow->SetBackgroundColour(*wxWHITE);
    // The spacers on both sides keep the panel in the middle of its column.
    auto* previewRow = new wxBoxSizer(wxHORIZONTAL);
    previewRow->AddStretchSpacer();
    previewRow->Add(previewWindow, 1, wxGROW, 0);
    previewRow->AddStretchSpacer();
    previewColumn->Add(previewRow, 1, wxGROW | wxALL, 3);

    top->AddStretchSpacer();
    auto* message = Label(this, "Dummy\nDummy", Id::MessageLine);
    // Freezes the height of the two placeholder lines, so that a shorter message later does not
    // shrink the line.
    message->SetMinSize(message->GetBestSize());
    top->Add(message, 0, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    auto* buttons = CreateOkCancelHelpButtons(this);
    top->Add(buttons, 0, wxGROW | wxALL, 5);

    // Raises the height from the 130 units at construction to 250, as the view stacks the panel
    // and the bolt on top of each other.
    previewWindow->SetMinSize(ConvertDialogToPixels(wxSize(150, 250)));
    previewWindow->Layout();
}

const PropertyControlRow* hvnEditBoltDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditBoltDlg::GetDependencyTable() const
{
    return Dependencies;
}

const VisibilityRow* hvnEditBoltDlg::GetVisibilityTable() const
{
    return Visibility;
}

void hvnEditBoltDlg::DrawPreview(wxDC& dc)
{
    try {
        // Throws for a bolt whose id has no catalogue record. That happens before anything is
        // drawn, so the message does not land on a half-finished picture.
        DrawSideView(dc);
    } catch (const Halvorn::Goof& failure) {
        // An incomplete bolt ends nothing but its picture.
        dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(failure.Message(), 2, 2);
    }
}

// Scales the bolt and the panel's thickness to the window, lets the bolt draw itself through a
// transform that depends on its side, and then sets the dimensions in pixels on top.
void hvnEditBoltDlg::DrawSideView(wxDC& dc)
{
    using namespace Halvorn::PWCore;
    const auto* bolt = dynamic_cast<const Bolt*>(workElement);
    wxWindow* preview = FindWindow(Id::Preview);
    if (bolt == nullptr || preview == nullptr)
        return;
    // The side's sign, 1 for the front and -1 for the reverse. It decides the mirroring and turns
    // the direction of all dimensions below, so both must use the same value.
    const long s = (bolt->GetFlags() & ElementFlags::ReverseSide) ? -1 : 1;
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    const std::shared_ptr<Platte> panel = PanelOf(*bolt);
    // A bolt that belongs to no panel is drawn with the default thickness.
    const long T = panel ? panel->GetThickness() : Platte::DefaultThickness;
    const CBoltList& catalogue = GetBoltList(bolt->GetProgramSettings());
    // The id is looked up with count first, because at would throw the standard library's
    // exception instead of the error below.
    const BoltInfo* record =
        catalogue.BoltsById().count(bolt->GetBoltId()) != 0 ? &catalogue.BoltsById().at(bolt->GetBoltId()) : nullptr;
    if (record == nullptr)
        throw Halvorn::Error(wxString::FromUTF8("Fehler: Bolzen nicht vollständig initialisiert!"));
    // The factor 1.4 leaves a fifth of the larger diameter free on each side: 10000 gives a width
    // of 14000.
    const long Wm = static_cast<long>(std::max(1.4 * record->P1, 1.4 * bolt->GetPlateDiameter()));
    const long Hm = T + bolt->GetLength();
    // A type missing from the catalogue counts as neither a standoff nor PIF.
    const auto type = catalogue.TypesById().find(bolt->GetTypeId());
    const bool standoff = type != catalogue.TypesById().end() && type->second.Standoff;
    const bool pif = type != catalogue.TypesById().end() && type->second.System == "PIF";
    // Pixels kept free in the height for the standoff's extra width dimension.
    const int S = standoff ? 30 : 0;
    const wxSize client = preview->GetClientSize();
    const int w = client.GetWidth();
    const int h = client.GetHeight();
    // Micrometres per pixel in each direction, with margins of 2 pixels at the sides and 10 above
    // and below. The larger one becomes the scale, so that both directions fit, and the other
    // direction is centred.
    const double sx = static_cast<double>(Wm) / (w - 4);
    const double sy = static_cast<double>(Hm) / (h - 20 - S);
    double scale = 1.0;
    long left = 2;
    long bottom = 10;
    if (sx > sy) {
        scale = sx != 0.0 ? sx : 1.0;
        // For a width of 14000 and a height of 15000 in 204 x 320 pixels without a standoff, the
        // ratios are 70 and 50. The scale becomes 70, the picture is about 214 pixels high, and
        // the margin comes to 52.
        bottom = static_cast<long>((h - 20 - Hm / scale - S) * 0.5 + 10);
    } else {
        scale = sy != 0.0 ? sy : 1.0;
        left = static_cast<long>((w - 4 - Wm / scale) * 0.5 + 2);
    }

    TDrawAreaScreen area;
    area.AttachDC(&dc);
    area.Reset();
    // The side view's paths have the bolt below y = 0 and the panel above
    // it. On the front side they are mirrored, so that the bolt stands up
    // from the surface line bottom + T / scale pixels above the lower edge;
    // on the reverse side they are not, and the panel lies on top with the
    // bolt hanging from it.
    long offsetY = bottom + Nearest(T / scale);
    // Continuing with T = 3000, the surface line lies 95 pixels above the lower edge on the front
    // side, and on the reverse side 95 below the upper edge, at 320 - 95 = 225.
    if (s < 0)
        offsetY = h - offsetY;
    // The bolt's axis is x = 0, so the origin is moved to the middle of the drawing width.
    area.SetViewTransform(TDrawArea::Point(left + Nearest((Wm / 2) / scale), offsetY), TDrawArea::Point(0, 0), h,
                          scale);
    // The negative factor mirrors y for the front side; x stays as it is.
    area.SetScale(1000, static_cast<std::int32_t>(-1000 * s));
    // The pixel of a point of the unmirrored view: the dimensions are
    // placed with the side's sign themselves.
    const auto P = [&](long x, long y) { return area.ToDevice(TDrawArea::Point(x, y)); };
    bolt->DrawSideView(area);
    // The bolt's paths have to be out before the dimensions are drawn directly on the context, or
    // they could cover them.
    area.FlushPath();

    dc.SetPen(wxPen(*wxBLACK, 0, wxPENSTYLE_SOLID));
    // The length shown is what stands clear of the surface: 12000 with an offset of 500 reads
    // 11500. For PIF the offset is left out and the full length is shown.
    const long D = pif ? 0 : bolt->GetDepthOffset();
    const long L = bolt->GetLength() - D;
    const long PD = record->PlateDiameter;
    const long SH = bolt->GetSocketHeight();

    wxPoint a = P(0, 0);
    // Only the column is replaced; the row stays that of the surface line.
    a.x = 25;
    // Bolts with inch sizes are labelled as a fraction of an inch, while the other dimensions stay
    // in millimetres.
    const wxString lengthText = record->InchUnit ? FormatInchFraction(static_cast<std::int32_t>(L))
                                                 : FormatLength(UnitMillimeter, static_cast<std::int32_t>(L), false);
    PreviewPainter::DrawVerticalDimension(dc, Pixel(a), Pixel(P(0, s * L)), 25, lengthText);

    // Ten pixels beyond the socket's end on the panel's side, which is downwards for the front and
    // upwards for the reverse. The clamp keeps the row in the window when the socket reaches near
    // the border.
    long row = ClampRow(P(0, -s * (SH + D)).y + 10 * s, h);
    PreviewPainter::DrawHorizontalDimension(dc, Pixel(P(-(PD / 2), 0)), Pixel(P(PD / 2, 0)), row,
                                            FormatLength(UnitMillimeter, bolt->GetPlateDiameter(), true));

    // Shares column 25 with the length dimension without overlapping it, as the two run from the
    // surface line in opposite directions.
    PreviewPainter::DrawVerticalDimension(dc, Pixel(P(-(PD / 2), 0)), Pixel(P(-(PD / 2), -s * (SH + D))), 25,
                                          FormatLength(UnitMillimeter, static_cast<std::int32_t>(SH + D), false));
    if (standoff) {
        // The bolt's free end, which is the upper one only on the front side. The dimension lies
        // 15 pixels beyond it, in the space that S keeps free.
        const wxPoint topLeft = P(-(record->P1 / 2), s * L);
        row = ClampRow(topLeft.y - 15 * s, h);
        PreviewPainter::DrawHorizontalDimension(dc, Pixel(topLeft), Pixel(P(record->P1 / 2, s * L)), row,
                                                FormatLength(UnitMillimeter, record->P1, true));
    }
}
