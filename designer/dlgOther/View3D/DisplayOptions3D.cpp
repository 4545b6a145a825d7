/*
 * Builds the panel for editing 3D display options and keeps its preview in step. The model holds
 * the values: handlers pass it the user's choices, and ValuesChanged carries a set of values to
 * the canvas. The canvas is created with the other controls, but its viewer is not set up until
 * the first paint has posted an event that leads to BuildPreview. Until then, or if that setup
 * fails, ValuesChanged skips a canvas without a view, so editing goes on without a picture.
 */
#include "dlgOther/View3D/DisplayOptions3D.h"

#include "Model3D/MachiningBodies.h"
#include "Model3D/ShapeScene.h"
#include "Paths/RoundedRect.h"
#include "Surfaces/BoundedSurface.h"
#include "Surfaces/CompositeSurface.h"
#include "dlgOther/View3D/OciCanvas.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <Standard_Failure.hxx>

#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace Halvorn::PWCore {

wxDEFINE_EVENT(EVT_OPTIONS3D_BUILD_PREVIEW, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(DisplayOptions3D, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(DisplayOptions3D, wxPanel)
    EVT_PAINT(DisplayOptions3D::OnFirstPaint)
    EVT_CHECKBOX(Options3DId::NoGradient, DisplayOptions3D::OnNoGradient)
    EVT_CHOICE(Options3DId::Gradient, DisplayOptions3D::OnGradientChoice)
    EVT_CHOICE(Options3DId::AntiAlias, DisplayOptions3D::OnAntiAliasChoice)
    EVT_CHOICE(Options3DId::Projection, DisplayOptions3D::OnProjectionChoice)
    EVT_COMMAND(wxID_ANY, EVT_OPTIONS3D_BUILD_PREVIEW, DisplayOptions3D::OnBuildPreview)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

// The sample: a grey frame 1.0 wide, 2.0 high and 0.2 deep with rounded
// corners and a rounded opening of 0.8 by 1.8, meshed for the GUI thread.
std::shared_ptr<ShapeScene> SampleScene()
{
    const Halvorn::Path outline =
        Halvorn::RoundedRectToPathWithRadius(Halvorn::RoundedRect({-0.5, -1.0}, {0.5, 1.0}, 0.1), 0.1);
    // The opening is set in by 0.1 on each side (0.5 - 0.4 and 1.0 - 0.9), which leaves a band of
    // even width. Its path is reversed so that it runs against the direction
    // RoundedRectToPathWithRadius gives it.
    const Halvorn::Path hole =
        Halvorn::RoundedRectToPathWithRadius(Halvorn::RoundedRect({-0.4, -0.9}, {0.4, 0.9}, 0.08), 0.08).Reversed();
    const Halvorn::CompositeSurface frame(Halvorn::BoundedSurface(outline), {Halvorn::BoundedSurface(hole)});
    const TopoDS_Face face = MakeOrientedFace(Halvorn::SurfaceUnion(frame), gp_Dir(0, 0, 1));
    // Extruded towards negative z, so the front face stays at z = 0 and the back lies at z = -0.2.
    TopoDS_Shape solid = BRepPrimAPI_MakePrism(face, gp_Vec(0, 0, -0.2), false, true).Shape();
    // The second argument is the largest allowed gap between mesh and true surface: 0.002 is a
    // fiftieth of the outer corner radius of 0.1, fine enough for the corners to look round.
    BRepMesh_IncrementalMesh(solid, 0.002);
    auto scene = std::make_shared<ShapeScene>();
    scene->AddPlain(solid, SurfaceLook{1.0, 128, 128, 128, 255});
    return scene;
}

ColoredWxPanel* Swatch(wxWindow* parent, int id, const wxColour& background)
{
    auto* swatch = new ColoredWxPanel(parent, id, *wxBLACK, wxDefaultPosition, wxSize(40, 40), wxBORDER_THEME, "panel");
    swatch->SetBackgroundColour(background);
    return swatch;
}

} // namespace

// The model is given this panel before any window or control exists, so Create has to follow
// before values can be shown.
DisplayOptions3D::DisplayOptions3D() : model_(std::make_unique<Win3DOptionsModel>(this))
{
}

DisplayOptions3D::DisplayOptions3D(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : model_(std::make_unique<Win3DOptionsModel>(this))
{
    Create(parent, id, pos, size, style);
}

DisplayOptions3D::~DisplayOptions3D() = default;

bool DisplayOptions3D::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    wxPanel::Create(parent, id, pos, size, style, "panel");
    // The controls come before the size hints, which are computed from the finished sizer, and
    // centring needs the resulting size.
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void DisplayOptions3D::CreateControls()
{
    using namespace Options3DId;
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxEXPAND);
    auto* grid = new wxFlexGridSizer(1);
    grid->AddGrowableCol(0);
    row->Add(grid, 1, wxEXPAND);

    auto* boxSizer = new wxStaticBoxSizer(wxVERTICAL, this, _(L"Hintergrundfarben"));
    // The colour and gradient controls are children of this box, not of the panel. Their check box
    // and choice events still reach the panel's event table, because command events travel up
    // through the parents.
    wxStaticBox* box = boxSizer->GetStaticBox();
    grid->Add(boxSizer, 1, wxEXPAND | wxALL, 3);
    auto* colours = new wxBoxSizer(wxHORIZONTAL);
    boxSizer->Add(colours, 0, wxALIGN_CENTER_HORIZONTAL);
    auto* swatch1 = Swatch(box, Colour1, *wxBLACK);
    colours->Add(swatch1, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    auto* swap =
        new wxButton(box, Swap, wxString::FromUTF8("\u2194"), wxDefaultPosition, wxSize(40, 20), wxBORDER_NONE);
    swap->SetFont(wxFont(20, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Tahoma"));
    colours->Add(swap, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    auto* swatch2 = Swatch(box, Colour2, wxColour(128, 0, 0));
    colours->Add(swatch2, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    auto* gradientRows = new wxBoxSizer(wxVERTICAL);
    boxSizer->Add(gradientRows, 1, wxEXPAND);
    auto* noGradient = new wxCheckBox(box, NoGradient, _(L"kein Verlauf"));
    // Ticked means that there is no gradient, the reverse of the flag the model takes.
    noGradient->SetValue(true);
    gradientRows->Add(noGradient, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* gradientRow = new wxBoxSizer(wxHORIZONTAL);
    gradientRows->Add(gradientRow, 0, wxALIGN_CENTER_HORIZONTAL);
    gradientRow->Add(new wxStaticText(box, 10368, _(L"Farbverlauf:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    gradientRow->Add(new wxChoice(box, Gradient), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    // Three rows of two cells: anti-aliasing, a pair of 5 by 5 spacers, then projection. The cells
    // fill in the order of the Add calls, so leaving out a spacer would shift the projection label
    // and its choice.
    auto* settings = new wxFlexGridSizer(3, 2, 0, 0);
    for (int i = 0; i < 3; ++i)
        settings->AddGrowableRow(i);
    settings->AddGrowableCol(0);
    settings->AddGrowableCol(1);
    grid->Add(settings, 1, wxALIGN_CENTER | wxALL, 3);
    settings->Add(new wxStaticText(this, 10366, _(L"Kanten glätten:")), 0,
                  wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 3);
    settings->Add(new wxChoice(this, AntiAlias), 0, wxEXPAND | wxALL, 3);
    settings->Add(5, 5);
    settings->Add(5, 5);
    settings->Add(new wxStaticText(this, 10367, _(L"Projektionsmodus:")), 0,
                  wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 3);
    settings->Add(new wxChoice(this, Projection), 0, wxEXPAND | wxALL, 3);

    // Only the width of 300 is requested; the height follows the row through wxEXPAND.
    auto* holder =
        new wxPanel(this, PreviewHolder, wxDefaultPosition, wxSize(300, -1), wxBORDER_SUNKEN | wxTAB_TRAVERSAL);
    row->Add(holder, 0, wxEXPAND | wxALL, 3);
    auto* holderSizer = new wxBoxSizer(wxHORIZONTAL);
    holder->SetSizer(holderSizer);
    // Only the canvas window is made here. Its viewer stays unset until BuildPreview calls
    // InitViewer.
    preview_ = new Halvorn::OciCanvas(holder, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel");
    holderSizer->Add(preview_, 1, wxEXPAND | wxFIXED_MINSIZE);

    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    top->Add(lower, 0, wxEXPAND);
    auto* asDefault = new wxCheckBox(this, AsDefault, wxString());
    asDefault->Hide();
    lower->Add(asDefault, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    lower->Add(new wxStaticText(this, ForAllPanels, _(L"Diese Einstellung wird für alle Frontplatten übernommen")), 0,
               wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // The choices were created empty. Their labels come from the model, so that a selected index
    // means the same entry in the control and in the model.
    for (int id : {Gradient, AntiAlias, Projection})
        SetItems(id, model_->ChoiceLabels(id));

    // Mouse events, unlike command events, do not travel up to the parent, so an entry in the
    // panel's event table would never see these clicks. They are bound on the controls themselves.
    swatch1->Bind(wxEVT_LEFT_DOWN, &DisplayOptions3D::OnColour1Click, this);
    swap->Bind(wxEVT_LEFT_DOWN, &DisplayOptions3D::OnSwapColours, this);
    swatch2->Bind(wxEVT_LEFT_DOWN, &DisplayOptions3D::OnColour2Click, this);
}

void DisplayOptions3D::SetValues(const Win3DOptions& record)
{
    model_->SetValues(record);
}

void DisplayOptions3D::BuildPreview()
{
    if (preview_ == nullptr)
        return;
    // Counted before the steps that can throw, so a failed attempt counts as well.
    ++previewBuilds_;
    // The viewer has to come first, because the next line already uses the view it creates.
    preview_->InitViewer();
    preview_->View()->TriedronErase();
    preview_->ShowScene(SampleScene());
    // Picks up whatever was set or edited while there was no view, since ValuesChanged skipped the
    // preview until now.
    ValuesChanged(GetValues());
}

wxColour DisplayOptions3D::ChooseColour(wxColourData& data)
{
    wxColourDialog dialog(this, &data);
    dialog.ShowModal();
    return dialog.GetColourData().GetColour();
}

void DisplayOptions3D::ValuesChanged(const Win3DOptions& values)
{
    // The view handle is null until InitViewer has run, while values may be set well before the
    // first paint.
    if (preview_ != nullptr && !preview_->View().IsNull())
        preview_->ApplyOptions(values, 0.4f);
}

void DisplayOptions3D::OnFirstPaint(wxPaintEvent& event)
{
    // A paint handler has to create this object even if it draws nothing; on Windows the area
    // would otherwise stay invalid and paint events would keep coming.
    wxPaintDC dc(this);
    if (firstPaint_) {
        // Cleared before posting, so later paints do not ask for another build. A failed build is
        // therefore not repeated on the next paint.
        firstPaint_ = false;
        wxCommandEvent build(EVT_OPTIONS3D_BUILD_PREVIEW, GetId());
        // Posting copies the local event and defers the work until this paint handler has
        // returned, so the viewer is not set up in the middle of painting.
        wxPostEvent(this, build);
    }
    event.Skip();
}

void DisplayOptions3D::OnNoGradient(wxCommandEvent& event)
{
    // Inverted because the box says "kein Verlauf": ticking it passes false.
    model_->SetGradientOn(!event.IsChecked());
    event.Skip();
}

void DisplayOptions3D::OnGradientChoice(wxCommandEvent& event)
{
    // The index counts from 0 in the order of the labels the model supplied.
    model_->SelectGradient(event.GetSelection());
    event.Skip();
}

void DisplayOptions3D::OnAntiAliasChoice(wxCommandEvent& event)
{
    model_->SelectAntiAlias(event.GetSelection());
    event.Skip();
}

void DisplayOptions3D::OnProjectionChoice(wxCommandEvent& event)
{
    model_->SelectProjection(event.GetSelection());
    event.Skip();
}

void DisplayOptions3D::OnBuildPreview(wxCommandEvent& event)
{
    // Without OpenGL the options can still be edited, without the preview.
    try {
        // Both the program's own Goof and Open CASCADE's Standard_Failure end as log messages
        // here; an exception of another type would leave the handler.
        BuildPreview();
        ValuesChanged(GetValues());
    } catch (const Halvorn::Goof& goof) {
        wxLogError("%s", goof.Message());
    } catch (const Standard_Failure& failure) {
        wxLogError("%s", failure.GetMessageString());
    }
    event.Skip();
}

void DisplayOptions3D::OnColour1Click(wxMouseEvent& event)
{
    model_->PickColour1();
    // Skipping a mouse press keeps the default handling, through which a window receives the
    // focus.
    event.Skip();
}

void DisplayOptions3D::OnSwapColours(wxMouseEvent& event)
{
    // Runs when the mouse button goes down, before the release that would complete a normal button
    // click.
    model_->SwapColours();
    event.Skip();
}

void DisplayOptions3D::OnColour2Click(wxMouseEvent& event)
{
    model_->PickColour2();
    event.Skip();
}

} // namespace Halvorn::PWCore
