// The command event by which the widgets and links of an article page hand
// an interpreter action to the main window, which evaluates it later.
#pragma once

#include <wx/event.h>

namespace Expr {
struct Object;
}

class ArticleActionEvent;
wxDECLARE_EVENT(wxEVT_ARTICLE_ACTION, ArticleActionEvent);

class ArticleActionEvent : public wxCommandEvent {
public:
    // The action expression and its value (null stands for NIL); neither is
    // copied.
    ArticleActionEvent(wxEventType type = wxEVT_ARTICLE_ACTION, int id = -1, Expr::Object* action = nullptr,
                       Expr::Object* value = nullptr)
        : wxCommandEvent(type, id), action_(action), value_(value)
    {
    }

    Expr::Object* GetAction() const { return action_; }
    Expr::Object* GetValue() const { return value_; }

    // A copy sharing both objects.
    wxEvent* Clone() const override { return new ArticleActionEvent(*this); }

private:
    Expr::Object* action_;
    Expr::Object* value_;
};
