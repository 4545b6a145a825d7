// An element class for the tests of validation and properties: the test
// element with the hole's message table, a depth, an automatic tool, the
// "AutoTool", "Depth", "Shape" and "Thread" properties and a record part that
// holds its position, angle, flags, tool and depth, so that a snapshot can
// put it back. Its DoValidate raises the numbers in "raise".
#pragma once

#include "TestElement.h"
#include "TestSettings.h"

#include "IO/ToolTable.h"
#include "Other/GlobalSettings.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"

#include <optional>
#include <vector>

namespace PanelTest {

// Gives tests an element whose validation, property and record behaviour is driven by plain public
// members they set beforehand. Validation turns the numbers in the raise list into messages, and
// MessageNumbers maps such messages back to numbers for comparison. Property calls handle a few
// keys here and pass the rest to TestElement. Save and load share one fixed record layout, so both
// must change together. The helpers below supply the surroundings: temporary administrator flags
// in the shared TestSettings and small tool tables.
class CheckedElement : public TestElement {
public:
    explicit CheckedElement(std::weak_ptr<Halvorn::PWCore::Platte> panel = {}, std::int32_t type = 3)
        : TestElement(std::move(panel), type)
    {
    }

    std::int32_t GetDepth() const override { return depth; }
    const Halvorn::PWCore::MessageDefs& GetMessageDefs() const override { return Halvorn::PWCore::HoleMessageDefs(); }
    // The table is ignored, so a test picks the outcome by setting the member.
    std::int32_t FindAutoTool(const Halvorn::PWCore::ToolTable&) const override { return autoTool; }

    Halvorn::PWCore::MessageList DoValidate(const Halvorn::PWCore::ToolTable&, bool commit) override
    {
        // Messages are raised in list order, and a number listed twice is raised twice. They index
        // the table that GetMessageDefs returns.
        for (unsigned number : raise)
            RaiseMessage(number);
        return EndValidation(commit);
    }

    std::optional<Halvorn::PWCore::PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override
    {
        using Halvorn::PWCore::PropertyInfo;
        namespace Kind = Halvorn::PWCore::PropertyKind;
        // Keys match here in any letter case, while SetProperty below compares them exactly.
        if (key.CmpNoCase("AutoTool") == 0)
            return AdjustProperty(key, PropertyInfo("AutoTool", IsAutoTool(), wxString()), includeReadOnly, false);
        if (key.CmpNoCase("Depth") == 0)
            return AdjustProperty(key, PropertyInfo("Depth", Kind::LengthValue, depth, "0", wxString()),
                                  includeReadOnly, false);
        if (key.CmpNoCase("Shape") == 0)
            return AdjustProperty(key, PropertyInfo("Shape", Kind::IntegerValue, shape, wxString(), wxString()),
                                  includeReadOnly, false);
        if (key.CmpNoCase("Thread") == 0)
            return AdjustProperty(key, PropertyInfo("Thread", thread, wxString()), includeReadOnly, false);
        return TestElement::GetProperty(key, includeReadOnly);
    }
    bool SetProperty(const Halvorn::PWCore::PropertyInfo& descriptor) override
    {
        // There is no return here: after depth is stored, the descriptor still goes to
        // TestElement, whose answer becomes the result.
        if (descriptor.key == "Depth")
            depth = descriptor.GetInt();
        // This key reports false before TestElement sees it.
        if (descriptor.key == "Unchanged")
            return false;
        return TestElement::SetProperty(descriptor);
    }
    const std::vector<wxString>* GetPropertyNames(bool exchangeOnly) const override
    {
        // Both objects are static because the list is passed on by address and a pointer is
        // returned, which must not refer to a local that ends with the call.
        static const wchar_t* const keys[] = {L"$X", L"$Y", L"Depth", L"$HelpElement", L"*"};
        static const Halvorn::PWCore::PropertyKeyList list(keys);
        return SelectPropertyNames(&list, exchangeOnly);
    }

