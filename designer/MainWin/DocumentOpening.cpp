/*
 * Turns one text at a time into a window command, a script run or a document to open. Open sorts
 * the text; a whole order goes through OpenOrderPosition back into Open for each line, so
 * positions get the same focus test and queue as single files. Documents wait in pendingOpens_,
 * and one drain loop loads them one after another, even when a load processes events that ask for
 * more. Scripts take their own way: they run in the paste pad, or wait in pendingScripts_ until
 * RunPendingScripts is called.
 */
#include "MainWin/DocumentOpening.h"

#include "Canvas/CanvasPlatte.h"
#include "Canvas/OpenCanvasList.h"
#include "DxfImport/DxfImportController.h"
#include "MainWin/MainWin.h"
#include "MainWin/OpenRequest.h"

#include "Scripting/ScriptPastePad.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Panes/OrderDataPane.h"

#include "IO/Orders/OrderInfo.h"
#include "IO/Orders/OrderReference.h"
#include "Other/GlobalSettings.h"
#include "Other/WindowState.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace {

const wxString EvalFilePrefix = "--eval-file=";

// The file name made absolute from the working folder and normalised.
wxFileName Normalised(const wxString& path)
{
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    return name;
}

} // namespace

void DocumentOpening::Open(const wxString& text)
{
    if (text.empty())
        return;
    if (text == "--tile-windows") {
        frame_.ShowTiledView();
        return;
    }
    if (text == "--close-open-files") {
        frame_.CloseAllDocuments(nullptr);
        return;
    }
    if (text == "--lower-window") {
        frame_.Lower();
        return;
    }
    if (text.StartsWith(EvalFilePrefix)) {
        const wxString path = text.Mid(EvalFilePrefix.length());
        // Before the main loop runs the path is only stored; nothing here starts it later but a
        // call of RunPendingScripts.
        if (wxTheApp != nullptr && wxTheApp->IsMainLoopRunning())
            EvalScriptFile(path);
        else
            pendingScripts_.push_back(path);
        return;
    }

    const wxString name = StripOrderAddress(text);
    std::int32_t order = -1;
    std::int32_t line = -1;
    std::int32_t testLevel = 0;
    if (ParseOrderReference(name, &order, &line, nullptr, &testLevel, nullptr)) {
        if (line < 0) {
            OpenWholeOrder(order, testLevel);
            return;
        }
        if (hvnCanvasPlatte* canvas = FindCanvasOfReference(name)) {
            canvas->SetFocus();
            return;
        }
    } else if (wxDirExists(name)) {
        // A folder named like a panel file is no file that is missing.
        wxLogError("%s", FolderNotPanelFileText(name));
        return;
    } else if (hvnCanvasPlatte* canvas = FindCanvasOfFile(name)) {
        canvas->SetFocus();
        return;
    }

    // The text being loaded stays at the front until its load is over, so asking for it again
    // during the load is dropped here too.
    if (std::find(pendingOpens_.begin(), pendingOpens_.end(), name) != pendingOpens_.end())
        return;
    pendingOpens_.push_back(name);
    // With a drain under way the outer loop picks up the text just queued; a second drain here
    // would load the front text twice.
    if (!draining_)
        DrainPendingOpens();
}

void DocumentOpening::DrainPendingOpens()
{
    draining_ = true;
    // Whatever a load throws, the drain ends and the text that threw leaves
    // the queue: a drain flag left set would keep every later open waiting.
    struct EndDrain {
        std::deque<wxString>& queue;
        bool& draining;
        bool done = false;
        ~EndDrain()
        {
            if (!done && !queue.empty())
                queue.pop_front();
            draining = false;
        }
    } end{pendingOpens_, draining_};
    while (!pendingOpens_.empty()) {
        // Popped only after the load. Requests appended meanwhile leave the reference to the front
        // text valid, as push_back on a deque moves no element.
        frame_.OpenDocument(pendingOpens_.front(), false);
        pendingOpens_.pop_front();
    }
    end.done = true;
}

void DocumentOpening::OpenWholeOrder(int orderNumber, int testLevel)
{
    OrderInfo& info = *frame_.OrderLines();
    hvnAuftragsdaten* orderData = frame_.GetOrderDataPane();
    try {
        // The pane may be missing; the lines are retrieved all the same, and the walk below needs
        // only them.
        if (info.Retrieve(orderNumber, testLevel, frame_.Settings().OrderInfoScript, frame_.Settings().Services) &&
            orderData != nullptr)
            orderData->LoadOrder();
    } catch (const Halvorn::Goof& failure) {
        // An unreachable order server opens nothing; the documents stay.
        wxLogError("%s", failure.CustomerMessage().empty() ? failure.Message() : failure.CustomerMessage());
        return;
    }
    if (!info.Lines() || info.Lines()->empty()) {
        BringToFront(&frame_);
        wxLogError(_(wxString::FromUTF8("Keine Dateien für Auftrag %d gefunden.")), orderNumber);
        return;
    }
    // While the walk runs, a failed position closing the last page leaves
    // the order held (the pane's opening flag).
    const hvnAuftragsdaten::OpeningScope opening(orderData);
    // A load may retrieve another order: the walk ends once the held lines
    // are gone or are those of another order.
    for (std::size_t i = 0;; ++i) {
        if (!info.Lines() || info.OrderNumber() != orderNumber || info.TestLevel() != testLevel ||
            i >= info.Lines()->size())
            break;
        // With a drain already running this only queues the position; otherwise it is loaded
        // before the next line is looked at.
        OpenOrderPosition((*info.Lines())[i].GetInt("line_no"), testLevel, -1);
    }
}

