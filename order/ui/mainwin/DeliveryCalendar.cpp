// The delivery-date area of the shipping page: the earliest arrival as a
// date, one or two month calendars that only display, and the message that
// replaces them from the delivery-time limit on. The dates come from
// DeliverySchedule; this file shows them.
#include "ui/mainwin/DeliveryCalendar.h"
#include "ui/mainwin/CustomerMaterial.h"
#include "ui/mainwin/DeliveryLimit.h"
#include "ui/mainwin/DeliverySchedule.h"
#include "ui/mainwin/MainWin.h"

#include "ui/ExprErrorDialog.h"
#include "ui/OrderApp.h"

#include "Shipping/DeliveryDates.h"
#include "Shipping/OrderContext.h"
#include "Shipping/OrderValues.h"
#include "Shipping/ShippingMaster.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Number.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"

#include "Other/GlobalSettings.h"

#include <wx/calctrl.h>
#include <wx/choice.h>
#include <wx/generic/calctrlg.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// SITE decides the clock, the noon cut-off and the manufacturing days; any value but the two names
// gives kOther, which UpdateCalendar logs before it plans on.
ProductionSite SiteOf(Expr::Context& context)
{
    if (SiteIs(context, u"DURNAT"))
        return ProductionSite::kDurnat;
    if (SiteIs(context, u"KESWALD"))
        return ProductionSite::kKeswald;
    return ProductionSite::kOther;
}

void LogUnknownSite(Expr::Context& context)
{
    // An unset SITE is written as NIL, since the format needs an object for its argument.
    Expr::Object* site = context.FindValue(u"SITE");
    const Expr::StringObject* text =
        Expr::FormatToString(u"Unknown site setting: %S", {site != nullptr ? site : Expr::NIL});
    wxLogError("%s", Expr::ToWxString(text->text));
}

} // namespace

namespace {

// Lets callers pass an unset variable on to the interpreter's functions as NIL instead of a null
// pointer.
Expr::Object* ValueOrNil(Expr::Context& context, const char16_t* name)
{
    Expr::Object* value = context.FindValue(name);
    return value != nullptr ? value : Expr::NIL;
}

// The calendar shows the month alone, its non-working days as holidays,
// the given day selected and the marked days black on cyan.
void ShowMonth(wxGenericCalendarCtrl* calendar, const MonthShown& shown, const NonWorkingDayTest& nonWorking)
{
    calendar->EnableMonthChange(true);
    const int length = wxDateTime::GetNumberOfDays(shown.month.GetMonth(), shown.month.GetYear());
    // The range ends at the last second of the month: for January 2027 it runs from the 1st,
    // 00:00:00, to the 31st, 23:59:59.
    wxDateTime last = shown.month;
    last.SetDay(static_cast<wxDateTime::wxDateTime_t>(length));
    last.SetHour(23);
    last.SetMinute(59);
    last.SetSecond(59);
    // The range is set before the date because the control refuses a date outside its range, and
    // until here the range is still that of the month shown before.
    calendar->SetDateRange(shown.month, last);
    calendar->SetDate(shown.selected);
    for (int day = 1; day <= length; ++day) {
        // Attributes are kept by day number, not by date, so marks and holidays of the month shown
        // before would otherwise reappear on the same numbers of this one.
        calendar->ResetAttr(static_cast<std::size_t>(day));
        wxDateTime date = shown.month;
        date.SetDay(static_cast<wxDateTime::wxDateTime_t>(day));
        if (nonWorking(date))
            calendar->SetHoliday(static_cast<std::size_t>(day));
    }
    // The control takes ownership of each attribute, hence one new object per day. SetAttr
    // replaces what the day had, but no holiday is lost: the marked days are working days by the
    // same test.
    for (const int day : shown.marked)
        calendar->SetAttr(static_cast<std::size_t>(day), new wxCalendarDateAttr(*wxBLACK, *wxCYAN));
}

// The selected day drawn in the colours of the day's attribute; where it
// has none the calendar's own highlight stays.
void HighlightLikeDay(wxGenericCalendarCtrl* calendar, std::size_t day)
{
    // GetAttr may give null for a day without an attribute. Text and background are judged
    // separately, so a day with only one of the two colours keeps the calendar's highlight for the
    // other.
    const wxCalendarDateAttr* attr = calendar->GetAttr(day);
    const bool text = attr != nullptr && attr->HasTextColour();
    const bool back = attr != nullptr && attr->HasBackgroundColour();
    const wxColour fg = text ? attr->GetTextColour() : calendar->GetHighlightColourFg();
    const wxColour bg = back ? attr->GetBackgroundColour() : calendar->GetHighlightColourBg();
    calendar->SetHighlightColours(fg, bg);
}

} // namespace

