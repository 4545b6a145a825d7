// The ordering program's state of one run beside its interpreter: its
// settings, the stored profile it starts with, the shipping master, the
// order form's shipping controls, how an interpreter error of a shipping
// recomputation is shown and the holidays of the delivery calendar, and what
// the basket's built-ins need of the program (BasketProgram: the extended
// mode, the reporters of the panel and profile loading, the panel reader).
// The program's start makes it once the interpreter exists and owns it for
// the whole run; the order window, the shipping master and the shipping
// queries are handed it, and the host built-ins find it as their
// interpreter's host.
#pragma once

#include "Shipping/DeliveryDates.h"

#include "Basket/BasketProgram.h"
#include "Basket/OrderSettings.h"
#include "Basket/PanelFileFacts.h"

#include "Macro/LibraryContainer.h"
#include "Other/GlobalSettings.h"

#include <functional>
#include <memory>

namespace Expr {
class Context;
class Exn;
} // namespace Expr
class HelpController;
class ShippingForm;
class wxConfigBase;
class wxLocale;
class ShippingMaster;

// How an interpreter error of a recomputation is shown; the program shows
// the interpreter error dialog. Without one it is logged as an error.
using ShippingErrorReporter = std::function<void(const Expr::Exn&)>;

// The application that runs a context, as what acts on its order window or
// sends reaches it through the context (OrderFront, ui/OrderFront.h): a base
// the context holds without knowing what it offers.
struct ProgramFront {
    virtual ~ProgramFront();
};

struct OrderContext : BasketProgram {
private:
    // The record the context owns; null when it was handed one. First, so
    // that it is made before the members that refer to it.
    std::unique_ptr<GlobalSettingsRecord> ownSettings_;

public:
    // The context of the interpreter, with default settings, a program
    // settings record of its own (of defaults, which the start fills), no
    // stored profile to start with, no shipping master, no form and no
    // reporter, its library entries on the record. It is the interpreter's
    // host (OrderContextOf, BasketProgramOf) until it goes.
    explicit OrderContext(Expr::Context& interpreter);
    // The same on the program settings record handed in (a test program's or
    // a benchmark's), which must outlive the context.
    OrderContext(Expr::Context& interpreter, GlobalSettingsRecord& programSettings);
    // Leaves the interpreter without host and takes its library entries
    // off the record.
    ~OrderContext() override;
    OrderContext(const OrderContext&) = delete;
    OrderContext& operator=(const OrderContext&) = delete;

    // The error shown through the reporter; logged as an error without one.
    void ReportError(const Expr::Exn& error) const;

    Expr::Context& interpreter;
    // The program's settings record of the folders, the language and the
    // site, which the start fills.
    GlobalSettingsRecord& programSettings;
    // The library elements' entries of the record's element library, on the
    // record from the context's making until it goes.
    const LibraryContainerEntries libraryEntries;
    OrderSettingsRecord settings;
    // The 1-based position of the stored profile the program starts with
    // (LoadProfiles); 0 for none.
    int startupProfileIndex = 0;
    std::unique_ptr<ShippingMaster> shipping;
    // The controls the shipping queries read; null (boxes unticked, no
    // account number) until the order form is there.
    ShippingForm* shippingForm = nullptr;
    ShippingErrorReporter errorReporter;
    // The non-working days of the delivery calendar, kept for the run.
    HolidayCalendar holidays;
    // The program's user settings store, which the start makes
    // (LoadGlobalOptions) and the exit deletes; null before and after.
    std::unique_ptr<wxConfigBase> settingsStore;
    // The program's locale, which the start makes (InitLanguage) and the
    // exit deletes; null before and after.
    std::unique_ptr<wxLocale> locale;
    // The reader of panel files on the program's record, which the start
    // gives to the panels (BasketProgram::panels).
    PanelFileReader panelFiles{programSettings};
    // The program's help, which the start makes on the settings record; null
    // before. The main window's help commands open their topics with it.
    std::unique_ptr<HelpController> help;
    // The application that runs the context, with its order window and its
    // sending (not owned), which the start sets; null for a context that no
    // application runs.
    ProgramFront* front = nullptr;

private:
    OrderContext(Expr::Context& interpreter, std::unique_ptr<GlobalSettingsRecord> own, GlobalSettingsRecord* handed);
};

// The program context that is the interpreter's host, for the host
// built-ins, which are handed nothing but their interpreter; null when none
// lives.
OrderContext* OrderContextOf(const Expr::Context& interpreter);
