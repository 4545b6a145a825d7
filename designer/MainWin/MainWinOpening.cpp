// Everything that asks to open something: window commands, scripts, whole
// orders, order positions and panel files, one argument at a time, and the
// queue through which documents are opened one after the other.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "Canvas/OpenCanvasList.h"
#include "DxfImport/DxfImportController.h"
#include "MainWin/OpenRequest.h"

#include "dlgOther/Panes/OrderDataPane.h"

#include "IO/Orders/OrderInfo.h"
#include "IO/Orders/OrderReference.h"
#include "Other/WindowState.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace {

const wxString EvalFilePrefix = "--eval-file=";

// Set while the pending opens are drained: a request that comes meanwhile
// (from an event processed during a load) is only queued.
bool drainingOpens = false;

// The file name made absolute from the working folder and normalised.
wxFileName Normalised(const wxString& path)
{
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    return name;
}

} // namespace

void MainFrame::CmdOpenFile(const wxString& text)
{
    if (text.empty())
        return;
    if (text == "--tile-windows") {
        ShowTiledView();
        return;
    }
    if (text == "--close-open-files") {
        CloseAllDocuments(nullptr);
        return;
    }
    if (text == "--lower-window") {
        Lower();
        return;
    }
    if (text.StartsWith(EvalFilePrefix)) {
        const wxString path = text.Mid(EvalFilePrefix.length());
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

    if (std::find(pendingOpens_.begin(), pendingOpens_.end(), name) != pendingOpens_.end())
        return;
    pendingOpens_.push_back(name);
    if (!drainingOpens)
        DrainPendingOpens();
}

void MainFrame::DrainPendingOpens()
{
    drainingOpens = true;
    // Whatever a load throws, the drain ends and the text that threw leaves
    // the queue: a drain flag left set would keep every later open waiting.
    struct EndDrain {
        std::deque<wxString>& queue;
        bool done = false;
        ~EndDrain()
        {
            if (!done && !queue.empty())
                queue.pop_front();
            drainingOpens = false;
        }
    } end{pendingOpens_};
    while (!pendingOpens_.empty()) {
        OpenDocument(pendingOpens_.front(), false);
        pendingOpens_.pop_front();
    }
    end.done = true;
}

void MainFrame::OpenWholeOrder(int orderNumber, int testLevel)
{
    OrderInfo& info = TheOrderInfo();
    try {
        if (info.Retrieve(orderNumber, testLevel) && orderData_ != nullptr)
            orderData_->LoadOrder();
    } catch (const Halvorn::Goof& failure) {
        // An unreachable order server opens nothing; the documents stay.
        wxLogError("%s", failure.CustomerMessage().empty() ? failure.Message() : failure.CustomerMessage());
        return;
    }
    if (!info.Lines() || info.Lines()->empty()) {
        BringToFront(this);
        wxLogError(_(wxString::FromUTF8("Keine Dateien für Auftrag %d gefunden.")), orderNumber);
        return;
    }
    // While the walk runs, a failed position closing the last page leaves
    // the order held (the pane's opening flag).
    const hvnAuftragsdaten::OpeningScope opening(orderData_);
    // A load may retrieve another order: the walk ends once the held lines
    // are gone or are those of another order.
    for (std::size_t i = 0;; ++i) {
        if (!info.Lines() || info.OrderNumber() != orderNumber || info.TestLevel() != testLevel ||
            i >= info.Lines()->size())
            break;
        OpenOrderPosition((*info.Lines())[i].GetInt("line_no"), testLevel, -1);
    }
}

void MainFrame::OpenOrderPosition(int line, int testLevel, int revision)
{
    CmdOpenFile(OrderPositionReference(testLevel, TheOrderInfo().OrderNumber(), line, revision));
}

hvnCanvasPlatte* MainFrame::FindCanvasOfReference(const wxString& reference) const
{
    for (hvnCanvasPlatte* canvas : OpenCanvases().Canvases()) {
        if (canvas->GetOrderReference() == reference)
            return canvas;
    }
    return nullptr;
}

hvnCanvasPlatte* MainFrame::FindCanvasOfFile(const wxString& path) const
{
    if (path.empty())
        return nullptr;
    const wxFileName wanted = Normalised(path);
    for (hvnCanvasPlatte* canvas : OpenCanvases().Canvases()) {
        // A new document's name is no file yet.
        if (canvas->IsUntitled() || canvas->GetFileName().empty())
            continue;
        if (Normalised(canvas->GetFileName()).SameAs(wanted))
            return canvas;
    }
    return nullptr;
}

bool MainFrame::IsOpenFileModified(const wxString& path) const
{
    const hvnCanvasPlatte* canvas = FindCanvasOfFile(path);
    return canvas != nullptr && canvas->GetPanel()->IsModified();
}

void MainFrame::OpenSelectedPaths(const wxArrayString& paths)
{
    for (const wxString& path : paths) {
        const wxString upper = path.Upper();
        if (upper.EndsWith(".PWJS"))
            CmdOpenFile(EvalFilePrefix + path);
        else if (upper.EndsWith(".DXF")) {
            DxfImportController import(this, {DxfImportController::NewPanel, nullptr}, {0, 0});
            import.Run(path);
        } else
            CmdOpenFile(path);
    }
}

void MainFrame::OnDropFiles(wxDropFilesEvent& event)
{
    const wxString* files = event.GetFiles();
    for (int i = 0; i < event.GetNumberOfFiles(); ++i)
        CmdOpenFile(files[i]);
}

void MainFrame::OpenOrderNumber(const wxString& text)
{
    if (text.empty())
        return;
    const hvnAuftragsdaten::OpeningScope opening(orderData_);
    CmdOpenFile("PLW:" + text);
}

void MainFrame::OpenPositionByKey(int n)
{
    const OrderInfo& info = TheOrderInfo();
    if (!info.Lines() || info.Lines()->empty())
        return;
    const auto held = [&info](int position) {
        return std::any_of(info.Lines()->begin(), info.Lines()->end(),
                           [position](const auto& line) { return line.GetInt("line_no") == position; });
    };
    int target = n * 10;
    if (CurrentCanvas != nullptr && CurrentCanvas->GetOrderLine() >= 0 &&
        CurrentCanvas->GetOrderLine() % 100 == target && held(CurrentCanvas->GetOrderLine() + 100))
        target = CurrentCanvas->GetOrderLine() + 100;
    else if (!held(target))
        return;
    OpenOrderPosition(target, info.TestLevel(), -1);
}
