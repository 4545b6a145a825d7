// The scripts shipped with the program as a person runs them from the script
// manager, in German and in English as the program's language: the dialog
// of the hole row shown whole in the language and filled in through its
// window, the demo without a dialog, and the scale library with a scale
// drawn by it; each checked on the current panel.
#include "Scripting/ScriptingFrame.h"

#include "Scripting/ScriptCollection.h"
#include "Scripting/ScriptDialog.h"

#include "Support/ModalRuns.h"
#include "Support/TypedText.h"

#include "ScriptFolders.h"
#include "Scripting/ScriptPanels.h"
#include "UiTestSupport.h"
#include "UserInput.h"
#include "WindowManager.h"

#include "Other/Language.h"
#include "Other/SpinCtrlDbl.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"
#include "Scripting/Engine/ScriptFileText.h"
#include "TestScriptSession.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/stattext.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

namespace fs = std::filesystem;
using Halvorn::PWCore::Element;
using Halvorn::PWCore::Hole;

const fs::path Shipped = fs::path(PW_SOURCE_DIR) / "data" / "Scripts";

// The program's language as its start-up sets it (the toolkit's locale with
// the program's catalogues, and the index the scripts' __ reads) for the
// object's lifetime; then none again, in the C locale.
class ProgramLocale {
public:
    explicit ProgramLocale(std::int32_t language) : formerLanguage_(PanelTest::TestSettings().Language)
    {
        PanelTest::TestSettings().LocalePath = PW_LOCALES_DIR "/";
        locale_ = InitLanguage(PanelTest::TestSettings(), language);
        PanelTest::TestSettings().Language = language;
        AddProgramCatalogues(locale_.get(), {"HalvornLib", "MirelEngine", "PWLib", "Platewright"});
    }
    ~ProgramLocale()
    {
        locale_.reset();
        PanelTest::TestSettings().Language = formerLanguage_;
        std::setlocale(LC_ALL, "C");
        wxUnsetEnv("LANGUAGE");
    }
    ProgramLocale(const ProgramLocale&) = delete;
    ProgramLocale& operator=(const ProgramLocale&) = delete;

private:
    std::int32_t formerLanguage_;
    std::unique_ptr<wxLocale> locale_;
};

// The controls of the dialog of that kind, in the order of their place on
// the screen (top to bottom, then left to right).
template <class Control>
std::vector<Control*> ControlsOf(wxDialog& dialog)
{
    std::vector<Control*> found;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* control = dynamic_cast<Control*>(child))
            found.push_back(control);
    std::sort(found.begin(), found.end(), [](wxWindow* a, wxWindow* b) {
        const wxPoint pa = a->GetScreenPosition(), pb = b->GetScreenPosition();
        return pa.y + 4 < pb.y || (std::abs(pa.y - pb.y) <= 4 && pa.x < pb.x);
    });
    return found;
}

// The labels of the dialog's texts and buttons that the window shows whole.
std::vector<std::string> ShownLabels(wxDialog& dialog)
{
    const wxRect client(dialog.GetClientAreaOrigin(), dialog.GetClientSize());
    std::vector<std::string> labels;
    for (wxWindow* child : dialog.GetChildren()) {
        if (dynamic_cast<wxStaticText*>(child) == nullptr && dynamic_cast<wxButton*>(child) == nullptr)
            continue;
        if (child->IsShownOnScreen() && client.Contains(child->GetRect()))
            labels.push_back(child->GetLabel().utf8_string());
    }
    std::sort(labels.begin(), labels.end());
    return labels;
}

// Types the text over the field's text, as a person clicks into it (which
// selects what it holds) and types, then leaves it with Tab.
void TypeInto(wxSpinCtrlDbl& field, const std::string& text)
{
    TestSupport::TypeText(field.GetTextCtrl(), text + "\t", TestSupport::TypingStart::FocusingTheWindow);
}

class ShippedScripts : public ::testing::Test {
protected:
    void SetUp() override
    {
        PanelTest::TestSettings().AppScriptPath = wxString::FromUTF8(Shipped.string() + "/");
        fs::create_directories(folders_.User());
    }
    void TearDown() override
    {
        if (frame_ != nullptr) {
            frame_->GetEditor()->SetSavePoint();
            frame_->Destroy();
        }
        TestSupport::Settle();
    }

