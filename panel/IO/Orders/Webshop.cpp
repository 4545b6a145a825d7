/*
 * Runs the shop dialogue as a table of steps: Advance calls the step of the current state, which
 * reads the last reply from responseText_, starts the next request and returns the state that
 * waits for its answer. StartRequest only launches a worker, so a step does not wait for its own
 * reply. After a transfer has ended the owner calls Cleanup and then Advance; in that order,
 * because Cleanup marks a cancelled upload and OnUploadReply looks for that mark. mutex_ guards
 * the worker pointer and the closing flag shared with the preparation, statusMutex_ the status
 * text.
 */
#include "IO/Orders/Webshop.h"

#include "IO/Orders/CurlTransfer.h"
#include "IO/Orders/TransferErrorText.h"
#include "IO/Orders/WebshopWorkers.h"
#include "Other/GlobalSettings.h"
#include "Other/ShopCredentials.h"
#include "Other/SystemInformation.h"
#include "Support/Goof.h"

#include <rapidjson/document.h>

#include <wx/intl.h>

namespace Halvorn {
namespace {

// The largest file that is uploaded without checking the token first.
constexpr wxULongLong_t kDirectUploadSize = 0x100000;

// Parse copies the strings into the document, so the local UTF-8 buffer may go at the end. An
// empty reply counts as a parse error, which HasMember answers with false.
rapidjson::Document ParseJson(const wxString& text)
{
    rapidjson::Document document;
    const std::string utf8 = Utf8OrEmpty(text);
    document.Parse(utf8.data(), utf8.size());
    return document;
}

// RapidJSON asserts when a non-object is asked for a member or operator[] names a missing one, so
// callers go through this test before they index the document.
bool HasMember(const rapidjson::Document& document, const char* name)
{
    return !document.HasParseError() && document.IsObject() && document.HasMember(name);
}

// The text of a member that the shop sends as a JSON string; a number is
// taken in decimal, anything else as empty.
wxString MemberText(const rapidjson::Document& document, const char* name)
{
    if (!HasMember(document, name))
        return wxString();
    const rapidjson::Value& value = document[name];
    if (value.IsString())
        return wxString::FromUTF8(value.GetString(), value.GetStringLength());
    // Only whole numbers that fit a signed 64-bit integer are taken: 5100 gives "5100", while
    // 5100.5 or true falls through to the empty text.
    if (value.IsInt64())
        return wxString::Format("%lld", static_cast<long long>(value.GetInt64()));
    return wxString();
}

// The number that a code text begins with; 0 when it begins with none.
long CodeNumber(const wxString& text)
{
    return std::strtol(text.utf8_str(), nullptr, 10);
}

// Waits for a preparation worker to end and deletes it.
void JoinPreparation(WebshopCurlPrepare* worker)
{
    if (worker == nullptr)
        return;
    // A joinable wxThread has to be waited for before it is deleted. This is the deleter of
    // preparation_, so replacing or resetting that pointer blocks until the old worker has ended.
    worker->Wait();
    delete worker;
}

} // namespace

// The index is the numeric value of State, so the order here must follow that enum: state 3,
// TokenCheckReply, finds OnTokenCheckReply at index 3.
const WebshopAccess::Step WebshopAccess::handlers_[8] = {
    &WebshopAccess::StartShopUser,     &WebshopAccess::OnLoginReply,   &WebshopAccess::OnShopUserReply,
    &WebshopAccess::OnTokenCheckReply, &WebshopAccess::UploadNextFile, &WebshopAccess::OnUploadReply,
    &WebshopAccess::BackToStart,       &WebshopAccess::UploadNextFile,
};

WebshopAccess::WebshopAccess(const GlobalSettingsRecord& settings, WebshopCallback callback, const boost::any& user)
    : settings_(settings), callback_(callback), user_(user)
{
    InitCurl();
    // The workers read the description; it is computed here, where the
    // screen may be asked.
    GetOsDescription();
}

WebshopAccess::~WebshopAccess()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex so that a preparation waiting on handOver_ cannot miss the change
        // between testing its condition and going to sleep.
        closing_ = true;
        if (transferWorker_ != nullptr)
            transferWorker_->cancel = true;
    }
    handOver_.notify_all();
    // Joins the preparation first, since it is the one that can start a transfer; after this no
    // new one can appear. The mutex must be free here, because the preparation needs it to wake up
    // and return.
    preparation_.reset();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (transferWorker_ != nullptr)
            transferWorker_->cancel = true;
    }
    Cleanup();
}

