// The web shop client: obtains a shop token (for an anonymous shop user,
// optionally logged in with the user's shop account), checks the token
// before large uploads and uploads the queued panel files one after the
// other, up to three tries each, into the shop's cart. A state machine whose
// steps run on the user-interface thread (Advance); each request is prepared
// on a worker (WebshopCurlPrepare) and sent over HTTPS on another
// (WebshopCurlThread), which reports its end through the owner's callback.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include <wx/filename.h>
#include <wx/string.h>

struct GlobalSettingsRecord;

namespace Halvorn {

// Notification codes of the callback.
inline constexpr std::int32_t WebshopProgress = 21000;     // upload progress, from the transfer worker
inline constexpr std::int32_t WebshopTransferDone = 21001; // a transfer ended, from the transfer worker
inline constexpr std::int32_t WebshopStatus = 21003;       // a new status text
inline constexpr std::int32_t WebshopQueueDone = 21004;    // no file left to upload

// The owner's notification: code, a copy of the user value, and the payload
// (an UploadProgress). Called on the workers and on the user-interface
// thread; it must not touch the client, only hand the news to the
// user-interface thread.
using WebshopCallback = void (*)(std::int32_t code, boost::any user, boost::any payload);

// One part of a request's form: a text, or the contents of a file.
struct WebshopFormPart {
    std::string name;
    std::string data;     // the text, UTF-8
    wxString file;        // the file whose contents are sent; empty for a text
    std::string fileName; // the name the file is sent under, UTF-8
};
using WebshopForm = std::vector<WebshopFormPart>;

// A file of the upload queue.
struct UploadEntry {
    enum Status : std::int32_t {
        Pending = 0,
        Uploaded = 1,
        Uploading = 2,
        Cancelled = 3,
        Failed = 4,
    };
    wxFileName file;
    wxString message; // the shop's error message after a failed upload
    std::int32_t status = Pending;
    std::int32_t tries = 0; // uploads started; picked only below 3
};

class WebshopCurlPrepare;
class WebshopCurlThread;

class WebshopAccess {
public:
    // Payload of every notification: bytes of the upload sent and to send;
    // both 0 except for WebshopProgress.
    struct UploadProgress {
        double sent = 0;
        double total = 0;
    };

    enum State : std::uint32_t {
        NewShopUser = 0,
        LoginReply = 1,
        ShopUserReply = 2,
        TokenCheckReply = 3,
        UploadNext = 4,
        UploadReply = 5,
        Stopped = 6,
        ResumeUpload = 7,
    };

    enum TransferStatus : std::uint32_t {
        TransferIdle = 0,
        TransferStarted = 1,
        TransferRunning = 2,
        TransferFailed = 3,
        TransferFinished = 4,
    };

    // Actions of a request, by number (the value of "cmd").
    enum Action : std::int32_t {
        UploadAction = 0,     // "plwUpload"
        CreateUserAction = 1, // "createWebshopuser"
        LoginAction = 2,      // "login"
        CheckTokenAction = 3, // "checkToken"
        AddToCartAction = 4,  // "addFile2Cart"
    };

    // State NewShopUser, no token, an empty queue. Sets up libcurl and the
    // system description on the calling (user-interface) thread. The
    // program's settings (kept by reference, read on the user-interface
    // thread only) give the service address, the login switch and login, and
    // the values a request's worker gets copied.
    WebshopAccess(const GlobalSettingsRecord& settings, WebshopCallback callback, const boost::any& user);
    // Cancels a running transfer, waits for both workers and cleans up.
    ~WebshopAccess();
    WebshopAccess(const WebshopAccess&) = delete;
    WebshopAccess& operator=(const WebshopAccess&) = delete;

    // Runs the step of the current state; its result becomes the state.
    void Advance();
    // Appends the file to the upload queue (pending, no tries).
    void AddFile(const wxFileName& file);
    // Waits until the transfer worker has ended and deletes it; the transfer
    // status becomes idle and a waiting preparation goes on.
    void Cleanup();
    // State NewShopUser; then, with an empty queue, no token. Throws
    // Halvorn::DomainError "Cannot reset token while uploading" when the
    // queue holds files.
    void ResetToken();
    // Stores the status text; with notify, calls the callback with
    // WebshopStatus.
    void SetStatusText(const wxString& text, bool notify);

    // Starts the preparation of a request: the form (parts that come before
    // those of the action), the address and the action.
    void StartRequest(WebshopForm form, const wxString& address, std::int32_t action);
    // "login" with the password and e-mail when both an e-mail and a token
    // are there; "createWebshopuser" otherwise.
    void RequestShopUser(const wxString& email, const wxString& password);
    // "checkToken".
    void StartTokenCheck();
    // The token of the reply's JSON member "token"; true when there was one,
    // otherwise the token is emptied.
    bool ParseToken();
    // Whether the reply is a JSON object with a member "orders".
    bool ParseOrders();

    // "https://" and the web shop's service address (WAF of the settings).
    wxString RequestAddress() const;

    std::vector<UploadEntry>& Queue() { return queue_; }
    const std::vector<UploadEntry>& Queue() const { return queue_; }
    // The index (0-based) of the queue entry being uploaded; -1 before the
    // first. Whoever starts a batch may set it.
    std::int32_t CurrentEntry() const { return currentEntry_; }
    void SetCurrentEntry(std::int32_t index) { currentEntry_ = index; }
    // The number of files of the batch as the user is shown it; set by
    // whoever starts a batch, 0 until then.
    std::int32_t FileCount() const { return fileCount_; }
    void SetFileCount(std::int32_t count) { fileCount_ = count; }
    std::uint32_t GetTransferStatus() const { return transferStatus_.load(); }
    std::uint32_t GetState() const { return state_; }
    const wxString& Token() const { return token_; }
    // The body of the last reply, decoded from UTF-8 once it was complete.
    const wxString& ResponseText() const { return responseText_; }
    wxString StatusText() const;
    // The failed transfer's text (TransferErrorText: the reason in the
    // user's language, libcurl's words after it); empty when there is no
    // worker, the transfer succeeded or it was cancelled.
    wxString TransferError() const;
    // Sets the cancel flag of the transfer worker: a running upload stops.
    void CancelTransfer();

private:
    friend class WebshopCurlPrepare;
    friend class WebshopCurlThread;
    using Step = std::uint32_t (WebshopAccess::*)();

    std::uint32_t StartShopUser();
    std::uint32_t OnLoginReply();
    std::uint32_t OnShopUserReply();
    std::uint32_t OnTokenCheckReply();
    std::uint32_t UploadNextFile();
    std::uint32_t OnUploadReply();
    // State Stopped: no work; the next Advance starts again.
    std::uint32_t BackToStart();
    void Notify(std::int32_t code) const;
    void Notify(std::int32_t code, const UploadProgress& progress) const;

    static const Step handlers_[8];
    const GlobalSettingsRecord& settings_;
    std::string responseBytes_; // the reply as it arrives
    wxString responseText_;
    mutable std::mutex statusMutex_;
    wxString statusText_;
    std::atomic<std::uint32_t> transferStatus_{TransferIdle};
    WebshopCurlThread* transferWorker_ = nullptr;
    std::shared_ptr<WebshopCurlPrepare> preparation_;
    WebshopCallback callback_;
    boost::any user_;
    mutable std::mutex mutex_;
    std::condition_variable handOver_;
    bool closing_ = false;
    std::vector<UploadEntry> queue_;
    std::int32_t currentEntry_ = -1;
    std::int32_t fileCount_ = 0;
    wxString token_;
    std::uint32_t state_ = NewShopUser;
};

} // namespace Halvorn
