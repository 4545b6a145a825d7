/*
 * Turns a panel's validation messages into one JSON array and tells a tool reply what changed
 * since the reply before. CollectDiagnostics groups the messages into records, which
 * DiagnosticsArray writes as JSON. AttachDiagnostics drives a finished run: it takes the request
 * out of the reply, collects, has DiffDiagnostics compare the keys built by DiagnosticKey, and
 * writes list, summary and resolved keys. The one state kept between calls is the caller's key
 * set, replaced at the end of each AttachDiagnostics.
 */
#include "Scripting/Tools/Diagnostics.h"

#include "Scripting/ToolScripts/McpJson.h"

#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementMessage.h"
#include "Panel/PanelMessages.h"
#include "Panel/Platte.h"
#include "Support/Identifier.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <unordered_map>

namespace Scripting::MCP {

namespace {

using Halvorn::PWCore::Element;
using Allocator = rapidjson::Document::AllocatorType;

// Stands between the fields of a composed key so that they cannot run together: without it, text
// "a1" with severity 2 and text "a" with severity 12 would both give "a12".
constexpr char UnitSeparator = '\x1F';

// One group of messages with the same text and severity; elementIds gathers the ids of the whole
// group without repeats, in the order they were met.
struct Diagnostic {
    std::int32_t severity = 0;
    std::string message;
    std::string elementName;
    std::string displayName;
    std::vector<std::string> elementIds;
};

// The text as UTF-8; empty when it cannot be converted.
std::string Utf8(const wxString& text)
{
    // The converted buffer belongs to this object, so the bytes are copied out before it goes; the
    // explicit length keeps zero bytes within the text.
    const wxScopedCharBuffer buffer = text.utf8_str();
    return buffer.data() == nullptr ? std::string() : std::string(buffer.data(), buffer.length());
}

// Ids travel as strings because DiagnosticKey takes only string items of "elementIds" into the
// key; numbers would drop out of it.
std::string IdText(std::uint32_t id)
{
    return Halvorn::Identifier<unsigned int>::ToString(Halvorn::Identifier<unsigned int>(id));
}

struct PanelRectangle {
    std::int64_t left, bottom, right, top;
};

// The outline's rectangle in micrometres, from its own lower-left corner;
// none without an outline or for an empty one.
std::optional<PanelRectangle> OutlineRectangle(const Halvorn::PWCore::Platte& panel)
{
    const Halvorn::PWCore::Border* outline = panel.GetBorder();
    if (outline == nullptr)
        return std::nullopt;
    const Element::Position position = outline->GetPosition();
    const Element::Position offset = outline->GetRefOffset();
    PanelRectangle rectangle{};
    // The position is that of the reference point, so taking off the reference offset gives the
    // lower-left corner: position 700 with offset 200 and width 1000 spans 500 to 1500. The cast
    // comes before the subtraction so that it is done in 64 bits.
    rectangle.left = static_cast<std::int64_t>(position.x) - offset.x;
    rectangle.bottom = static_cast<std::int64_t>(position.y) - offset.y;
    rectangle.right = rectangle.left + outline->GetWidth();
    rectangle.top = rectangle.bottom + outline->GetHeight();
    if (rectangle.right <= rectangle.left || rectangle.top <= rectangle.bottom)
        return std::nullopt;
    return rectangle;
}

// Copies the text into the allocator, since callers pass temporaries such as the result of
// SeverityName, which are gone before the JSON is written.
rapidjson::Value StringValue(const std::string& text, Allocator& allocator)
{
    return rapidjson::Value(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), allocator);
}

// The diagnostics as an array of objects: severity, message, elementName
// when there is one, displayName when it differs, elementIds.
rapidjson::Value DiagnosticsArray(const std::vector<Diagnostic>& diagnostics, Allocator& allocator)
{
    rapidjson::Value array(rapidjson::kArrayType);
    array.Reserve(static_cast<rapidjson::SizeType>(diagnostics.size()), allocator);
    for (const Diagnostic& d : diagnostics) {
        rapidjson::Value item(rapidjson::kObjectType);
        item.AddMember("severity", StringValue(SeverityName(d.severity), allocator), allocator);
        item.AddMember("message", StringValue(d.message, allocator), allocator);
        if (!d.elementName.empty())
            item.AddMember("elementName", StringValue(d.elementName, allocator), allocator);
        // CollectDiagnostics fills an absent element name with the display name, so this test
        // keeps the same text from being written twice.
        if (!d.displayName.empty() && d.displayName != d.elementName)
            item.AddMember("displayName", StringValue(d.displayName, allocator), allocator);
        rapidjson::Value ids(rapidjson::kArrayType);
        ids.Reserve(static_cast<rapidjson::SizeType>(d.elementIds.size()), allocator);
        for (const std::string& id : d.elementIds)
            ids.PushBack(StringValue(id, allocator), allocator);
        item.AddMember("elementIds", ids, allocator);
        array.PushBack(item, allocator);
    }
    return array;
}

// Sets the member, replacing the first one of its name (the last member
// takes its place), at the end of the object.
void ReplaceMember(rapidjson::Document& reply, const char* name, rapidjson::Value& value)
{
    // AddMember does not look for an existing name, so without the removal the reply would carry
    // the member twice.
    const auto found = reply.FindMember(name);
    if (found != reply.MemberEnd())
        reply.RemoveMember(found);
    reply.AddMember(rapidjson::Value(name, reply.GetAllocator()), value, reply.GetAllocator());
}

} // namespace

