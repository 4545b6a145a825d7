// The insertion tool: it owns what it inserts (the element type, engraving
// shape and name, and the position typed last). A press inserts the element
// at the point or starts its size drag; the coordinate entry inserts it at
// the typed position.
#pragma once

#include "Canvas/ElementInsertion.h"
#include "Canvas/MouseTool.h"

class hvnCanvasPlatte;

class InsertingTool : public MouseTool {
public:
    explicit InsertingTool(hvnCanvasPlatte& canvas) : canvas_(canvas) {}

    // What the tool inserts: the element type (0 for none), the engraving
    // shape and the type's name (ElementInsertion::Choose).
    void Choose(int type, int engravingShape, const wxString& name) { insertion_.Choose(type, engravingShape, name); }
    const ElementInsertion& GetInsertion() const { return insertion_; }

    // Without a caught snap point while the capture needs one the refusal;
    // relative to a caught snap point the coordinate entry from it; else
    // the size drag of a hole, cut-out or engraved shape from the
    // grid-snapped point (a drill hole with equal sides) while the capture
    // is off, or the element inserted at the caught (else the grid-snapped)
    // point and selected.
    void Press(const wxMouseEvent& event) override;
    // The left release ends the size drag.
    void Handle(const wxMouseEvent& event) override;
    // The coordinate dialog from the point (else the last typed position);
    // on OK the typed position is remembered and the element inserted
    // there, not selected.
    void PlaceAt(const Halvorn::Point<long, 3u>* point) override;
    // "%s einfügen: Bezugspunkt bestimmen ('M': manuelle
    // Koordinateneingabe)" with the type's name.
    wxString Hint() const override;

    // The element at the point: a macro the side bar's, a free contour the
    // host's DXF import, any other through the panel's insertion; with
    // select the new element becomes the selection and the help-element
    // rule follows, without it the selection stays as it was.
    void InsertElement(const Halvorn::Point<long, 3u>& point, bool select);

private:
    hvnCanvasPlatte& canvas_;
    ElementInsertion insertion_;
};
