// The work element of the coordinate and resize dialogs: one point P (the
// element's position) and a reference point R, presented as six equivalent
// forms: absolute (X, Y), absolute polar (Length, Angle), relative to R
// (DX, DY), relative polar (DiffLength, DiffAngle) and as shares of R
// (ScaleX, ScaleY), with an optional kept ratio between the coordinates
// (KeepAspect). Writing one form moves P; Update derives all the others.
// Lengths in micrometres, angles in 1/1000 degree, shares in 1/1000
// percent. It never belongs to a user's panel and keeps nothing between
// openings.
#pragma once

#include "Panel/Model/Element.h"

#include <cstdint>

class TKoordElement : public Halvorn::PWCore::Element {
public:
    using Position = Halvorn::PWCore::Element::Position;

    // Type 0, no panel, P = R = (0, 0), every flag off.
    TKoordElement();
    ~TKoordElement() override;

    // The recompute: D = P - R, the polar forms of P and D (a length written
    // negative stays negative with the angle turned by 180 degrees; at
    // length 0 the angle keeps its value), the shares of R and the aspect
    // ratio R.x / R.y. An axis of R that is 0 reads 100 % and gives no
    // aspect ratio. Every result saturates at the 32-bit range.
    void Update() override;
    // Moves P by the key's form (see the table in the source), then, while
    // the keep-aspect flag is set, derives x from y after Y, DY or ScaleY
    // and y from x after every other key (unknown keys included); nothing
    // when the ratio is undefined. ScaleX or ScaleY on an axis of R that is
    // 0 changes nothing. Always true; never recomputes.
    bool SetProperty(const Halvorn::PWCore::PropertyInfo& descriptor) override;
    // The descriptor of X, Y, DX, DY, Length, DiffLength (lengths in the
    // unit system), Angle, DiffAngle ("°"), ScaleX, ScaleY (thousandths) or
    // KeepAspect (a boolean, read-only while locked: then none without
    // includeReadOnly); none for any other key (compared exactly).
    std::optional<Halvorn::PWCore::PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override;

    // The reference point R.
    const Position& GetReference() const { return reference_; }
    void SetReference(const Position& reference) { reference_ = reference; }
    bool GetKeepAspect() const { return keepAspect_; }
    void SetKeepAspect(bool keep) { keepAspect_ = keep; }
    // The lock makes KeepAspect read-only.
    bool GetKeepAspectLocked() const { return keepAspectLocked_; }
    void SetKeepAspectLocked(bool locked) { keepAspectLocked_ = locked; }

private:
    Position reference_{0, 0};
    bool keepAspect_ = false;
    bool keepAspectLocked_ = false;
    Position offset_{0, 0};
    std::int32_t angle_ = 0;
    std::int32_t length_ = 0;
    std::int32_t diffAngle_ = 0;
    std::int32_t diffLength_ = 0;
    std::int32_t scaleX_ = 100000;
    std::int32_t scaleY_ = 100000;
    bool negativeLength_ = false;
    bool negativeOffset_ = false;
    // 0 while R.x or R.y is 0.
    double aspectRatio_ = 0.0;
};
