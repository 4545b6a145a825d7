// The order commands of the application object: writing the order archive,
// uploading it under a progress dialog, judging the server's reply, and the
// promotion code of the order form.
#include "ui/OrderApp.h"

#include "ui/DialogPrompts.h"
#include "ui/ExprErrorDialog.h"
#include "ui/OrderForm.h"
#include "ui/UploadDlg.h"

#include "Archive/Order.h"
#include "Archive/OrderFormData.h"
#include "Archive/Orderfile.h"
#include "Archive/Upload.h"
#include "Basket/Basket.h"
#include "Basket/FailureDetail.h"
#include "Basket/KeptBasket.h"
#include "Basket/PromotionCode.h"
#include "Shipping/OrderContext.h"
#include "Shipping/OrderValues.h"
#include "Shipping/ShippingMaster.h"

#include <optional>
#include <vector>

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Number.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"

#include "PWOrder/Crypto.h"

#include <wx/datetime.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/window.h>

namespace {

bool IsString(const Expr::Object* o)
{
    return o != nullptr && Expr::Is(o, Expr::kStringType);
}

wxString StringOf(Expr::Object* o)
{
    return Expr::ToWxString(static_cast<Expr::StringObject*>(o)->text);
}

// Whether the reply is a reference number: 1 to 12 decimal digits.
bool IsReferenceNumber(const wxString& reply)
{
    if (reply.empty() || reply.length() > 12)
        return false;
    for (const wxUniChar c : reply)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

bool OrderApp::ConfirmArchivePath(wxString& path)
{
    wxFileName chosen(path);
    if (chosen.HasExt())
        return true;
    chosen.SetExt("plx2");
    path = chosen.GetFullPath();
    // The file dialog asked about the name without the extension; the file
    // that is written is another one.
    return !chosen.FileExists() ||
           wxMessageBox(
               wxString::Format(wxGetTranslation(wxString::FromUTF8("Datei \"%s\" existiert bereits. Überschreiben?")),
                                path),
               _("Bestellung in Datei schreiben"), wxYES_NO | wxICON_QUESTION) == wxYES;
}

bool OrderApp::SaveOrder(wxString& path, bool ask, bool encrypt, bool isOrder)
{
    if (ask) {
        wxFileDialog dialog(nullptr, _("Bestellung in Datei schreiben"), wxString(), wxString(),
                            _("Bestell-Dateien (*.plx2)|*.plx2|Alle Dateien (*.*)|*"),
                            wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty())
            return false;
        path = dialog.GetPath();
        if (!ConfirmArchivePath(path))
            return false;
        return SaveOrder(path, false, encrypt, isOrder);
    }
    const std::optional<Order> order = CurrentOrder();
    return order && WriteOrderArchive(path, *order, encrypt, isOrder);
}

std::optional<Order> OrderApp::CurrentOrder()
{
    if (context_ == nullptr)
        return std::nullopt;
    OrderFormData form;
    if (mainWin_ != nullptr) {
        form.Remarks = mainWin_->GetRemarks();
        form.CustomerOrderNo = mainWin_->GetCustomerOrderNo();
        form.SignatureRequired = mainWin_->IsSignatureChecked();
        form.InsurePackage = mainWin_->IsInsuranceChecked();
    }
    const ShippingMaster* master = GetShippingMaster();
    form.ShippingPrice = master != nullptr ? master->GetShippingCost() : 0.0;
    FillSystemInformation(form);
    try {
        return MakeOrder(*context_, form);
    } catch (const Expr::Exn& error) {
        ShowExprErrorDialog(error);
        return std::nullopt;
    }
}

bool OrderApp::WriteOrderArchive(const wxString& path, const Order& order, bool encrypt, bool isOrder)
{
    bool written = false;
    try {
        Orderfile file(path, order, encrypt, isOrder, AcceptedUploadKeyIds());
        // The archive is complete only with its directory: a failure there
        // fails the whole write.
        written = file.Write() && file.Finish();
    } catch (const Expr::Exn& error) {
        ShowExprErrorDialog(error);
        return false;
    } catch (const CipherError& error) {
        wxLogError("%s",
                   WithDetail(TranslatedText("Die Bestelldatei konnte nicht verschlüsselt werden."), error.Message()));
        return false;
    }
    if (!written) {
        wxLogError("%s", _("Konnte Bestelldatei nicht schreiben."));
        return false;
    }
    return true;
}

bool OrderApp::RaiseRunningUpload()
{
    // One upload at a time: a second one of the same basket could place the
    // order twice.
    if (uploadDialog_ != nullptr)
        uploadDialog_->Raise();
    return IsSending() || uploadDialog_ != nullptr;
}

void OrderApp::UploadOrder(bool isOrder)
{
    if (RaiseRunningUpload())
        return;
    uploadFile_ =
        wxFileName::CreateTempFileName(wxFileName::GetTempDir() + wxFileName::GetPathSeparator() + "PLW_Order");
    if (uploadFile_.empty()) {
        wxLogError("%s", wxGetTranslation(wxString::FromUTF8("Kann keinen temporären Dateinamen erzeugen.")));
        return;
    }
    // One order for the archive and the upload: both carry the basket, the
    // profile and the shipping as they were at this moment.
    const std::optional<Order> order = CurrentOrder();
    if (order && WriteOrderArchive(uploadFile_, *order, true, isOrder)) {
        StartOrderUpload(uploadFile_, *order, isOrder);
        // From now on the order may arrive: a basket that comes back at the
        // next start, after a crash or a close during the upload, says so,
        // and until the customer has decided, a send of its rows asks first.
        if (IsSending() && isOrder && context_ != nullptr) {
            KeepBasket(*context_);
            const KeptBasketSending before = ReadKeptBasketSending(*context_);
            noteBefore_ = before.state == KeptBasketSending::kMaybeSent ? before : KeptBasketSending();
            KeptBasketSending sending;
            sending.state = KeptBasketSending::kMaybeSent;
            sending.attempted = wxDateTime::Now();
            sending.rows = NotedRows(*context_, sentRows_);
            NoteKeptBasketSending(*context_, sending);
        }
        return;
    }
    // What was written of the order does not stay in the temporary folder.
    wxRemoveFile(uploadFile_);
    uploadFile_.clear();
}

void OrderApp::StartUploadWithProgress(const wxString& archivePath, bool isOrder)
{
    if (RaiseRunningUpload())
        return;
    const std::optional<Order> order = CurrentOrder();
    if (order)
        StartOrderUpload(archivePath, *order, isOrder);
}

void OrderApp::StartOrderUpload(const wxString& archivePath, const Order& order, bool isOrder)
{
    if (RaiseRunningUpload())
        return;
    uploadReply_ = std::make_unique<wxString>();
    uploadIsOrder_ = isOrder;
    noteBefore_.reset();
    // The rows the archive carries, written from the basket just now: what
    // reaches the basket while the order is on its way is not part of it.
    const std::optional<ArticlesList> basket =
        context_ != nullptr ? GetBasketList(*context_) : std::optional<ArticlesList>();
    sentRows_ = basket ? basket->Positions(*context_) : std::vector<ArticlesEntry>();
    uploadAbandoned_ = false;
    uploadState_ = std::make_shared<UploadState>();
    uploadDialog_ = new UploadDlg(mainWin_ != nullptr ? mainWin_->GetFrame() : nullptr, isOrder, uploadState_);
    // Every close request reaches the window's question whether to wait.
    uploadDialog_->SetCloseRequest([this] {
        if (mainWin_ != nullptr)
            mainWin_->GetFrame()->Close();
    });
    HoldFormDuringUpload(true);
    uploadDialog_->Show();
    uploadDialog_->Raise();
    const OrderSettingsRecord settings = program_ != nullptr ? program_->settings : OrderSettingsRecord();
    const ServiceSettingsRecord services =
        program_ != nullptr ? program_->programSettings.Services : ServiceSettingsRecord();
    uploadThread_ =
        StartUpload(settings, services, archivePath, order, uploadDialog_, *uploadReply_, uploadState_, isOrder, this);
    if (uploadThread_ == nullptr)
        FinishUpload();
}

void OrderApp::HoldFormDuringUpload(bool hold)
{
    // The frame itself stays enabled, so that its close box, the window
    // manager's close and Alt+F4 reach its close handler; what it shows
    // takes no input while the basket is on its way.
    if (hold) {
        heldDuringUpload_.clear();
        if (mainWin_ != nullptr)
            for (wxWindow* child : mainWin_->GetFrame()->GetChildren())
                if (!child->IsTopLevel() && child->IsEnabled()) {
                    child->Disable();
                    heldDuringUpload_.push_back(child);
                }
        return;
    }
    if (mainWin_ != nullptr)
        for (wxWindow* child : heldDuringUpload_)
            if (mainWin_->GetFrame()->GetChildren().Find(child) != nullptr)
                child->Enable();
    heldDuringUpload_.clear();
}

void OrderApp::AbandonUpload()
{
    if (!IsSending())
        return;
    uploadAbandoned_ = true;
    if (uploadState_ != nullptr)
        uploadState_->Abort();
    HoldFormDuringUpload(false);
    if (uploadDialog_ != nullptr) {
        uploadDialog_->EndTransfer();
        uploadDialog_->Destroy();
        uploadDialog_ = nullptr;
    }
}

void OrderApp::FinishUpload()
{
    HoldFormDuringUpload(false);
    if (uploadDialog_ != nullptr) {
        // Progress events still queued do nothing once the transfer ended,
        // and go with the dialog (dropping them here would leave the dialog
        // among the application's handlers with pending events, with none).
        // The dialog is not moved to its end: without hiding itself there
        // it would wait for the user.
        uploadDialog_->EndTransfer();
        uploadDialog_->Destroy();
        uploadDialog_ = nullptr;
    }
    if (uploadThread_ != nullptr) {
        // The outcome is the worker's last act: it has ended or is ending.
        uploadThread_->Wait();
        delete uploadThread_;
        uploadThread_ = nullptr;
    }
    if (!uploadFile_.empty()) {
        wxRemoveFile(uploadFile_);
        uploadFile_.clear();
    }
    uploadReply_.reset();
    uploadAbandoned_ = false;
}

void OrderApp::BasketChangedHere()
{
    if (mainWin_ != nullptr)
        mainWin_->BasketChanged();
    else if (context_ != nullptr)
        KeepBasket(*context_);
}

void OrderApp::ConfirmOrder(const wxString& reference)
{
    if (context_ == nullptr)
        return;
    Expr::Context& context = *context_;
    const ArticlesList sent = ArticlesList::Of(sentRows_);
    // Noted before the rows leave the basket, and before any box: whatever
    // happens to the program from here on, no start offers them again as a
    // basket not yet sent.
    if (!NoteConfirmedOrder(context, reference, sent))
        NoteKeptBasketSending(context, {KeptBasketSending::kSent, reference});
    std::optional<ArticlesList> basket = GetBasketList(context);
    if (basket) {
        basket->Subtract(context, sentRows_);
        context.SetGlobalValue(context.Intern(u"BASKET"), basket->List());
    }
    BasketChangedHere();
}

void OrderApp::KeepSentRows()
{
    if (context_ == nullptr)
        return;
    std::optional<ArticlesList> basket = GetBasketList(*context_);
    if (!basket) {
        ResetBasket(*context_);
        basket = GetBasketList(*context_);
    }
    for (const ArticlesEntry& row : sentRows_)
        AddArticleEntry(*context_, *basket, row.article, row.quantity);
    context_->SetGlobalValue(context_->Intern(u"BASKET"), basket->List());
    BasketChangedHere();
}

bool OrderApp::EndAbandonedUpload(const wxCommandEvent& event)
{
    if (!uploadAbandoned_)
        return false;
    const bool knownNotSent =
        event.GetId() != kUploadDone && event.GetId() != kUploadServerError && event.GetInt() != kUploadRequestSent;
    if (knownNotSent && uploadIsOrder_)
        NoteNotSent();
    // An order the server confirmed all the same is noted as such: the next
    // start asks what becomes of its rows.
    const wxString reply = uploadReply_ != nullptr ? *uploadReply_ : wxString();
    if (event.GetId() == kUploadDone && uploadIsOrder_ && IsReferenceNumber(reply))
        ConfirmOrder(reply);
    sentRows_.clear();
    FinishUpload();
    return true;
}

void OrderApp::NoteNotSent()
{
    // An earlier sending of unknown outcome stays noted: this one did not
    // tell whether that one arrived.
    if (noteBefore_ && context_ != nullptr)
        NoteKeptBasketSending(*context_, *noteBefore_);
    noteBefore_.reset();
}

bool OrderApp::DeferOutcome(const wxCommandEvent& event)
{
    if (!closeQuestionOpen_)
        return false;
    deferredOutcome_.reset(event.Clone());
    return true;
}

void OrderApp::BeginCloseQuestion()
{
    closeQuestionOpen_ = true;
}

void OrderApp::EndCloseQuestion(bool closing)
{
    closeQuestionOpen_ = false;
    if (!deferredOutcome_)
        return;
    if (!closing) {
        QueueEvent(deferredOutcome_.release());
        return;
    }
    AbandonUpload();
    const std::unique_ptr<wxEvent> outcome = std::move(deferredOutcome_);
    ProcessEvent(*outcome);
}

void OrderApp::OnUploadDone(wxCommandEvent& event)
{
    if (DeferOutcome(event) || EndAbandonedUpload(event))
        return;
    const wxString reply = uploadReply_ != nullptr ? *uploadReply_ : wxString();
    const bool isOrder = uploadIsOrder_;
    if (!IsReferenceNumber(reply)) {
        // The server took the upload but its answer is no reference number:
        // the order may well have arrived, and sending it again could place
        // it twice.
        FinishUpload();
        const wxString firstLine = reply.BeforeFirst('\n').Trim().Left(200);
        const wxString text =
            isOrder ? TranslatedText(
                          "Die Antwort des Servers auf Ihren Auftrag konnte nicht gelesen werden. Ihr Auftrag ist "
                          "möglicherweise trotzdem angekommen: bitte schicken Sie ihn nicht noch einmal ab, sondern "
                          "setzen Sie sich mit uns in Verbindung, um seinen Status zu prüfen. Der Warenkorb bleibt "
                          "erhalten.\n\nErste Zeile der Antwort: %s")
                    : TranslatedText(
                          "Die Antwort des Servers auf Ihre Angebotsanforderung konnte nicht gelesen werden. Sie ist "
                          "möglicherweise trotzdem angekommen: bitte setzen Sie sich mit uns in Verbindung, bevor Sie "
                          "sie noch einmal anfordern. Der Warenkorb bleibt erhalten.\n\nErste Zeile der Antwort: %s");
        wxMessageBox(wxString::Format(text, firstLine.empty() ? "--" : firstLine),
                     wxGetTranslation(wxString::FromUTF8("Antwort des Servers unklar")), wxOK | wxICON_WARNING,
                     nullptr);
        return;
    }
    if (!isOrder) {
        // A quotation is no order: the basket stays for ordering it later.
        FinishUpload();
        wxMessageBox(wxString::Format(wxGetTranslation(wxString::FromUTF8(
                                          "Ihre Angebotsanforderung wurde erfolgreich übermittelt.\nReferenznummer: "
                                          "%s\n\nSie erhalten unser Angebot in Kürze. Der Warenkorb bleibt "
                                          "erhalten.")),
                                      reply),
                     _("Angebot angefordert"), wxOK | wxICON_INFORMATION, nullptr);
        return;
    }
    // The order arrived: exactly the rows it carried leave the basket; what
    // came during the transfer stays for the next order.
    ConfirmOrder(reply);
    FinishUpload();
    const std::optional<ArticlesList> left = context_ != nullptr ? GetBasketList(*context_) : std::nullopt;
    const bool othersStay = left && !left->Positions(*context_).empty();
    const wxString text =
        othersStay ? TranslatedText("Ihr Auftrag wurde erfolgreich übermittelt.\nReferenznummer: %s\n\nDie "
                                    "abgeschickten Positionen werden nun aus dem Warenkorb genommen; was während der "
                                    "Übertragung hinzukam, bleibt für den nächsten Auftrag. Möchten Sie die "
                                    "abgeschickten Positionen vorher speichern?")
                   : TranslatedText("Ihr Auftrag wurde erfolgreich übermittelt.\nReferenznummer: %s\n\nEs wird nun "
                                    "der Warenkorb geleert. Möchten Sie ihn vorher speichern?");
    const int answer = wxMessageBox(wxString::Format(text, reply), _("Upload erfolgt"),
                                    wxYES_NO | wxCANCEL | wxICON_INFORMATION, nullptr);
    // Yes with a saved basket and No let the sent rows go; Cancel, or a save
    // that did not happen, keeps them in the basket as the customer chose.
    const bool saved = answer == wxYES && mainWin_ != nullptr && mainWin_->SaveBasketRows(ArticlesList::Of(sentRows_));
    if (!saved && answer != wxNO)
        KeepSentRows();
    if (context_ != nullptr)
        ForgetConfirmedOrder(*context_);
    sentRows_.clear();
    if (mainWin_ != nullptr)
        mainWin_->ChangePage(1);
}

void OrderApp::OnUploadFailed(wxCommandEvent& event)
{
    if (DeferOutcome(event) || EndAbandonedUpload(event))
        return;
    FinishUpload();
    const bool isOrder = uploadIsOrder_;
    const int id = event.GetId();
    // The transfer's own words are English: a sentence of the program's
    // language says what happened and what they are.
    const wxString reason = id == kUploadHostUnknown    ? " " + TranslatedText("Der Server wurde nicht gefunden.")
                            : id == kUploadNoConnection ? " " + TranslatedText("Der Server war nicht erreichbar.")
                                                        : wxString();
    const wxString detail = event.GetString().empty()
                                ? "." + reason
                                : "." + reason + "\n\n" +
                                      wxGetTranslation(wxString::FromUTF8("Die Übertragung meldete:")) + "\n[" +
                                      FailureDetail(event.GetString()) + "]";
    if (id == kUploadServerError || event.GetInt() == kUploadRequestSent) {
        // The request had gone out whole: the order may have arrived, and
        // sending it again could place it twice.
        const wxString failure =
            id == kUploadServerError
                ? (isOrder ? TranslatedText("Der Server hat Ihren Auftrag entgegengenommen, meldete dann aber einen "
                                            "eigenen Fehler%s")
                           : TranslatedText("Der Server hat Ihre Angebotsanforderung entgegengenommen, meldete dann "
                                            "aber einen eigenen Fehler%s"))
                : (isOrder ? TranslatedText("Ihr Auftrag wurde abgeschickt, aber die Übertragung endete, bevor der "
                                            "Server geantwortet hat%s")
                           : TranslatedText("Ihre Angebotsanforderung wurde abgeschickt, aber die Übertragung endete, "
                                            "bevor der Server geantwortet hat%s"));
        const wxString unknown =
            isOrder ? TranslatedText("Ob Ihr Auftrag angekommen ist, ist nicht bekannt: bitte schicken Sie ihn nicht "
                                     "noch einmal ab, sondern setzen Sie sich mit uns in Verbindung, um seinen Status "
                                     "zu prüfen. Der Warenkorb bleibt erhalten.")
                    : TranslatedText("Ob Ihre Angebotsanforderung angekommen ist, ist nicht bekannt: bitte setzen Sie "
                                     "sich mit uns in Verbindung, bevor Sie sie noch einmal anfordern. Der Warenkorb "
                                     "bleibt erhalten.");
        wxMessageBox(wxString::Format(failure, detail) + "\n\n" + unknown,
                     id == kUploadServerError ? TranslatedText("Fehler des Servers")
                                              : TranslatedText("Antwort des Servers fehlt"),
                     wxOK | wxICON_WARNING, nullptr);
        event.SetString(wxString());
        return;
    }
    // Nothing went out whole: the order is known not to have arrived.
    if (isOrder)
        NoteNotSent();
    const wxString hint = id == kUploadHostUnknown || id == kUploadNoConnection
                              ? wxGetTranslation(wxString::FromUTF8(
                                    "\n\nWenn Sie einen HTTP-Proxy zum Zugriff auf das Web verwenden, so können Sie "
                                    "diesen im Einstellungen-Dialog eintragen."))
                              : wxString();
    const wxString failed = isOrder
                                ? TranslatedText("Die Übermittlung Ihres Auftrags ist fehlgeschlagen%s%s")
                                : TranslatedText("Die Übermittlung Ihrer Angebotsanforderung ist fehlgeschlagen%s%s");
    const wxString notPlaced =
        isOrder
            ? TranslatedText(
                  "Ihr Auftrag wurde nicht aufgegeben. Sie können ihn als Bestelldatei speichern und uns zum "
                  "Beispiel per E-Mail senden, oder den Warenkorb speichern und den Auftrag später noch einmal "
                  "abschicken.")
            : TranslatedText(
                  "Ihre Angebotsanforderung wurde nicht übermittelt. Sie können sie als Datei speichern und uns zum "
                  "Beispiel per E-Mail senden, oder den Warenkorb speichern und das Angebot später noch einmal "
                  "anfordern.");
    wxMessageDialog dialog(nullptr, wxString::Format(failed, detail, hint) + "\n\n" + notPlaced,
                           _("Upload fehlgeschlagen"), wxYES_NO | wxCANCEL | wxICON_ERROR | wxCENTRE);
    dialog.SetYesNoCancelLabels(_("Als Bestelldatei speichern..."), _("Warenkorb speichern"),
                                wxGetTranslation(wxString::FromUTF8("Schließen")));
    event.SetString(wxString());
    switch (dialog.ShowModal()) {
    case wxID_YES: {
        wxString path;
        SaveOrder(path, true, true, isOrder);
        break;
    }
    case wxID_NO:
        if (mainWin_ != nullptr)
            mainWin_->SaveCurrentBasket();
        break;
    default:
        break;
    }
}

void OrderApp::CheckPromotionCode()
{
    if (context_ == nullptr)
        return;
    Expr::Context& context = *context_;
    wxString code;
    for (const wxUniChar c : mainWin_ != nullptr ? mainWin_->GetPromotionCodeText() : wxString())
        if (!wxIsspace(c) && c != '-')
            code += c;
    code.MakeUpper();
    const wxString entered = code;

    Expr::Object* substitutions = context.FindValue(u"PROMO-SUBSTITUTIONS");
    for (Expr::Object* list = substitutions; list != nullptr && Expr::IsCons(list); list = Expr::Cdr(list)) {
        Expr::Object* pair = Expr::Car(list);
        if (!Expr::IsCons(pair) || !IsString(Expr::Car(pair)) || !IsString(Expr::Cdr(pair)))
            break;
        if (StringOf(Expr::Car(pair)).IsSameAs(code, false)) {
            code = StringOf(Expr::Cdr(pair));
            break;
        }
    }

    context.SetVariable(u"PROMOTION-CODE-VALID", Expr::NIL);
    if (code.empty()) {
        context.SetVariable(u"PROMOTION-DISCOUNT", Expr::NIL);
        return;
    }
    Expr::Object* basket = context.FindValue(u"BASKET");
    Expr::Object* days = context.FindValue(u"MANUFACTURING-DAYS");
    const std::int64_t priceSum = BasketPriceSum(context);
    const std::int64_t surchargeSum = Expr::ToFixpoint(context.CallSymbol(context.Intern(u"ARTICLES-SURCHARGE-SUM"),
                                                                          {basket != nullptr ? basket : Expr::NIL,
                                                                           days != nullptr ? days : Expr::NIL}))
                                          ->value;
    const int manufacturingDays = days != nullptr ? context.tolong(days) : 0;
    const bool overseas = SiteIs(context, u"KESWALD");
    const PromotionResult result =
        DecodePromotionCode(&context, code, priceSum, surchargeSum, manufacturingDays, overseas ? 1 : 0);
    if (result.valid) {
        context.SetVariable(u"PROMOTION-CODE-VALID", Expr::T);
        context.SetVariable(u"PROMOTION-FREE-SHIPPING", Expr::Truth(result.freeShipping));
        context.SetVariable(u"PROMOTION-DISCOUNT", Expr::NewFixpoint(result.discount));
        context.SetVariable(u"PROMOTION-DESCRIPTION", Expr::NewString(Expr::ToUtf16(result.description)));
        context.SetVariable(u"PROMOTION-CODE", Expr::NewString(Expr::ToUtf16(entered)));
        return;
    }
    const wxDateTime today = wxDateTime::Today();
    const bool expired = result.expiry.IsValid() && result.expiry != today && result.expiry < wxDateTime::Now();
    const wxString message = expired ? result.expiry.Format(_("Gutschein ist zum Ende %m/%Y abgelaufen"))
                                     : _("Gutscheincode ist fehlerhaft.");
    context.SetVariable(u"PROMOTION-DISCOUNT", Expr::NewString(Expr::ToUtf16(message)));
}