    // Opens the manager, loads the shipped script and runs it as its start
    // button does; the console's last line.
    std::string Run(const fs::path& script)
    {
        if (frame_ == nullptr) {
            frame_ =
                new ScriptingFrame(PanelTest::TestSettings(), &ScriptTest::DesignSession(), nullptr, 10324,
                                   "Platewright Scripting", wxDefaultPosition, wxSize(900, 700), wxDEFAULT_FRAME_STYLE);
            frame_->Show();
            TestSupport::Settle();
        }
        EXPECT_TRUE(frame_->LoadScript(wxString::FromUTF8(script.string())));
        frame_->GetOutput()->Clear();
        frame_->RunSelectedScript();
        wxString output = frame_->GetOutput()->GetValue();
        output.Trim();
        return output.AfterLast('\n').utf8_string();
    }

    // All that the manager's output pane shows.
    std::string Output() const { return frame_->GetOutput()->GetValue().utf8_string(); }

    TestSupport::ScriptFolders folders_;
    ScriptingFrame* frame_ = nullptr;
};

// The holes of the panel after its outline, each as name, diameter and
// place in micrometres.
struct PlacedHole {
    std::string name;
    std::int32_t diameter;
    long x, y;
    bool operator==(const PlacedHole&) const = default;
};

void PrintTo(const PlacedHole& hole, std::ostream* out)
{
    *out << hole.name << " " << hole.diameter << " at " << hole.x << "," << hole.y;
}

std::vector<PlacedHole> HolesOf(const Halvorn::PWCore::Platte& panel)
{
    std::vector<PlacedHole> holes;
    for (const Element* e = panel.GetFirstElement()->GetNext(); e != nullptr; e = e->GetNext())
        if (const auto* hole = dynamic_cast<const Hole*>(e))
            holes.push_back({hole->GetName().utf8_string(), static_cast<std::int32_t>(hole->GetDiameter()),
                             hole->GetPosition().x, hole->GetPosition().y});
    return holes;
}

} // namespace