// Only the window is kept here. The widget pointers stay null until Create has run, so the methods
// that touch widgets must come after it.
DeliveryCalendar::DeliveryCalendar(MainWin& window) : window_(window)
{
}

// Builds the widgets as children of the page, which therefore owns them; the members only point to
// them. The returned sizer is not yet attached to anything, so the caller has to place it.
wxBoxSizer* DeliveryCalendar::Create(wxPanel* page)
{
    const int border = window_.FromDIP(5);
    auto* deliveryColumn = new wxBoxSizer(wxVERTICAL);
    auto* dateRow = new wxBoxSizer(wxHORIZONTAL);
    deliveryColumn->Add(dateRow, 0, wxALL, border);
    deliveryCaption_ = new wxStaticText(page, wxID_STATIC, _("Voraussichtliches Lieferdatum:"));
    dateRow->Add(deliveryCaption_, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    deliveryDateLabel_ = new wxStaticText(page, wxID_STATIC, "    ");
    dateRow->Add(deliveryDateLabel_, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);

    // With sequential month selection the month arrows are drawn inside the control itself, so the
    // mouse handlers bound in FinishForSite catch clicks on them too. Sunday first holds until
    // FinishForSite picks by site.
    const long style = static_cast<long>(wxSUNKEN_BORDER) | wxCAL_SEQUENTIAL_MONTH_SELECTION | wxCAL_SUNDAY_FIRST;
    const wxWindowID ids[2] = {wxID_ANY, MainWinIds::kSecondCalendarId};
    for (std::size_t i = 0; i < calendars_.size(); ++i) {
        calendars_[i] =
            new wxGenericCalendarCtrl(page, ids[i], wxDefaultDateTime, wxDefaultPosition, wxDefaultSize, style);
        deliveryColumn->AddSpacer(border);
        deliveryColumn->Add(calendars_[i], 0, wxALIGN_CENTER_HORIZONTAL);
        deliveryColumn->AddSpacer(window_.FromDIP(20));
    }

    // The text is a placeholder: ApplyDeliveryLimit sets the real one before it shows the note.
    deliveryLimitNote_ = new wxStaticText(page, wxID_STATIC, "XXX");
    deliveryLimitNote_->Hide();
    deliveryColumn->Add(deliveryLimitNote_, 0, wxEXPAND | wxALL, border);
    return deliveryColumn;
}

// Gathers the basket's value, the site and the speed, lets DeliverySchedule work out plan, arrival
// and calendar contents, then fills the widgets. It sets the date label and the second calendar's
// visibility without regard to the limit, so ApplyDeliveryLimit has to run after it to have the
// last word.
void DeliveryCalendar::UpdateCalendar()
{
    Expr::Context& context = window_.Interpreter();
    const std::int64_t goods = BasketPriceSum(context);
    const bool customerMaterial = BasketHasCustomerMaterial(context);
    const wxDateTime today = Now();
    const ProductionSite site = SiteOf(context);
    if (site == ProductionSite::kOther)
        LogUnknownSite(context);
    const int speed = window_.Basket().GetSpeed();
    if (site == ProductionSite::kOther && speed == 0)
        LogUnknownSite(context);
    // Context and holidays are captured by reference, which holds because the test is used only
    // during this call.
    const NonWorkingDayTest nonWorking = [&context, &holidays = window_.Program().holidays](const wxDateTime& day) {
        return holidays.IsNonWorkingDay(context, day);
    };
    const ManufacturingPlan plan = PlanManufacturing(today, site, speed, customerMaterial, goods, nonWorking);

    const wxCursor previous = window_.GetCursor();
    // The wait cursor covers just the arrival query. ArrivalDatesOf catches whatever the rule or
    // the day test throws, so the line that restores the cursor is reached; errors of the plan
    // pass on before the cursor is changed.
    window_.SetCursor(wxCursor(wxCURSOR_WAIT));
    ShippingMaster* shipping = window_.Program().shipping.get();
    const ArrivalRule arrival = [&](const wxDateTime& shipDate, bool latest) {
        // Without a shipping master the parcel is taken to arrive on the next calendar day,
        // whatever the transit asked for.
        if (shipping == nullptr)
            return shipDate + wxDateSpan::Day();
        wxString message;
        // The fixed-point sum is handed over in currency units: 1234500 becomes 123.45. The
        // message is not used here.
        return shipping->GetArrivalDate(shipDate, static_cast<double>(goods) / 10000.0, message, false, latest);
    };
    const ArrivalDates dates = ArrivalDatesOf(plan, nonWorking, arrival);
    window_.SetCursor(previous);

    const CalendarsShown shown = ShowCalendars(today, dates, nonWorking);
    if (!dates.known) {
        // Said in words: a row of dashes reads as a fault of the program.
        deliveryDateLabel_->SetLabel(_("kein Liefertermin bekannt"));
        ShowMonth(calendars_[0], shown.first, nonWorking);
        calendars_[1]->Hide();
    } else {
        deliveryDateLabel_->SetLabel(DeliveryDateText(dates.earliest, window_.Program().programSettings.LanguageCode));
        ShowMonth(calendars_[0], shown.first, nonWorking);
        // The second calendar is filled even while hidden, so its contents match the current dates
        // either way.
        calendars_[1]->Show(shown.secondShown);
        ShowMonth(calendars_[1], shown.second, nonWorking);
        // This has to follow ShowMonth, because HighlightLikeDay reads the day attributes set
        // there. The default case is kSelectedDay; kUnchanged comes only with unknown dates,
        // handled above.
        switch (shown.highlight) {
        case TodayHighlight::kMarking:
            calendars_[0]->SetHighlightColours(*wxBLACK, *wxCYAN);
            break;
        case TodayHighlight::kToday:
            calendars_[0]->SetHighlightColours(*wxWHITE, wxColour(112, 112, 112));
            break;
        default:
            HighlightLikeDay(calendars_[0], shown.first.selected.GetDay());
            break;
        }
        // Day 1 is the day ShowCalendars selects in the second calendar. It is drawn as marked,
        // holiday or plain, so that the selection does not look like a delivery day of its own.
        HighlightLikeDay(calendars_[1], 1);
    }
    for (wxGenericCalendarCtrl* calendar : calendars_)
        calendar->Refresh();
    // The page is laid out again rather than resized: the notebook sizes
    // its pages.
    window_.GetPage(4)->Layout();
}

// Switches the area between dates and note. Below the limit it brings back the caption and the
// first calendar only: the second calendar and the date text are left as UpdateCalendar set them,
// which is why that call comes first.
void DeliveryCalendar::ApplyDeliveryLimit()
{
    Expr::Context& context = window_.Interpreter();
    // The limit, the basket's sum and the note's text are all evaluated before a widget is
    // changed, so an interpreter error leaves the area as it was.
    try {
        Expr::Object* limitValue =
            ValueOrNil(context, BasketHasCustomerMaterial(context) ? u"LIMIT-LIEFERZEIT-CUSTOM" : u"LIMIT-LIEFERZEIT");
        const std::int64_t limit = Expr::ToFixpoint(limitValue)->value;
        // Both sides are fixed-point numbers of the same scale. A sum equal to the limit already
        // brings the note.
        if (BasketPriceSum(context) < limit) {
            deliveryLimitNote_->Hide();
            deliveryCaption_->Show();
            calendars_[0]->Show();
        } else {
            deliveryLimitNote_->SetLabel(DeliveryLimitText(context, limitValue));
            deliveryLimitNote_->SetBackgroundColour(*wxWHITE);
            deliveryLimitNote_->SetForegroundColour(*wxRED);
            // Wrap breaks the label as it is now, so it must follow SetLabel; a new label needs
            // wrapping again.
            deliveryLimitNote_->Wrap(calendars_[0]->GetSize().x + window_.FromDIP(20));
            deliveryLimitNote_->Show();
            deliveryCaption_->Hide();
            for (wxGenericCalendarCtrl* calendar : calendars_)
                calendar->Hide();
            // The label stays visible but blank, so no date is left standing beside the note.
            deliveryDateLabel_->SetLabel("        ");
        }
        window_.GetPage(4)->Layout();
    } catch (const Expr::Exn& error) {
        ShowExprErrorDialog(error);
    }
}

wxDateTime DeliveryCalendar::Now() const
{
    // An empty function, as after construction, means the computer's clock.
    return clock_ ? clock_() : wxDateTime::UNow();
}

wxString DeliveryCalendar::DeliveryText() const
{
    // IsShown tests the note's own flag, not whether its page is on screen, so the answer is right
    // while another page is open.
    return deliveryLimitNote_->IsShown() ? deliveryLimitNote_->GetLabel() : deliveryDateLabel_->GetLabel();
}

namespace {

// Swallows the event: the calendars neither select nor change their month
// by click or key.
template <typename Event>
void Ignore(Event&)
{
}

} // namespace

// Completes the widgets once the site is known, so it needs Create first. Errors of formatting the
// note are not caught here, unlike in ApplyDeliveryLimit.
void DeliveryCalendar::FinishForSite(bool home, bool overseas)
{
    Expr::Context& context = window_.Interpreter();
    if (home || overseas) {
        // Both first-day flags are cleared before one is set, since Create has already set Sunday.
        // With neither site given the style stays as created; with both, home wins.
        long style = calendars_[0]->GetWindowStyleFlag() & ~static_cast<long>(wxCAL_SUNDAY_FIRST | wxCAL_MONDAY_FIRST);
        style |= home ? wxCAL_MONDAY_FIRST : wxCAL_SUNDAY_FIRST;
        for (wxGenericCalendarCtrl* calendar : calendars_)
            calendar->SetWindowStyleFlag(style);
    }

    // The calendars only show the delivery dates.
    for (wxGenericCalendarCtrl* calendar : calendars_) {
        // Handlers bound at run time are tried before the control's own event table. As Ignore
        // does not call Skip, the built-in selection and month change never see the event.
        calendar->Bind(wxEVT_CHAR, &Ignore<wxKeyEvent>);
        calendar->Bind(wxEVT_LEFT_DOWN, &Ignore<wxMouseEvent>);
        calendar->Bind(wxEVT_LEFT_DCLICK, &Ignore<wxMouseEvent>);
    }

    // The note that the page change shows in place of the calendars.
    Expr::Object* limit = context.FindValue(u"LIMIT-LIEFERZEIT");
    // This first text uses the general limit; ApplyDeliveryLimit writes it anew with the limit
    // that fits the basket.
    deliveryLimitNote_->SetLabel(DeliveryLimitText(context, limit != nullptr ? limit : Expr::NIL));
    deliveryLimitNote_->SetBackgroundColour(*wxWHITE);
    deliveryLimitNote_->SetForegroundColour(wxColour(255, 0, 0));
    // The best size does not depend on the page having been laid out, unlike the current size.
    deliveryLimitNote_->Wrap(calendars_[0]->GetBestSize().x + window_.FromDIP(20));

    // Cyan and black are also the colours of the marked days, tying the date to the calendar.
    deliveryDateLabel_->SetBackgroundColour(wxColour(0, 255, 255));
    deliveryDateLabel_->SetForegroundColour(*wxBLACK);
    deliveryDateLabel_->Refresh();
    deliveryDateLabel_->Update();
}
