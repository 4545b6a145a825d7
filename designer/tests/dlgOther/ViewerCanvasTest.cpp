// The 3D canvas under Xvfb (Mesa's software GL): the canvas without viewer,
// the options it applies and reports, the background it shows, the
// stand-ins of a new viewer's first picture, a paint that copies the last
// picture unless something changed, a scene shown before the first paint,
// and the navigator's mouse and key rules
// on a real view; a picture of the sample
// box in the canvas's first camera; the picture after the window is resized.
#include "dlgOther/View3D/OciCanvas.h"

#include "Support/ViewerWindow.h"

#include "Other/UserNotices.h"
#include "RecordedNotices.h"

#include <gtest/gtest.h>

#include <AIS_ListOfInteractive.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Graphic3d_Camera.hxx>
#include <TColStd_ListOfInteger.hxx>

#include <chrono>
#include <cstring>
#include <functional>
#include <random>
#include <thread>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

using Halvorn::PWCore::DefaultWin3DOptions;
using Halvorn::PWCore::Win3DOptions;
using TestSupport::ViewerWindow;

namespace {

wxKeyEvent Key(int code, bool shift = false, bool ctrl = false)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = code;
    event.SetShiftDown(shift);
    event.SetControlDown(ctrl);
    return event;
}

wxMouseEvent Mouse(wxEventType type, int x, int y, bool right = false, int wheel = 0)
{
    wxMouseEvent event(type);
    event.m_x = x;
    event.m_y = y;
    event.SetRightDown(right);
    event.m_wheelRotation = wheel;
    event.m_wheelDelta = 120;
    return event;
}

// The camera's direction and up, for comparisons.
struct CameraPose {
    gp_Dir direction, up;
};

CameraPose Pose(const opencascade::handle<V3d_View>& view)
{
    return {view->Camera()->Direction(), view->Camera()->Up()};
}

void ExpectSame(const gp_Dir& a, const gp_Dir& b, double tolerance)
{
    EXPECT_NEAR(a.X(), b.X(), tolerance);
    EXPECT_NEAR(a.Y(), b.Y(), tolerance);
    EXPECT_NEAR(a.Z(), b.Z(), tolerance);
}

// The canvas's X window's pixels as the X server holds them now (Mesa's
// software GL puts each frame there), at the window's size as it stands;
// no event is handled meanwhile.
wxImage ServerPixels(wxWindow& canvas)
{
    GdkWindow* window = gtk_widget_get_window(canvas.GetHandle());
    if (window == nullptr)
        return wxImage();
    Display* display = GDK_WINDOW_XDISPLAY(window);
    const ::Window xid = GDK_WINDOW_XID(window);
    XSync(display, False);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, xid, &attributes) == 0)
        return wxImage();
    XImage* pixels = XGetImage(display, xid, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (pixels == nullptr)
        return wxImage();
    wxImage image(attributes.width, attributes.height);
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(pixels, x, y);
            image.SetRGB(x, y, (pixel & pixels->red_mask) >> 16, (pixel & pixels->green_mask) >> 8,
                         pixel & pixels->blue_mask);
        }
    XDestroyImage(pixels);
    return image;
}

// Whether the canvas's frame lies above every other window on the display.
bool FrameOnTop(wxWindow& canvas)
{
    GdkWindow* frame = gdk_window_get_toplevel(gtk_widget_get_window(canvas.GetHandle()));
    Display* display = GDK_WINDOW_XDISPLAY(frame);
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
        return false;
    ::Window top = 0;
    // Another test's window may close between the listing and the look at
    // it: its error is ignored (the toolkit would end the process on it),
    // and the window counts as not viewable.
    GdkDisplay* gdkDisplay = gdk_window_get_display(frame);
    gdk_x11_display_error_trap_push(gdkDisplay);
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) != 0 && attributes.map_state == IsViewable)
            top = children[i];
    }
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    if (children != nullptr)
        XFree(children);
    return top == GDK_WINDOW_XID(frame);
}

