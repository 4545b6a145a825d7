// The canvas's clipboard: the selection (or the whole panel) copied in the
// program's own format, the panel-file form of the elements, and pasted
// back as new elements.
#include "Canvas/CanvasPlatte.h"

#include "Canvas/CanvasHost.h"

#include "Other/UserNotices.h"
#include "Panel/Model/LoadError.h"
#include "Panel/PanelClipboardFormat.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace {

// Numbers handed to ShowHintMessage; ApplyHelpElementRule passes 10002 and 10004 for the same two
// switches of the view.
constexpr std::int32_t RefusedElementsHint = 10003;
constexpr std::int32_t HelpElementsShownHint = 10002;
constexpr std::int32_t RegularElementsShownHint = 10004;

} // namespace

void hvnCanvasPlatte::ClipboardCopy()
{
    Halvorn::PWCore::Platte& panel = *view_->panel;
    const wxDataFormat format = PanelClipboardFormat();
    std::unique_ptr<wxDataObjectComposite> composite;
    try {
        // A size of zero or less takes the same way out as a buffer that cannot be allocated: one
        // message, and the clipboard is not touched.
        const std::int32_t size = panel.GetSaveSize();
        if (size <= 0)
            throw std::bad_alloc();
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(size), 0);
        panel.SaveToMemory(buffer.data(), buffer.size(), nullptr, false);
        auto data = std::make_unique<wxCustomDataObject>(format);
        if (!data->SetData(buffer.size(), buffer.data()))
            throw std::bad_alloc();
        composite = std::make_unique<wxDataObjectComposite>();
        // The composite owns the data object from here on, hence the release; the composite itself
        // stays with its unique_ptr until the clipboard takes it.
        composite->Add(data.release(), true);
    } catch (const std::bad_alloc&) {
        // The clipboard keeps what it held.
        wxLogError("%s", _(wxString::FromUTF8("Die Objekte sind für die Zwischenablage zu groß")));
        return;
    } catch (const Halvorn::Error& error) {
        wxLogError("%s", Halvorn::JoinTexts(error, "\n"));
        return;
    }
    // The clipboard is opened only once the data is complete, so an error while saving cannot
    // empty it. If it cannot be opened, the composite is freed on return.
    if (wxTheClipboard == nullptr || !wxTheClipboard->Open())
        return;
    // SetData takes ownership of the object, so it must be released here and not deleted by this
    // method.
    wxTheClipboard->SetData(composite.release());
    wxTheClipboard->Close();
    if (host_ != nullptr)
        host_->UpdateCommandStates();
}

void hvnCanvasPlatte::ClipboardPaste()
{
    const wxDataFormat format = PanelClipboardFormat();
    if (wxTheClipboard == nullptr || !wxTheClipboard->Open())
        return;
    if (!wxTheClipboard->IsSupported(format)) {
        wxLogError("%s", "Unknown clipboard data format");
        wxTheClipboard->Close();
        return;
    }
    wxCustomDataObject data(format);
    const bool read = wxTheClipboard->GetData(data);
    // The data has been copied into the local object, so the clipboard can be closed before the
    // paste and is not held while messages are shown.
    wxTheClipboard->Close();
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    bool helpPasted = false;
    bool refused = false;
    try {
        // A failed read is passed on as a null pointer with size 0.
        panel->PasteClipboard(read ? static_cast<const std::uint8_t*>(data.GetData()) : nullptr,
                              read ? data.GetSize() : 0, nullptr, helpPasted, refused);
    } catch (const Halvorn::PWCore::TLoadError& error) {
        // The display is refreshed after a load error too, and none of the hints below is shown.
        ProcessTLoadError(error, wxString());
        PanelChanged(false);
        return;
    }
    if (refused)
        ShowHintMessage(ProgramSettings(), RefusedElementsHint, false, nullptr);
    // What was just pasted must not stay invisible. Help elements switch their display on when it
    // is off; a paste without help elements ends the display of help elements alone. The refresh
    // comes before the hint, so the hint speaks of a view already switched.
    if (helpPasted && !panel->GetShowHelpElements()) {
        panel->SetShowHelpElements(true);
        PanelChanged(false);
        ShowHintMessage(ProgramSettings(), HelpElementsShownHint, false, nullptr);
    } else if (!helpPasted && panel->GetShowOnlyHelpElements()) {
        panel->SetShowOnlyHelpElements(false);
        PanelChanged(false);
        ShowHintMessage(ProgramSettings(), RegularElementsShownHint, false, nullptr);
    } else {
        PanelChanged(false);
    }
}
