#include "dlgOther/View3D/OciCanvas.h"

#include "Model3D/ColoredPresentations.h"
#include "Other/UserNotices.h"
#include "Support/Goof.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Graphic3d_RenderingParams.hxx>
#include <Standard_Failure.hxx>
#include <V3d_DirectionalLight.hxx>
#include <Xw_Window.hxx>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <wx/dcclient.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

namespace Halvorn {

// clang-format off
wxBEGIN_EVENT_TABLE(OciCanvas, wxWindow)
    EVT_PAINT(OciCanvas::OnPaint)
    EVT_SIZE(OciCanvas::OnSize)
    EVT_SET_FOCUS(OciCanvas::OnFocus)
    EVT_KILL_FOCUS(OciCanvas::OnFocus)
    EVT_MOUSE_EVENTS(OciCanvas::OnMouse)
    EVT_KEY_DOWN(OciCanvas::OnKeyDown)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

Quantity_Color ColourOf(std::uint32_t packed)
{
    return Quantity_Color((packed & 0xff) / 255.0, (packed >> 8 & 0xff) / 255.0, (packed >> 16 & 0xff) / 255.0,
                          Quantity_TOC_sRGB);
}

// The X11 window of the canvas, made native and realised.
Window NativeWindow(wxWindow& canvas)
{
    GtkWidget* widget = canvas.GetHandle();
    if (widget == nullptr)
        throw Halvorn::Failure("OciCanvas: the canvas has no native window");
    gtk_widget_realize(widget);
    GdkWindow* window = gtk_widget_get_window(widget);
    if (window == nullptr || !GDK_IS_X11_WINDOW(window))
        throw Halvorn::Failure("OciCanvas: the canvas is not an X11 window");
    gdk_window_ensure_native(window);
    return gdk_x11_window_get_xid(window);
}

// The scene of the stand-ins, with presentations of its own: a box of a
// micrometre at the origin (meshed once), textured and plain, opaque as a
// panel's faces are. The GL driver compiles a program of its own for a
// texture whose sides are not powers of two, as a panel's pictures are:
// so is the stand-in's.
Halvorn::PWCore::ShapeScene StandInScene()
{
    static const TopoDS_Shape box = [] {
        const TopoDS_Shape shape = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, -0.001), 0.001, 0.001, 0.001).Shape();
        BRepMesh_IncrementalMesh(shape, 0.0001);
        return shape;
    }();
    opencascade::handle<Image_PixMap> pixmap = new Image_PixMap();
    pixmap->InitZero(Image_Format_RGB, 3, 5);
    Halvorn::PWCore::ShapeScene standIns;
    standIns.AddTextured(pixmap, box, Halvorn::PWCore::SurfaceLook{0.6, 255, 255, 255, 255});
    standIns.AddPlain(box, Halvorn::PWCore::SurfaceLook{1.0, 128, 128, 128, 255});
    return standIns;
}

Display* NativeDisplay(wxWindow& canvas)
{
    GdkDisplay* display = gtk_widget_get_display(canvas.GetHandle());
    if (display == nullptr || !GDK_IS_X11_DISPLAY(display))
        throw Halvorn::Failure("OciCanvas: the display is not an X11 display");
    return gdk_x11_display_get_xdisplay(display);
}

} // namespace

OciCanvas::OciCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                     const wxString& name, bool initViewer)
    : wxWindow(parent, id, pos, size, style, name), colour1_(static_cast<std::uint32_t>(wxBLACK->GetRGBA())),
      colour2_(static_cast<std::uint32_t>(wxBLACK->GetRGBA()))
{
    // OpenCASCADE paints the whole window.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (initViewer)
        InitViewer();
}

OciCanvas::~OciCanvas()
{
    navigator_.reset();
    view_.Nullify();
    viewer_.Nullify();
    driver_.Nullify();
    displayConnection_.Nullify();
    shown_.clear();
    context_.Nullify();
}

void OciCanvas::InitViewer()
{
    const Window window = NativeWindow(*this);
    displayConnection_ = new Aspect_DisplayConnection(reinterpret_cast<Aspect_XDisplay*>(NativeDisplay(*this)));
    driver_ = new OpenGl_GraphicDriver(displayConnection_, true);
    viewer_ = new V3d_Viewer(driver_);
    viewer_->SetDefaultViewSize(1000.0);
    opencascade::handle<Xw_Window> xwindow = new Xw_Window(displayConnection_, window);
    view_ = new V3d_View(viewer_, V3d_ORTHOGRAPHIC);
    // Nothing is drawn while the chain is set up: the options applied next
    // and the first paint draw the view.
    const bool immediate = view_->SetImmediateUpdate(false);
    view_->SetWindow(xwindow);
    navigator_ = std::make_shared<ViewNavigator>(this);
    if (!xwindow->IsMapped())
        xwindow->Map();
    SetupLights();
    view_->MustBeResized();
    view_->Window()->Size(viewWidth_, viewHeight_);
    view_->TriedronDisplay(Aspect_TOTP_LEFT_LOWER, Quantity_Color(static_cast<Quantity_NameOfColor>(131)), 0.08,
                           V3d_ZBUFFER);
    context_ = new AIS_InteractiveContext(viewer_);
    context_->SetDisplayMode(AIS_Shaded, false);
    // The scenes come meshed from the model builder's worker; the GUI thread
    // never meshes them again.
    context_->DefaultDrawer()->SetAutoTriangulation(false);
    view_->ChangeRenderingParams().NbMsaaSamples = 4;
    view_->SetImmediateUpdate(immediate);
    shown_.clear();
    standIns_.clear();
    DisplayScene(StandInScene(), standIns_);
    pictureCurrent_ = false;
    painted_ = false;
}