// What the canvas shows on the screen: its frame raised first, above the
// windows of the tests that share the display, and what they covered
// painted again before the pixels are read (until then the X server leaves
// there what the other windows showed, and the toolkit paints an exposed
// window only at its next frame).
wxImage ScreenPicture(wxWindow& canvas)
{
    GdkWindow* window = gtk_widget_get_window(canvas.GetHandle());
    if (window == nullptr)
        return wxImage();
    gdk_window_raise(gdk_window_get_toplevel(window));
    XSync(GDK_WINDOW_XDISPLAY(window), False);
    TestSupport::Settle();
    canvas.Update();
    return ServerPixels(canvas);
}

// Whether the two pictures are the same, pixel for pixel.
bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(), static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

// What the canvas shows once the test passes on the picture that has reached
// the X server, read while no other window lay above its frame (the tests
// side by side on the display raise theirs too), or as it stands after two
// seconds.
wxImage ScreenOnceTrue(wxWindow& canvas, const std::function<bool(const wxImage&)>& test)
{
    wxImage shown;
    for (int i = 0; i < 200; ++i) {
        shown = ScreenPicture(canvas);
        if (FrameOnTop(canvas) && test(shown))
            break;
        TestSupport::Settle();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return shown;
}

// What the canvas shows once two looks in a row see the same picture and
// the test passes on it (a window of another test closed over the canvas
// leaves its pixels there until the canvas has painted again).
wxImage SettledScreen(wxWindow& canvas, const std::function<bool(const wxImage&)>& test = nullptr)
{
    wxImage last;
    return ScreenOnceTrue(canvas, [&](const wxImage& shown) {
        const bool same = SamePixels(shown, last);
        last = shown;
        return same && (!test || test(shown));
    });
}

// The X window's size of the canvas.
wxSize ScreenSize(wxWindow& canvas)
{
    GdkWindow* window = gtk_widget_get_window(canvas.GetHandle());
    XWindowAttributes attributes;
    if (window == nullptr ||
        XGetWindowAttributes(GDK_WINDOW_XDISPLAY(window), GDK_WINDOW_XID(window), &attributes) == 0)
        return wxSize();
    return wxSize(attributes.width, attributes.height);
}

// The box around the pixels whose channel (0 red, 1 green, 2 blue) stands
// 60 above the other two.
wxRect ColourBox(const wxImage& image, int channel)
{
    wxRect box;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int rgb[] = {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
            if (rgb[channel] > rgb[(channel + 1) % 3] + 60 && rgb[channel] > rgb[(channel + 2) % 3] + 60)
                box = box.IsEmpty() ? wxRect(x, y, 1, 1) : box.Union(wxRect(x, y, 1, 1));
        }
    return box;
}

class ViewerCanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.canvas->ShowScene(TestSupport::SampleBoxScene());
        window.canvas->InitialView();
    }
    const opencascade::handle<V3d_View>& View() { return window.canvas->View(); }
    Halvorn::ViewNavigator& Navigator() { return *window.canvas->Navigator(); }

    ViewerWindow window;
};

TEST(OciCanvas, WithoutViewerNothingIsAppliedAndTheDefaultsAreReported)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "no viewer");
    auto* canvas = new Halvorn::OciCanvas(frame);
    EXPECT_EQ(canvas->GetBestSize(), wxSize(400, 280));
    EXPECT_FALSE(canvas->ApplyOptions(Win3DOptions{1, 2, 0, 0, 1}, 0.4f));
    EXPECT_FALSE(canvas->SetBackground(Win3DOptions{1, 2, 0, 0, 1}));
    EXPECT_FALSE(canvas->SetProjection(Graphic3d_Camera::Projection_Perspective));
    EXPECT_EQ(canvas->GetOptions(), DefaultWin3DOptions);
    canvas->RemoveShapes();
    canvas->InitialView();
    frame->Destroy();
}

// How a new viewer's stand-ins go: cleared with the shapes, with the first
// picture the options draw, or for a scene shown before any picture.
enum class StandInsGo {
    WithTheShapes,
    WithTheOptionsPicture,
    ForAScene
};

class StandInsTest : public ::testing::TestWithParam<StandInsGo> {};

