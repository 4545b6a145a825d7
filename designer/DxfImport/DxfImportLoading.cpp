// The controller's loading of the drawing, its unit and size text, the note
// on what it holds that is not taken in, and the scaled paths the previews
// draw.
#include "DxfImport/DxfImportController.h"

#include "dlgOther/Import/DxfImportOptionsPanel.h"
#include "dlgOther/Import/DxfImportPages.h"
#include "dlgOther/Import/DxfImportWizard.h"

#include "Curves/NurbsBasis.h"
#include "Import/DrawingUnits.h"
#include "Other/LengthUnits.h"
#include "Paths/PathTransformation.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>

#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>

// Reads the drawing into the model, then brings the options page in line with it: the note on what
// was left out and the unit choice. It returns false only when reading fails with an IOError,
// which is logged. A drawing whose unit is not recognised still counts as loaded, and the user is
// asked to choose.
bool DxfImportController::LoadDxfFile(const wxString& path)
{
    try {
        model_.LoadFile(path);
    } catch (const Halvorn::IOError& error) {
        // The words meant for the user, in the user's language, where the
        // reader gave them; its own English texts otherwise.
        wxLogError("%s", error.CustomerMessage().empty() ? Halvorn::JoinTexts(error, "\n") : error.CustomerMessage());
        return false;
    }
    wizard_->m_optionsPage->ShowLeftOut(GetLeftOutText());
    wxChoice* units = optionsPanel_->m_unitChoice;
    const int unit = model_.Options.DrawingUnit;
    // The choice's index doubles as the unit number, so a third entry appended to a list of two
    // gets index 2. The test for two entries keeps a later load from appending it again.
    if (model_.Options.DrawingUnitFromFile && unit == 2 && units->GetCount() == 2)
        units->Append(DrawingUnitName());
    // The unit comes from the file, so it is checked against the entries before it is used as an
    // index.
    if (model_.Options.DrawingUnitFromFile && unit >= 0 && static_cast<unsigned>(unit) < units->GetCount()) {
        units->SetString(static_cast<unsigned>(unit),
                         units->GetString(static_cast<unsigned>(unit)) + " (" + wxGetTranslation(L"erkannt") + ")");
        // SetSelection sends no choice event in wxWidgets, so selecting the recognised unit here
        // does not look like a choice by the user.
        units->SetSelection(unit);
    } else {
        wxMessageBox(wxGetTranslation(L"Maßeinheit der DXF-Datei wurde nicht erkannt. Bitte wählen Sie manuell."),
                     wxGetTranslation(L"Laden der DXF-Datei"), wxOK | wxCENTRE, nullptr);
    }
    return true;
}

wxString DxfImportController::DrawingUnitName() const
{
    // Unit 2 has no fixed name; it is named by the factor that came with the drawing.
    if (model_.Options.DrawingUnit == 2)
        return Halvorn::DrawingUnitName(model_.Options.DrawingUnitFactor);
    return GetUnitName(model_.Options.DrawingUnit, false);
}

// Builds the text from the current options at each call, so the handlers below store their option
// first and then ask for it. It is empty only when both width and height are 0; a horizontal line
// still gets a text, with 0.00 as its height.
wxString DxfImportController::GetDrawingSizeText() const
{
    const Halvorn::Rect<double, 0u> box = model_.GetLayerBounds();
    // The size the import gives: the drawing's at the chosen scale, in the
    // drawing's unit.
    const double drawing = model_.Options.ScaleDrawing;
    // A scale of 1 real to 2 drawn gives 0.5, so a box 50 wide is shown as 25.00. A drawing value
    // of 0, or a quotient that is not finite, counts as 1.
    const double scale =
        drawing != 0.0 && std::isfinite(model_.Options.ScaleReal / drawing) ? model_.Options.ScaleReal / drawing : 1.0;
    if (box.Width() == 0.0 && box.Height() == 0.0)
        return wxString();
    // Two decimals; a size below 0.01 as many as show two digits of its own
    // (0.00012 for 0.12 at 1000 : 1), which two decimals would give as 0.
    const auto shown = [](double value) {
        int decimals = 2;
        // For 0.00012 the logarithm is about -3.9, its floor -4, and 1 + 4 gives 5 decimals. The
        // upper limit of 9 means that still smaller sizes can show as zeros.
        if (std::isfinite(value) && value != 0.0 && std::abs(value) < 0.01)
            decimals = std::clamp(1 - static_cast<int>(std::floor(std::log10(std::abs(value)))), 2, 9);
        return wxString::Format("%0.*f ", decimals, value);
    };
    const wxString unit = DrawingUnitName();
    return shown(box.Width() * scale) + unit + " x " + shown(box.Height() * scale) + unit;
}