void WebshopAccess::Advance()
{
    if (state_ >= std::size(handlers_))
        return;
    const Step step = handlers_[state_];
    // state_ keeps its old value while the step runs and changes only when it returns.
    // UploadNextFile depends on this to see that it was called from the token check.
    if (step != nullptr)
        state_ = (this->*step)();
}

void WebshopAccess::AddFile(const wxFileName& file)
{
    UploadEntry entry;
    entry.file = file;
    // Appending may move the entries in memory, so the running upload is remembered by its index,
    // currentEntry_, and not by a pointer or reference.
    queue_.push_back(entry);
}

void WebshopAccess::Cleanup()
{
    WebshopCurlThread* worker = nullptr;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        worker = transferWorker_;
    }
    if (worker != nullptr) {
        // The wait is done without mutex_, as it can last as long as the transfer and would
        // otherwise hold up everyone who needs the lock.
        worker->Wait();
        // The cancelled upload is marked here, on the thread that owns the
        // queue, once its transfer has ended.
        if (worker->WasCancelled() && worker->Action() == UploadAction && currentEntry_ >= 0 &&
            currentEntry_ < static_cast<std::int32_t>(queue_.size()))
            queue_[currentEntry_].status = UploadEntry::Cancelled;
        delete worker;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // A waiting preparation tests this pointer for null, so it is cleared under the lock
        // before the notification; otherwise the preparation would wake and go back to waiting.
        transferWorker_ = nullptr;
        transferStatus_ = TransferIdle;
    }
    handOver_.notify_one();
}

void WebshopAccess::ResetToken()
{
    // The state goes back even when the call then throws; in that case the token is kept.
    state_ = NewShopUser;
    if (!queue_.empty())
        throw DomainError("Cannot reset token while uploading");
    token_.clear();
}

void WebshopAccess::SetStatusText(const wxString& text, bool notify)
{
    {
        // The lock covers only the assignment, because the preparation worker can set a text too.
        // It is released before the callback runs, so the callback is not called with the status
        // locked.
        const std::lock_guard<std::mutex> lock(statusMutex_);
        statusText_ = text;
    }
    if (notify)
        Notify(WebshopStatus);
}

wxString WebshopAccess::StatusText() const
{
    const std::lock_guard<std::mutex> lock(statusMutex_);
    return statusText_;
}

wxString WebshopAccess::TransferError() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    // The failure is stored in the worker itself, so the text has to be fetched before Cleanup
    // deletes it.
    if (transferWorker_ == nullptr)
        return wxString();
    return TransferErrorText(transferWorker_->failure, transferWorker_->failureDetail.c_str());
}

void WebshopAccess::CancelTransfer()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (transferWorker_ != nullptr)
        transferWorker_->cancel = true;
}

void WebshopAccess::Notify(std::int32_t code) const
{
    Notify(code, UploadProgress());
}

void WebshopAccess::Notify(std::int32_t code, const UploadProgress& progress) const
{
    if (callback_ != nullptr)
        callback_(code, user_, boost::any(progress));
}

wxString WebshopAccess::RequestAddress() const
{
    return "https://" + settings_.WAF;
}

