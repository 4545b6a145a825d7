// The wrapper of the printed graphic, with the operations of its script
// class PrintGraphic: reference point, scales (in percent) and crops (in
// millimetres) by key, and the move of its graphics file with the element
// into another panel.
#pragma once

#include "Scripting/Facade/ScriptElement.h"

class hvnGraphFile;

namespace Scripting {

class ScriptSession;

class PrintGraphic : public Element {
public:
    // A new printed graphic for the current script panel showing the named
    // image or PDF (an empty name throws ScriptError "PrintGraphics: no
    // file given", a file that cannot be read "PrintGraphics: <path>: load
    // error"); of a file of several pages (a PDF, a TIFF of several
    // images) the page given from 1, or for 0 the one the page question
    // picks (a page the file does not have, or a question not answered,
    // throws "PrintGraphics: <path>: the file holds <n> pages; give the
    // page to take, 1 to <n>", "... holds one page; its page is 1" for a
    // file of one); the file joins the panel's graphics files, the graphic
    // showing the listed one when the collection keeps an equal file; the
    // scales unless -1 (in tenths of a percent, as the script constructor
    // passes them) as one change; SetRefPoint (-1 throws: the element is
    // deleted, the file stays listed); then ApplyName.
    PrintGraphic(ScriptSession& session, const wxString& name, const wxString& file, std::int32_t refPoint,
                 double scaleX, double scaleY, std::int32_t page = 0);
    PrintGraphic(ScriptSession& session, Halvorn::PWCore::Element* existingElement) : Element(session, existingElement)
    {
    }
    // A graphic still owned here whose panel is gone forgets its file, which
    // went with the panel's collection, before it is deleted.
    ~PrintGraphic() override;

    // Moves the graphics file from the source's collection into the
    // target's (an equal file there is taken instead), then the element
    // (Element::AddTo), then "File" its index there. Nothing without file,
    // without source panel or when the source's collection lacks the file.
    void AddTo(Frontpanel& source, Frontpanel& target) override;

    std::int32_t RefPoint() const;
    // 0 lower left, 1 upper left, 2 lower right, 3 upper right, 4 centre,
    // written straight (no undo step, no validation); another value throws
    // "PrintGraphics: <v> is not a valid RefPoint!".
    void SetRefPoint(std::int32_t value);
    // In percent, hundredths kept.
    double ScaleX() const;
    double ScaleY() const;
    double CropTop() const;
    double CropLeft() const;
    double CropRight() const;
    double CropBottom() const;
    // In tenths of a percent ("ScaleX" = value x 1000).
    void SetScaleX(double tenths);
    void SetScaleY(double tenths);
    void SetCropTop(double crop);
    void SetCropLeft(double crop);
    void SetCropRight(double crop);
    void SetCropBottom(double crop);

    // The graphic's file; null without.
    hvnGraphFile* File() const;
};

} // namespace Scripting
