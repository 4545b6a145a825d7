// The window in which OpenCASCADE draws a 3D scene: it owns the viewing
// chain (display connection, OpenGL driver, viewer, view, interactive
// context), shows the presentations of a ShapeScene, applies the 3D display
// options and carries the camera navigation. It draws at its X window's
// size as it stands when it draws; a paint that finds nothing changed since
// the last picture (scene, options, camera, size) copies that picture to
// the window instead of drawing it anew; one while the toolkit has yet to
// resize the X window, or a size event that changes nothing, draws nothing,
// and redraws asked for before the window's first paint wait for it. Mouse
// and key events travel on
// to the parent window, which hands them to the navigator.
#pragma once

#include "Model3D/ShapeScene.h"
#include "dlgOther/View3D/ViewNavigator.h"
#include "dlgOther/View3D/Win3DOptions.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <memory>
#include <vector>

#include <wx/window.h>

struct GlobalSettingsRecord;

namespace Halvorn {

class OciCanvas : public wxWindow {
public:
    // Creates the window with a black background and no gradient; with
    // initViewer the viewing chain at once (see InitViewer).
    OciCanvas(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "panel",
              bool initViewer = false);
    ~OciCanvas() override;

    // Builds the viewing chain on the canvas's X11 window (made native and
    // realised first): orthographic view with 4 MSAA samples, the lights,
    // the axis triedron, shaded display; a new navigator; the stand-ins of
    // the first picture (see StandIns). Again, replaces every member.
    // Throws Halvorn::Failure when the window is not an X11 window, and
    // OpenCASCADE's errors when the GL driver cannot start.
    void InitViewer();
    // Switches on the three directional head lights.
    void SetupLights();

    // Keeps the background colours and gradient of the record for the next
    // picture, without drawing: colour 1 alone without a gradient (or with
    // one outside 1-8), else the gradient from colour 1 to colour 2. False
    // without a view.
    bool SetBackground(const Halvorn::PWCore::Win3DOptions& options);
    // Applies a whole record: background, projection (anything but 1
    // orthographic), anti-aliasing samples; fits the scene with the margin
    // when it is 0 or more; draws once. False without a view.
    bool ApplyOptions(const Halvorn::PWCore::Win3DOptions& options, float fitMargin);
    // The options shown: the background kept, the view's samples and
    // projection; the built-in defaults without a view.
    Halvorn::PWCore::Win3DOptions GetOptions() const;
    // Sets the camera's projection type and redraws; false without a view.
    bool SetProjection(Graphic3d_Camera::Projection projection);
    // Flag 1 (which wins): the arrow with hourglass; flag 2: the arrow;
    // neither: the cursor stays.
    void SetCursorMode(int flags);

    // Takes every shown presentation out of the context, without a redraw.
    void RemoveShapes();
    // Adds the scene's textured presentations (display mode 3) and its
    // coloured look groups (shaded), none of them selectable, then updates
    // and redraws once; without redraw the caller's next redraw shows them
    // (a new camera, say).
    void ShowScene(const std::shared_ptr<Halvorn::PWCore::ShapeScene>& scene, bool redraw = true);
    // Updates the context's viewer, which redraws the view (at the window's
    // size); while the toolkit has yet to resize the X window to the
    // canvas's size, the paint after that resize draws instead, and before
    // the canvas's first paint since InitViewer (the expose of its window
    // being shown) that paint.
    void UpdateViewer();
    // The navigator's first camera, fitted to the window's size and drawn
    // (when and where UpdateViewer draws), when there is a navigator.
    void InitialView();

    // The chain's members; empty before InitViewer.
    const opencascade::handle<V3d_View>& View() const { return view_; }
    const opencascade::handle<AIS_InteractiveContext>& Context() const { return context_; }
    const std::shared_ptr<ViewNavigator>& Navigator() const { return navigator_; }
    // Tells of a failed paint or size handler: the first time in a box
    // ("ocicanvas onpaint failed!", captioned "Message"), later only in the
    // log, so that closing the box (which repaints) cannot bring it back.
    // The box goes to the notices of the record the canvas shows for; only
    // the log without one.
    void ReportDrawFailure();
    // The program's record whose notices show the draw failure's box (not
    // owned: it must outlive the canvas); none until set.
    void SetProgramSettings(const GlobalSettingsRecord& settings) { settings_ = &settings; }

    // The presentations shown, in display order.
    const std::vector<opencascade::handle<AIS_InteractiveObject>>& Shown() const { return shown_; }
    // The stand-ins of the first picture: a textured and a plain
    // presentation of a box far smaller than a pixel, displayed by
    // InitViewer, so that the first picture, drawn while the model is still
    // being built, makes the GL driver compile the shading programs a scene
    // needs; the model's first picture then only draws. They leave no mark
    // on the picture, and go after the first picture drawn by ApplyOptions
    // or a paint, or when a scene shows or RemoveShapes clears: empty then.
    const std::vector<opencascade::handle<AIS_InteractiveObject>>& StandIns() const { return standIns_; }

protected:
    wxSize DoGetBestClientSize() const override { return wxSize(400, 280); }

private:
    // Displays the scene's presentations, without a redraw, and keeps them
    // in the list.
    void DisplayScene(const Halvorn::PWCore::ShapeScene& scene,
                      std::vector<opencascade::handle<AIS_InteractiveObject>>& into);
    // Takes the stand-ins out of the context, without a redraw.
    void DropStandIns();
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    // Resizes the view and sets the camera's aspect when its X window's
    // size differs from the one the view last took (true then); nothing is
    // drawn.
    bool FitViewToWindow();
    // Notes that the view's picture shows the scene, options and camera as
    // they stand.
    void PictureDrawn();
    // Whether something changed since the last picture: the scene or the
    // options through this canvas, the camera, or whatever OpenCASCADE
    // itself invalidated.
    bool PictureStale() const;
    // Whether the toolkit has yet to bring the X window to the canvas's
    // size (a layout changed it): the paint after that resize draws.
    bool ResizePending() const;
    // Whether the canvas's size or its X window's differs from the size the
    // view last took: a paint then draws the picture anew.
    bool SizeChanged() const;
    void OnFocus(wxFocusEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    opencascade::handle<AIS_InteractiveContext> context_;
    std::vector<opencascade::handle<AIS_InteractiveObject>> shown_;
    std::vector<opencascade::handle<AIS_InteractiveObject>> standIns_;
    opencascade::handle<Aspect_DisplayConnection> displayConnection_;
    opencascade::handle<OpenGl_GraphicDriver> driver_;
    opencascade::handle<V3d_Viewer> viewer_;
    opencascade::handle<V3d_View> view_;
    std::shared_ptr<ViewNavigator> navigator_;
    std::uint32_t colour1_;
    std::uint32_t colour2_;
    std::int32_t gradient_ = 0;
    bool drawFailureShown_ = false;
    const GlobalSettingsRecord* settings_ = nullptr;
    // The X window's size the view last took.
    Standard_Integer viewWidth_ = 0;
    Standard_Integer viewHeight_ = 0;
    // Whether the last picture shows the scene and options as they stand,
    // and the camera it was drawn with.
    bool pictureCurrent_ = false;
    // Whether a paint has put a picture in the X window since InitViewer:
    // until then redraws wait for that first paint, so that a model shown
    // before the window's first expose is drawn once, by that expose.
    bool painted_ = false;
    Graphic3d_WorldViewProjState drawnCamera_;

    wxDECLARE_EVENT_TABLE();
};

} // namespace Halvorn
