// What the DXF import's window tests share: the drawings of the
// fixtures and those a test writes, the answered file choice, the steps of
// a modal run by the kind of dialog, and the documents of the main window.
#pragma once

#include "Support/ModalRuns.h"
#include "Support/WindowLayout.h"

#include "FileChooserSpy.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/MainWin.h"
#include "dlgOther/Elements/EditBorder.h"
#include "dlgOther/Import/DxfImportPages.h"
#include "dlgOther/Import/DxfImportWizard.h"

#include "Panel/Model/Element.h"
#include "Panel/Platte.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <wx/aui/auibook.h>

namespace ImportRuns {

using Halvorn::PWCore::Element;
using Halvorn::PWCore::Platte;

inline const std::string FixtureFolder = PW_DXF_FIXTURES;
inline const std::string Panel160 = FixtureFolder + "panel-160x100.dxf";

// The folder of the pictures (and of the drawings the tests write).
inline std::string PictureFolder()
{
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    return std::string(PW_SCREENSHOT_DIR) + "/";
}

// The file chooser of the test program's record answers the path (none
// when empty), counts its calls and keeps the folder it started in.
class ChosenFile : public PanelTest::FileChooserSpy {
public:
    explicit ChosenFile(const std::string& path)
    {
        if (!path.empty())
            chosen.Add(wxString::FromUTF8(path));
    }
};

// The steps of a modal run by the kind of dialog: the wizard, the outline
// dialog; every other dialog (the hints among them) is ended with OK.
struct ImportSteps {
    std::function<void(DxfImportWizard&)> wizard;
    std::function<void(hvnEditBorder&)> outline;
};

inline TestSupport::ModalRuns::Step Dispatch(const ImportSteps& steps)
{
    return [steps](wxDialog& dialog) {
        if (auto* wizard = dynamic_cast<DxfImportWizard*>(&dialog); wizard != nullptr && steps.wizard) {
            TestSupport::WaitForLayout(wizard->m_optionsPage);
            steps.wizard(*wizard);
        } else if (auto* outline = dynamic_cast<hvnEditBorder*>(&dialog); outline != nullptr && steps.outline) {
            steps.outline(*outline);
        }
    };
}

// The panel's top-level elements in list order.
inline std::vector<Element*> TopLevel(const Platte& panel)
{
    std::vector<Element*> elements;
    for (Element* element = panel.GetFirstElement(); element != nullptr; element = element->GetNext())
        elements.push_back(element);
    return elements;
}

// The canvas of the notebook's selected page; null without.
inline hvnCanvasPlatte* SelectedCanvas(MainFrame& frame)
{
    const int page = frame.GetNotebook()->GetSelection();
    return page == wxNOT_FOUND
               ? nullptr
               : dynamic_cast<hvnCanvasPlatte*>(frame.GetNotebook()->GetPage(static_cast<size_t>(page)));
}

// A drawing written by the test, removed at its end.
class DrawingFile {
public:
    DrawingFile(const std::string& name, const std::string& text) : path(PictureFolder() + name)
    {
        std::ofstream(path) << text;
    }
    ~DrawingFile() { std::filesystem::remove(path); }
    DrawingFile(const DrawingFile&) = delete;
    DrawingFile& operator=(const DrawingFile&) = delete;
    std::string path;
};

} // namespace ImportRuns
