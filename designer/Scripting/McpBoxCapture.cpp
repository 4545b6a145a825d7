/*
 * Answers modal dialogs and collects logged messages while a tool call runs, then puts the texts
 * into the call's reply. One Hooks object is both the modal dialog hook and the log target and
 * writes to a single list, which keeps dialogs and messages in the order they came. AddWarnings is
 * separate from the capture: it takes a list of texts and merges it into a reply.
 */
#include "Scripting/McpBoxCapture.h"

#include "Scripting/ToolScripts/McpJson.h"

#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/thread.h>

namespace Scripting::MCP {

namespace {

std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

// The labels of the shown static texts in the window and its children, in
// their order, each on a line of its own.
void CollectShownTexts(const wxWindow& window, wxString& texts)
{
    for (const wxWindow* child : window.GetChildren()) {
        // Skips the whole branch, so a shown label inside a hidden panel is left out too.
        if (!child->IsShown())
            continue;
        if (const auto* label = dynamic_cast<const wxStaticText*>(child)) {
            // GetLabelText leaves out the mnemonic ampersands that GetLabel would keep.
            const wxString text = label->GetLabelText().Strip(wxString::both);
            if (!text.empty())
                texts += (texts.empty() ? "" : "\n") + text;
        }
        CollectShownTexts(*child, texts);
    }
}

} // namespace

struct BoxCapture::Hooks : public wxModalDialogHook, public wxLog {
    std::vector<std::string> texts;
    wxLog* previous = nullptr;

    // wxWidgets calls this before a modal dialog appears. Any result other than wxID_NONE becomes
    // the dialog's answer and keeps it off the screen.
    int Enter(wxDialog* dialog) override
    {
        if (const auto* box = dynamic_cast<const wxMessageDialogBase*>(dialog)) {
            wxString text = box->GetMessage();
            if (!box->GetExtendedMessage().empty())
                text += " " + box->GetExtendedMessage();
            const long style = box->GetMessageDialogStyle();
            // Tested before Yes/No, so a box that offers Yes, No and Cancel is answered Cancel.
            if (style & wxCANCEL) {
                texts.push_back(Utf8(text) + " (not asked: answered Cancel)");
                return wxID_CANCEL;
            }
            if (style & wxYES_NO) {
                texts.push_back(Utf8(text) + " (not asked: answered No)");
                return wxID_NO;
            }
            texts.push_back(Utf8(text));
            return wxID_OK;
        }
        wxString text = dialog->GetTitle();
        // The title is already in the text, so the labels follow it on lines of their own: title
        // "Export" and label "Folder" give "Export", a line break and "Folder".
        CollectShownTexts(*dialog, text);
        texts.push_back(Utf8(text) + " (not shown: cancelled)");
        return wxID_CANCEL;
    }

    // What the person would have been shown: errors, warnings and messages
    // logged on this thread; the rest goes where it went before.
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override
    {
        // Less severe levels have larger numbers, so status, info and debug records go on to the
        // previous target. The thread id in the record is that of the thread that logged it, which
        // need not be the one running this code.
        if (level <= wxLOG_Message && info.threadId == wxThread::GetMainId()) {
            texts.push_back(Utf8(message));
            return;
        }
        if (previous != nullptr)
            previous->LogRecord(level, message, info);
    }
};

BoxCapture::BoxCapture() : hooks_(std::make_unique<Hooks>())
{
    // The hook first: a target that shows what it holds when it is replaced
    // must not show it in a box now.
    hooks_->Register();
    // SetActiveTarget hands back the old target without deleting it, and hooks_ keeps ownership of
    // the new one.
    hooks_->previous = wxLog::SetActiveTarget(hooks_.get());
}

BoxCapture::~BoxCapture()
{
    // The log must stop pointing at the Hooks object before hooks_ frees it. The dialog hook stays
    // registered during the switch, as in the constructor.
    wxLog::SetActiveTarget(hooks_->previous);
    hooks_->Unregister();
}

const std::vector<std::string>& BoxCapture::Texts() const
{
    // The reference is valid only as long as this capture lives.
    return hooks_->texts;
}

void AddWarnings(std::string& reply, const std::vector<std::string>& texts)
{
    if (texts.empty())
        return;
    rapidjson::Document document;
    // A JSON array or a bare JSON value takes the plain text path as well, since it has no place
    // for a member.
    if (!ParseJsonText(reply.c_str(), document) || !document.IsObject()) {
        reply += "\n\nWarnings: ";
        for (std::size_t i = 0; i < texts.size(); ++i)
            reply += (i > 0 ? "\n" : "") + texts[i];
        return;
    }
    rapidjson::Document::AllocatorType& allocator = document.GetAllocator();
    auto warnings = document.FindMember("warnings");
    if (warnings == document.MemberEnd()) {
        document.AddMember("warnings", rapidjson::Value(rapidjson::kArrayType), allocator);
        // Looked up again because AddMember may move the members and leave the old iterator
        // invalid.
        warnings = document.FindMember("warnings");
    } else if (!warnings->value.IsArray()) {
        warnings->value.SetArray();
    }
    // The strings are copied into the document's allocator, with their length, so the document
    // does not depend on the list.
    for (const std::string& text : texts)
        warnings->value.PushBack(
            rapidjson::Value(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), allocator), allocator);
    reply = WriteJson(document);
}

} // namespace Scripting::MCP
