/*
 * Builds an HPGL engraving from a plotter file or from strokes that a script draws, and keeps the
 * element, its file and its pen table in step. The file belongs to the panel's collection and the
 * element refers to it by index, so moving the element to another panel must move the file too.
 * For drawing, Start or ChangePen selects a pen, PenMoveTo opens a stroke, and the line, arc and
 * curve calls extend it. Finish then recomputes the bounds and updates the element. The current
 * pen and stroke are raw pointers into the file, so code that removes pens or strokes must reset
 * them.
 */
#include "Scripting/Facade/HpglEngravingWrapper.h"

#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Objects/HPGLFile.h"
#include "Panel/Platte.h"
#include "Paths/Path.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/Frontpanel.h"
#include "Scripting/Facade/ScriptFiles.h"
#include "Scripting/Facade/ScriptProperties.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/Facade/ScriptUnits.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Scripting {

namespace {

using Point = Halvorn::Point<double, 0u>;

Point Truncated(double x, double y)
{
    return Point(Thousandths(x) / 1000.0, Thousandths(y) / 1000.0);
}

// The reference cast throws std::bad_cast for another kind of element, where File() returns null
// instead. The element itself must not be null.
Halvorn::PWCore::HPGLGravur& Engraving(Halvorn::PWCore::Element* element)
{
    return dynamic_cast<Halvorn::PWCore::HPGLGravur&>(*element);
}

// Pen 3 with "Color" gives "Pen3/Color".
wxString PenKey(std::int32_t pen, const char* value)
{
    return wxString::Format("Pen%d/%s", pen, value);
}

} // namespace

HpglEngraving::HpglEngraving(ScriptSession& session, const wxString& name_, const wxString& file, std::int32_t refPoint,
                             double scale, std::int32_t refPen, bool engraveRefCross)
    : Element(session, ScriptElementType::HpglEngraving, name_)
{
    // The shared pointer keeps the panel alive until the constructor is done; the file joins its
    // collection further down.
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = RequireCurrentPanel(session)->panel;
    TakeNewElement(std::make_unique<Halvorn::PWCore::HPGLGravur>(PanelForNewElement(session)));
    auto hpglFile = std::make_unique<THPGLFile>();
    hpglFile->Clear();
    const wxString path = ResolveScriptFile(file);
    if (!path.empty()) {
        try {
            // Until it is added to the panel the file is owned here alone, so a throw from this
            // branch also frees it.
            hpglFile->Load(path);
        } catch (const Halvorn::PWCore::TLoadError& error) {
            const wxString reason = Halvorn::JoinTexts(error, " ");
            throw ScriptError(
                wxString::Format("HpglEngraving: %s: %s", path, reason.empty() ? wxString("load error") : reason));
        }
        // A file that draws nothing (empty, damaged, or no plotter file at
        // all) would make an engraving of no size.
        if (!hpglFile->ComputeBounds())
            throw ScriptError(wxString::Format("HpglEngraving: %s: the file holds no plotter drawing", path));
    } else {
        // A drawn file has no path to tell it apart, so its identity is made from the element's
        // name and a number.
        GiveGeneratedIdentity(*hpglFile, panel->GetHPGLFiles(), "#Generated-HPGL:%s:%ld#", name_);
    }
    // The local pointer is empty after the move, and the collection may have kept an equal file
    // instead. From here on the file is reached through the index or File().
    const std::int32_t index = panel->GetHPGLFiles().Add(std::move(hpglFile));
    {
        PendingWrites writes;
        SetIntProperty(*element, "File", index);
        if (IsGiven(scale))
            SetScale(scale);
        CommitPendingWrites(*element);
    }
    SetRefPoint(refPoint);
    if (refPen != -1)
        SetIntProperty(*element, "RefPen", refPen);
    SetIntProperty(*element, "EngraveRefCross", engraveRefCross ? 1 : 0);
    ApplyName();
}

THPGLFile* HpglEngraving::File() const
{
    // The pointer cast gives null for a null element or another kind, which callers treat as
    // having no file.
    const auto* engraving = dynamic_cast<const Halvorn::PWCore::HPGLGravur*>(element);
    return engraving ? engraving->GetFile() : nullptr;
}

