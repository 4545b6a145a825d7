// The floor of bench_startup: a bare toolkit program whose main window has
// the design program's shape (seven menus, two docked toolbars, two docked
// panes, a notebook in the middle and a status bar) and nothing behind it.
// Right after showing the window it binds a local socket at
// $HOME/.Platewright/BareFrame.ipc, as the programs set up their messaging
// service, so that the benchmark times both the same way.
#include <cstdlib>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/aui/aui.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace {

// The frame owns its child controls as their parent; the manager holds only their layout. So the
// whole window is assembled in the constructor and needs no cleanup beyond detaching the manager.
class BareFrame : public wxFrame {
public:
    BareFrame() : wxFrame(nullptr, wxID_ANY, "Bare frame", wxDefaultPosition, wxSize(1200, 800))
    {
        // Hooks the manager into the frame's event handling, which the destructor has to undo.
        manager_.SetManagedWindow(this);
        auto* bar = new wxMenuBar;
        for (const char* title :
             {"&Datei", "&Bearbeiten", "&Ansicht", "&Einfügen", "&Werkzeuge", "&Extras", "&Hilfe"}) {
            auto* menu = new wxMenu;
            // The shortcut digit wraps: item 9 gives "Eintrag 10" with Ctrl+Shift+9, item 10 gives
            // "Eintrag 11" with Ctrl+Shift+0.
            for (int item = 0; item < 12; ++item)
                menu->Append(wxID_ANY, wxString::Format("Eintrag %d\tCtrl+Shift+%d", item + 1, item % 10));
            // The titles hold UTF-8 umlauts, so they are decoded explicitly instead of through the
            // current locale.
            bar->Append(menu, wxString::FromUTF8(title));
        }
        SetMenuBar(bar);
        const wxArtID icons[] = {wxART_NEW,  wxART_FILE_OPEN, wxART_FILE_SAVE, wxART_PRINT,   wxART_UNDO,
                                 wxART_REDO, wxART_CUT,       wxART_COPY,      wxART_PASTE,   wxART_DELETE,
                                 wxART_FIND, wxART_GO_UP,     wxART_GO_DOWN,   wxART_GO_BACK, wxART_GO_FORWARD,
                                 wxART_PLUS, wxART_MINUS,     wxART_HELP,      wxART_TIP,     wxART_INFORMATION};
        for (int row = 0; row < 2; ++row) {
            auto* tools = new wxAuiToolBar(this, wxID_ANY);
            for (const wxArtID& icon : icons)
                tools->AddTool(wxID_ANY, icon, wxArtProvider::GetBitmap(icon, wxART_TOOLBAR, wxSize(24, 24)));
            // Works out the bar's size from its tools, so it comes after the last AddTool and
            // before the manager takes the pane.
            tools->Realize();
            manager_.AddPane(tools,
                             wxAuiPaneInfo().ToolbarPane().Top().Row(row).Name(wxString::Format("tools%d", row)));
        }
        auto* tree = new wxTreeCtrl(this, wxID_ANY);
        tree->AddRoot("Makros");
        manager_.AddPane(tree, wxAuiPaneInfo().Left().BestSize(220, -1).Name("tree").Caption("Makros"));
        auto* list = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
        list->InsertColumn(0, "Eigenschaft");
        manager_.AddPane(list, wxAuiPaneInfo().Right().BestSize(260, -1).Name("properties").Caption("Eigenschaften"));
        auto* notebook = new wxAuiNotebook(this, wxID_ANY);
        notebook->AddPage(new wxTextCtrl(notebook, wxID_ANY), "Neu.plw");
        manager_.AddPane(notebook, wxAuiPaneInfo().CenterPane().Name("notebook"));
        CreateStatusBar(3);
        // AddPane only records the panes; this one call lays them all out.
        manager_.Update();
    }
    // Must run while the frame still exists: it removes the manager's handler, which may not stay
    // on a window being destroyed.
    ~BareFrame() override { manager_.UnInit(); }

private:
    wxAuiManager manager_;
};

class BareApp : public wxApp {
public:
    // Shows the window first and only then sets up the socket, so a client that can connect knows
    // Show has already returned.
    bool OnInit() override
    {
        (new BareFrame)->Show();
        const std::string folder = std::string(std::getenv("HOME") ? std::getenv("HOME") : "/tmp") + "/.Platewright";
        // With the full flag, missing parent folders are made too, and an existing folder counts
        // as success.
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        // The socket's name outlives the process, as OnExit only closes the descriptor; bind would
        // fail on a leftover name, hence the unlink first.
        const std::string path = folder + "/BareFrame.ipc";
        ::unlink(path.c_str());
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copies at most one byte less than the array holds; copy adds no terminator, so the
        // zeroed structure supplies it.
        path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        // A failed socket or bind only skips listening; the window stays up either way. Nothing
        // accepts connections: the kernel completes a connect from the backlog.
        if (socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
            ::listen(socket_, 1);
        return true;
    }
    int OnExit() override
    {
        if (socket_ >= 0)
            ::close(socket_);
        return wxApp::OnExit();
    }

private:
    // Stays -1 until a socket is made, which tells OnExit there is nothing to close.
    int socket_ = -1;
};

} // namespace

wxIMPLEMENT_APP(BareApp);