// The stand-ins go, and the context shows what the canvas shows and nothing
// else; they drew nothing one could see: the viewer's picture with them
// equals, pixel for pixel, its picture once cleared with the shapes.
TEST_P(StandInsTest, TheyLeaveNoMarkAndGo)
{
    ViewerWindow window;
    Halvorn::OciCanvas& canvas = *window.canvas;
    const auto displayed = [&] {
        AIS_ListOfInteractive objects;
        canvas.Context()->DisplayedObjects(objects);
        return objects.Size();
    };
    ASSERT_EQ(canvas.StandIns().size(), 2u);
    EXPECT_EQ(displayed(), 2);
    EXPECT_TRUE(canvas.Shown().empty());
    const wxImage withStandIns = TestSupport::ViewPicture(canvas.View());
    switch (GetParam()) {
    case StandInsGo::WithTheShapes:
        canvas.RemoveShapes();
        break;
    case StandInsGo::WithTheOptionsPicture:
        ASSERT_TRUE(canvas.ApplyOptions(canvas.GetOptions(), -1));
        break;
    case StandInsGo::ForAScene:
        canvas.ShowScene(TestSupport::SampleBoxScene(), false);
        break;
    }
    EXPECT_TRUE(canvas.StandIns().empty());
    EXPECT_EQ(displayed(), static_cast<int>(canvas.Shown().size()));
    EXPECT_EQ(canvas.Shown().size(), GetParam() == StandInsGo::ForAScene ? 1u : 0u);
    // The options bring a background of their own.
    if (GetParam() != StandInsGo::WithTheShapes)
        return;
    const wxImage without = TestSupport::ViewPicture(canvas.View());
    ASSERT_TRUE(withStandIns.IsOk());
    ASSERT_EQ(withStandIns.GetSize(), without.GetSize());
    EXPECT_TRUE(SamePixels(withStandIns, without));
}

INSTANTIATE_TEST_SUITE_P(OciCanvas, StandInsTest,
                         ::testing::Values(StandInsGo::WithTheShapes, StandInsGo::WithTheOptionsPicture,
                                           StandInsGo::ForAScene));

TEST_F(ViewerCanvasTest, ADrawFailureIsBoxedOncePerCanvas)
{
    const PanelTest::RecordedNotices notices;
    // Without a record the failure goes to the log only, and the first box
    // is still to come.
    window.canvas->ReportDrawFailure();
    EXPECT_TRUE(notices.calls.empty());
    window.canvas->SetProgramSettings(PanelTest::TestSettings());
    window.canvas->ReportDrawFailure();
    window.canvas->ReportDrawFailure();
    EXPECT_EQ(notices.calls, std::vector<std::string>{"box ocicanvas onpaint failed! / Message"});
}

TEST_F(ViewerCanvasTest, TheSceneIsShownAndRemoved)
{
    EXPECT_EQ(window.canvas->Shown().size(), 1u);
    TestSupport::KeepPicture(TestSupport::ViewPicture(View()), "viewer-canvas-initial.png");
    window.canvas->RemoveShapes();
    EXPECT_TRUE(window.canvas->Shown().empty());
    EXPECT_EQ(window.canvas->Context()->NbCurrents(), 0);
}