void HpglEngraving::AddTo(Frontpanel& source, Frontpanel& target)
{
    THPGLFile* file = File();
    if (file == nullptr || !source.panel || !target.panel)
        return;
    const std::int32_t index = source.panel->GetHPGLFiles().IndexOf(file);
    if (index == -1)
        return;
    // From here until the Add below, this local pointer owns the file, so it belongs to neither
    // panel while the element moves.
    std::unique_ptr<hvnFreeFormFile> taken = source.panel->GetHPGLFiles().RemoveAt(index);
    Element::AddTo(source, target);
    Halvorn::PWCore::HPGLGravur& engraving = Engraving(element);
    // Copied before the file is detached and put back once "File" is set again, so that the pens'
    // colours and tools survive the change of file.
    const std::vector<Halvorn::PWCore::HPGLPenSetting> pens = engraving.GetPens();
    // Detached before the Add: if the target keeps an equal file of its own, the one passed in may
    // go, and the element must not still point at it.
    engraving.SetFile(nullptr);
    const std::int32_t moved = target.panel->GetHPGLFiles().Add(std::move(taken));
    SetIntProperty(*element, "File", moved);
    engraving.SetPens(pens);
    engraving.MarkCacheDirty();
    engraving.Update();
}

std::int32_t HpglEngraving::RefPoint() const
{
    return GetIntProperty(*element, "RefPoint");
}

void HpglEngraving::SetRefPoint(std::int32_t value)
{
    // A refused value throws before the update, so the element is not rebuilt for it.
    if (!SetRefPointProperty(*element, value))
        throw ScriptError(wxString::Format("HPGLEngraving: %i is not a valid RefPoint!", value));
    element->Update();
}

double HpglEngraving::Scale() const
{
    return GetScaledProperty(*element, "Scale");
}

void HpglEngraving::SetScale(double percent)
{
    SetScaledProperty(*element, "Scale", percent);
}

std::int32_t HpglEngraving::NumberOfPens() const
{
    // This is a count, not the highest pen number: a file with pens 1 to 4 gives 4, and looping
    // from 0 to 3 would ask for a pen 0 it lacks.
    const THPGLFile* file = File();
    return file ? file->PenCount() : 0;
}

std::int32_t HpglEngraving::PenColor(std::int32_t pen) const
{
    return GetIntProperty(*element, PenKey(pen, "Color"));
}

std::int32_t HpglEngraving::PenTool(std::int32_t pen) const
{
    return GetIntProperty(*element, PenKey(pen, "Tool"));
}

void HpglEngraving::SetPenColor(std::int32_t pen, std::int32_t colour)
{
    SetIntProperty(*element, PenKey(pen, "Color"), colour);
}

std::int32_t HpglEngraving::DefinePen(std::int32_t colour, std::int32_t tool)
{
    THPGLFile* file = File();
    Halvorn::PWCore::HPGLGravur& engraving = Engraving(element);
    // The larger candidate wins: with 3 table entries and a highest file pen of 7 the new number
    // is 8; with 3 entries and no pens in the file it is 3.
    auto number = static_cast<std::int32_t>(engraving.GetPens().size());
    if (file != nullptr)
        for (const std::unique_ptr<HpglPen>& pen : file->Pens)
            number = std::max(number, pen->Number + 1);
    std::vector<Halvorn::PWCore::HPGLPenSetting> pens = engraving.GetPens();
    pens.push_back(Halvorn::PWCore::HPGLPenSetting{0, 0, 0, 0});
    engraving.SetPens(std::move(pens));
    if (file != nullptr) {
        auto pen = std::make_unique<HpglPen>();
        pen->Number = number;
        // The pen must be in the file before SyncPenSettings, so that the settings cover it, and
        // before the writes below, because a key of a pen the file lacks throws.
        file->Pens.push_back(std::move(pen));
        file->SyncPenSettings();
    }
    engraving.Update();
    PendingWrites writes;
    SetIntProperty(*element, PenKey(number, "Color"), colour);
    SetIntProperty(*element, PenKey(number, "Tool"), tool);
    CommitPendingWrites(*element);
    return number;
}