std::string SeverityName(std::int32_t severity)
{
    switch (severity) {
    case 1:
        return "Info";
    case 2:
        return "Warning";
    case 3:
        return "Error";
    case 4:
        return "Critical";
    case 5:
        return "Undrawable";
    default:
        return "Unknown";
    }
}

// Levels count from 0 while severities count from 1: "error" is level 2, and CollectDiagnostics
// turns it into severity 3. There is no word for severity 5, which level 3 still lets through as
// it lies above the threshold.
unsigned ParseSeverityLevel(std::string_view word, unsigned fallback)
{
    if (word == "info")
        return 0;
    if (word == "warning")
        return 1;
    if (word == "error")
        return 2;
    if (word == "critical")
        return 3;
    return fallback;
}

rapidjson::Value CollectDiagnostics(Halvorn::PWCore::Platte& panel, unsigned level, Allocator& allocator, bool checked)
{
    // Has to come before the messages are read, as they are to tell the panel's present state.
    if (!checked)
        panel.RevalidateElements();
    // Levels 0 to 3 give thresholds 1 to 4; a higher level falls back to 2, the threshold of
    // "warning".
    const std::int32_t threshold = level < 4 ? static_cast<std::int32_t>(level) + 1 : 2;
    const Halvorn::PWCore::MessageList messages =
        Halvorn::PWCore::PanelMessages(panel, threshold, [](const Element& e) {
            return (e.GetFlags() & Halvorn::PWCore::ElementFlags::HelpElement) == 0;
        });
    // The warning for elements outside has severity 2, so it is left out once level 2 or more asks
    // for errors only; no rectangle means no such check.
    const std::optional<PanelRectangle> rectangle = level <= 1 ? OutlineRectangle(panel) : std::nullopt;
    // With no messages and no rectangle there is nothing to report, which spares collecting the
    // elements.
    if (messages.empty() && !rectangle)
        return rapidjson::Value(rapidjson::kArrayType);
    const std::vector<Element*> elements = Halvorn::PWCore::CollectElements(&panel, false, true);
    std::vector<const Element*> outside;
    if (rectangle)
        for (const Element* e : elements) {
            const Element::Position point = e->GetPosition();
            if (point.x < rectangle->left || point.x > rectangle->right || point.y < rectangle->bottom ||
                point.y > rectangle->top)
                outside.push_back(e);
        }
    std::vector<Diagnostic> diagnostics;
    if (!messages.empty()) {
        // The first element of each id that has a name; the outline has
        // none here, so that its type name stands for it.
        std::unordered_map<std::uint32_t, const Element*> named;
        // emplace leaves an existing entry alone, so the first named element of an id wins when
        // several share it.
        for (const Element* e : elements)
            if (!e->GetName().empty())
                named.emplace(e->GetId(), e);
        std::unordered_map<std::string, std::size_t> positions;
        for (const Halvorn::PWCore::ElementMessage& message : messages) {
            if (message.def == nullptr)
                continue;
            const std::string text = Utf8(message.text);
            const std::int32_t severity = message.def->severity;
            const std::string key = text + UnitSeparator + std::to_string(severity);
            // Maps the group to its index in diagnostics. If the key is already there, emplace
            // changes nothing and gives the old index, so the message only adds its ids below. An
            // index stays valid when the vector grows, where a pointer would not.
            auto [at, isNew] = positions.emplace(key, diagnostics.size());
            if (isNew) {
                Diagnostic d;
                d.severity = severity;
                d.message = text;
                d.displayName = Utf8(message.GetDisplayName());
                // The first message of a group alone settles its names; later ones with the same
                // text and severity do not change them.
                if (!message.elementIds.empty()) {
                    const auto found = named.find(message.elementIds.front());
                    if (found != named.end())
                        d.elementName = Utf8(found->second->GetName());
                }
                if (d.elementName.empty())
                    d.elementName = d.displayName;
                diagnostics.push_back(std::move(d));
            }
            std::vector<std::string>& ids = diagnostics[at->second].elementIds;
            for (std::uint32_t id : message.elementIds) {
                std::string idText = IdText(id);
                if (std::find(ids.begin(), ids.end(), idText) == ids.end())
                    ids.push_back(std::move(idText));
            }
        }
    }
    // Added after the grouping, so it stays an entry of its own even if a message has the same
    // text; it names the first element outside and lists the ids of them all.
    if (!outside.empty()) {
        Diagnostic d;
        d.severity = 2;
        d.message = OutsidePanelText;
        d.elementName = Utf8(outside.front()->GetName());
        for (const Element* e : outside)
            d.elementIds.push_back(IdText(e->GetId()));
        diagnostics.push_back(std::move(d));
    }
    return DiagnosticsArray(diagnostics, allocator);
}

