// Answers the toolkit's native file chooser as a person does while it lives:
// once a chooser is on the screen and shows the folder, the name is typed
// into it key by key and Return pressed (ui/UserInput.h's TypeFileName).
#pragma once

#include "ui/UserInput.h"

#include <string>

#include <gtk/gtk.h>

namespace TestSupport {

class FileChooserTyping {
public:
    FileChooserTyping(std::string folder, std::string name) : folder_(std::move(folder)), name_(std::move(name))
    {
        timer_ = g_timeout_add(50, &FileChooserTyping::Look, this);
    }
    ~FileChooserTyping()
    {
        if (timer_ != 0)
            g_source_remove(timer_);
    }
    FileChooserTyping(const FileChooserTyping&) = delete;
    FileChooserTyping& operator=(const FileChooserTyping&) = delete;

    // Whether the name was typed.
    bool typed = false;
    // The name the chooser offered before the typing.
    std::string offered;

private:
    static gboolean Look(gpointer self) { return static_cast<FileChooserTyping*>(self)->LookOnce(); }

    gboolean LookOnce()
    {
        GtkWidget* chooser = nullptr;
        GList* windows = gtk_window_list_toplevels();
        for (GList* at = windows; at != nullptr && chooser == nullptr; at = at->next)
            if (GTK_IS_FILE_CHOOSER_DIALOG(at->data) && gtk_widget_get_mapped(GTK_WIDGET(at->data)))
                chooser = GTK_WIDGET(at->data);
        g_list_free(windows);
        if (chooser == nullptr)
            return G_SOURCE_CONTINUE;
        gchar* folder = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(chooser));
        const bool ready = folder != nullptr && folder_ == folder;
        g_free(folder);
        if (!ready)
            return G_SOURCE_CONTINUE;
        gchar* name = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(chooser));
        offered = name != nullptr ? name : "";
        g_free(name);
        timer_ = 0;
        typed = true;
        TypeFileName(chooser, name_);
        return G_SOURCE_REMOVE;
    }

    std::string folder_;
    std::string name_;
    guint timer_ = 0;
};

} // namespace TestSupport
