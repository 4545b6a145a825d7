// A 3D canvas in a frame of its own under Xvfb, with its viewer set up, and
// a meshed sample box to show; pictures of the view are taken with
// V3d_View::ToPixMap (the toolkit's screen copy misses GL) and kept as PNG
// in the build folder's screenshots.
#pragma once

#include "Model3D/ShapeScene.h"
#include "dlgOther/View3D/OciCanvas.h"

#include "UiTestSupport.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Image_PixMap.hxx>

#include <filesystem>
#include <memory>
#include <string>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>

namespace TestSupport {

// A grey 100 × 50 × 2 box, meshed.
inline std::shared_ptr<Halvorn::PWCore::ShapeScene> SampleBoxScene()
{
    TopoDS_Shape box = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, -2), 100, 50, 2).Shape();
    BRepMesh_IncrementalMesh(box, 0.1);
    auto scene = std::make_shared<Halvorn::PWCore::ShapeScene>();
    scene->AddPlain(box, Halvorn::PWCore::SurfaceLook{1.0, 128, 128, 128, 255});
    return scene;
}

// The view's picture at its window size.
inline wxImage ViewPicture(const opencascade::handle<V3d_View>& view)
{
    Standard_Integer width = 0, height = 0;
    view->Window()->Size(width, height);
    Image_PixMap pixmap;
    pixmap.InitZero(Image_Format_RGB, width, height);
    if (!view->ToPixMap(pixmap, width, height))
        return wxImage();
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Quantity_ColorRGBA colour = pixmap.PixelColor(x, y, true);
            const NCollection_Vec4<float> rgba = colour;
            image.SetRGB(x, y, static_cast<unsigned char>(rgba.r() * 255 + 0.5),
                         static_cast<unsigned char>(rgba.g() * 255 + 0.5),
                         static_cast<unsigned char>(rgba.b() * 255 + 0.5));
        }
    return image;
}

inline void KeepPicture(const wxImage& image, const std::string& name)
{
    const std::filesystem::path folder(PW_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    image.SaveFile(wxString::FromUTF8((folder / name).string()), wxBITMAP_TYPE_PNG);
}

// A picture of a window with the GL picture of its canvas pasted in place
// (the window's own drawing misses GL).
inline void KeepWindowWithView(wxWindow& window, const Halvorn::OciCanvas& canvas, const std::string& name)
{
    const std::filesystem::path folder(PW_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / name).string();
    if (!SaveWindowPicture(&window, path))
        return;
    wxImage picture(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
    if (!canvas.View().IsNull() && picture.IsOk()) {
        const wxPoint at = canvas.GetScreenPosition() - window.GetScreenPosition();
        picture.Paste(ViewPicture(canvas.View()), at.x, at.y);
        picture.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
    }
}

class ViewerWindow {
public:
    ViewerWindow()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "viewer", wxDefaultPosition, wxSize(400, 300));
        canvas = new Halvorn::OciCanvas(frame);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(canvas, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        frame->Layout();
        Settle();
        canvas->InitViewer();
    }
    ~ViewerWindow() { frame->Destroy(); }
    ViewerWindow(const ViewerWindow&) = delete;
    ViewerWindow& operator=(const ViewerWindow&) = delete;

    wxFrame* frame;
    Halvorn::OciCanvas* canvas;
};

} // namespace TestSupport