void OciCanvas::SetupLights()
{
    struct Light {
        V3d_TypeOfOrientation direction;
        double intensity;
        double smoothAngle;
    };
    static const Light lights[] = {
        {V3d_Yneg, 0.135, 1.1780972},
        {V3d_YposZneg, 0.2, 1.5707964},
        {V3d_XnegYnegZpos, 0.135, 1.5707964},
    };
    for (const Light& light : lights) {
        opencascade::handle<V3d_DirectionalLight> directional =
            new V3d_DirectionalLight(light.direction, Quantity_Color(static_cast<Quantity_NameOfColor>(508)), true);
        directional->SetIntensity(light.intensity);
        directional->SetSmoothAngle(light.smoothAngle);
        viewer_->SetLightOn(directional);
    }
}

bool OciCanvas::SetBackground(const Halvorn::PWCore::Win3DOptions& options)
{
    if (view_.IsNull())
        return false;
    colour1_ = options.windowFGColor;
    colour2_ = options.windowBGColor;
    gradient_ = options.windowGradient;
    pictureCurrent_ = false;
    // The view draws at each background change while it updates at once;
    // the caller's next redraw shows the background instead.
    const bool immediate = view_->SetImmediateUpdate(false);
    if (gradient_ >= 1 && gradient_ <= 8) {
        view_->SetBgGradientColors(ColourOf(colour1_), ColourOf(colour2_),
                                   static_cast<Aspect_GradientFillMethod>(gradient_), false);
    } else {
        view_->SetBgGradientStyle(Aspect_GradientFillMethod_None, false);
        view_->SetBackgroundColor(ColourOf(colour1_));
    }
    view_->SetImmediateUpdate(immediate);
    return true;
}

bool OciCanvas::ApplyOptions(const Halvorn::PWCore::Win3DOptions& options, float fitMargin)
{
    if (view_.IsNull())
        return false;
    FitViewToWindow();
    SetBackground(options);
    view_->Camera()->SetProjectionType(options.projectionMode == 1 ? Graphic3d_Camera::Projection_Perspective
                                                                   : Graphic3d_Camera::Projection_Orthographic);
    view_->ChangeRenderingParams().NbMsaaSamples = options.antiAlias3D;
    if (fitMargin >= 0)
        ViewNavigator::FitView(view_, fitMargin, false);
    // The viewer's update draws the view, once.
    context_->UpdateCurrentViewer();
    PictureDrawn();
    DropStandIns();
    return true;
}

Halvorn::PWCore::Win3DOptions OciCanvas::GetOptions() const
{
    if (view_.IsNull())
        return Halvorn::PWCore::DefaultWin3DOptions;
    return {colour1_, colour2_, gradient_, view_->RenderingParams().NbMsaaSamples,
            static_cast<std::int32_t>(view_->Camera()->ProjectionType())};
}

bool OciCanvas::SetProjection(Graphic3d_Camera::Projection projection)
{
    if (view_.IsNull())
        return false;
    view_->Camera()->SetProjectionType(projection);
    context_->UpdateCurrentViewer();
    PictureDrawn();
    return true;
}

void OciCanvas::SetCursorMode(int flags)
{
    if (flags & 1)
        SetCursor(wxCursor(wxCURSOR_ARROWWAIT));
    else if (flags & 2)
        SetCursor(wxCursor(wxCURSOR_ARROW));
}

void OciCanvas::RemoveShapes()
{
    DropStandIns();
    if (!context_.IsNull())
        for (const opencascade::handle<AIS_InteractiveObject>& object : shown_)
            context_->Remove(object, false);
    if (!shown_.empty())
        pictureCurrent_ = false;
    shown_.clear();
}

void OciCanvas::DropStandIns()
{
    // They left no mark: the picture stays current.
    if (!context_.IsNull())
        for (const opencascade::handle<AIS_InteractiveObject>& object : standIns_)
            context_->Remove(object, false);
    standIns_.clear();
}

void OciCanvas::ShowScene(const std::shared_ptr<Halvorn::PWCore::ShapeScene>& scene, bool redraw)
{
    if (context_.IsNull() || scene == nullptr)
        return;
    DropStandIns();
    DisplayScene(*scene, shown_);
    pictureCurrent_ = false;
    if (redraw)
        UpdateViewer();
}

