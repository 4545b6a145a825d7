/*
 * Lets the first process of an instance name serve a local socket and later ones pass it arguments
 * or questions. The constructor takes the lock, on which ProcessCmdLine decides whether to create
 * the service or to connect and send. On the serving side texts arrive in OnExecute and questions
 * in OnRequest, and both lead to the handler once the peer's user is checked. A connection can
 * delete itself when the peer disconnects, so the pointers kept to it are cleared through its
 * holders, and callers must test them again after sending.
 */
#include "Messaging/InstanceIPC.h"

#include "Messaging/StaleInstanceLock.h"

#include <chrono>
#include <cstring>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/translation.h>

namespace {

constexpr const char* CheckChangedPrefix = "PLWCHECKCHANGED:";
constexpr const char* ScreenCoordsPrefix = "GETSCREENCOORDS:";
// The pauses add up to at most 16 * 250 ms = 4 s before a start gives up.
constexpr int ConnectAttempts = 16;
constexpr std::chrono::milliseconds ConnectPause(250);

// The user's data folder, created when missing and made the user's alone.
void SecureUserDataFolder(const wxString& folder)
{
    if (folder.empty())
        return;
    if (!wxFileName::DirExists(folder))
        wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    // Set for an existing folder too, since the mode given to Mkdir affects only folders it
    // creates.
    chmod(folder.fn_str(), 0700);
}

} // namespace

wxString GetIpcServicePath(const wxString& userDataFolder, const wxString& serviceName)
{
    return userDataFolder + serviceName + ".ipc";
}

hvnPLWConnection::hvnPLWConnection(hvnPLWServer* server) : server_(server)
{
}

// Runs after the toolkit's connection destructor, because this base is declared first. Clearing
// the client data keeps a late socket event from reaching the destroyed connection.
LaterSocketRelease::~LaterSocketRelease()
{
    if (releasedSocket_ != nullptr) {
        releasedSocket_->SetClientData(nullptr);
        releasedSocket_->Destroy();
    }
}

hvnPLWConnection::~hvnPLWConnection()
{
    // With its socket pointer null, the toolkit's destructor does not destroy the socket; the
    // first base does so afterwards.
    releasedSocket_ = m_sock;
    m_sock = nullptr;
    // A holder may already point to a newer connection, so it is cleared only while it still names
    // this one.
    if (holder_ && *holder_ == this)
        *holder_ = nullptr;
    if (clientHolder_ && *clientHolder_ == this)
        *clientHolder_ = nullptr;
}