// Gives one line for each kind of object that was left out at least once, and an empty text when
// there was none.
wxString DxfImportController::GetLeftOutText() const
{
    const Halvorn::CadFile::LeftOut& leftOut = model_.LeftOutEntities;
    const struct {
        std::int32_t count;
        const wchar_t* text;
        std::int32_t limit = 0; // named before the count where there is one
    } notes[] = {
        {leftOut.paperSpace, wxTRANSLATE(L"Nicht übernommen, da nur der Modellbereich gelesen wird – Objekte des "
                                         L"Papierbereichs (Zeichnungsrahmen, Schriftfeld): %d")},
        {leftOut.meshes, wxTRANSLATE(L"Nicht übernommen – Polygon- und Polyflächennetze (3D-Flächen ohne Kontur): %d")},
        {leftOut.tilted, wxTRANSLATE(L"Nicht übernommen – Objekte in einer zur Zeichenebene geneigten Ebene: %d")},
        {leftOut.splinesAboveDegree, wxTRANSLATE(L"Nicht übernommen – Splines eines Grades über %d: %d"),
         Halvorn::NurbsDegreeLimit},
        {leftOut.splinesWithoutCurve, wxTRANSLATE(L"Nicht übernommen – Splines, die keine Kurve beschreiben: %d")},
    };
    wxString text;
    for (const auto& note : notes) {
        if (note.count <= 0)
            continue;
        if (!text.empty())
            text += "\n";
        // The number of values has to match the placeholders: a note with a limit has two, the
        // limit first and then the count, the others have one.
        text += note.limit > 0 ? wxString::Format(wxGetTranslation(note.text), static_cast<int>(note.limit),
                                                  static_cast<int>(note.count))
                               : wxString::Format(wxGetTranslation(note.text), static_cast<int>(note.count));
    }
    return text;
}

// An index of -1 means that nothing is selected and changes nothing. Otherwise the size text is
// renewed at once, while the update timer starts only when the unit really differs.
void DxfImportController::OnUnitChoice(std::int32_t index)
{
    if (index == -1)
        return;
    const std::int32_t before = model_.Options.DrawingUnit;
    model_.Options.DrawingUnit = index;
    wizard_->m_optionsPage->m_sizeLabel->SetLabel(GetDrawingSizeText());
    if (index != before)
        optionsPanel_->StartUpdateTimer();
}

// Follows the same order as OnUnitChoice: the option is stored before the size text is built, and
// the timer starts only on a real change.
void DxfImportController::OnToOriginChanged(bool on)
{
    const bool before = model_.Options.MoveToOrigin;
    model_.Options.MoveToOrigin = on;
    wizard_->m_optionsPage->m_sizeLabel->SetLabel(GetDrawingSizeText());
    if (on != before)
        optionsPanel_->StartUpdateTimer();
}

// Returns scaled copies and leaves the model's paths at their own size, so repeated calls do not
// scale twice and each one uses the scale chosen at that moment.
std::vector<Halvorn::Path> DxfImportController::GetScaledDrawingPaths()
{
    const Halvorn::Transformation scaling = Halvorn::DxfImportModel::MakeScaling(model_.ComputeScale());
    std::vector<Halvorn::Path> result;
    for (const Halvorn::Path& path : model_.Layers[L"Layer0"])
        result.push_back(Halvorn::TransformPathCopy(scaling, path));
    return result;
}