void WebshopAccess::StartRequest(WebshopForm form, const wxString& address, std::int32_t action)
{
    auto* worker = new WebshopCurlPrepare(this, std::move(form), address, action, ClientValuesOf(settings_));
    // A thread that never started needs no Wait and can be deleted directly; the previous
    // preparation then stays in place.
    if (worker->Run() != wxTHREAD_NO_ERROR) {
        delete worker;
        return;
    }
    // Releases the previous preparation, which has ended unless it still
    // waits for a transfer to be cleaned up.
    preparation_ = std::shared_ptr<WebshopCurlPrepare>(worker, &JoinPreparation);
}

void WebshopAccess::RequestShopUser(const wxString& email, const wxString& password)
{
    // A login is sent together with the token of an existing shop user. StartShopUser passes an
    // empty e-mail and therefore gets "createWebshopuser" even when an old token is still there.
    if (!email.empty() && !token_.empty()) {
        WebshopForm form;
        form.push_back({"pw", Utf8OrEmpty(password), wxString(), std::string()});
        form.push_back({"email", Utf8OrEmpty(email), wxString(), std::string()});
        StartRequest(std::move(form), RequestAddress(), LoginAction);
    } else {
        StartRequest(WebshopForm(), RequestAddress(), CreateUserAction);
    }
}

void WebshopAccess::StartTokenCheck()
{
    StartRequest(WebshopForm(), RequestAddress(), CheckTokenAction);
}

bool WebshopAccess::ParseToken()
{
    const rapidjson::Document document = ParseJson(responseText_);
    if (HasMember(document, "token") && document["token"].IsString()) {
        const rapidjson::Value& token = document["token"];
        token_ = wxString::FromUTF8(token.GetString(), token.GetStringLength());
        return true;
    }
    token_.clear();
    return false;
}

bool WebshopAccess::ParseOrders()
{
    // Only the presence of the member counts; its contents are not read.
    return HasMember(ParseJson(responseText_), "orders");
}

std::uint32_t WebshopAccess::StartShopUser()
{
    RequestShopUser(wxString(), wxString());
    return ShopUserReply;
}

std::uint32_t WebshopAccess::OnLoginReply()
{
    // ParseToken comes first because it also stores the new token; a reply without one empties
    // token_ and skips the second test.
    if (ParseToken() && ParseOrders())
        return UploadNextFile();
    SetStatusText(_(L"Die Logindaten für den Webshop sind nicht korrekt oder es liegt ein technisches Problem vor."),
                  true);
    return NewShopUser;
}

std::uint32_t WebshopAccess::OnShopUserReply()
{
    if (!(ParseToken() && ParseOrders())) {
        SetStatusText(_(L"Der Webshop ist derzeit nicht erreichbar oder es liegt ein technisches Problem vor."), true);
        return NewShopUser;
    }
    if (!settings_.UseWebshopLogin)
        return UploadNextFile();
    ShopLogin login;
    try {
        login = ReadShopCredentials(settings_);
    } catch (const ValueError&) {
        SetStatusText(_(L"Bei der Verarbeitung der Anmeldedaten für den Webshop ist ein Fehler aufgetreten. Bitte "
                        L"geben Sie korrekte Anmeldedaten an."),
                      true);
        return NewShopUser;
    }
    // ParseToken has just stored the anonymous user's token, which the login needs. Its reply goes
    // to OnLoginReply, which replaces the token by the one it brings.
    RequestShopUser(login.email, login.password);
    return LoginReply;
}

std::uint32_t WebshopAccess::OnTokenCheckReply()
{
    const rapidjson::Document document = ParseJson(responseText_);
    if (document.HasParseError()) {
        SetStatusText(
            wxString::Format(_(L"Webshop Fehler. CheckTokenReq gab ungültiges JSON zurück: %s"), responseText_), true);
        return NewShopUser;
    }
    if (HasMember(document, "isvalid") && document["isvalid"].IsTrue())
        return UploadNextFile();
    // A token not confirmed as valid is dropped and a new shop user requested in the same step.
    // The queue is untouched, so the upload resumes once the new token has arrived.
    token_.clear();
    return StartShopUser();
}

