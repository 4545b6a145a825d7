// The design program's state of one run beside its windows: the main window
// (which owns its panes, its element picker and the hidden price window),
// the dialogs' host on it, the messaging service's handler that hands it
// the arguments of later starts, the watch of its close requests during
// script runs, the progress window, the open 3D exports, the script
// session and the tool server, which outlive the main window. The
// application object makes it and owns it for the whole run, and its start
// fills it; the windows and functions that need the main window are handed
// it (or the reference to it that this holds).
#pragma once

#include "App/DesignerNotices.h"
#include "MainWin/MainWin.h"
#include "MainWin/ProgramDialogHost.h"
#include "Scripting/McpServer.h"
#include "View3D/ExportDialogList.h"
#include "dlgOther/Common/ProgressDisplay.h"

#include "Macro/LibraryContainer.h"
#include "Other/GlobalSettings.h"

#include <memory>

#include <wx/weakref.h>

class CloseRequestWatch;
class DesignerScriptSession;
class DialogHost;
class HelpController;
class hvnMainFrameInterface;
class wxConfigBase;
class wxLocale;

struct DesignerContext {
private:
    // The record the context owns; null when it was handed one. First, so
    // that it is made before the members that refer to it.
    std::unique_ptr<GlobalSettingsRecord> ownSettings_;

public:
    // No main window yet; the program's dialog host (on the main window to
    // come), the messaging handler and the script session made, on a
    // settings record of its own (of defaults, which the start fills), with
    // the context's library entries on it.
    DesignerContext();
    // The same on the record handed in (a test program's or a benchmark's),
    // which must outlive the context.
    explicit DesignerContext(GlobalSettingsRecord& settings);
    // Takes its notices and library entries off the record.
    ~DesignerContext();

    // Makes the context's notices the record's.
    void UseNotices();
    DesignerContext(const DesignerContext&) = delete;
    DesignerContext& operator=(const DesignerContext&) = delete;

    // The program's settings record: the start fills it, the options dialog
    // edits it, and the documents, the script session and the windows are
    // handed it.
    GlobalSettingsRecord& settings;
    // The library elements' entries of the record's element library, on the
    // record from the context's making until it goes.
    const LibraryContainerEntries libraryEntries;
    // The main window; null until the start makes it, and again once it is
    // destroyed.
    wxWeakRef<MainFrame> mainFrame;
    // The program's help, which the start makes on the settings record and
    // the exit deletes; null before and after. The dialogs' host answers it.
    std::unique_ptr<HelpController> help;
    // The dialogs' host on the main window, which the start hands the main
    // window (and so its dialogs, panes and canvases) and the hint handler;
    // it owns the choices the dialogs remember for the run.
    std::unique_ptr<DialogHost> dialogHost;
    // The progress window of long operations, which the notices show the
    // progress in.
    ProgressDisplay progress;
    // What the program shows the user for the panel library and its own
    // code, on the progress window and the record: the start puts it on the
    // record before the first window (UseNotices), the context takes it off
    // again when it goes.
    DesignerNotices notices{progress, settings};
    // The messaging service's handler on the main window.
    std::unique_ptr<hvnMainFrameInterface> messaging;
    // The watch of the main window's close requests during script runs;
    // null until the main window is there.
    std::unique_ptr<CloseRequestWatch> closeRequests;
    // The record the 3D windows start from (the defaults until the start
    // loads it), which the main window is handed and shares with its 3D
    // windows and options dialog.
    std::shared_ptr<Halvorn::PWCore::Win3DOptions> displayOptions3D =
        std::make_shared<Halvorn::PWCore::Win3DOptions>(Halvorn::PWCore::DefaultWin3DOptions);
    // The open 3D views, which the main window is handed and opens its 3D
    // views into, and which the 3D options' apply handler reaches; it
    // outlives the main window and its views.
    std::shared_ptr<Halvorn::PWCore::OpenViewList> openViews3D = std::make_shared<Halvorn::PWCore::OpenViewList>();
    // The open 3D export dialogs, which the main window is handed for its
    // canvases and its close, and which the exit joins after the main window
    // is gone (a canvas may start an export without a parent).
    std::shared_ptr<ExportDialogList> exportDialogs = std::make_shared<ExportDialogList>();
    // The program's one script session, made with the context on the
    // user-interface thread: the start installs its hooks and starts its
    // engine, hands it to the main window (which sets its part of the
    // scripts' host on it and hands it to the script windows and the
    // canvases), hands it to the tool server, and the exit ends its engine.
    std::shared_ptr<DesignerScriptSession> scriptSession;
    // The options the start makes the program's tool server with: the
    // program's defaults; a test program's application disables it.
    Scripting::MCP::McpServerOptions toolServerOptions;
    // The program's tool server for AI assistants on the settings record,
    // running its calls in the script session, which the start makes when it
    // has made the main window and the exit stops before the script engine
    // goes; null before. After the script session, so that it goes first.
    std::unique_ptr<Scripting::MCP::ToolServer> toolServer;
    // The program's user settings store, which the start makes
    // (LoadStartSettings) and the exit deletes; null before and after. The
    // main window and the dialogs' host are handed it.
    std::unique_ptr<wxConfigBase> settingsStore;
    // The program's locale, which the start makes (LoadStartSettings) and
    // the exit deletes; null before and after. While it lives it is the
    // toolkit's current locale, which the toolkit keeps process-wide.
    std::unique_ptr<wxLocale> locale;

private:
    explicit DesignerContext(std::unique_ptr<GlobalSettingsRecord> own, GlobalSettingsRecord* handed);
};
