// Step 4: "Speichern unter" writes the panel as "front.plw" into the user's
// folder (the save dialog answered with its own controls), "Schließen"
// closes the document, and the first entry of "Erneut öffnen" opens it again
// with every element as it was.
#include "Tour.h"
#include "TourProgram.h"

#include "CanvasPlatte.h"
#include "MainWin.h"
#include "RecentFiles.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Elements/TextGravur.h"
#include "Panel/Platte.h"

#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/menu.h>

using Halvorn::PWCore::Element;

namespace {

// What a person can tell of each element: its type, place and sizes.
std::vector<std::string> Elements(const hvnCanvasPlatte& canvas)
{
    namespace P = Halvorn::PWCore;
    std::vector<std::string> described;
    for (const Element* element = canvas.GetPanel()->GetFirstElement(); element != nullptr;
         element = element->GetNext()) {
        std::string text = "type " + std::to_string(element->GetType()) + " at (" +
                           std::to_string(element->GetPosition().x) + ", " + std::to_string(element->GetPosition().y) +
                           ")";
        if (const auto* outline = dynamic_cast<const P::Border*>(element))
            text += " " + std::to_string(outline->Width) + " x " + std::to_string(outline->Height) + " x " +
                    std::to_string(outline->Thickness) + " " + outline->MaterialName.utf8_string();
        else if (const auto* hole = dynamic_cast<const P::Hole*>(element))
            text += " diameter " + std::to_string(hole->Diameter);
        else if (const auto* pocket = dynamic_cast<const P::Plane*>(element))
            text += " " + std::to_string(pocket->Width) + " x " + std::to_string(pocket->Height) + " depth " +
                    std::to_string(pocket->Depth) + " shape " + std::to_string(pocket->Shape);
        else if (const auto* cutOut = dynamic_cast<const P::RectHole*>(element))
            text += " " + std::to_string(cutOut->Width) + " x " + std::to_string(cutOut->Height) + " radius " +
                    std::to_string(cutOut->CornerR);
        else if (const auto* engraving = dynamic_cast<const P::TextGravur*>(element))
            for (const wxString& line : engraving->GetLines())
                text += " \"" + line.utf8_string() + "\"";
        described.push_back(text);
    }
    return described;
}

// Answers the save dialog as a person does: the folder chosen, the name
// typed, "Speichern" pressed once the dialog stands on the file.
TestSupport::PendingAnswer SaveDialogAnswer(const std::filesystem::path& file)
{
    auto typed = std::make_shared<bool>(false);
    return TestSupport::WhenGtkDialogShown([file, typed](GtkDialog* dialog) {
        if (!GTK_IS_FILE_CHOOSER(dialog))
            return false;
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
        if (!*typed) {
            gtk_file_chooser_set_current_folder(chooser, file.parent_path().c_str());
            gtk_file_chooser_set_current_name(chooser, file.filename().c_str());
            *typed = true;
            return false;
        }
        gchar* chosen = gtk_file_chooser_get_filename(chooser);
        const bool ready = chosen != nullptr && std::filesystem::path(chosen) == file;
        g_free(chosen);
        return ready && TestSupport::ClickResponse(dialog, GTK_RESPONSE_ACCEPT);
    });
}

} // namespace

void Tour::SaveCloseAndReopen(Road& road)
{
    ASSERT_NE(road.canvas, nullptr) << "no panel to save";
    const std::vector<std::string> placed = Elements(*road.canvas);
    const std::filesystem::path file = road.files / "front.plw";
    {
        const TestSupport::PendingAnswer answer = SaveDialogAnswer(file);
        MenuCommand(*road.frame, wxID_SAVEAS);
    }
    ASSERT_TRUE(std::filesystem::exists(file)) << "nothing saved as " << file;
    EXPECT_FALSE(road.canvas->GetPanel()->IsModified());
    EXPECT_EQ(road.frame->GetNotebook()->GetPageText(0), "front.plw");
    road.panelFile = file;

    MenuCommand(*road.frame, wxID_CLOSE);
    ASSERT_EQ(road.frame->GetNotebook()->GetPageCount(), 0u) << "the document did not close";
    road.canvas = nullptr;

    // "Erneut öffnen" offers the file first.
    const wxMenuItem* first = road.frame->GetMenuBar()->FindItem(RecentFiles::FirstId);
    ASSERT_NE(first, nullptr) << "no recent files";
    EXPECT_EQ(first->GetItemLabel(), "&1: " + wxString::FromUTF8(file.string()));
    MenuCommand(*road.frame, RecentFiles::FirstId);
    ASSERT_TRUE(WaitFor([&road] { return road.frame->GetNotebook()->GetPageCount() == 1; }, 10000))
        << "the recent file did not open";
    road.canvas = road.frame->GetSelectedCanvas();
    ASSERT_NE(road.canvas, nullptr);
    EXPECT_EQ(road.canvas->GetFileName(), wxString::FromUTF8(file.string()));
    EXPECT_FALSE(road.canvas->GetPanel()->IsModified());
    EXPECT_EQ(Elements(*road.canvas), placed);
    Picture(road, 4, "reopened");
}
