// A save dialog's name follows the file type chosen in GTK's file chooser.
#include "dlgOther/Common/FileTypeExtension.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <string>

#include <wx/filedlg.h>

namespace {

// The name in the chooser's name field.
std::string TypedName(GtkFileChooser* chooser)
{
    gchar* name = gtk_file_chooser_get_current_name(chooser);
    const std::string typed = name != nullptr ? name : "";
    g_free(name);
    return typed;
}

// Chooses the chooser's type at the index, as its type list does.
void ChooseType(GtkFileChooser* chooser, guint index)
{
    GSList* filters = gtk_file_chooser_list_filters(chooser);
    gtk_file_chooser_set_filter(chooser, GTK_FILE_FILTER(g_slist_nth_data(filters, index)));
    g_slist_free(filters);
}

TEST(FileTypeExtension, TheNameTakesTheExtensionOfTheChosenType)
{
    wxFileDialog dialog(nullptr, "Export", wxString(), "panel.dxf",
                        "DXF (*.dxf)|*.dxf|SVG (*.svg)|*.svg|PDF (*.pdf)|*.pdf|Alle (*.*)|*", wxFD_SAVE);
    FollowFileTypeWithExtension(dialog, {"dxf", "svg", "pdf"});
    auto* chooser = GTK_FILE_CHOOSER(dialog.GetHandle());
    ASSERT_EQ(TypedName(chooser), "panel.dxf");
    const struct {
        const char* typed; // empty: as the last step left it
        guint type;
        const char* shown;
    } steps[] = {
        {"", 1, "panel.svg"},
        {"", 2, "panel.pdf"},
        {"front", 0, "front.dxf"},
        // A type without extension of its own keeps the name.
        {"", 3, "front.dxf"},
        {"", 1, "front.svg"},
    };
    for (const auto& step : steps) {
        if (*step.typed != '\0')
            gtk_file_chooser_set_current_name(chooser, step.typed);
        ChooseType(chooser, step.type);
        EXPECT_EQ(TypedName(chooser), step.shown) << step.type;
    }
}

} // namespace