TEST_F(ViewerCanvasTest, AShownSceneIsNotSelectableAndDrawnAsASelectableOne)
{
    // A textured slab beside a plain post of another look: both kinds of
    // presentation, off the origin and not square.
    TopoDS_Shape slab = BRepPrimAPI_MakeBox(gp_Pnt(12, 7, 0), 60, 25, 1.5).Shape();
    TopoDS_Shape post = BRepPrimAPI_MakeBox(gp_Pnt(80, 33, 0), 14, 9, 6).Shape();
    BRepMesh_IncrementalMesh(slab, 0.1);
    BRepMesh_IncrementalMesh(post, 0.1);
    opencascade::handle<Image_PixMap> pixmap = new Image_PixMap();
    ASSERT_TRUE(pixmap->InitZero(Image_Format_RGB, 4, 2));
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            pixmap->SetPixelColor(x, y, Quantity_Color(0.2 * x, 0.9 - 0.5 * y, 0.3, Quantity_TOC_RGB));
    auto scene = std::make_shared<Halvorn::PWCore::ShapeScene>();
    scene->AddTextured(pixmap, slab, Halvorn::PWCore::SurfaceLook{0.6, 200, 40, 40, 255});
    scene->AddPlain(post, Halvorn::PWCore::SurfaceLook{1.0, 30, 160, 60, 255});
    window.canvas->RemoveShapes();
    window.canvas->ShowScene(scene);
    window.canvas->InitialView();
    ASSERT_EQ(window.canvas->Shown().size(), 2u);
    const wxImage shown = TestSupport::ViewPicture(View());
    ASSERT_TRUE(shown.IsOk());
    for (const opencascade::handle<AIS_InteractiveObject>& object : window.canvas->Shown()) {
        TColStd_ListOfInteger modes;
        window.canvas->Context()->ActivatedModes(object, modes);
        EXPECT_TRUE(modes.IsEmpty());
    }
    // The same presentations selectable in their default mode draw the same
    // picture, pixel for pixel.
    for (const opencascade::handle<AIS_InteractiveObject>& object : window.canvas->Shown())
        window.canvas->Context()->Activate(object, 0);
    window.canvas->UpdateViewer();
    const wxImage selectable = TestSupport::ViewPicture(View());
    ASSERT_EQ(selectable.GetSize(), shown.GetSize());
    EXPECT_EQ(std::memcmp(selectable.GetData(), shown.GetData(),
                          static_cast<std::size_t>(shown.GetWidth()) * shown.GetHeight() * 3),
              0);
}

TEST_F(ViewerCanvasTest, AppliedOptionsAreReportedBackAndOutOfRangeOnesDrawSafely)
{
    const Win3DOptions applied{0xff0000ffu, 0xff00ff00u, 3, 8, 1};
    ASSERT_TRUE(window.canvas->ApplyOptions(applied, -1));
    EXPECT_EQ(window.canvas->GetOptions(), applied);
    // A loaded record is not range-checked: projection 3 draws orthographic,
    // gradient 12 without a gradient; the record keeps its values.
    ASSERT_TRUE(window.canvas->ApplyOptions(Win3DOptions{0xff0000ffu, 0xff00ff00u, 12, 0, 3}, -1));
    EXPECT_EQ(View()->Camera()->ProjectionType(), Graphic3d_Camera::Projection_Orthographic);
    EXPECT_EQ(View()->GradientBackground().BgGradientFillMethod(), Aspect_GradientFillMethod_None);
    EXPECT_EQ(window.canvas->GetOptions().windowGradient, 12);
}

TEST_F(ViewerCanvasTest, WithoutGradientColourOneFillsTheBackground)
{
    window.canvas->RemoveShapes();
    window.canvas->ApplyOptions(Win3DOptions{0xff0000ffu, 0xffff0000u, 0, 0, 0}, -1);
    const wxImage plain = TestSupport::ViewPicture(View());
    ASSERT_TRUE(plain.IsOk());
    for (const wxPoint& at : {wxPoint(2, 2), wxPoint(plain.GetWidth() - 3, plain.GetHeight() - 3)}) {
        EXPECT_EQ(plain.GetRed(at.x, at.y), 255);
        EXPECT_EQ(plain.GetBlue(at.x, at.y), 0);
    }
    window.canvas->ApplyOptions(Win3DOptions{0xff0000ffu, 0xffff0000u, 5, 0, 0}, -1);
    const wxImage gradient = TestSupport::ViewPicture(View());
    TestSupport::KeepPicture(gradient, "viewer-canvas-corner-gradient.png");
    const int w = gradient.GetWidth(), h = gradient.GetHeight();
    // Colour 1 in the upper left corner, colour 2 in the others.
    EXPECT_GT(gradient.GetRed(2, 2), 200);
    EXPECT_LT(gradient.GetBlue(2, 2), 55);
    for (const wxPoint& at : {wxPoint(w - 3, 2), wxPoint(w - 3, h - 3)}) {
        EXPECT_LT(gradient.GetRed(at.x, at.y), 55);
        EXPECT_GT(gradient.GetBlue(at.x, at.y), 200);
    }
}