// The document only lends its allocator; the value must be written before the document and its
// memory go.
std::string CollectDiagnostics(Halvorn::PWCore::Platte& panel, unsigned level)
{
    rapidjson::Document document;
    return WriteJson(CollectDiagnostics(panel, level, document.GetAllocator()));
}

// The element names are not part of the key, so a renamed element alone makes no change. The ids
// are: if a message on elements 7 and 12 later covers 9 too, the old key counts as resolved and a
// new one as added.
std::string DiagnosticKey(const rapidjson::Value& item)
{
    const auto text = [&item](const char* name) {
        if (!item.IsObject())
            return std::string();
        const auto member = item.FindMember(name);
        if (member == item.MemberEnd() || !member->value.IsString())
            return std::string();
        return std::string(member->value.GetString(), member->value.GetStringLength());
    };
    std::vector<std::string> ids;
    if (item.IsObject()) {
        const auto member = item.FindMember("elementIds");
        if (member != item.MemberEnd() && member->value.IsArray())
            for (const rapidjson::Value& id : member->value.GetArray())
                if (id.IsString())
                    ids.emplace_back(id.GetString(), id.GetStringLength());
    }
    // Makes the key independent of the order of the ids. They sort as text, so "7" and "12" end
    // the key as "12,7,".
    std::sort(ids.begin(), ids.end());
    std::string key = text("severity") + UnitSeparator + text("message") + UnitSeparator;
    for (const std::string& id : ids)
        key += id + ",";
    return key;
}

// With previous keys A and B and an array giving B, B and C, current is B and C, added is C,
// resolved is A, and first holds 0 for B and 2 for C.
DiagnosticsDelta DiffDiagnostics(const DiagnosticKeySet& previous, const rapidjson::Value& diagnostics)
{
    DiagnosticsDelta delta;
    if (!diagnostics.IsArray())
        return delta;
    std::size_t position = 0;
    for (const rapidjson::Value& item : diagnostics.GetArray()) {
        std::string key = DiagnosticKey(item);
        if (delta.current.insert(key).second)
            delta.first.emplace(std::move(key), position);
        // Counts repeated items too, so that the positions in first remain indices into the array.
        ++position;
    }
    // set_difference needs both ranges sorted by the same order, which the two sets provide.
    std::set_difference(delta.current.begin(), delta.current.end(), previous.begin(), previous.end(),
                        std::back_inserter(delta.added));
    std::set_difference(previous.begin(), previous.end(), delta.current.begin(), delta.current.end(),
                        std::back_inserter(delta.resolved));
    return delta;
}

