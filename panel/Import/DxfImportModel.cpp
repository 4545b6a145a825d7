/*
 * Keeps the state of a drawing import and takes it from the options to finished panel elements.
 * Run recognises the shapes and builds elements from them in the preview panel; ApplySelection and
 * PlaceAtReferencePoint then work on what the panel holds. The panel owns the elements, while the
 * nodes of the element tree only point to them. Drawing points are in millimetres and element
 * positions in whole micrometres, with RoundToInt32 making the step between them.
 */
#include "Import/DxfImportModel.h"

#include "Panel/Elements/DXFContour.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/PropertyInfo.h"
#include "Panel/Objects/HPGLFile.h"
#include "Panel/Platte.h"
#include "Paths/PathQueries.h"
#include "Paths/PathTransformation.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <string>

#include <wx/filename.h>
#include <wx/intl.h>

namespace Halvorn {

namespace {

// The nearest int32, halves away from zero.
std::int32_t RoundToInt32(double value)
{
    const double rounded = std::round(value);
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    // Written as a negation so that NaN, which fails every comparison, also ends here. Converting
    // NaN or a value out of range to an integer would be undefined. 2.5 gives 3 and -2.5 gives -3.
    if (!(rounded >= low))
        return std::numeric_limits<std::int32_t>::min();
    if (rounded > high)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

} // namespace

const ImportOptions& DefaultImportOptions()
{
    static const ImportOptions defaults;
    return defaults;
}

DxfImportModel::DxfImportModel(const GlobalSettingsRecord& settings, const ImportOptions& options,
                               const ImportPanelOptions& panelOptions, bool fromCanvasTool)
    : Options(options), PanelOptions(panelOptions), PreviewPanel(std::make_shared<PWCore::Platte>(settings)),
      Progress(9, true)
{
    Options.FromCanvasTool = fromCanvasTool;
    PreviewPanel->GetSettings() = PanelOptions;
    Elements.MakeNode(nullptr, ElementContainer{CategoryGroupKind, nullptr, 0, wxString(), true});
}

DxfImportModel::~DxfImportModel() = default;

bool DxfImportModel::SetGapToleranceText(const std::string& text)
{
    std::cerr << "Got value: " << text << std::endl;
    try {
        const auto [number, unit] = PWCore::SplitValueAndUnit(text);
        // A unit alone evaluates its empty number part to nothing usable.
        if (text.find_first_of("0123456789") == std::string::npos || !std::isfinite(number))
            throw FormatError(wxString::FromUTF8("Keine gültige Zahl: ") + wxString::FromUTF8(text));
        SetGapTolerance(PWCore::ConvertNamedUnit(number, unit, PanelOptions.Units));
        return true;
    } catch (const Error& error) {
        std::cerr << error << std::endl;
        GapToleranceValid(false);
    } catch (const std::exception& error) {
        GapToleranceValid(false);
        std::cerr << error.what() << std::endl;
    } catch (...) {
        GapToleranceValid(false);
        std::cerr << "Error in SetGapToleranceText" << std::endl;
    }
    return false;
}

void DxfImportModel::SetGapTolerance(double millimetres)
{
    std::cerr << "New gap tolerance: " << millimetres << " millimeters" << std::endl;
    // Stored before the signals go out, so that a slot reading Options already finds the new
    // value.
    Options.GapTolerance = millimetres;
    GapToleranceValid(true);
    GapToleranceChanged(millimetres);
}

ScaleResult DxfImportModel::ComputeScale() const
{
    const double a = Options.ScaleDrawing;
    if (ShapeValuesEqual(a, 0.0, 1.1920928955078125e-5))
        throw ValueError(
            wxGetTranslation(wxString::FromUTF8("Fehler: Angegebene Skalierung führt zu Division durch Null.")));
    ScaleResult result;
    // With ScaleDrawing 2 and ScaleReal 10 the factor is 5, and for an inch drawing 5 * 25.4 =
    // 127. Units other than 1 and 2 are taken as millimetres.
    result.Factor = Options.ScaleReal / a;
    if (Options.DrawingUnit == 1)
        result.Factor *= 25.4;
    else if (Options.DrawingUnit == 2)
        result.Factor *= Options.DrawingUnitFactor;
    // The offset is added after scaling, so it is in scaled millimetres: at factor 127 a lower
    // left corner of (3, 4) gives (-381, -508), which brings that corner to (0, 0).
    if (Options.MoveToOrigin) {
        const Rect<double, 0u> bounds = GetLayerBounds();
        result.Offset = {-result.Factor * bounds.Left(), -result.Factor * bounds.Bottom()};
    }
    return result;
}

Transformation DxfImportModel::MakeScaling(const ScaleResult& scale)
{
    return Transformation(DeformationInfo(1e-10, 0.0, scale.Factor, scale.Factor, 0.0), scale.Offset);
}

Rect<double, 0u> DxfImportModel::GetLayerBounds() const
{
    const auto layer = Layers.find("Layer0");
    if (layer == Layers.end())
        return Rect<double, 0u>({0.0, 0.0}, {0.0, 0.0});
    return ListBoundingBox(layer->second, FineLinearizeOptions, EqualAngleMethod);
}

void DxfImportModel::SetPosition(PWCore::Element* element, const Point<double, 0u>& p, bool inner)
{
    if (!element)
        throw ValueError("DxfImportModel::SetPosition: element must not be null.");
    const std::int32_t x = RoundToInt32((p.x - Origin.x) * 1000.0);
    const std::int32_t y = RoundToInt32((p.y - Origin.y) * 1000.0);
    if (!inner) {
        element->SetPropertyInt("X", x);
        element->SetPropertyInt("Y", y);
        return;
    }
    // Inner values count from where the element stands now, so its X and Y must be set first. With
    // p.x 12.5 and Origin.x 2, x is 10500; an element at 4000 gets InnerX 6500.
    const PWCore::Element::Position q = element->GetPosition();
    element->SetPropertyInt("InnerX", static_cast<std::int32_t>(x - q.x));
    element->SetPropertyInt("InnerY", static_cast<std::int32_t>(y - q.y));
}

wxString DxfImportModel::MakeFileName(const wxString& extension)
{
    // One count serves all extensions and rises whether or not the file is kept: "plate.dxf" gives
    // "plate#1.hpgl", then perhaps "plate#2.dxf".
    ++FileCounter;
    // The source's name once per source, not once per file: an import of
    // many help elements names thousands of files.
    if (sourceNameOf_ != SourcePath || sourceName_.empty()) {
        sourceName_ = wxFileName(SourcePath).GetName();
        sourceNameOf_ = SourcePath;
    }
    wxString name = sourceName_;
    name += L'#';
    name += std::to_wstring(FileCounter);
    if (!extension.empty()) {
        name += L'.';
        name += extension;
    }
    return name;
}

std::unique_ptr<THPGLFile> DxfImportModel::NewHpglFile()
{
    // The collection hands out the base type. The cast is unchecked and relies on this collection
    // making THPGLFile objects; ownership passes straight to the new pointer.
    std::unique_ptr<hvnFreeFormFile> made = PreviewPanel->GetHPGLFiles().NewFile(PreviewPanel.get());
    std::unique_ptr<THPGLFile> file(static_cast<THPGLFile*>(made.release()));
    file->Name = MakeFileName("hpgl");
    // An id another file of the panel has would make the collection take
    // the new file for that one; drawn again while the ids are not all used.
    // The ids are those of the panel's files again whenever its collection
    // changed otherwise than by the file given out last.
    const THPGLFiles& files = PreviewPanel->GetHPGLFiles();
    // The weak pointer tells a replaced panel from the old one, even at the same address. The
    // count starts at -1, so the first call always walks the files.
    if (hpglIdsOf_.lock() != PreviewPanel || files.GetCount() != hpglIdsCount_) {
        hpglIds_.assign(0x8000, false);
        hpglIdsTaken_ = 0;
        // Ids of 0x8000 and above are left out, as the 15-bit draws below can't hit them. An id
        // shared by two files is counted once.
        for (std::int32_t i = 0; i < files.GetCount(); ++i)
            if (const std::uint32_t id = files.GetFile(i)->FileId; id < 0x8000u && !hpglIds_[id]) {
                hpglIds_[id] = true;
                ++hpglIdsTaken_;
            }
        hpglIdsOf_ = PreviewPanel;
        hpglIdsCount_ = files.GetCount();
    }
    // Once every id is taken, any draw gives one another file has: the
    // first is kept, instead of 65,536 more for each file.
    file->FileId = hpglIdSource_.Next() & 0x7FFFu;
    // The limit on tries keeps the loop finite when few ids are free.
    for (std::int32_t tries = 0; tries < 0x10000 && hpglIdsTaken_ < 0x8000 && hpglIds_[file->FileId]; ++tries)
        file->FileId = hpglIdSource_.Next() & 0x7FFFu;
    // An id that was already taken must not be counted again, or hpglIdsTaken_ would reach 0x8000
    // while ids are still free.
    if (!hpglIds_[file->FileId]) {
        hpglIds_[file->FileId] = true;
        ++hpglIdsTaken_;
    }
    // Counts the new file as if the caller had already added it. With 3 files the next call
    // expects 4; if the file was dropped, it finds 3, walks the files again and frees the id.
    ++hpglIdsCount_;
    return file;
}

std::vector<Point<double, 0u>> DxfImportModel::GetReferenceCrossPoints(bool relative) const
{
    std::vector<Point<double, 0u>> points;
    for (const ReferenceCross& cross : ReferenceCrosses)
        points.push_back(relative ? Point<double, 0u>(cross.Position.x - Origin.x, cross.Position.y - Origin.y)
                                  : cross.Position);
    return points;
}

void DxfImportModel::Run()
{
    Progress.Reset();
    // Must come first: it fills Shapes and the path lists from which BuildElements makes the
    // elements.
    RecogniseShapes();
    BuildElements(Shapes);
    Progress.Finish(wxGetTranslation("Fertig"));
}

PWCore::Element* DxfImportModel::ApplySelection(bool groupByDescription)
{
    PWCore::Element* outline = nullptr;
    PWCore::Group* current = nullptr;
    std::vector<PWCore::Group*> made;
    if (!Elements.Root())
        return outline;
    // A description group's node has to come before its elements in this walk, because current
    // carries the group just made over to them.
    for (ElementTree::Node* node : ElementTree::CollectSubtree(Elements.Root())) {
        const ElementContainer& container = node->value;
        if (container.kind == ElementNodeKind && container.element) {
            PWCore::Element* element = container.element;
            if (!container.checked) {
                // The selection holds plain pointers, so the element is taken out of it before the
                // element is deleted.
                std::vector<PWCore::Element*> selection = PreviewPanel->GetSelection();
                if (std::erase(selection, element))
                    PreviewPanel->SetSelection(selection);
                // UnlinkElement hands over ownership, and the reset deletes the element at once.
                // Its tree node stays, so the node's pointer must not be followed afterwards.
                PreviewPanel->UnlinkElement(element).reset();
                continue;
            }
            const bool inDescriptionGroup = node->parent && node->parent->value.kind == DescriptionGroupKind;
            if (current && inDescriptionGroup) {
                // A group member has to leave the panel's own list before the group takes
                // ownership of it. Elements under a description group without a panel group stay
                // where they are.
                std::unique_ptr<PWCore::Element> unlinked = PreviewPanel->UnlinkElement(element);
                if (unlinked)
                    current->AddMember(std::move(unlinked));
            } else if (!inDescriptionGroup) {
                current = nullptr;
            }
            // The last ticked element of this type wins. One that has just moved into a group
            // counts too.
            if (element->GetType() == 2)
                outline = element;
        } else if (container.kind == DescriptionGroupKind) {
            // The elements of a group that makes no element group stay
            // where they are, never in the group made before it.
            current = nullptr;
            if (container.checked && groupByDescription) {
                auto group = std::make_unique<PWCore::Group>(PreviewPanel);
                // The plain pointer is taken before the move, which leaves the unique_ptr empty.
                // From then on the panel owns the group.
                current = group.get();
                PreviewPanel->AppendElement(std::move(group));
                made.push_back(current);
            }
        }
    }
    // Updated only after the walk, when each group has all its members. A group whose elements
    // were all unticked is updated and kept as well.
    for (PWCore::Group* group : made)
        group->Update();
    return outline;
}

void DxfImportModel::PlaceAtReferencePoint(const Point<double, 0u>& p)
{
    // Rounded once for the element positions, while the strokes drawn below use the unrounded p.
    const PWCore::Element::Position at(RoundToInt32(p.x * 1000.0), RoundToInt32(p.y * 1000.0));
    for (PWCore::Element* element = PreviewPanel->GetFirstElement(); element; element = element->GetNext()) {
        if (auto* contour = dynamic_cast<PWCore::DXFContour*>(element); contour && element->GetType() == 13) {
            if (contour->GetFile()) {
                contour->GetFile()->CrossPosition = Point<long, 3u>(at.x, at.y);
                contour->GetFile()->HasCross = true;
            }
            contour->SetRefPoint(PWCore::RefPointKind::ClassSpecific);
            contour->SetPosition(at);
            contour->Update();
        } else if (auto* engraving = dynamic_cast<PWCore::HPGLGravur*>(element); engraving && element->GetType() == 8) {
            if (THPGLFile* file = engraving->GetFile()) {
                // The strokes are laid out around (0, 0) and then moved. For p (10, 5) they run
                // from (10, 5.5) to (10, 4.5) and from (9.5, 5) to (10.5, 5).
                const Transformation move(DeformationInfo(1e-10, 0.0, 1.0, 1.0, 0.0), p);
                Path vertical(Point<double, 0u>(0.0, 0.5));
                vertical.LineTo({0.0, -0.5});
                Path horizontal(Point<double, 0u>(-0.5, 0.0));
                horizontal.LineTo({0.5, 0.0});
                file->AddPenPaths({TransformPath(move, vertical), TransformPath(move, horizontal)}, 2);
                // The added strokes can reach beyond the old bounds, so these are computed anew.
                file->ComputeBounds();
                // PenAt counts from 0, so index 1 is the pen 2 the strokes went to; the check
                // keeps the index in range.
                if (file->PenCount() > 1)
                    file->PenAt(1).ComputeCrossPoint();
            }
            engraving->SetPropertyInt("RefPen", 1);
            engraving->SetPropertyInt("RefPoint", PWCore::RefPointKind::ClassSpecific);
            engraving->SetPosition(at);
            // The file may have gained a pen, so the element takes over the pen settings again
            // before its Update.
            if (engraving->GetFile())
                engraving->SetPens(engraving->GetFile()->PenSettings);
            engraving->Update();
        }
    }
}

} // namespace Halvorn