// The frame shrinks, then grows taller than wide, and the scene changes
// while the toolkit has yet to resize the X window: whatever the order in
// which the size events and the X window's resize reach the canvas, its
// picture takes the window's size and shows the new scene, and a disc seen
// from above stays round.
TEST_F(ViewerCanvasTest, AfterTheWindowIsResizedADiscStaysRound)
{
    TopoDS_Shape disc = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(30, 12, 0), gp::DZ()), 20, 2).Shape();
    BRepMesh_IncrementalMesh(disc, 0.05);
    auto discScene = [&](const Halvorn::PWCore::SurfaceLook& look) {
        auto scene = std::make_shared<Halvorn::PWCore::ShapeScene>();
        scene->AddPlain(disc, look);
        return scene;
    };
    window.canvas->RemoveShapes();
    View()->TriedronErase();
    window.canvas->ShowScene(discScene({1.0, 210, 40, 30, 255}));
    // The front view looks down on the panel's plane.
    Halvorn::ViewNavigator::SetStandardView(View(), 5);
    View()->FitAll(0.3, true);
    struct Case {
        wxSize size;
        Halvorn::PWCore::SurfaceLook look;
        int channel, before;
    };
    const Case cases[] = {{{260, 300}, {1.0, 30, 200, 40, 255}, 1, 0}, {{330, 420}, {1.0, 40, 60, 210, 255}, 2, 1}};
    for (const Case& c : cases) {
        window.frame->SetSize(c.size);
        window.canvas->RemoveShapes();
        window.canvas->ShowScene(discScene(c.look));
        // The canvas's own pending events first, before the toolkit has
        // resized the X window.
        wxTheApp->ProcessPendingEvents();
        for (int i = 0; i < 200 && ScreenSize(*window.canvas) != window.canvas->GetClientSize(); ++i) {
            TestSupport::Settle();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_EQ(ScreenSize(*window.canvas), window.canvas->GetClientSize());
        // The paint that the resize brings, once the server shows it: on a
        // loaded machine the picture reaches the X server some time after
        // the paint.
        const wxImage shown =
            SettledScreen(*window.canvas, [&](const wxImage& on) { return ColourBox(on, c.channel).width > 20; });
        const wxRect disc = ColourBox(shown, c.channel);
        ASSERT_EQ(shown.GetSize(), window.canvas->GetClientSize());
        TestSupport::KeepPicture(shown, "viewer-canvas-resized-" + std::to_string(c.size.x) + ".png");
        ASSERT_GT(disc.width, 20) << c.size.x;
        EXPECT_NEAR(disc.width, disc.height, 2) << c.size.x;
        // The fit's margin leaves the disc inside the picture.
        EXPECT_GT(disc.x, 0);
        EXPECT_LT(disc.GetRight(), shown.GetWidth() - 1);
        EXPECT_TRUE(ColourBox(shown, c.before).IsEmpty()) << c.size.x;
    }
}