void AttachDiagnostics(CallResult& result, Halvorn::PWCore::Platte& panel, DiagnosticKeySet& previousKeys, bool checked)
{
    unsigned level = 1;
    bool full = false;
    bool requested = false;
    rapidjson::Document reply;
    // The parser sees the text only up to its first zero byte; the length test keeps a longer text
    // from being rewritten without its rest. Whatever fails here is treated as plain text.
    const bool isObject = !result.text.empty() && ParseJsonText(result.text.c_str(), reply) &&
                          std::strlen(result.text.c_str()) == result.text.size() && reply.IsObject();
    if (isObject) {
        const auto request = reply.FindMember("_diagRequest");
        if (request != reply.MemberEnd() && request->value.IsObject()) {
            const rapidjson::Value& asked = request->value;
            const auto minSeverity = asked.FindMember("minSeverity");
            if (minSeverity != asked.MemberEnd() && minSeverity->value.IsString())
                level = ParseSeverityLevel(minSeverity->value.GetString(), 1);
            const auto fullList = asked.FindMember("full");
            full = fullList != asked.MemberEnd() && fullList->value.IsTrue();
            requested = true;
            // Done last, because asked and the iterators point into the member being removed.
            reply.RemoveMember(request);
        }
    }
    // The reply's allocator is used so that the items can be moved into the reply without a copy.
    rapidjson::Value diagnostics = CollectDiagnostics(panel, level, reply.GetAllocator(), checked);
    DiagnosticsDelta delta = DiffDiagnostics(previousKeys, diagnostics);
    const std::size_t current = delta.current.size();
    const std::size_t previous = previousKeys.size();
    if (!isObject) {
        if (!diagnostics.Empty())
            result.text += "\n\nDiagnostics: " + WriteJson(diagnostics);
    } else {
        rapidjson::Document::AllocatorType& allocator = reply.GetAllocator();
        // After an empty key set everything is new, so the list counts as full even when it was
        // not asked for.
        const bool fullList = full || (previous == 0 && current != 0);
        // With no keys now or before and no request, the reply gets no diagnostics members at all.
        // If the last keys have just gone, it gets the summary and the resolved keys but no list,
        // unless one was requested.
        if (current != 0 || requested || previous != 0) {
            if (current != 0 || requested) {
                rapidjson::Value list(rapidjson::kArrayType);
                if (fullList) {
                    list.Swap(diagnostics);
                } else {
                    // PushBack moves each item and leaves null behind in diagnostics; each key
                    // occurs once in added, so no item is taken twice.
                    for (const std::string& key : delta.added)
                        list.PushBack(diagnostics[static_cast<rapidjson::SizeType>(delta.first[key])], allocator);
                }
                ReplaceMember(reply, "diagnostics", list);
            }
            rapidjson::Value summary(rapidjson::kObjectType);
            summary.AddMember("totalActive", static_cast<std::uint64_t>(current), allocator);
            summary.AddMember("addedThisOp", static_cast<std::uint64_t>(delta.added.size()), allocator);
            summary.AddMember("resolvedThisOp", static_cast<std::uint64_t>(delta.resolved.size()), allocator);
            summary.AddMember("unchangedSinceLast", delta.Unchanged(), allocator);
            summary.AddMember("includesFullList", fullList, allocator);
            ReplaceMember(reply, "diagnosticsSummary", summary);
            if (!delta.resolved.empty()) {
                rapidjson::Value resolved(rapidjson::kArrayType);
                for (const std::string& key : delta.resolved)
                    resolved.PushBack(
                        rapidjson::Value(key.c_str(), static_cast<rapidjson::SizeType>(key.size()), allocator),
                        allocator);
                ReplaceMember(reply, "diagnosticsResolved", resolved);
            }
        }
        result.text = WriteJson(reply);
    }
    // Done for plain text replies as well, and only here, since the sizes and lists above depend
    // on the old keys.
    previousKeys = std::move(delta.current);
}

} // namespace Scripting::MCP