    // Six 32-bit fields of 4 bytes each. A new field needs a larger size here, an entry in DoSave
    // with its loop bound, and a matching read in DoLoad.
    static constexpr std::uint32_t PartSize = 24;
    void DoSave(Halvorn::PWCore::TCodeWrite& writer, std::uint8_t) const override
    {
        std::uint8_t part[PartSize];
        // The order fixes the offsets: x at 0, y at 4, angle at 8, flags at 12, tool diameter at
        // 16 and depth at 20.
        const std::int32_t fields[] = {static_cast<std::int32_t>(position_.x),
                                       static_cast<std::int32_t>(position_.y),
                                       angle_,
                                       flags_,
                                       toolDiameter_,
                                       depth};
        for (std::size_t i = 0; i < 6; ++i)
            Halvorn::PWCore::PutLittleEndian<std::int32_t>(part + 4 * i, fields[i]);
        writer.Write(part, sizeof part);
    }
    void DoLoad(Halvorn::PWCore::TCodeRead& reader, std::uint8_t) override
    {
        std::uint8_t part[PartSize];
        // The whole part is read before the first member is changed. The members autoTool, shape,
        // thread and raise are not in the record, so loading leaves them as they are.
        Halvorn::PWCore::ReadExactly(reader, part, sizeof part);
        auto field = [&](std::size_t i) { return Halvorn::PWCore::GetLittleEndian<std::int32_t>(part + 4 * i); };
        position_ = Position(field(0), field(1));
        angle_ = field(2);
        flags_ = field(3);
        toolDiameter_ = field(4);
        depth = field(5);
    }
    std::uint32_t DoGetSaveSize(std::uint8_t) const override { return PartSize; }

    using Element::EndValidation;

    std::int32_t depth = -1;
    std::int32_t autoTool = -1;
    std::int32_t shape = 0;
    bool thread = false;
    std::vector<unsigned> raise;
};

// The numbers of the messages in the table they come from.
inline std::vector<std::uint32_t> MessageNumbers(const Halvorn::PWCore::MessageList& messages,
                                                 const Halvorn::PWCore::MessageDefs& table)
{
    std::vector<std::uint32_t> numbers;
    // A number is the distance of the definition from the start of the table: a def pointing at
    // table.data() + 7 gives 7. The messages must therefore come from this very table, as
    // subtracting pointers into different arrays is undefined. Order and duplicates are kept.
    for (const Halvorn::PWCore::ElementMessage& message : messages)
        numbers.push_back(static_cast<std::uint32_t>(message.def - table.data()));
    return numbers;
}

// Sets the administrator flags for the life of the object.
class AdminFlagsScope {
public:
    // The old value is saved in the initialiser, before the body overwrites it. Nested scopes
    // restore correctly when they end in reverse order, as locals do.
    explicit AdminFlagsScope(std::int32_t flags) : saved_(TestSettings().AdminFlags)
    {
        TestSettings().AdminFlags = flags;
    }
    ~AdminFlagsScope() { TestSettings().AdminFlags = saved_; }
    // A copy would write the saved flags back a second time, at the end of its own life.
    AdminFlagsScope(const AdminFlagsScope&) = delete;
    AdminFlagsScope& operator=(const AdminFlagsScope&) = delete;

private:
    std::int32_t saved_;
};

// A tool of the table.
inline Halvorn::PWCore::ToolInfo Tool(std::int32_t diameter, std::int32_t maxDepth, const wxString& name,
                                      const wxString& id = wxString())
{
    Halvorn::PWCore::ToolInfo tool;
    tool.Durchmesser = diameter;
    tool.MaxTiefe = maxDepth;
    tool.Name.Set(name);
    tool.ID = id;
    return tool;
}

// A table of milling cutters (diameter, greatest depth), in that order.
inline Halvorn::PWCore::ToolTable Cutters(const std::vector<std::pair<std::int32_t, std::int32_t>>& diameterAndDepth)
{
    std::vector<Halvorn::PWCore::ToolInfo> tools;
    for (const auto& [diameter, depth] : diameterAndDepth) {
        // All cutters share one name and have an empty ID, so tests tell them apart by diameter,
        // depth or position.
        Halvorn::PWCore::ToolInfo tool = Tool(diameter, depth, "Fräser");
        // Tool does not set the kind, so it is set here before the tool is copied into the list.
        tool.Art = Halvorn::PWCore::ToolKind::Cutter;
        tools.push_back(tool);
    }
    return Halvorn::PWCore::ToolTable(tools);
}

} // namespace PanelTest