// A paint that finds nothing changed since the last picture copies that
// picture to the window; after a change made without a picture it draws
// anew: a scene shown without a redraw, then the camera turned on the view
// itself. With 4 samples, as the program draws, and without anti-aliasing.
TEST_F(ViewerCanvasTest, APaintCopiesTheLastPictureUnlessSomethingChanged)
{
    const auto paint = [&] {
        window.canvas->Refresh(false);
        window.canvas->Update();
    };
    const auto settledScreen = [&](const std::function<bool(const wxImage&)>& test = nullptr) {
        return SettledScreen(*window.canvas, test);
    };
    TopoDS_Shape post = BRepPrimAPI_MakeBox(gp_Pnt(20, 10, 0), 30, 20, 4).Shape();
    BRepMesh_IncrementalMesh(post, 0.1);
    auto postScene = std::make_shared<Halvorn::PWCore::ShapeScene>();
    postScene->AddPlain(post, Halvorn::PWCore::SurfaceLook{1.0, 230, 30, 20, 255});
    for (const std::int32_t samples : {4, 0}) {
        window.canvas->RemoveShapes();
        window.canvas->ShowScene(TestSupport::SampleBoxScene(), false);
        window.canvas->InitialView();
        ASSERT_TRUE(window.canvas->ApplyOptions(Win3DOptions{0xff302010u, 0xff302010u, 0, samples, 0}, -1));
        const wxImage drawn = settledScreen();
        ASSERT_TRUE(drawn.IsOk()) << samples;
        paint();
        EXPECT_TRUE(SamePixels(settledScreen(), drawn)) << samples;

        window.canvas->RemoveShapes();
        window.canvas->ShowScene(postScene, false);
        paint();
        const wxImage withPost = settledScreen([&](const wxImage& shown) { return !ColourBox(shown, 0).IsEmpty(); });
        TestSupport::KeepPicture(withPost, "viewer-canvas-painted-scene-" + std::to_string(samples) + ".png");
        EXPECT_FALSE(ColourBox(withPost, 0).IsEmpty()) << samples;

        View()->Camera()->SetDirection(gp_Dir(0.3, 0.9, -0.3));
        paint();
        const wxImage turned = settledScreen([&](const wxImage& shown) { return !SamePixels(shown, withPost); });
        EXPECT_FALSE(SamePixels(turned, withPost)) << samples;
    }
}

// The initial view without drawing leaves the picture on the screen as it
// was; the next paint shows it, drawn anew for its camera.
TEST_F(ViewerCanvasTest, TheInitialViewWithoutDrawingWaitsForThePaint)
{
    const auto settledScreen = [&] { return SettledScreen(*window.canvas); };
    const wxImage initial = settledScreen();
    // The pixels read straight before and after the fit, no paint coming
    // between, while no other test's window came over the frame. A window
    // of another test can come over the frame between the two reads, or
    // come and go, leaving the frame's pixels lost: such an attempt is made
    // again once that window has had time to finish, after a wait of its
    // own length, so that two tests raising their frames in turn fall out
    // of step. A fit that drew would change the pixels at every attempt.
    std::minstd_rand waits(std::random_device{}());
    wxImage side, beforeFit, afterFit;
    for (int attempt = 0; attempt < 20; ++attempt) {
        Halvorn::ViewNavigator::SetStandardView(View(), 1);
        window.canvas->UpdateViewer();
        side = settledScreen();
        if (FrameOnTop(*window.canvas)) {
            beforeFit = ServerPixels(*window.canvas);
            Navigator().InitialView(false);
            afterFit = ServerPixels(*window.canvas);
            if (FrameOnTop(*window.canvas) && SamePixels(afterFit, beforeFit))
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50 + waits() % 200));
    }
    ASSERT_FALSE(SamePixels(side, initial));
    EXPECT_TRUE(SamePixels(afterFit, beforeFit));
    window.canvas->Refresh(false);
    window.canvas->Update();
    EXPECT_TRUE(SamePixels(settledScreen(), initial));
}

