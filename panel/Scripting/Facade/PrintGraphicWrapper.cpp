/*
 * Builds a printed graphic from an image or PDF file and keeps the graphic's link to that file
 * valid. The file belongs to a panel's collection of graphics files and the graphic only points to
 * it, so construction, the move to another panel and destruction each set the pointer anew when
 * the file behind it changes or goes. Scales and crops are plain reads and writes of element
 * properties by key. Ownership of the element itself follows the added flag of the base class.
 */
#include "Scripting/Facade/PrintGraphicWrapper.h"

#include "Panel/Elements/GraphItem.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Objects/GraphFiles.h"
#include "Panel/Platte.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/Frontpanel.h"
#include "Scripting/Facade/ScriptFiles.h"
#include "Scripting/Facade/ScriptProperties.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/Facade/ScriptUnits.h"

namespace Scripting {

namespace {

// The cast to a reference throws std::bad_cast for another kind of element. File and the
// destructor cast a pointer instead, because they must get by without a graphic.
Halvorn::PWCore::GraphItem& Graphic(Halvorn::PWCore::Element* element)
{
    return dynamic_cast<Halvorn::PWCore::GraphItem&>(*element);
}

} // namespace

PrintGraphic::PrintGraphic(ScriptSession& session, const wxString& name_, const wxString& file, std::int32_t refPoint,
                           double scaleX, double scaleY, std::int32_t page)
    : Element(session, ScriptElementType::PrintGraphic, name_)
{
    // Held for the whole constructor, since the new file gets a raw pointer to this panel and its
    // collection is used by reference below.
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = RequireCurrentPanel(session)->panel;
    // The base class owns the element from here on. When a later line throws, the finished base
    // part is still destroyed and deletes the element, though the destructor of this class does
    // not run.
    TakeNewElement(std::make_unique<Halvorn::PWCore::GraphItem>(PanelForNewElement(session)));
    auto graphFile = std::make_unique<hvnGraphFile>(panel.get());
    const wxString path = ResolveScriptFile(file);
    if (path.empty())
        throw ScriptError("PrintGraphics: no file given");
    try {
        graphFile->Load(path, page);
    } catch (const Halvorn::PWCore::TLoadError& error) {
        // The page count is read from the file object after the failed load to tell a wrong or
        // missing page from an unreadable file: page 9 of a file of 5 pages yields "give the page
        // to take, 1 to 5".
        const std::int32_t pages = graphFile->SourcePages;
        if (error.GetCode() == Halvorn::PWCore::LoadErrorAborted && pages >= 2)
            throw ScriptError(wxString::Format("PrintGraphics: %s: the file holds %d pages; give the page to take, 1 "
                                               "to %d",
                                               path, pages, pages));
        if (error.GetCode() == Halvorn::PWCore::LoadErrorAborted && pages == 1)
            throw ScriptError(wxString::Format("PrintGraphics: %s: the file holds one page; its page is 1", path));
        throw ScriptError(wxString::Format("PrintGraphics: %s: load error", path));
    }
    // Add keeps an equal file it holds already and destroys this one: the
    // graphic shows the listed file.
    hvnFreeFormFiles& files = panel->GetGraphFiles();
    Graphic(element).SetGraphFile(dynamic_cast<hvnGraphFile*>(files.GetFile(files.Add(std::move(graphFile)))));
    {
        // Gathers both scales into one change. The block ends before the reference point is set,
        // so that write does not fall among the pending ones.
        PendingWrites writes;
        if (IsGiven(scaleX))
            SetScaleX(scaleX);
        if (IsGiven(scaleY))
            SetScaleY(scaleY);
        CommitPendingWrites(*element);
    }
    SetRefPoint(refPoint);
    ApplyName();
}

// Runs before the base destructor deletes the element, so the pointer to the file is cleared while
// the graphic still exists. As long as the element has its panel the pointer is left alone.
PrintGraphic::~PrintGraphic()
{
    if (!added && element != nullptr && !element->GetPanel())
        if (auto* graphic = dynamic_cast<Halvorn::PWCore::GraphItem*>(element))
            graphic->RepointGraphFile(nullptr);
}

hvnGraphFile* PrintGraphic::File() const
{
    const auto* graphic = dynamic_cast<const Halvorn::PWCore::GraphItem*>(element);
    return graphic ? graphic->GetGraphFile() : nullptr;
}

void PrintGraphic::AddTo(Frontpanel& source, Frontpanel& target)
{
    // Returning here skips the base class too: the element is not inserted, the added flag stays
    // as it was, and a wrapper that owned the element still does.
    hvnGraphFile* file = File();
    if (file == nullptr || !source.panel || !target.panel || source.panel->GetGraphFiles().IndexOf(file) == -1)
        return;
    // The moved file may be destroyed for an equal one of the target: the
    // graphic refers to the one kept before anything reads it.
    Graphic(element).RepointGraphFile(dynamic_cast<hvnGraphFile*>(
        MoveImportedFile(file, source.panel->GetGraphFiles(), target.panel->GetGraphFiles())));
    Element::AddTo(source, target);
    // Looked up again in the target, because an index counts within one collection and the
    // source's index means nothing there.
    const std::int32_t index = target.panel->GetGraphFiles().IndexOf(File());
    if (index != -1)
        SetIntProperty(*element, "File", index);
}

std::int32_t PrintGraphic::RefPoint() const
{
    return GetIntProperty(*element, "RefPoint");
}

void PrintGraphic::SetRefPoint(std::int32_t value)
{
    if (!SetRefPointProperty(*element, value))
        throw ScriptError(wxString::Format("PrintGraphics: %i is not a valid RefPoint!", value));
    element->Update();
}

// Reading and writing use different units: SetScaleX takes tenths of a percent, this returns
// percent. SetScaleX(500) reads back as 50, so a value read here must be multiplied by ten before
// it is written again.
double PrintGraphic::ScaleX() const
{
    return GetScaledProperty(*element, "ScaleX") / 10.0;
}

double PrintGraphic::ScaleY() const
{
    return GetScaledProperty(*element, "ScaleY") / 10.0;
}

double PrintGraphic::CropTop() const
{
    return GetScaledProperty(*element, "CropTop");
}

double PrintGraphic::CropLeft() const
{
    return GetScaledProperty(*element, "CropLeft");
}

double PrintGraphic::CropRight() const
{
    return GetScaledProperty(*element, "CropRight");
}

double PrintGraphic::CropBottom() const
{
    return GetScaledProperty(*element, "CropBottom");
}

void PrintGraphic::SetScaleX(double tenths)
{
    SetScaledProperty(*element, "ScaleX", tenths);
}

void PrintGraphic::SetScaleY(double tenths)
{
    SetScaledProperty(*element, "ScaleY", tenths);
}

// Unlike the scales, the crops use the same unit in both directions, so a value read can be
// written back unchanged.
void PrintGraphic::SetCropTop(double crop)
{
    SetScaledProperty(*element, "CropTop", crop);
}

void PrintGraphic::SetCropLeft(double crop)
{
    SetScaledProperty(*element, "CropLeft", crop);
}

void PrintGraphic::SetCropRight(double crop)
{
    SetScaledProperty(*element, "CropRight", crop);
}

void PrintGraphic::SetCropBottom(double crop)
{
    SetScaledProperty(*element, "CropBottom", crop);
}

} // namespace Scripting
