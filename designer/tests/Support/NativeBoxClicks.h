// Answers the toolkit's native message boxes as a person does while it
// lives: each box that comes on the screen is read (its text kept) and the
// button of the next answer clicked with the X server's mouse; the last
// answer serves every box after the others.
#pragma once

#include "UiTestSupport.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

namespace TestSupport {

class NativeBoxClicks {
public:
    // The answers as GTK's responses (GTK_RESPONSE_YES, _NO, _CANCEL).
    explicit NativeBoxClicks(std::vector<GtkResponseType> answers) : answers_(std::move(answers))
    {
        timer_ = g_timeout_add(50, &NativeBoxClicks::Look, this);
    }
    ~NativeBoxClicks() { g_source_remove(timer_); }
    NativeBoxClicks(const NativeBoxClicks&) = delete;
    NativeBoxClicks& operator=(const NativeBoxClicks&) = delete;

    // The texts of the boxes answered, in order.
    std::vector<std::string> texts;

private:
    static gboolean Look(gpointer self) { return static_cast<NativeBoxClicks*>(self)->LookOnce(); }

    gboolean LookOnce()
    {
        if (busy_ || answers_.empty())
            return G_SOURCE_CONTINUE;
        GList* windows = gtk_window_list_toplevels();
        GtkWidget* box = nullptr;
        bool answeredShown = false;
        for (GList* at = windows; at != nullptr; at = at->next) {
            auto* widget = GTK_WIDGET(at->data);
            if (!GTK_IS_MESSAGE_DIALOG(widget) || !gtk_widget_get_mapped(widget))
                continue;
            if (widget == answered_)
                answeredShown = true;
            else
                box = widget;
        }
        g_list_free(windows);
        // The box answered last goes first: only then is the next one new.
        // A click that missed it (the window manager may still have been
        // placing it) is given again after a second.
        if (answeredShown) {
            if (++answeredFor_ >= 20) {
                answeredFor_ = 0;
                Click(GTK_DIALOG(answered_), answeredWith_);
            }
            return G_SOURCE_CONTINUE;
        }
        answered_ = nullptr;
        answeredFor_ = 0;
        if (box == nullptr) {
            seenSince_ = 0;
            return G_SOURCE_CONTINUE;
        }
        // A moment on the screen first, as a person reads it.
        if (++seenSince_ < 4)
            return G_SOURCE_CONTINUE;
        seenSince_ = 0;
        const GtkResponseType answer = answers_[std::min(texts.size(), answers_.size() - 1)];
        if (gtk_dialog_get_widget_for_response(GTK_DIALOG(box), answer) == nullptr)
            return G_SOURCE_CONTINUE;
        gchar* text = nullptr;
        g_object_get(box, "text", &text, nullptr);
        texts.emplace_back(text != nullptr ? text : "");
        g_free(text);
        answered_ = box;
        answeredWith_ = answer;
        Click(GTK_DIALOG(box), answer);
        return G_SOURCE_CONTINUE;
    }

    // A click with the X server's mouse on the middle of the box's button
    // of the answer, where the screen shows it now.
    void Click(GtkDialog* box, GtkResponseType answer)
    {
        GtkWidget* button = gtk_dialog_get_widget_for_response(box, answer);
        if (button == nullptr || gtk_widget_get_window(button) == nullptr)
            return;
        GtkAllocation place;
        gtk_widget_get_allocation(button, &place);
        int x = 0;
        int y = 0;
        gdk_window_get_origin(gtk_widget_get_window(button), &x, &y);
        busy_ = true;
        wxUIActionSimulator mouse;
        mouse.MouseMove(wxPoint(x + place.x + place.width / 2, y + place.y + place.height / 2));
        mouse.MouseClick();
        busy_ = false;
    }

    std::vector<GtkResponseType> answers_;
    GtkWidget* answered_ = nullptr; // while it is still on the screen
    GtkResponseType answeredWith_ = GTK_RESPONSE_NONE;
    int answeredFor_ = 0; // looks since it was answered
    guint timer_ = 0;
    int seenSince_ = 0;
    bool busy_ = false;
};

} // namespace TestSupport