// A scene shown, and its initial view set, before the window's first
// paint (a model built while the viewer started) is drawn by that paint as
// it is drawn at once in a window painted before: the same picture, pixel
// for pixel, with 4 samples as the program draws.
TEST(OciCanvas, ASceneShownBeforeTheFirstPaintIsDrawnAsAfterIt)
{
    TopoDS_Shape post = BRepPrimAPI_MakeBox(gp_Pnt(20, 10, 0), 30, 20, 4).Shape();
    BRepMesh_IncrementalMesh(post, 0.1);
    auto postScene = std::make_shared<Halvorn::PWCore::ShapeScene>();
    postScene->AddPlain(post, Halvorn::PWCore::SurfaceLook{1.0, 230, 30, 20, 255});
    const auto red = [](const wxImage& shown) { return ColourBox(shown, 0).width > 10; };
    wxImage pictures[2];
    for (const bool beforeFirstPaint : {true, false}) {
        // A hidden window with its viewer, as the 3D view's window starts.
        auto* frame = new wxFrame(nullptr, wxID_ANY, "first paint", wxDefaultPosition, wxSize(420, 330));
        auto* canvas = new Halvorn::OciCanvas(frame);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(canvas, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Layout();
        canvas->InitViewer();
        ASSERT_TRUE(canvas->ApplyOptions(DefaultWin3DOptions, -1));
        const auto show = [&] {
            canvas->ShowScene(postScene, false);
            canvas->InitialView();
        };
        if (beforeFirstPaint)
            show();
        frame->Show();
        if (!beforeFirstPaint) {
            SettledScreen(*canvas);
            show();
        }
        pictures[beforeFirstPaint ? 0 : 1] = SettledScreen(*canvas, red);
        TestSupport::KeepPicture(pictures[beforeFirstPaint ? 0 : 1],
                                 beforeFirstPaint ? "viewer-canvas-first-paint.png" : "viewer-canvas-after-paint.png");
        EXPECT_TRUE(red(pictures[beforeFirstPaint ? 0 : 1])) << beforeFirstPaint;
        frame->Destroy();
        TestSupport::Settle();
    }
    EXPECT_TRUE(SamePixels(pictures[0], pictures[1]));
}

TEST_F(ViewerCanvasTest, AWheelNotchZoomsAsFarAsEight)
{
    struct Case {
        int wheel;
        int same;
    };
    const Case cases[] = {{120, 8}, {-120, -8}, {3, 3}, {9, 8}};
    for (const Case& c : cases) {
        window.canvas->InitialView();
        wxMouseEvent wheel = Mouse(wxEVT_MOUSEWHEEL, 200, 150, false, c.wheel);
        Navigator().OnMouse(wheel);
        const double zoomed = View()->Scale();
        EXPECT_EQ(Navigator().State(), 0);
        window.canvas->InitialView();
        View()->StartZoomAtPoint(200, 150);
        View()->ZoomAtPoint(0, 0, c.same, c.same);
        EXPECT_NEAR(zoomed, View()->Scale(), 1e-9 * zoomed) << c.wheel;
    }
}

TEST_F(ViewerCanvasTest, ARightDragTurnsUntilTheButtonIsReleased)
{
    const CameraPose before = Pose(View());
    wxMouseEvent down = Mouse(wxEVT_RIGHT_DOWN, 100, 100, true);
    Navigator().OnMouse(down);
    EXPECT_EQ(Navigator().State(), 0);
    wxMouseEvent first = Mouse(wxEVT_MOTION, 110, 100, true);
    Navigator().OnMouse(first);
    EXPECT_EQ(Navigator().State(), 1);
    wxMouseEvent second = Mouse(wxEVT_MOTION, 160, 120, true);
    Navigator().OnMouse(second);
    EXPECT_EQ(Navigator().State(), 1);
    wxMouseEvent up = Mouse(wxEVT_RIGHT_UP, 160, 120, false);
    Navigator().OnMouse(up);
    EXPECT_EQ(Navigator().State(), 0);
    EXPECT_GT(before.direction.Angle(View()->Camera()->Direction()), 1e-3);
}

TEST_F(ViewerCanvasTest, ACtrlAltRightDragZoomsByAtMostEightAnEvent)
{
    wxMouseEvent down = Mouse(wxEVT_RIGHT_DOWN, 100, 100, true);
    down.SetControlDown(true);
    down.SetAltDown(true);
    Navigator().OnMouse(down);
    EXPECT_EQ(Navigator().State(), 3);
    const double before = View()->Scale();
    wxMouseEvent far = Mouse(wxEVT_MOTION, 400, 100, true);
    Navigator().OnMouse(far);
    const double zoomed = View()->Scale();

    window.canvas->InitialView();
    View()->StartZoomAtPoint(100, 100);
    View()->ZoomAtPoint(0, 0, 8, 8);
    EXPECT_NE(zoomed, before);
    EXPECT_NEAR(zoomed / before, View()->Scale() / before, 1e-6);
}

TEST_F(ViewerCanvasTest, ShiftZTogglesFrontAndRearUntilAnotherCommand)
{
    const gp_Dir front(0, 0, -1), rear(0, 0, 1);
    struct Step {
        wxKeyEvent key;
        const gp_Dir* shown; // null: no standard view to check
    };
    const Step steps[] = {
        {Key('Z', true), &front},
        {Key('Z', true), &rear},
        {Key('Z', true), &front},
        // Shift alone, as between two presses, leaves the toggle.
        {Key(WXK_SHIFT, true), nullptr},
        {Key('Z', true), &rear},
        {Key('A', true), nullptr},
        {Key('Z', true), &front},
        {Key('Q', true), nullptr},
        {Key('Z', true), &front},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        wxKeyEvent key = steps[i].key;
        Navigator().OnKey(key);
        if (steps[i].shown != nullptr)
            ExpectSame(View()->Camera()->Direction(), *steps[i].shown, 1e-12);
    }
}

TEST_F(ViewerCanvasTest, TheKeysAnswerWhetherTheyWereCommands)
{
    struct Case {
        wxKeyEvent key;
        bool command;
    };
    const Case cases[] = {
        {Key(WXK_F7), true},
        {Key(WXK_LEFT), true},
        {Key(WXK_UP, false, true), true},
        {Key('+', false, true), true},
        {Key('-', false, true), true},
        {Key('R', true), true},
        {Key('N', true), true},
        {Key('X', true), true},
        {Key('Y', true), true},
        {Key('Z'), false},
        {Key('Q', true), false},
        {Key('+'), false},
    };
    for (const Case& c : cases) {
        wxKeyEvent key = c.key;
        EXPECT_EQ(Navigator().OnKey(key), c.command) << c.key.GetKeyCode();
    }
}

TEST_F(ViewerCanvasTest, F7TogglesTheProjection)
{
    wxKeyEvent f7 = Key(WXK_F7);
    Navigator().OnKey(f7);
    EXPECT_EQ(View()->Camera()->ProjectionType(), Graphic3d_Camera::Projection_Perspective);
    Navigator().OnKey(f7);
    EXPECT_EQ(View()->Camera()->ProjectionType(), Graphic3d_Camera::Projection_Orthographic);
}

TEST_F(ViewerCanvasTest, StepsThereAndBackRestoreTheCamera)
{
    const CameraPose before = Pose(View());
    for (auto [there, back] : {std::pair{WXK_UP, WXK_DOWN}, std::pair{WXK_LEFT, WXK_RIGHT}}) {
        wxKeyEvent first = Key(there, false, true), second = Key(back, false, true);
        Navigator().OnKey(first);
        EXPECT_GT(before.up.Angle(View()->Camera()->Up()) + before.direction.Angle(View()->Camera()->Direction()),
                  0.07);
        Navigator().OnKey(second);
        ExpectSame(View()->Camera()->Direction(), before.direction, 1e-9);
        ExpectSame(View()->Camera()->Up(), before.up, 1e-9);
    }
}

TEST_F(ViewerCanvasTest, SnapToAxisTakesTheLargestComponents)
{
    // The initial camera looks mostly along -x with up mostly along +z.
    Halvorn::ViewNavigator::SnapViewToAxis(View());
    ExpectSame(View()->Camera()->Direction(), gp_Dir(-1, 0, 0), 1e-12);
    ExpectSame(View()->Camera()->Up(), gp_Dir(0, 0, 1), 1e-12);
    Halvorn::ViewNavigator::RollViewQuarter(View());
    ExpectSame(View()->Camera()->Up(), gp_Dir(0, 1, 0), 1e-9);
}

TEST_F(ViewerCanvasTest, TheStandardViewsLookAlongTheirAxes)
{
    const gp_Dir directions[] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
    for (int n = 1; n <= 6; ++n) {
        Halvorn::ViewNavigator::SetStandardView(View(), n);
        ExpectSame(View()->Camera()->Direction(), directions[n - 1], 1e-12);
    }
    TestSupport::KeepPicture(TestSupport::ViewPicture(View()), "viewer-canvas-rear.png");
}

} // namespace
