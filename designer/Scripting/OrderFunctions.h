// The order functions of scripts: panel files and catalogue articles put
// into the ordering program's basket and the order's remark set, each as
// one expression of the ordering program's interpreter sent as "--eval=" and
// the expression over its messaging service (the program started when it
// does not answer); in web-shop mode panel files join the web shop's upload
// queue instead, and OrderProcessQueue starts their upload. The argument
// checks throw Scripting::ScriptError with the texts below before anything
// is sent or queued.
#pragma once

#include "Scripting/Facade/Frontpanel.h"

#include <cstdint>
#include <memory>

#include <wx/string.h>

class DesignerScriptSession;

// The text with each backslash doubled, then a backslash before each
// double quote: what the interpreter's reader reads back as the text.
wxString EscapeOrderText(const wxString& text);

// The expressions: the remark; count articles of the id; the same with the
// parameter length (six decimals and a point, whatever the locale); count
// articles of the panel file. The texts escaped.
wxString RemarkExpression(const wxString& remark);
wxString ArticleExpression(const wxString& article, std::int32_t count);
wxString ArticleWithLengthExpression(const wxString& article, std::int32_t count, double length);
wxString PanelFileExpression(const wxString& file, std::int32_t count);

// Hands "--eval=" and the expression (UTF-8 and a zero byte, in the UTF-8
// format) to the ordering program's service in the user data folder of the
// program's settings record, one connection for it. When the service does
// not answer, starts the record's ordering program (no arguments,
// not waited for), waits 1 s and tries up to 60 times, 500 ms after each
// attempt; then the expression is dropped without a message. Blocks the
// calling thread meanwhile; logging is off around every attempt. Throws
// nothing.
void SendOrderExpression(const GlobalSettingsRecord& settings, const wxString& expression);

// A count below 1: "OrderAddFrontpanel(): cnt is < 1". A panel no open
// document of the session's host window shows: nothing. Else the document
// is saved first when it is modified (the user told); when that fails or is
// cancelled nothing more, otherwise the session's OrderAddFrontpanelFile
// hook with the document's path.
void OrderAddFrontpanel(DesignerScriptSession& session, const std::shared_ptr<Scripting::Frontpanel>& handle,
                        std::int32_t count);
// A count below 1: "OrderAddFrontpanelFile(): cnt is < 1"; a file name with
// a double quote: "OrderAddFrontpanelFile(): frontpanel filename '<file>'
// contains illegal \" (double quote)". In web-shop mode (of the session's
// settings record) the file joins the upload queue of the session's host
// window (the count unused); otherwise the panel file's expression is sent.
void OrderAddFrontpanelFile(const DesignerScriptSession& session, const wxString& file, std::int32_t count);
// A count below 1: "OrderAddItem(): cnt is < 1"; else the article's
// expression is sent (also in web-shop mode).
void OrderAddItem(const GlobalSettingsRecord& settings, const wxString& article, std::int32_t count);
// A count below 1: "OrderAddItem(): cnt is < 1"; then a length below 0:
// "OrderAddItem(): len is < 0" (not a number passes); else sent.
void OrderAddItemWithLength(const GlobalSettingsRecord& settings, const wxString& article, std::int32_t count,
                            double length);
// The remark's expression sent; no checks.
void OrderSetRemark(const GlobalSettingsRecord& settings, const wxString& remark);
// In web-shop mode (of the session's settings record) with files queued in
// the web-shop client of the session's host window: the upload of the batch
// begins (the progress window opens with the first file's line, then the
// web-shop client takes one step). Nothing otherwise; throws nothing.
void OrderProcessQueue(const DesignerScriptSession& session);