void OciCanvas::DisplayScene(const Halvorn::PWCore::ShapeScene& scene,
                             std::vector<opencascade::handle<AIS_InteractiveObject>>& into)
{
    // Nothing in the view is picked, so the presentations are shown without
    // selection modes: their selection data (a box tree over every face and
    // edge of the model) would cost the GUI thread more than the display.
    for (const Halvorn::PWCore::ShapeScene::Presentation& presentation : scene.presentations) {
        into.push_back(presentation);
        context_->SetDisplayMode(presentation, 3, false);
        context_->Display(presentation, 3, -1, false);
    }
    for (const opencascade::handle<AIS_ColoredShape>& coloured : Halvorn::PWCore::ColoredPresentations(scene)) {
        into.push_back(coloured);
        context_->SetDisplayMode(coloured, AIS_Shaded, false);
        context_->Display(coloured, AIS_Shaded, -1, false);
    }
}

void OciCanvas::UpdateViewer()
{
    if (view_.IsNull())
        return;
    // A window being resized draws at the paint that the resize brings, a
    // window not painted yet at its first paint.
    if (ResizePending() || !painted_) {
        Refresh(false);
        return;
    }
    FitViewToWindow();
    // The viewer redraws each of its views, this one included.
    context_->UpdateCurrentViewer();
    PictureDrawn();
}

void OciCanvas::InitialView()
{
    if (view_.IsNull() || navigator_ == nullptr)
        return;
    // The fit draws, with the window's aspect; in a window being resized,
    // the paint that the resize brings draws, in a window not painted yet
    // its first paint.
    FitViewToWindow();
    const bool pending = ResizePending() || !painted_;
    navigator_->InitialView(!pending);
    if (pending)
        Refresh(false);
    else
        PictureDrawn();
}

void OciCanvas::ReportDrawFailure()
{
    if (drawFailureShown_ || settings_ == nullptr) {
        wxLogWarning("ocicanvas onpaint failed!");
        return;
    }
    drawFailureShown_ = true;
    ShowMessageBox(*settings_, "ocicanvas onpaint failed!", "Message", wxOK | wxCENTRE);
}

bool OciCanvas::ResizePending() const
{
    Standard_Integer width = 0, height = 0;
    view_->Window()->Size(width, height);
    const wxSize size = GetClientSize() * GetContentScaleFactor();
    return size.x != width || size.y != height;
}

bool OciCanvas::SizeChanged() const
{
    Standard_Integer width = 0, height = 0;
    view_->Window()->Size(width, height);
    return ResizePending() || width != viewWidth_ || height != viewHeight_;
}

bool OciCanvas::FitViewToWindow()
{
    Standard_Integer width = 0, height = 0;
    view_->Window()->Size(width, height);
    if (width == viewWidth_ && height == viewHeight_)
        return false;
    // The new size and the camera's aspect, without a picture: the caller
    // draws next.
    const bool immediate = view_->SetImmediateUpdate(false);
    view_->MustBeResized();
    view_->SetImmediateUpdate(immediate);
    viewWidth_ = width;
    viewHeight_ = height;
    return true;
}

void OciCanvas::PictureDrawn()
{
    pictureCurrent_ = true;
    drawnCamera_ = view_->Camera()->WorldViewProjState();
}

bool OciCanvas::PictureStale() const
{
    return !pictureCurrent_ || view_->IsInvalidated() || view_->Camera()->WorldViewProjState() != drawnCamera_;
}

void OciCanvas::OnPaint(wxPaintEvent& event)
{
    wxPaintDC dc(this);
    try {
        if (!view_.IsNull()) {
            // The X window's size as it stands now: a size event can come
            // before the toolkit has resized the X window, so the view takes
            // its size here, where it draws.
            const bool resized = FitViewToWindow();
            if (!resized && !PictureStale() && ResizePending()) {
                // The last picture, about to be redrawn at the size the
                // toolkit is bringing the X window to: the paint of that
                // resize draws, so nothing is copied at the old size.
            } else if (resized || PictureStale()) {
                view_->Redraw();
                PictureDrawn();
                painted_ = true;
            } else {
                // An expose of the picture drawn last (the window shown or
                // uncovered, the focus moved): the view copies it from its
                // frame buffer to the window.
                view_->RedrawImmediate();
                painted_ = true;
            }
            DropStandIns();
        }
    } catch (...) {
        ReportDrawFailure();
    }
    event.Skip();
}

void OciCanvas::OnSize(wxSizeEvent& event)
{
    // The paint that follows takes the new size and draws once. A size
    // event that changes nothing (the toolkit sends them as a window shows
    // or its layout is redone) asks for no paint: the picture is already
    // drawn at this size, and whatever the window lost comes back with the
    // expose the server sends.
    if (!view_.IsNull() && SizeChanged())
        Refresh(false);
    event.Skip();
}

void OciCanvas::OnFocus(wxFocusEvent&)
{
}

void OciCanvas::OnMouse(wxMouseEvent& event)
{
    event.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    event.Skip();
}

void OciCanvas::OnKeyDown(wxKeyEvent& event)
{
    event.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    event.Skip();
}

} // namespace Halvorn
