/*
 * Defines the event type under which article actions are queued and handled.
 */
#include "ui/ArticleActionEvent.h"

wxDEFINE_EVENT(wxEVT_ARTICLE_ACTION, ArticleActionEvent);
