/*
 * Keeps a file name's extension in step with its file type, once live in the GTK dialog and once
 * on the finished path. FollowFileTypeWithExtension hangs a copy of the extension list on the
 * chooser's filter signal, and OnFilterChanged rewrites the typed name on each change.
 * WithOwnExtension needs no dialog.
 */
#include "dlgOther/Common/FileTypeExtension.h"

#include <gtk/gtk.h>

#include <wx/filedlg.h>
#include <wx/filename.h>

#include <memory>

namespace {

struct Extensions {
    std::vector<wxString> list;
};

void OnFilterChanged(GObject* object, GParamSpec*, gpointer data)
{
    const auto* extensions = static_cast<const Extensions*>(data);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(object);
    GtkFileFilter* current = gtk_file_chooser_get_filter(chooser);
    GSList* filters = gtk_file_chooser_list_filters(chooser);
    // The filter's position in the chooser is the index into the list; -1 stands for no filter or
    // one not found.
    const int index = current != nullptr ? g_slist_index(filters, current) : -1;
    // Frees the list only; the filters in it belong to the chooser.
    g_slist_free(filters);
    if (index < 0 || static_cast<std::size_t>(index) >= extensions->list.size())
        return;
    gchar* typed = gtk_file_chooser_get_current_name(chooser);
    if (typed == nullptr)
        return;
    wxFileName name(wxString::FromUTF8(typed));
    g_free(typed);
    if (name.GetName().empty())
        return;
    // With "dxf" and "svg" in the list and the second filter chosen, "front.dxf" becomes
    // "front.svg".
    name.SetExt(extensions->list[static_cast<std::size_t>(index)]);
    gtk_file_chooser_set_current_name(chooser, name.GetFullName().utf8_str());
}

void FreeExtensions(gpointer data, GClosure*)
{
    delete static_cast<Extensions*>(data);
}

} // namespace

void FollowFileTypeWithExtension(wxFileDialog& dialog, const std::vector<wxString>& extensions)
{
    GtkWidget* widget = dialog.GetHandle();
    if (widget == nullptr || !GTK_IS_FILE_CHOOSER(widget))
        return;
    // The copy belongs to the signal connection, which calls FreeExtensions when it ends, so the
    // caller's vector may go at once.
    g_signal_connect_data(widget, "notify::filter", G_CALLBACK(OnFilterChanged), new Extensions{extensions},
                          FreeExtensions, static_cast<GConnectFlags>(0));
}

wxString WithOwnExtension(const wxString& chosen, const std::vector<wxString>& ownExtensions)
{
    if (ownExtensions.empty())
        return chosen;
    wxFileName file(chosen);
    // Only the typed side is lowered, so the own extensions have to be given in lower case to
    // match.
    const wxString typed = file.GetExt().Lower();
    for (const wxString& own : ownExtensions)
        if (typed == own)
            return chosen;
    file.SetExt(ownExtensions.front());
    return file.GetFullPath();
}
