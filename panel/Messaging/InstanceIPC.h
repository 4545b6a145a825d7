// Single-instance start-up and messaging between the programs: the first
// instance of a program serves a local service; a second start hands its
// arguments to it and ends, and the other program sends it command lines or
// asks it whether a panel file has unsaved changes. Everything a request
// means is left to the program's handler.
//
// The service is a Unix-domain socket of the toolkit's inter-process
// classes, in the user's data folder (which is made the user's alone), and
// it answers only peers of the same user.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/sckipc.h>
#include <wx/snglinst.h>
#include <wx/string.h>

// A rectangle on the screen: position and size.
struct hvnScreenRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// What the service hands on: each program implements it once.
class hvnPLWServerInterface {
public:
    // One command-line argument, or the empty end marker of a batch that a
    // second instance sent. Does nothing by default.
    virtual void ProcessCmdLine(const wxString& argument) {}
    // Whether the panel file is open with unsaved changes; false by default.
    virtual bool IsFileChanged(const wxString& path) { return false; }
    // The rectangle the argument names; all zero by default.
    virtual hvnScreenRect GetScreenCoords(const wxString& argument) { return {}; }

protected:
    hvnPLWServerInterface() = default;
    hvnPLWServerInterface(const hvnPLWServerInterface&) = default;
    hvnPLWServerInterface& operator=(const hvnPLWServerInterface&) = default;
    ~hvnPLWServerInterface() = default;
};

// The design program's and the ordering program's service and topic names.
inline constexpr const char* DesignServiceName = "Platewright";
inline constexpr const char* OrderServiceName = "Platewright.Order";

// The longest socket path the system takes, in bytes.
inline constexpr std::size_t MaxServicePathBytes = 107;

// The socket path of the service: the user's data folder (UserDataPath of
// the program's settings, ending in "/"), the name and ".ipc". Every sender
// and the service use it.
wxString GetIpcServicePath(const wxString& userDataFolder, const wxString& serviceName);

class hvnPLWServer;
class hvnPLWClient;

// One conversation; the service's when server is set, a client's otherwise.
// Destroys a connection's socket once the toolkit's part of the connection
// is gone. That part writes its last buffered bytes into the socket as it
// goes, after it has destroyed the socket, which a process without an event
// loop does at once: the bytes would go to a freed socket.
class LaterSocketRelease {
protected:
    ~LaterSocketRelease();
    wxSocketBase* releasedSocket_ = nullptr;
};

// The first base goes last: the socket outlives the toolkit's connection.
class hvnPLWConnection : private LaterSocketRelease, public wxTCPConnection {
public:
    explicit hvnPLWConnection(hvnPLWServer* server);
    ~hvnPLWConnection() override;

    // Converts the data by its format: UTF-8 (17) and UTF-16 (13, the end
    // marker of a batch) by this side, whatever the platform's own wide
    // format is; others as the toolkit converts them.
    bool OnExecute(const wxString& topic, const void* data, size_t size, wxIPCFormat format) override;
    // Hands the text to the handler (when there is one and the peer is of
    // this user); always true for this user's peers.
    bool OnExec(const wxString& topic, const wxString& data) override;
    // "PLWCHECKCHANGED:" path: "1" or "0" as a 16-bit unit and a 16-bit
    // zero; "GETSCREENCOORDS:" text: "[ x, y, w, h ]" and a zero byte;
    // anything else (or a peer of another user): no data.
    const void* OnRequest(const wxString& topic, const wxString& item, size_t* size, wxIPCFormat format) override;
    // Frees the service for the next conversation, tells whoever holds the
    // connection, and deletes it.
    bool OnDisconnect() override;

    // Whoever keeps a pointer to the connection (the owning InstanceIPC, the
    // client's last connection): cleared before the connection deletes
    // itself.
    void SetHolder(hvnPLWConnection** holder) { holder_ = holder; }
    void SetClientHolder(hvnPLWConnection** holder) { clientHolder_ = holder; }
    void ForgetServer() { server_ = nullptr; }

private:
    // Whether the peer of the socket runs as this process's user.
    bool IsPeerOfThisUser() const;

    hvnPLWServer* server_;
    hvnPLWConnection** holder_ = nullptr;
    hvnPLWConnection** clientHolder_ = nullptr;
    // The last reply, kept until the next request.
    std::vector<char> reply_;
};

class hvnPLWServer : public wxTCPServer {
public:
    explicit hvnPLWServer(hvnPLWServerInterface* handler) : handler_(handler) {}
    // Ends a conversation still open.
    ~hvnPLWServer() override;

    // A conversation for the topic "Platewright" or "Platewright.Order"
    // while no other is open; none otherwise.
    wxConnectionBase* OnAcceptConnection(const wxString& topic) override;

    hvnPLWServerInterface* GetHandler() const { return handler_; }
    std::int32_t GetOpenCount() const { return open_; }
    // The conversation ended: the next may come.
    void ConversationEnded(hvnPLWConnection* connection);

private:
    std::int32_t open_ = 0;
    hvnPLWConnection* conversation_ = nullptr;
    hvnPLWServerInterface* handler_;
};

class hvnPLWClient : public wxTCPClient {
public:
    ~hvnPLWClient() override;
    // A connection without server, remembered as the last one.
    wxConnectionBase* OnMakeConnection() override;
    hvnPLWConnection* GetLastConnection() const { return last_; }

private:
    hvnPLWConnection* last_ = nullptr;
};

class InstanceIPC : public wxSingleInstanceChecker {
public:
    // Takes the single-instance lock of the instance name in the user's
    // data folder (UserDataPath of the program's settings; created when
    // missing and made the user's alone), where the service's socket lies
    // too; a lock of an instance that has ended (a zombie among them,
    // RemoveStaleInstanceLock) counts as none, so IsAnotherRunning is false
    // after it. The handler is not owned.
    InstanceIPC(const wxString& userDataFolder, const wxString& instanceName, const wxString& serviceName,
                hvnPLWServerInterface* handler);
    InstanceIPC(const InstanceIPC&) = delete;
    InstanceIPC& operator=(const InstanceIPC&) = delete;
    // Closes the conversation, deletes the service and the client and
    // releases the lock.
    ~InstanceIPC();

    // Whether a conversation with the running instance is open: false when
    // no other instance holds the lock; otherwise up to 16 attempts, each
    // after a pause of 250 ms, with logging off.
    bool ConnectToRunning();
    // Asks the running program whether the file has unsaved changes; false
    // when it cannot be asked or the path is empty.
    bool IsFileChanged(const wxString& path);
    // In a second instance: sends every argument to the running one, then
    // the empty end marker (or logs that it does not answer). In the first:
    // creates the service (a leftover socket file of a crashed instance is
    // removed first) and hands the arguments to the handler.
    void ProcessCmdLine(const std::vector<wxString>& arguments);

    hvnPLWServer* GetServer() const { return server_.get(); }
    hvnPLWConnection* GetConnection() const { return connection_; }

private:
    std::unique_ptr<hvnPLWServer> server_;
    std::unique_ptr<hvnPLWClient> client_;
    hvnPLWConnection* connection_ = nullptr;
    wxString userDataFolder_;
    wxString instanceName_;
    wxString serviceName_;
    hvnPLWServerInterface* handler_;
};
