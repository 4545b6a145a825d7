// The work element of the align and distribute dialog: the horizontal and
// vertical alignment and distribution modes (the panel's AlignMode codes,
// 0 none) and the two references (AlignReference codes: alignment to the
// first or last selected element or the panel, distribution over the
// selection (4), the panel (2) or the panel with margins (3)). Each mode is
// a yes/no property of its own; one axis is never aligned and distributed
// at once.
#pragma once

#include "Panel/Model/Element.h"

#include <cstdint>

class TAlignElement : public Halvorn::PWCore::Element {
public:
    // Type 0, no panel: no modes, AlignRef and DistRef 2 (the panel).
    TAlignElement();
    ~TAlignElement() override;

    // Nothing to derive.
    void Update() override {}
    // A mode key (AlignHLeft ... DistVRef) set: its field takes the mode and
    // the other operation on the axis is cleared; cleared: the field becomes
    // 0 when it holds the key's mode. AlignRef and DistRef take the value.
    // Other keys change nothing. True.
    bool SetProperty(const Halvorn::PWCore::PropertyInfo& descriptor) override;
    // A mode key: a yes/no descriptor, yes when its field holds its mode;
    // AlignRef a choice of 0, 1, 2 and DistRef of 4, 2, 3, labelled "1",
    // "2", "3"; none for any other key (compared exactly).
    std::optional<Halvorn::PWCore::PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override;

    std::int32_t alignH = 0;
    std::int32_t alignV = 0;
    std::int32_t distH = 0;
    std::int32_t distV = 0;
    std::int32_t alignRef = 2;
    std::int32_t distRef = 2;
};
