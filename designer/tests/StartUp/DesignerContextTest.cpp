// The program context's notices: put on the context's record by the start
// and taken off again when the context goes, so that a record that outlives
// its context (a test program's) keeps no notices that are gone; the files
// they ask for are chosen in the toolkit's file dialog. The context's
// library entries are on its record while it lives.
#include "App/DesignerContext.h"

#include "Other/GlobalSettings.h"
#include "Other/UserNotices.h"

#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtk/gtk.h>

namespace {

TEST(DesignerContext, ItsNoticesAreOnItsRecordUntilItGoes)
{
    GlobalSettingsRecord settings;
    {
        DesignerContext context(settings);
        EXPECT_EQ(settings.Notices, nullptr);
        context.UseNotices();
        EXPECT_EQ(settings.Notices, &context.notices);
    }
    EXPECT_EQ(settings.Notices, nullptr);
}

TEST(DesignerContext, ItsLibraryEntriesAreOnItsRecordUntilItGoes)
{
    GlobalSettingsRecord settings;
    {
        DesignerContext context(settings);
        EXPECT_EQ(settings.LibraryEntries, &context.libraryEntries);
    }
    EXPECT_EQ(settings.LibraryEntries, nullptr);
}

// The file the user takes in the toolkit's file dialog, which shows the
// title and the start folder and lets several files be taken where they
// are asked for; none when the dialog is cancelled.
TEST(DesignerContext, ItsNoticesChooseFilesInTheToolkitsFileDialog)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pw-notices-choice-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path drawing = folder / "front.dxf";
    std::ofstream(drawing) << "0\nEOF\n";
    GlobalSettingsRecord settings;
    DesignerContext context(settings);
    context.UseNotices();
    for (const bool several : {false, true}) {
        SCOPED_TRACE(several ? "several" : "one");
        std::string title;
        bool multiple = !several;
        const TestSupport::PendingAnswer answer = TestSupport::WhenGtkDialogShown([&](GtkDialog* dialog) {
            if (!GTK_IS_FILE_CHOOSER(dialog))
                return false;
            GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
            gchar* chosen = gtk_file_chooser_get_filename(chooser);
            const bool ready = chosen != nullptr && drawing.string() == chosen;
            g_free(chosen);
            if (!ready) {
                gtk_file_chooser_set_filename(chooser, drawing.c_str());
                return false;
            }
            title = gtk_window_get_title(GTK_WINDOW(dialog));
            multiple = gtk_file_chooser_get_select_multiple(chooser);
            gtk_dialog_response(dialog, GTK_RESPONSE_ACCEPT);
            return true;
        });
        const wxArrayString paths = ChooseFiles(settings, "DXF-Datei laden", wxString::FromUTF8(folder.string()),
                                                "DXF-Dateien (*.dxf)|*.dxf", several, nullptr);
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_EQ(paths[0], wxString::FromUTF8(drawing.string()));
        EXPECT_EQ(title, "DXF-Datei laden");
        EXPECT_EQ(multiple, several);
    }
    {
        const TestSupport::PendingAnswer answer = TestSupport::WhenGtkDialogShown([](GtkDialog* dialog) {
            if (!GTK_IS_FILE_CHOOSER(dialog))
                return false;
            gtk_dialog_response(dialog, GTK_RESPONSE_CANCEL);
            return true;
        });
        EXPECT_TRUE(
            ChooseFiles(settings, "DXF-Datei laden", wxString::FromUTF8(folder.string()), "*.dxf", true, nullptr)
                .empty());
    }
    std::filesystem::remove_all(folder);
}

} // namespace
