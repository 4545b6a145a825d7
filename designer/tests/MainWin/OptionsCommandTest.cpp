// The options command on the main window's record of the 3D windows: the
// dialog shows the record the window was handed and changes that one.
#include "Support/ElementDialogSteps.h"
#include "Support/MainFrameHarness.h"
#include "Support/ModalRuns.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Options/EditOptionsDlg.h"
#include "dlgOther/View3D/DisplayOptions3D.h"
#include "dlgOther/View3D/Win3DOptions.h"

#include <gtest/gtest.h>

#include <memory>

using TestSupport::AdminLevel;
using TestSupport::ModalRuns;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

TEST(OptionsCommand, TheDialogShowsAndChangesTheRecordTheWindowWasHanded)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    // The record starts as a copy of the defaults, so the changes below leave the shared default
    // values alone.
    auto handed = std::make_shared<Halvorn::PWCore::Win3DOptions>(Halvorn::PWCore::DefaultWin3DOptions);
    handed->windowGradient = 2;
    handed->projectionMode = 1;
    frame->UseDisplayOptions3D(handed);
    // The value -1 stays if the dialog never opens, so the expectations after the command fail in
    // that case too.
    int shownGradient = -1;
    int shownProjection = -1;
    // This has to exist before the command is sent: a modal dialog does not return to the test
    // until something answers it, and this callback does so.
    const ModalRuns runs([&](wxDialog& dialog) {
        // A cast to a reference throws if some other dialog has opened.
        auto& options = dynamic_cast<hvnEditOptionsDlg&>(dialog);
        ASSERT_NE(options.Options3D(), nullptr);
        // The values are taken as a whole and only one is changed, so the others go back as they
        // were shown.
        Halvorn::PWCore::Win3DOptions values = options.Options3D()->GetValues();
        shownGradient = values.windowGradient;
        shownProjection = values.projectionMode;
        values.windowGradient = 7;
        options.Options3D()->SetValues(values);
        TestSupport::Press(dialog, wxID_OK);
    });
    wxCommandEvent command(wxEVT_MENU, Cmd::Options);
    frame->ProcessWindowEvent(command);
    EXPECT_EQ(shownGradient, 2);
    EXPECT_EQ(shownProjection, 1);
    // Reading through the test's own pointer shows that OK wrote into the handed record; the next
    // line rules out that the window swapped it for a new one.
    EXPECT_EQ(handed->windowGradient, 7);
    EXPECT_EQ(frame->DisplayOptions3D(), handed);
}

} // namespace