void HpglEngraving::ChangePen(std::int32_t number)
{
    THPGLFile* file = File();
    // When several pens share the number, the first one found is used.
    const std::int32_t index = file ? file->FindPenIndex(number) : -1;
    if (index == -1)
        return;
    HpglPen* pen = &file->GetPen(index);
    // Choosing the pen that already owns the stroke skips this; PenMoveTo then reuses the stroke
    // if it is empty or opens another.
    if (currentPath_ != nullptr && pathPen_ != pen) {
        // A stroke of the previous pen that was only begun goes; a drawn
        // one stays, and the new pen begins its own.
        if (currentPath_->SegmentCount() == 0)
            pathPen_->Paths.remove_if([this](const Halvorn::Path& path) { return &path == currentPath_; });
        // Must be cleared before PenMoveTo, which would otherwise read a removed stroke or move
        // the start of one belonging to the old pen.
        currentPath_ = nullptr;
        pathPen_ = nullptr;
    }
    currentPen_ = pen;
    // Drawing continues where the last step ended: after LineTo(10, 5) the new pen's stroke begins
    // at (10, 5).
    PenMoveTo(positionX_, positionY_);
}

void HpglEngraving::Start(double x, double y)
{
    THPGLFile* file = File();
    // With a pen already current the file is left alone, so a second Start merely moves the pen
    // and earlier strokes stay.
    if (currentPen_ == nullptr && file != nullptr) {
        file->Pens.clear();
        auto pen = std::make_unique<HpglPen>();
        pen->Number = 0;
        currentPen_ = pen.get();
        file->Pens.push_back(std::move(pen));
        // Clearing the pens destroyed their strokes, so pointers to them must go before PenMoveTo
        // looks at them.
        currentPath_ = nullptr;
        pathPen_ = nullptr;
        file->SyncPenSettings();
        Halvorn::PWCore::HPGLGravur& engraving = Engraving(element);
        engraving.SetPens(file->PenSettings);
        engraving.MarkCacheDirty();
        engraving.Update();
    }
    PenMoveTo(x, y);
}

void HpglEngraving::PenMoveTo(double x, double y)
{
    if (currentPen_ == nullptr)
        return;
    const Point point = Truncated(x, y);
    // Moves in a row leave no empty strokes behind: PenMoveTo(0, 0), PenMoveTo(5, 0), LineTo(5, 5)
    // makes one stroke starting at (5, 0).
    if (currentPath_ != nullptr && currentPath_->SegmentCount() == 0) {
        currentPath_->SetStart(point);
    } else {
        currentPen_->Paths.emplace_back(point);
        currentPath_ = &currentPen_->Paths.back();
        pathPen_ = currentPen_;
    }
    // Kept unrounded; ChangePen passes it back through PenMoveTo, which rounds it then.
    positionX_ = x;
    positionY_ = y;
}

void HpglEngraving::LineTo(double x, double y)
{
    if (currentPath_ == nullptr)
        return;
    currentPath_->LineTo(Truncated(x, y));
    positionX_ = x;
    positionY_ = y;
}

void HpglEngraving::ArcToMP(double x, double y, double centreX, double centreY, std::int32_t direction)
{
    if (currentPath_ == nullptr)
        return;
    // Only a direction above 0 turns positively; 0 counts as negative.
    currentPath_->ArcToCenter(Point(x, y), Point(centreX, centreY),
                              direction > 0 ? Halvorn::Direction::Positive : Halvorn::Direction::Negative);
    positionX_ = x;
    positionY_ = y;
}

void HpglEngraving::Bezier2To(double x, double y, double controlX, double controlY)
{
    if (currentPath_ == nullptr)
        return;
    // The path takes the control point first and the end last, the reverse of this method's
    // arguments.
    currentPath_->AppendAsIs(Halvorn::Path::SeqBezier2(Truncated(controlX, controlY), Truncated(x, y)));
    positionX_ = x;
    positionY_ = y;
}

void HpglEngraving::Bezier3To(double x, double y, double control1X, double control1Y, double control2X,
                              double control2Y)
{
    if (currentPath_ == nullptr)
        return;
    // Here too the end point moves from first argument to last, after both control points.
    currentPath_->AppendAsIs(
        Halvorn::Path::SeqBezier3(Truncated(control1X, control1Y), Truncated(control2X, control2Y), Truncated(x, y)));
    positionX_ = x;
    positionY_ = y;
}

void HpglEngraving::Finish()
{
    THPGLFile* file = File();
    if (file == nullptr)
        return;
    // The drawing steps do not update the bounds, so this is needed after the last stroke. The
    // result is not checked: unlike a loaded file, a drawing without strokes throws nothing.
    file->ComputeBounds();
    Halvorn::PWCore::HPGLGravur& engraving = Engraving(element);
    engraving.MarkCacheDirty();
    engraving.Update();
}

} // namespace Scripting
