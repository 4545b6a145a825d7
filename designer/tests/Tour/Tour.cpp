// The pictures of the road: what a window shows, drawn by the window itself
// (so that no other window on the display can cover it), with the OpenGL
// pictures of its 3D views pasted in place, which the window's own drawing
// leaves out.
#include "Tour.h"

#include "MainWin/MainWin.h"
#include "TourCommands.h"

#include "dlgOther/View3D/OciCanvas.h"

#include "Support/ViewerWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>

#include <wx/image.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace {

// The shown 3D canvases among the window and its descendants.
void CollectViews(wxWindow& window, std::vector<Halvorn::OciCanvas*>& views)
{
    if (auto* canvas = dynamic_cast<Halvorn::OciCanvas*>(&window); canvas != nullptr && canvas->IsShownOnScreen())
        views.push_back(canvas);
    for (wxWindow* child : window.GetChildren())
        if (!child->IsTopLevel())
            CollectViews(*child, views);
}

// Whether the picture has more than a handful of colours: a blank or
// one-coloured picture shows nothing.
bool ShowsSomething(const wxImage& image)
{
    std::set<unsigned long> colours;
    const unsigned char* data = image.GetData();
    const long pixels = static_cast<long>(image.GetWidth()) * image.GetHeight();
    for (long i = 0; i < pixels && colours.size() <= 8; i += 7)
        colours.insert((static_cast<unsigned long>(data[3 * i]) << 16) | (data[3 * i + 1] << 8) | data[3 * i + 2]);
    return colours.size() > 8;
}

} // namespace

void Tour::Picture(Road& road, int number, const std::string& step, void* window)
{
    auto* shown = window != nullptr ? static_cast<wxWindow*>(window) : static_cast<wxWindow*>(road.frame);
    ASSERT_NE(shown, nullptr) << "no window for the picture " << step;
    ASSERT_FALSE(road.pictures.empty()) << "no folder for the pictures";
    std::filesystem::create_directories(road.pictures);
    const std::string path = (road.pictures / wxString::Format("%02d-%s.png", number, step).utf8_string()).string();
    // What the last changes asked for is laid out and drawn first (GTK does
    // that on its frame clock). A window that closes meanwhile (a progress
    // window whose work ended) leaves no picture.
    const wxWeakRef<wxWindow> alive(shown);
    Pause(std::chrono::milliseconds(200));
    if (!alive)
        return;
    const bool saved = TestSupport::SaveWindowPicture(shown, path);
    if (!alive)
        return;
    ASSERT_TRUE(saved) << "the window of " << path << " cannot be drawn";
    wxImage picture(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(picture.IsOk()) << path;
    std::vector<Halvorn::OciCanvas*> views;
    CollectViews(*shown, views);
    for (Halvorn::OciCanvas* view : views) {
        if (view->View().IsNull())
            continue;
        const wxImage drawn = TestSupport::ViewPicture(view->View());
        ASSERT_TRUE(drawn.IsOk()) << "the 3D view of " << path << " gave no picture";
        const wxPoint at = view->GetScreenPosition() - shown->GetScreenPosition();
        picture.Paste(drawn, at.x, at.y);
    }
    if (!views.empty()) {
        ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) << path;
    }
    EXPECT_TRUE(ShowsSomething(picture)) << "the picture " << path << " shows nothing";
}