TEST_F(ShippedScripts, TheHoleRowsDialogShowsEveryFieldInTheLanguageAndPlacesTheRowTyped)
{
    struct Case {
        std::int32_t language;
        std::string title;
        std::vector<std::string> labels;
        std::vector<std::string> typed; // count, diameter, spacing
        std::string name;
        std::string done;
    };
    const std::vector<Case> cases = {
        {0,
         "Bohrungsreihe",
         {"Abbrechen", "Abstand (mm):", "Anzahl:", "Durchmesser (mm):", "OK"},
         {"7", "2,5", "12"},
         "Reihe",
         "Skript erfolgreich beendet."},
        {1,
         "Row of holes",
         {"Cancel", "Count:", "Diameter (mm):", "OK", "Spacing (mm):"},
         {"4", "4.5", "15"},
         "Row",
         "Script finished successfully."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const ProgramLocale locale(c.language);
        const std::shared_ptr<Halvorn::PWCore::Platte> panel = ScriptTest::OutlinePanel();
        const ScriptTest::CurrentPanel current(panel);
        std::vector<std::string> shown;
        wxString title;
        TestSupport::ModalRuns runs([&](wxDialog& dialog) {
            title = dialog.GetTitle();
            shown = ShownLabels(dialog);
            TestSupport::WindowManager::SaveScreenPicture(dialog.GetScreenRect(),
                                                          std::string(PW_SCREENSHOT_DIR "/script-hole-row-") +
                                                              (c.language == 0 ? "de" : "en") + ".png");
            const std::vector<wxSpinCtrlDbl*> fields = ControlsOf<wxSpinCtrlDbl>(dialog);
            ASSERT_EQ(fields.size(), 3u);
            for (std::size_t i = 0; i < fields.size(); ++i)
                TypeInto(*fields[i], c.typed[i]);
            for (wxButton* button : ControlsOf<wxButton>(dialog))
                if (button->GetLabel() == "OK")
                    EXPECT_TRUE(TestSupport::ClickOn(button));
        });
        EXPECT_EQ(Run(Shipped / "Demo" / "hole-row-dialog.pwjs"), c.done);
        // The run's last value is the last hole's object, which tells a
        // person nothing.
        EXPECT_EQ(Output().find("[R"), std::string::npos) << Output();
        EXPECT_EQ(runs.dialogs.size(), 1u);
        EXPECT_TRUE(runs.boxes.empty());
        EXPECT_EQ(title.utf8_string(), c.title);
        EXPECT_EQ(shown, c.labels);
        // The row in the middle of the 100 x 50 mm panel.
        const int count = std::stoi(c.typed[0]);
        const double spacing = std::stod(c.typed[2]);
        std::vector<PlacedHole> expected;
        for (int i = 0; i < count; ++i)
            expected.push_back({c.name + std::to_string(i + 1), c.language == 0 ? 2500 : 4500,
                                std::lround((100 - (count - 1) * spacing) / 2 * 1000 + i * spacing * 1000), 25000});
        EXPECT_EQ(HolesOf(*panel), expected);
    }
}

TEST_F(ShippedScripts, CancelInTheHoleRowsDialogPlacesNothing)
{
    const ProgramLocale locale(1);
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = ScriptTest::OutlinePanel();
    const ScriptTest::CurrentPanel current(panel);
    TestSupport::ModalRuns runs([&](wxDialog& dialog) {
        for (wxButton* button : ControlsOf<wxButton>(dialog))
            if (button->GetLabel() == "Cancel")
                EXPECT_TRUE(TestSupport::ClickOn(button));
    });
    EXPECT_EQ(Run(Shipped / "Demo" / "hole-row-dialog.pwjs"), "Script finished successfully.");
    EXPECT_TRUE(HolesOf(*panel).empty());
}

TEST_F(ShippedScripts, TheMountingHolesDemoNamesItsElementsInTheLanguage)
{
    for (const std::int32_t language : {0, 1}) {
        SCOPED_TRACE(language);
        const ProgramLocale locale(language);
        const std::shared_ptr<Halvorn::PWCore::Platte> panel = ScriptTest::OutlinePanel();
        const ScriptTest::CurrentPanel current(panel);
        Run(Shipped / "Demo" / "holes-and-engraving.pwjs");
        const std::string name = language == 0 ? "Befestigung" : "Mounting";
        EXPECT_EQ(HolesOf(*panel), (std::vector<PlacedHole>{{name + "1", 3200, 5000, 5000},
                                                            {name + "2", 3200, 95000, 5000},
                                                            {name + "3", 3200, 5000, 45000},
                                                            {name + "4", 3200, 95000, 45000}}));
    }
}

TEST_F(ShippedScripts, TheScaleLibraryDefinesAScaleThatAScriptDraws)
{
    const ProgramLocale locale(0);
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = ScriptTest::OutlinePanel();
    const ScriptTest::CurrentPanel current(panel);
    EXPECT_EQ(Run(Shipped / "PLW" / "ScaleLib.pwjs"), "Skript erfolgreich beendet.");
    EXPECT_EQ(Output(), "Führe Skript ScaleLib.pwjs aus...\nSkript erfolgreich beendet.\n");
    EXPECT_EQ(panel->GetFirstElement()->GetNext(), nullptr);
    const fs::path user = folders_.User() / "scale.pwjs";
    TestSupport::ScriptFolders::Write(user, "drawScale(frontpanel, {shape: 'linear', x: 10, y: 20, length: 60, "
                                            "direction: 'right', ticks: 7, subTicks: 1, tickLen: 3, "
                                            "subTickLen: 1.5, baseline: true, tickLabel: false});");
    EXPECT_EQ(Run(user), "Skript erfolgreich beendet.") << frame_->GetOutput()->GetValue();
    EXPECT_NE(panel->GetFirstElement()->GetNext(), nullptr);
}

TEST(ShippedScriptFiles, EveryScriptThatAPersonRunsIsDescribedInEachLanguage)
{
    std::vector<std::string> undescribed;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Shipped)) {
        // The start-up script runs by itself and is not listed to be run.
        if (entry.path().extension() != ".pwjs" || entry.path().filename() == "init.pwjs")
            continue;
        const std::optional<wxString> text = Scripting::ReadScriptFileText(wxString::FromUTF8(entry.path().string()));
        ASSERT_TRUE(text) << entry.path();
        for (const std::int32_t language : {0, 1, 2})
            if (ScriptDescription(*text, language).empty())
                undescribed.push_back(entry.path().filename().string() + " in language " + std::to_string(language));
    }
    EXPECT_EQ(undescribed, std::vector<std::string>{});
}