void DocumentOpening::OpenOrderPosition(int line, int testLevel, int revision)
{
    // The order number is that of the held order, so the right order has to be retrieved before
    // this is called.
    Open(OrderPositionReference(testLevel, frame_.OrderLines()->OrderNumber(), line, revision));
}

hvnCanvasPlatte* DocumentOpening::FindCanvasOfReference(const wxString& reference) const
{
    for (hvnCanvasPlatte* canvas : frame_.OpenCanvases().Canvases()) {
        if (canvas->GetOrderReference() == reference)
            return canvas;
    }
    return nullptr;
}

hvnCanvasPlatte* DocumentOpening::FindCanvasOfFile(const wxString& path) const
{
    if (path.empty())
        return nullptr;
    const wxFileName wanted = Normalised(path);
    for (hvnCanvasPlatte* canvas : frame_.OpenCanvases().Canvases()) {
        // A new document's name is no file yet.
        if (canvas->IsUntitled() || canvas->GetFileName().empty())
            continue;
        if (Normalised(canvas->GetFileName()).SameAs(wanted))
            return canvas;
    }
    return nullptr;
}

void DocumentOpening::OpenSelectedPaths(const wxArrayString& paths)
{
    for (const wxString& path : paths) {
        // The upper-case copy serves the ending tests alone; the path goes on as it was spelled,
        // since file names can be case-sensitive.
        const wxString upper = path.Upper();
        if (upper.EndsWith(".PWJS"))
            Open(EvalFilePrefix + path);
        else if (upper.EndsWith(".DXF")) {
            DxfImportController import(frame_.Dialogs(), &frame_, {DxfImportController::NewPanel, nullptr}, {0, 0});
            import.Run(path);
        } else
            Open(path);
    }
}

void DocumentOpening::OpenOrderNumber(const wxString& text)
{
    if (text.empty())
        return;
    // Lives to the end of the function and so covers the whole of the Open call.
    const hvnAuftragsdaten::OpeningScope opening(frame_.GetOrderDataPane());
    Open("PLW:" + text);
}

void DocumentOpening::OpenPositionByKey(int n)
{
    const OrderInfo& info = *frame_.OrderLines();
    if (!info.Lines() || info.Lines()->empty())
        return;
    const auto held = [&info](int position) {
        return std::any_of(info.Lines()->begin(), info.Lines()->end(),
                           [position](const auto& line) { return line.GetInt("line_no") == position; });
    };
    // Key 3 aims at position 30. If the page shows 130 and the order holds 230, 130 % 100 is 30
    // and the key steps on to 230; without 230 it goes back to 30. Key 10 aims at 100, which no
    // remainder of 100 can equal, so it never steps.
    int target = n * 10;
    if (frame_.ActiveCanvas() != nullptr && frame_.ActiveCanvas()->GetOrderLine() >= 0 &&
        frame_.ActiveCanvas()->GetOrderLine() % 100 == target && held(frame_.ActiveCanvas()->GetOrderLine() + 100))
        target = frame_.ActiveCanvas()->GetOrderLine() + 100;
    else if (!held(target))
        return;
    OpenOrderPosition(target, info.TestLevel(), -1);
}

void DocumentOpening::RunPendingScripts()
{
    // Taken out of the member first: a script that queues another changes the member and not the
    // list being walked, and the new one waits for the next call.
    const std::vector<wxString> scripts = std::move(pendingScripts_);
    pendingScripts_.clear();
    for (const wxString& path : scripts)
        if (!path.empty())
            EvalScriptFile(path);
}

void DocumentOpening::EvalScriptFile(const wxString& path)
{
    if (path.empty())
        return;
    // Looked up by its window id at each call, with no pointer kept, so a pad destroyed since the
    // last call is made anew.
    auto* pad = dynamic_cast<ScriptPastePad*>(wxWindow::FindWindowById(WinId::PastePad));
    if (pad != nullptr) {
        pad->Raise();
    } else {
        pad = new ScriptPastePad(frame_.GetScriptSession().get(), &frame_, WinId::PastePad,
                                 _("Scripting PastePad (Platewright)"), wxDefaultPosition, wxSize(800, 600),
                                 wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER);
        pad->Show();
        // The new pad is painted first; not from inside a yield (a script's
        // run), where yielding again is refused.
        const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
        if (loop == nullptr || !loop->IsYielding())
            wxSafeYield();
    }
    pad->EvalFile(path);
}
