// The state of the pocket depth prompt of "Durchbruch in Planfläche": the
// depth in the unit the user chose, the offered units, the check of the
// depth against the panel's thickness with its message, and the topics
// "set" (depth, digits and step changed) and "update" (message, OK and
// unit changed) under which its view subscribes.
#pragma once

#include "dlgOther/Common/TopicNotifier.h"

#include <cstdint>
#include <vector>

#include <wx/string.h>

namespace Halvorn::PWGui {

class PlanePresetPresenter : public TopicNotifier {
public:
    // Depth 0 in the unit (0 millimetres, anything else inches), checked
    // against the thickness (micrometres): the error state, "set" sent to
    // nobody.
    PlanePresetPresenter(std::int32_t thickness, int unitIndex);

    // The translated names of the offered units: "Millimeter", "Zoll".
    std::vector<wxString> GetUnitNames() const;
    // Converts the depth into the unit at the index, with its digits and
    // step, and sends "set"; no new check. An index outside the offered
    // units is ignored.
    void SetUnit(int index);
    // The depth, then the check without values, then "update".
    void SetDepth(double depth);
    // A depth above 0: no message below the thickness, else the warning;
    // OK allowed, true, nothing sent. Otherwise the error, OK refused, "set"
    // (initial) or "update" sent, false.
    bool Validate(bool initial);
    // The depth in micrometres, truncated towards zero.
    std::int64_t GetDepthMicrons() const;

    double GetDepth() const { return depth_; }
    int GetUnitIndex() const { return unitIndex_; }
    const wxString& GetMessage() const { return message_; }
    int GetDigits() const { return digits_; }
    double GetIncrement() const { return increment_; }
    // 0 fine, 1 warning, 2 error.
    int GetStatus() const { return status_; }
    bool IsValid() const { return valid_; }

private:
    void ApplyUnitSettings(bool inch);

    double depth_ = 0;
    int unitIndex_ = 0;
    wxString message_;
    int digits_ = 2;
    double increment_ = -0.5;
    int status_ = 0;
    bool valid_ = false;
    std::vector<std::int32_t> units_;
    std::int32_t thickness_ = 0;
};

} // namespace Halvorn::PWGui
