// Panels of the scripting tests: the sample panel written to a panel file
// and read back (outline 100 x 50 mm of material 1, colour 1; a drill hole,
// a pocket, an engraved rectangle and the shipped bolts "MU30" and "GU30",
// in that order), a test element whose width and height are valid only
// when equal and which blocks at a thickness or material the test sets, and the
// current script panel set for a test.
#pragma once

#include "CheckedElement.h"
#include "ScriptTestSupport.h"
#include "TestSettings.h"

#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/BoltList.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Platte.h"
#include "Scripting/Facade/ScriptSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace ScriptTest {

using Halvorn::PWCore::Element;
using Halvorn::PWCore::Platte;

// Width and height as lengths, valid only together when equal (message 5,
// an error, otherwise); message 5 also while the panel is blockThickness
// thick. Its record keeps them, so that a rollback restores them.
class SquareElement : public PanelTest::CheckedElement {
public:
    using CheckedElement::CheckedElement;

    std::optional<Halvorn::PWCore::PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override
    {
        namespace Kind = Halvorn::PWCore::PropertyKind;
        if (key.CmpNoCase("Width") == 0)
            return Halvorn::PWCore::PropertyInfo("Width", Kind::LengthValue, width, "0", wxString());
        if (key.CmpNoCase("Height") == 0)
            return Halvorn::PWCore::PropertyInfo("Height", Kind::LengthValue, height, "0", wxString());
        return CheckedElement::GetProperty(key, includeReadOnly);
    }
    bool SetProperty(const Halvorn::PWCore::PropertyInfo& descriptor) override
    {
        if (descriptor.key == "Width")
            width = descriptor.GetInt();
        if (descriptor.key == "Height")
            height = descriptor.GetInt();
        return CheckedElement::SetProperty(descriptor);
    }
    Halvorn::PWCore::MessageList DoValidate(const Halvorn::PWCore::ToolTable&, bool commit) override
    {
        for (unsigned number : raise)
            RaiseMessage(number);
        const auto panel = GetPanel();
        if (width != height ||
            (panel && (panel->GetThickness() == blockThickness || panel->GetMaterial() == blockMaterial)))
            RaiseMessage(5);
        return EndValidation(commit);
    }
    void DoSave(Halvorn::PWCore::TCodeWrite& writer, std::uint8_t mode) const override
    {
        CheckedElement::DoSave(writer, mode);
        std::uint8_t part[8];
        Halvorn::PWCore::PutLittleEndian<std::int32_t>(part, width);
        Halvorn::PWCore::PutLittleEndian<std::int32_t>(part + 4, height);
        writer.Write(part, sizeof part);
    }
    void DoLoad(Halvorn::PWCore::TCodeRead& reader, std::uint8_t mode) override
    {
        CheckedElement::DoLoad(reader, mode);
        std::uint8_t part[8];
        Halvorn::PWCore::ReadExactly(reader, part, sizeof part);
        width = Halvorn::PWCore::GetLittleEndian<std::int32_t>(part);
        height = Halvorn::PWCore::GetLittleEndian<std::int32_t>(part + 4);
    }
    std::uint32_t DoGetSaveSize(std::uint8_t mode) const override { return CheckedElement::DoGetSaveSize(mode) + 8; }

    std::int32_t width = 10000;
    std::int32_t height = 10000;
    std::int32_t blockThickness = -1;
    std::int32_t blockMaterial = -1;
};

inline std::string OutputFile(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(PW_TEST_OUTPUT_DIR) / "scripting";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

// The sample panel (see above), read back from its file.
inline std::shared_ptr<Platte> LoadSamplePanel()
{
    const auto panel = std::make_shared<Platte>(PanelTest::TestSettings());
    auto outline = std::make_unique<Halvorn::PWCore::Border>(panel);
    outline->SetSize(100000, 50000);
    outline->SetThickness(2000);
    outline->SetMaterial(1);
    outline->SetUnitSystem(0);
    outline->Update();
    panel->AppendElement(std::move(outline));
    const auto place = [&](std::unique_ptr<Element> element, std::int32_t x, std::int32_t y, const char* name) {
        element->SetUnitSystem(0);
        element->SetName(name);
        element->SetPosition({x, y});
        element->Update();
        panel->MakeIdsUnique(*panel->AppendElement(std::move(element)));
    };
    auto hole = std::make_unique<Halvorn::PWCore::Hole>(panel);
    hole->SetDiameter(3000);
    place(std::move(hole), 10000, 10000, "hole");
    auto pocket = std::make_unique<Halvorn::PWCore::Plane>(panel);
    pocket->SetPocketDepth(1000);
    pocket->SetPocketShape(Halvorn::PWCore::PlaneShape::Rectangle);
    place(std::move(pocket), 30000, 25000, "pocket");
    auto rectangle = std::make_unique<Halvorn::PWCore::GravurItem>(panel);
    rectangle->SetGravurShape(Halvorn::PWCore::GravurShape::Rectangle);
    place(std::move(rectangle), 50000, 25000, "rect");
    for (const char* id : {"MU30", "GU30"}) {
        auto bolt = std::make_unique<Halvorn::PWCore::Bolt>(panel);
        bolt->SetType(Halvorn::PWCore::GetBoltList(PanelTest::TestSettings()).BoltsById().at(id).Type);
        bolt->SetBoltId(id);
        place(std::move(bolt), id[0] == 'M' ? 70000 : 85000, 10000, id);
    }
    // Files of this process's own: the tests run side by side.
    const std::string name = "sample-" + std::to_string(getpid());
    const wxString path = wxString::FromUTF8(OutputFile(name + ".plw"));
    wxString archive = wxString::FromUTF8(OutputFile(name + ".zip"));
    EXPECT_TRUE(panel->SaveToFile(path, nullptr, archive, false, true));
    const auto loaded = std::make_shared<Platte>(PanelTest::TestSettings());
    Halvorn::PWCore::PanelInfoBlock block{};
    loaded->LoadFromFile(path, block);
    return loaded;
}

// A panel of only an outline of 100 x 50 mm, 2 mm thick.
inline std::shared_ptr<Platte> OutlinePanel()
{
    const auto panel = std::make_shared<Platte>(PanelTest::TestSettings());
    auto outline = std::make_unique<Halvorn::PWCore::Border>(panel);
    outline->SetSize(100000, 50000);
    outline->SetThickness(2000);
    outline->SetMaterial(1);
    outline->SetUnitSystem(0);
    outline->Update();
    panel->AppendElement(std::move(outline));
    return panel;
}

// Appends the element to the panel as it is.
template <class Made>
Made* Append(const std::shared_ptr<Platte>& panel, std::unique_ptr<Made> element, const char* name)
{
    element->SetUnitSystem(0);
    element->SetName(name);
    element->Update();
    Made* raw = element.get();
    panel->MakeIdsUnique(*panel->AppendElement(std::move(element)));
    return raw;
}

// Makes the panel the current script panel (and the runs' frontpanel) for
// the test's life, with empty output buffers.
class CurrentPanel {
public:
    explicit CurrentPanel(std::shared_ptr<Platte> panel, const wxString& name = "T")
    {
        ScriptTest::Session().SetCurrentHandle(std::make_shared<Scripting::Frontpanel>(std::move(panel), name));
        ScriptTest::Session().Output().ClearErrorOutput();
    }
    ~CurrentPanel() { ScriptTest::Session().ClearCurrentFrontpanel(); }
    CurrentPanel(const CurrentPanel&) = delete;
    CurrentPanel& operator=(const CurrentPanel&) = delete;
};

} // namespace ScriptTest
