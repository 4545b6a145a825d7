// The library element (type 7) of older panel files: a reference into the
// old element library by category and entry name, placed at a position and
// angle. Reading its record builds at once a replacement out of ordinary
// elements: D-holes, XLR and round connectors, fan slot rings and fan
// cut-outs, Sub-D and SCART cut-outs are generated; every other entry
// ("category - name") comes from the element library "LibMacros.pwm"
// through the loader on the program record of the element's panel. The
// panel file reader keeps the replacement; an element without one stays and
// reports that it is no longer supported.
#pragma once

#include "Panel/Model/Element.h"

#include <array>
#include <cstdint>
#include <memory>

#include <wx/string.h>

namespace Halvorn::PWCore {

// What gives the library elements their entries of the element library: the
// macro library implements it (Macro/LibraryContainer.h), each program's
// context owns one and hands it down on its settings record
// (GlobalSettingsRecord::LibraryEntries).
class LibraryEntryLoader {
public:
    LibraryEntryLoader() = default;
    virtual ~LibraryEntryLoader() = default;
    LibraryEntryLoader(const LibraryEntryLoader&) = delete;
    LibraryEntryLoader& operator=(const LibraryEntryLoader&) = delete;

    // The element of a library entry's key ("category - name") for the
    // panel (its imported files into the panel's collections); null when
    // the library has no such entry.
    virtual std::unique_ptr<Element> LoadEntry(const wxString& key, ElementPanel& panel) const = 0;
};

class LibElement : public Element {
public:
    // The size of the record's own part.
    static constexpr std::uint32_t SaveSize = 177;

    // Not loaded yet: no category, name or replacement.
    explicit LibElement(std::weak_ptr<ElementPanel> panel);
    // Loads the record from the reader (Element::Load, mode 0).
    LibElement(std::weak_ptr<ElementPanel> panel, TCodeRead& reader);
    ~LibElement() override;

    // The category, name and record of another library element (never its
    // replacement); false for any other element.
    bool CopyData(const Element& source) override;
    // Reads the 177-byte record and builds the replacement. Throws
    // TLoadError 10 for a short record.
    void DoLoad(TCodeRead& reader, std::uint8_t mode) override;
    // Writes the record as read, with the current position, flags, unit
    // system and angle.
    void DoSave(TCodeWrite& writer, std::uint8_t mode) const override;
    std::uint32_t DoGetSaveSize(std::uint8_t mode) const override { return SaveSize; }
    bool CanMirror() const override { return false; }
    void Update() override {}
    const std::vector<wxString>* GetPropertyNames(bool exchangeOnly) const override;
    // Always "Fehler: Dieses Bibliothekselement wird nicht mehr unterstützt".
    MessageList DoValidate(const ToolTable& tools, bool commit) override;
    const MessageDefs& GetMessageDefs() const override;

    const wxString& GetCategory() const { return category_; }
    const wxString& GetEntryName() const { return entryName_; }
    // The element built from the record; null when none was built.
    Element* GetReplacement() const { return replacement_.get(); }
    // Hands the replacement to the caller.
    std::unique_ptr<Element> TakeReplacement() { return std::move(replacement_); }

private:
    // The replacement by the first rule that applies; null when none does.
    std::unique_ptr<Element> BuildReplacement();
    std::unique_ptr<Element> BuildDHole();
    std::unique_ptr<Element> BuildXlrConnector();
    std::unique_ptr<Element> BuildSlotRings();
    std::unique_ptr<Element> BuildFanCutOut();
    std::unique_ptr<Element> BuildSubD();
    std::unique_ptr<Element> BuildScart();
    std::unique_ptr<Element> BuildRoundConnector();
    std::unique_ptr<Element> LoadFromLibrary();
    // The common settings of a generated element: millimetres, the library
    // element's flags and position.
    void Prepare(Element& element) const;

    wxString category_;
    wxString entryName_;
    std::unique_ptr<Element> replacement_;
    Position sparePoint_;
    std::array<std::uint8_t, SaveSize> record_{};
};

} // namespace Halvorn::PWCore
