// The canvas tests' fixture: a real canvas in a frame on the test display,
// its paint read back from DrawPanel on a bitmap, and the pictures' pixels.
#pragma once

#include "Support/PanelWithHoles.h"
#include "Support/StoreDialogHost.h"

#include "Canvas/CanvasPlatte.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/uiaction.h>

namespace CanvasTest {

using Pt = Halvorn::Point<long, 3u>;

// A panel of 100 x 50 mm with the holes (micrometres), unmodified, on the
// settings record (the test program's unless given).
inline std::shared_ptr<Halvorn::PWCore::Platte> MakePanel(
    std::initializer_list<std::pair<std::int32_t, std::int32_t>> holes,
    const GlobalSettingsRecord& settings = PanelTest::TestSettings())
{
    std::shared_ptr<Halvorn::PWCore::Platte> panel = TestSupport::PanelWithHoles(holes, settings);
    panel->ClearModified(true);
    return panel;
}

// A frame of 600 x 400 client pixels holding the canvas of the panel,
// reporting to the host (none unless given), on the dialogs' host given
// (which must outlive it; the window's own unless given).
class CanvasWindow {
public:
    explicit CanvasWindow(std::shared_ptr<Halvorn::PWCore::Platte> panel, const wxString& fileName = wxString(),
                          CanvasHost* host = nullptr, TestSupport::StoreDialogHost* dialogs = nullptr)
        : dialogs_(dialogs != nullptr ? *dialogs : ownDialogs_)
    {
        // A test before may have left the X server's pointer where this
        // frame comes (a box's button clicked with the real mouse): the
        // canvas would get its entry and draw the crosshair there. It goes
        // to the screen's far corner first, away from the frame.
        const wxSize screen = wxGetDisplaySize();
        wxUIActionSimulator().MouseMove(screen.GetWidth() - 1, screen.GetHeight() - 1);
        frame_ = new wxFrame(nullptr, wxID_ANY, "canvas");
        frame_->SetClientSize(600, 400);
        view_ = Halvorn::PWCore::PanelDisplayManager::Create(std::move(panel), fileName);
        canvas_ = new hvnCanvasPlatte(frame_, wxDefaultPosition, wxSize(600, 400), view_, dialogs_, host);
        frame_->Show();
        Settle();
    }
    ~CanvasWindow()
    {
        frame_->Destroy();
        Settle();
    }
    hvnCanvasPlatte& Canvas() { return *canvas_; }
    Halvorn::PWCore::Platte& Panel() { return *view_->panel; }
    wxFrame& Frame() { return *frame_; }
    // The dialogs' host of the window's canvas.
    TestSupport::StoreDialogHost& Dialogs() { return dialogs_; }

    // The canvas's paint, on a bitmap of its client size.
    wxImage Paint()
    {
        Settle();
        const wxSize client = canvas_->GetClientSize();
        wxBitmap bitmap(client.GetWidth(), client.GetHeight(), 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            canvas_->DoPrepareDC(dc);
            canvas_->DrawPanel(dc);
        }
        return bitmap.ConvertToImage();
    }

    static void Settle()
    {
        for (int i = 0; i < 5; ++i) {
            wxTheApp->ProcessPendingEvents();
            while (wxTheApp->Pending())
                wxTheApp->Dispatch();
            wxYield();
        }
    }

private:
    TestSupport::StoreDialogHost ownDialogs_{nullptr};
    TestSupport::StoreDialogHost& dialogs_;
    wxFrame* frame_ = nullptr;
    std::shared_ptr<Halvorn::PWCore::PanelDisplayManager> view_;
    hvnCanvasPlatte* canvas_ = nullptr;
};

inline void SavePicture(const wxImage& image, const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(PW_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    image.SaveFile(wxString::FromUTF8((folder / name).string()), wxBITMAP_TYPE_PNG);
}

inline wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The pixels where the two pictures differ.
inline std::set<std::pair<int, int>> Differences(const wxImage& a, const wxImage& b)
{
    std::set<std::pair<int, int>> result;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (PixelAt(a, x, y) != PixelAt(b, x, y))
                result.insert({x, y});
    return result;
}

// The distances between neighbouring marked columns in the row.
inline std::set<int> ColumnSteps(const std::set<std::pair<int, int>>& marks, int row)
{
    std::vector<int> columns;
    for (const auto& [x, y] : marks)
        if (y == row)
            columns.push_back(x);
    std::set<int> steps;
    for (std::size_t i = 1; i < columns.size(); ++i)
        steps.insert(columns[i] - columns[i - 1]);
    return steps;
}

} // namespace CanvasTest
