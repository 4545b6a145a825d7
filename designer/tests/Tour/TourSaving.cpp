// Step 4: "Speichern unter" writes the panel as "front.plw" into the user's
// folder (the save dialog answered with its own controls), "Schließen"
// closes the document, and the first entry of "Erneut öffnen" opens it again
// with every element as it was.
#include "Tour.h"
#include "TourCommands.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/MainWin.h"
#include "MainWin/RecentFiles.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Elements/TextGravur.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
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
    // The list keeps the panel's own element order, so comparing two results also catches elements
    // that changed places.
    for (const Element* element = canvas.GetPanel()->GetFirstElement(); element != nullptr;
         element = element->GetNext()) {
        // Positions and sizes are whole thousandths of a millimetre, so the text is exact: a hole
        // moved from 20000 to 20001 gives a different string.
        std::string text = "type " + std::to_string(element->GetType()) + " at (" +
                           std::to_string(element->GetPosition().x) + ", " + std::to_string(element->GetPosition().y) +
                           ")";
        // The first cast that fits adds the sizes. An outline of 160 x 100 x 2 mm adds "160000 x
        // 100000 x 2000" and its material. An element that fits none of the casts is still
        // compared by type and position.
        if (const auto* outline = dynamic_cast<const P::Border*>(element))
            text += " " + std::to_string(outline->GetWidth()) + " x " + std::to_string(outline->GetHeight()) + " x " +
                    std::to_string(outline->GetThickness()) + " " + outline->GetMaterialName().utf8_string();
        else if (const auto* hole = dynamic_cast<const P::Hole*>(element))
            text += " diameter " + std::to_string(hole->GetDiameter());
        else if (const auto* pocket = dynamic_cast<const P::Plane*>(element))
            text += " " + std::to_string(pocket->GetWidth()) + " x " + std::to_string(pocket->GetHeight()) + " depth " +
                    std::to_string(pocket->GetPocketDepth()) + " shape " + std::to_string(pocket->GetPocketShape());
        else if (const auto* cutOut = dynamic_cast<const P::RectHole*>(element))
            text += " " + std::to_string(cutOut->GetWidth()) + " x " + std::to_string(cutOut->GetHeight()) +
                    " radius " + std::to_string(cutOut->GetCornerR());
        else if (const auto* engraving = dynamic_cast<const P::TextGravur*>(element))
            for (const wxString& line : engraving->GetLines())
                text += " \"" + line.utf8_string() + "\"";
        described.push_back(text);
    }
    return described;
}

} // namespace

void Tour::SaveCloseAndReopen(Road& road)
{
    ASSERT_NE(road.canvas, nullptr) << "no panel to save";
    // Taken as plain strings before the document closes, so the comparison at the end needs
    // nothing of the closed panel.
    const std::vector<std::string> placed = Elements(*road.canvas);
    const std::filesystem::path file = road.files / "front.plw";
    {
        // The save dialog answered as a person does: the folder chosen, the
        // name typed, "Speichern" pressed.
        DialogSteps steps([&file](wxDialog& dialog) {
            EXPECT_TRUE(AnswerFileDialog(dialog, file)) << "the save dialog did not take " << file;
        });
        // The dialog comes up while this command runs, so the steps that answer it must already
        // exist and still be in scope.
        MenuCommand(*road.frame, wxID_SAVEAS);
        // The streamed text is evaluated only when the expectation fails, so front() is never
        // called on an empty list.
        EXPECT_TRUE(steps.boxes.empty()) << steps.boxes.front().utf8_string();
    }
    ASSERT_TRUE(std::filesystem::exists(file)) << "nothing saved as " << file;
    EXPECT_FALSE(road.canvas->GetPanel()->IsModified());
    EXPECT_EQ(road.frame->GetNotebook()->GetPageText(0), "front.plw");
    road.panelFile = file;

    // No dialog steps stand ready here: a document just saved should close without a question, and
    // an unexpected message box fails the test.
    MenuCommand(*road.frame, wxID_CLOSE);
    ASSERT_EQ(road.frame->GetNotebook()->GetPageCount(), 0u) << "the document did not close";
    // Cleared before the next assertions, which may leave the function early, so that road never
    // keeps a pointer to the closed page's canvas.
    road.canvas = nullptr;

    // "Erneut öffnen" offers the file first.
    const wxMenuItem* first = road.frame->GetMenuBar()->FindItem(RecentFiles::FirstId);
    ASSERT_NE(first, nullptr) << "no recent files";
    EXPECT_EQ(first->GetItemLabel(), "&1: " + wxString::FromUTF8(file.string()));
    MenuCommand(*road.frame, RecentFiles::FirstId);
    // The page count was asserted to be 0 above, so a count of 1 can only come from this command.
    ASSERT_TRUE(WaitFor([&road] { return road.frame->GetNotebook()->GetPageCount() == 1; }, std::chrono::seconds(10)))
        << "the recent file did not open";
    road.canvas = road.frame->GetSelectedCanvas();
    ASSERT_NE(road.canvas, nullptr);
    EXPECT_EQ(road.canvas->GetFileName(), wxString::FromUTF8(file.string()));
    EXPECT_FALSE(road.canvas->GetPanel()->IsModified());
    EXPECT_EQ(Elements(*road.canvas), placed);
    Picture(road, 4, "reopened");
}
