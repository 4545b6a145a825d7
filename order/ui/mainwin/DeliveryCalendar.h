// The delivery-date area of the page "Versand und Sonstiges": the earliest
// arrival as a date, one or two month calendars that only display, and the
// message that replaces them from the delivery-time limit on. The dates come
// from DeliverySchedule; this part shows them, at the clock it reads "now"
// from.
#pragma once

#include <array>
#include <functional>

#include <wx/datetime.h>
#include <wx/string.h>

class MainWin;
class wxBoxSizer;
class wxGenericCalendarCtrl;
class wxPanel;
class wxStaticText;

class DeliveryCalendar {
public:
    explicit DeliveryCalendar(MainWin& window);

    // The area's column on the shipping page.
    wxBoxSizer* Create(wxPanel* page);
    // The week's first day by site (Monday at home, Sunday overseas), the
    // calendars made display only, the limit's note and the date's colours.
    void FinishForSite(bool home, bool overseas);
    // The delivery dates for the basket, the speed and the shipping method
    // at the clock: the date label with the earliest arrival, the calendars
    // with the arrival span marked and the non-working days as holidays;
    // "kein Liefertermin bekannt" and today's month when the arrival cannot
    // be had. Interpreter errors of the basket's value pass on.
    void UpdateCalendar();
    // From the delivery-time limit (LIMIT-LIEFERZEIT, or
    // LIMIT-LIEFERZEIT-CUSTOM for customer material) on, the message takes
    // the place of the date and the calendars. Interpreter errors are
    // shown here.
    void ApplyDeliveryLimit();
    // The clock the calendar reads "now" from (the computer's by default).
    void SetClock(std::function<wxDateTime()> clock) { clock_ = std::move(clock); }
    // Now by that clock.
    wxDateTime Now() const;
    // What the area says of the delivery: the limit's note while it shows,
    // else the date label.
    wxString DeliveryText() const;

    wxStaticText* GetDeliveryDateLabel() const { return deliveryDateLabel_; }
    wxStaticText* GetDeliveryCaption() const { return deliveryCaption_; }
    wxStaticText* GetDeliveryLimitNote() const { return deliveryLimitNote_; }
    // The first calendar (0) and the second (1).
    wxGenericCalendarCtrl* GetCalendar(int index) const { return calendars_[index]; }

private:
    MainWin& window_;
    wxStaticText* deliveryCaption_ = nullptr;
    wxStaticText* deliveryDateLabel_ = nullptr;
    std::array<wxGenericCalendarCtrl*, 2> calendars_{};
    wxStaticText* deliveryLimitNote_ = nullptr;
    std::function<wxDateTime()> clock_;
};