bool hvnPLWConnection::IsPeerOfThisUser() const
{
    if (!m_sock)
        return false;
    ucred peer{};
    socklen_t length = sizeof peer;
    // The kernel supplies these credentials, not the peer's messages. If they cannot be read, the
    // peer counts as foreign.
    if (getsockopt(static_cast<int>(m_sock->GetSocket()), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0)
        return false;
    return peer.uid == geteuid();
}

bool hvnPLWConnection::OnExecute(const wxString& topic, const void* data, size_t size, wxIPCFormat format)
{
    const char* bytes = static_cast<const char*>(data);
    if (format == wxIPC_UTF8TEXT) {
        // The sender counts the terminator: "abc" arrives as 4 bytes and becomes 3 characters.
        // Only one zero byte is cut.
        const std::size_t length = size > 0 && bytes[size - 1] == '\0' ? size - 1 : size;
        return OnExec(topic, wxString::FromUTF8(bytes, length));
    }
    if (format == wxIPC_UTF16TEXT) {
        std::size_t length = size / 2;
        // Cuts trailing zero units: the two zero bytes of the end marker are one unit, leaving
        // length 0 and so the empty text. An odd last byte is ignored.
        while (length > 0 && bytes[2 * length - 1] == 0 && bytes[2 * length - 2] == 0)
            --length;
        return OnExec(topic, length == 0 ? wxString() : wxString(bytes, wxMBConvUTF16LE(), 2 * length));
    }
    if (!IsTextFormat(format))
        return OnExec(topic, wxString());
    return wxTCPConnection::OnExecute(topic, data, size, format);
}

bool hvnPLWConnection::OnExec(const wxString&, const wxString& data)
{
    if (!IsPeerOfThisUser())
        return false;
    if (server_ && server_->GetHandler())
        server_->GetHandler()->ProcessCmdLine(data);
    return true;
}

const void* hvnPLWConnection::OnRequest(const wxString&, const wxString& item, size_t* size, wxIPCFormat)
{
    *size = 0;
    // The returned pointer leads into this member, as a local buffer would be gone before the
    // toolkit sends it.
    reply_.clear();
    if (!IsPeerOfThisUser())
        return nullptr;
    hvnPLWServerInterface* handler = server_ ? server_->GetHandler() : nullptr;
    wxString rest;
    if (item.StartsWith(CheckChangedPrefix, &rest)) {
        const bool changed = handler && handler->IsFileChanged(rest);
        reply_ = {changed ? '1' : '0', 0, 0, 0};
    } else if (item.StartsWith(ScreenCoordsPrefix, &rest)) {
        const hvnScreenRect r = handler ? handler->GetScreenCoords(rest) : hvnScreenRect();
        // A rectangle at 10, 20 of size 300 by 200 gives "[ 10, 20, 300, 200 ]", 20 characters and
        // 21 bytes with the zero.
        const wxString text = wxString::Format("[ %d, %d, %d, %d ]", r.x, r.y, r.width, r.height);
        const wxScopedCharBuffer bytes = text.mb_str(wxConvLibc);
        reply_.assign(bytes.data(), bytes.data() + bytes.length());
        reply_.push_back('\0');
    } else {
        return nullptr;
    }
    *size = reply_.size();
    return reply_.data();
}

bool hvnPLWConnection::OnDisconnect()
{
    // The server is told first, while the connection still exists; after the deletion no member
    // may be touched. The destructor clears the holders.
    if (server_)
        server_->ConversationEnded(this);
    // Whoever still holds the connection forgets it before it goes.
    delete this;
    return true;
}

hvnPLWServer::~hvnPLWServer()
{
    // Both links are cut before the deletion, so the connection cannot call back into a server
    // that is being destroyed.
    if (hvnPLWConnection* open = conversation_) {
        conversation_ = nullptr;
        open->ForgetServer();
        delete open;
    }
}

wxConnectionBase* hvnPLWServer::OnAcceptConnection(const wxString& topic)
{
    if (topic != DesignServiceName && topic != OrderServiceName)
        return nullptr;
    // A second peer is turned away while a conversation is open; ConnectToRunning copes with this
    // by trying again.
    if (open_ > 0)
        return nullptr;
    ++open_;
    conversation_ = new hvnPLWConnection(this);
    return conversation_;
}

void hvnPLWServer::ConversationEnded(hvnPLWConnection* connection)
{
    --open_;
    if (conversation_ == connection)
        conversation_ = nullptr;
}

hvnPLWClient::~hvnPLWClient()
{
    if (last_)
        last_->SetClientHolder(nullptr);
}

wxConnectionBase* hvnPLWClient::OnMakeConnection()
{
    auto* connection = new hvnPLWConnection(nullptr);
    // The client's destructor detaches only the last connection, so an earlier one must be
    // detached here or it would keep a pointer into a deleted client.
    if (last_)
        last_->SetClientHolder(nullptr);
    last_ = connection;
    connection->SetClientHolder(&last_);
    return connection;
}

InstanceIPC::InstanceIPC(const wxString& userDataFolder, const wxString& instanceName, const wxString& serviceName,
                         hvnPLWServerInterface* handler)
    : userDataFolder_(userDataFolder), instanceName_(instanceName), serviceName_(serviceName), handler_(handler)
{
    SecureUserDataFolder(userDataFolder_);
    // An instance that has exited but was not reaped yet (its parent still
    // runs) leaves a lock that the toolkit would count as held: this start
    // would wait for it and report that it does not answer.
    wxString lock = userDataFolder_;
    // Builds the path of the lock file that Create uses, so the stale lock has to be removed
    // before Create runs.
    if (!lock.empty()) {
        if (!lock.EndsWith("/"))
            lock += "/";
        lock += instanceName;
        RemoveStaleInstanceLock(std::string(lock.fn_str()));
    }
    Create(instanceName, userDataFolder_);
}

InstanceIPC::~InstanceIPC()
{
    // The connection goes before the client, because its destructor still writes to the client's
    // pointer to it. The member is cleared first, so nothing reaches the connection through it
    // meanwhile.
    if (hvnPLWConnection* connection = connection_) {
        connection_ = nullptr;
        connection->SetHolder(nullptr);
        connection->Disconnect();
        delete connection;
    }
    server_.reset();
    client_.reset();
}

bool InstanceIPC::ConnectToRunning()
{
    if (!IsAnotherRunning())
        return false;
    if (connection_)
        return true;
    const wxString path = GetIpcServicePath(userDataFolder_, serviceName_);
    // The limit applies to UTF-8 bytes, not characters: an umlaut counts twice. Waiting would not
    // help with a longer path, so no attempt is made.
    if (path.utf8_str().length() > MaxServicePathBytes)
        return false;
    client_ = std::make_unique<hvnPLWClient>();
    const wxLogNull quiet;
    for (int attempt = 0; attempt < ConnectAttempts && !connection_; ++attempt) {
        std::this_thread::sleep_for(ConnectPause);
        // The instance name is sent as the topic, so it must be one that OnAcceptConnection takes.
        // The cast holds because OnMakeConnection creates this type.
        connection_ = static_cast<hvnPLWConnection*>(client_->MakeConnection("localhost", path, instanceName_));
    }
    if (connection_)
        connection_->SetHolder(&connection_);
    return connection_ != nullptr;
}

bool InstanceIPC::IsFileChanged(const wxString& path)
{
    if (!ConnectToRunning() || path.empty())
        return false;
    size_t size = 0;
    const void* reply = connection_->Request(CheckChangedPrefix + path, &size, wxIPC_TEXT);
    return reply && size > 0 && static_cast<const char*>(reply)[0] == '1';
}

void InstanceIPC::ProcessCmdLine(const std::vector<wxString>& arguments)
{
    if (IsAnotherRunning()) {
        if (!ConnectToRunning()) {
            wxLogError("%s", wxGetTranslation(L"Die bereits laufende Instanz der Anwendung reagiert nicht.\n"
                                              L"Bitte schließen Sie dort alle Dialoge und versuchen Sie es erneut."));
            return;
        }
        for (const wxString& argument : arguments) {
            const wxScopedCharBuffer bytes = argument.utf8_str();
            connection_->Execute(bytes.data(), bytes.length() + 1, wxIPC_UTF8TEXT);
            // If the peer hangs up during the call, the connection may delete itself and clear
            // this pointer through its holder; the remaining arguments are then dropped.
            if (!connection_)
                return;
        }
        // The end marker of the batch: the empty text in UTF-16.
        static const char endMarker[2] = {0, 0};
        connection_->Execute(endMarker, sizeof endMarker, wxIPC_UTF16TEXT);
        return;
    }

    // Reached only when no other instance holds the lock.
    server_ = std::make_unique<hvnPLWServer>(handler_);
    const wxString path = GetIpcServicePath(userDataFolder_, serviceName_);
    bool created = false;
    if (path.utf8_str().length() <= MaxServicePathBytes) {
        // A crashed first instance may have left its socket behind; this
        // instance holds the lock, so the file is no one's.
        if (wxFileName::Exists(path, wxFILE_EXISTS_ANY))
            wxRemoveFile(path);
        created = server_->Create(path);
        // Only this user may connect.
        if (created)
            chmod(path.fn_str(), 0600);
    }
    // A missing service is only logged: this instance still handles its own arguments, but later
    // starts cannot reach it.
    if (!created)
        wxLogError("Failed to create an IPC service.");
    // Its own arguments go straight to the handler, without the empty end marker that a second
    // instance sends.
    if (handler_)
        for (const wxString& argument : arguments)
            handler_->ProcessCmdLine(argument);
}