std::uint32_t WebshopAccess::UploadNextFile()
{
    if (token_.empty())
        return NewShopUser;
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        UploadEntry& entry = queue_[i];
        // Skips entries that are done, running, cancelled or failed, and those already started
        // three times, even if they are Pending again.
        if (entry.status != UploadEntry::Pending || entry.tries >= 3)
            continue;
        currentEntry_ = static_cast<std::int32_t>(i);
        const wxULongLong size = entry.file.GetSize();
        // A file whose size cannot be read counts as large. The limit itself is still small:
        // 1048576 bytes go up directly, 1048577 need the token check first.
        const bool small = size != wxInvalidSize && size.GetValue() <= kDirectUploadSize;
        // Coming from OnTokenCheckReply the state is still TokenCheckReply, so the large file is
        // sent now; without this test it would be checked again and again. The next large file
        // gets a check of its own.
        if (!small && state_ != TokenCheckReply) {
            StartTokenCheck();
            return TokenCheckReply;
        }
        WebshopForm form;
        form.push_back({"fileBinary", std::string(), entry.file.GetFullPath(), Utf8OrEmpty(entry.file.GetFullName())});
        StartRequest(std::move(form), RequestAddress(), UploadAction);
        ++entry.tries;
        entry.status = UploadEntry::Uploading;
        return UploadReply;
    }
    if (!queue_.empty())
        Notify(WebshopQueueDone);
    // The state stays at UploadNext, so a later Advance finds files added in the meantime.
    return UploadNext;
}

std::uint32_t WebshopAccess::OnUploadReply()
{
    // The owner can set the index and change the queue, so an index without an entry is possible;
    // the reply is then passed over and the queue goes on.
    if (currentEntry_ < 0 || currentEntry_ >= static_cast<std::int32_t>(queue_.size()))
        return UploadNextFile();
    UploadEntry& entry = queue_[currentEntry_];
    const rapidjson::Document document = ParseJson(responseText_);
    // Tested before the reply is judged, since a cancelled transfer may leave an empty or partial
    // body.
    if (entry.status == UploadEntry::Cancelled) {
        SetStatusText(_(L"Upload abgebrochen."), true);
        return UploadNextFile();
    }
    if (document.HasParseError())
        return NewShopUser;
    const wxString codeText = MemberText(document, "errorCode");
    // No "errorCode" at all means success, as does 5100, whether sent as a number or as text. A
    // member that is present but null gives an empty text, hence 0, and is treated as a failure.
    if (!HasMember(document, "errorCode") || CodeNumber(codeText) == 5100) {
        entry.status = UploadEntry::Uploaded;
        return UploadNextFile();
    }
    const wxString message = MemberText(document, "errorMessage");
    const long code = CodeNumber(codeText);
    if (code == 6001) {
        // Makes the file eligible again after the token check. tries is not reset, so repeated
        // 6001 replies end after the third upload.
        entry.status = UploadEntry::Pending;
        StartTokenCheck();
        return TokenCheckReply;
    }
    // Stored without a notification, because for code 5500 the file name is appended below and the
    // callback then runs once for the complete text.
    SetStatusText(wxString::Format(_(L"Der Webshop lieferte folgende Fehlermeldung zurück:\n\n%s \nFehlercode: %s"),
                                   message, codeText),
                  false);
    entry.status = UploadEntry::Failed;
    entry.message = message;
    // Only 5500 is treated as a problem of this one file, and the next one follows; other codes
    // send the machine back to requesting a shop user.
    if (code != 5500)
        return NewShopUser;
    SetStatusText(
        StatusText() + "\n" +
            wxString::Format(_(L"Die Datei %s konnte vom Webshop nicht verarbeitet werden."), entry.file.GetFullName()),
        true);
    return UploadNextFile();
}

std::uint32_t WebshopAccess::BackToStart()
{
    return NewShopUser;
}

} // namespace Halvorn
