/*
 * Judges, orders and filters messages about the elements of a panel. A message refers to its panel
 * weakly and to its elements by id, so elements are searched for when asked for, and a panel that
 * is gone gives null or an empty list. Severity, together with administrator mode, decides whether
 * a message blocks. Sorting a list first looks up the first elements panel by panel and then
 * compares with those results, which spares a search in every comparison.
 */
#include "Panel/Model/ElementMessage.h"

#include "Other/DefaultSettings.h"
#include "Other/GlobalSettings.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementNames.h"
#include "Panel/Model/ElementPanel.h"

#include <algorithm>
#include <unordered_map>

namespace Halvorn::PWCore {

namespace {

// Whether the message is seen in administrator mode: the mode of its panel's
// program settings; for a message without panel, the mode of the record it
// was collected with, else of the record of defaults.
bool InAdminMode(const ElementMessage& message)
{
    if (const std::shared_ptr<ElementPanel> owner = message.panel.lock())
        return IsAdminMode(owner->GetProgramSettings().AdminFlags);
    return IsAdminMode((message.settings != nullptr ? *message.settings : DefaultSettings()).AdminFlags);
}

} // namespace

bool ElementMessage::IsBlocking() const
{
    // The threshold depends on the mode, so the answer for the same message can change when its
    // panel's settings change.
    return GetSeverity() >= (InAdminMode(*this) ? MessageSeverity::Error : MessageSeverity::AdminError);
}

std::vector<Element*> ElementMessage::GetElements() const
{
    // The lock holds the panel only during the search. The raw pointers returned do not keep the
    // panel or its elements alive.
    const std::shared_ptr<ElementPanel> owner = panel.lock();
    return owner ? owner->FindElementsById(elementIds) : std::vector<Element*>();
}

Element* ElementMessage::GetFirstElement() const
{
    const std::shared_ptr<ElementPanel> owner = panel.lock();
    // The check for no ids must come before front(), which is undefined on an empty vector.
    if (!owner || elementIds.empty())
        return nullptr;
    const std::vector<Element*> found = owner->FindElementsById({elementIds.front()});
    return found.empty() ? nullptr : found.front();
}

wxString ElementMessage::GetDisplayName() const
{
    if (const wxString* named = std::get_if<wxString>(&subject))
        return *named;
    return GetDisplayName(GetFirstElement());
}

// Takes a first element already found, so a caller that has it avoids another search. A text
// subject wins over the element; with neither, the name is empty.
wxString ElementMessage::GetDisplayName(const Element* first) const
{
    if (const wxString* named = std::get_if<wxString>(&subject))
        return *named;
    return first ? GetElementTypeName(static_cast<std::int32_t>(first->GetType())) : wxString();
}

bool ElementMessage::Precedes(const ElementMessage& other) const
{
    // Severity is compared here already, so that the two element searches run only on a tie.
    if (GetSeverity() != other.GetSeverity())
        return GetSeverity() > other.GetSeverity();
    return Precedes(*this, GetFirstElement(), other, other.GetFirstElement());
}

bool ElementMessage::Precedes(const ElementMessage& a, const Element* aFirst, const ElementMessage& b,
                              const Element* bFirst)
{
    if (a.GetSeverity() != b.GetSeverity())
        return a.GetSeverity() > b.GetSeverity();
    if (!aFirst || !bFirst)
        return false;
    const Halvorn::Point<long, 3u> here = aFirst->GetPosition();
    const Halvorn::Point<long, 3u> there = bFirst->GetPosition();
    // Within a severity the larger y comes first, and on equal y the smaller x. An element at (10,
    // 50) precedes one at (5, 20), and (5, 50) precedes (10, 50).
    if (here.y == there.y)
        return here.x < there.x;
    return here.y > there.y;
}

std::optional<Halvorn::Point<long, 3u>> ElementMessage::GetLocation() const
{
    // The position is read at the time of the call, so it follows an element that was moved after
    // the message was made.
    if (const Element* element = GetFirstElement())
        return element->GetPosition();
    return std::nullopt;
}

bool ElementMessage::ConcernsElementId(std::uint32_t id) const
{
    // Compares the stored ids without asking the panel, so the id of an element that no longer
    // exists still matches.
    return std::find(elementIds.begin(), elementIds.end(), id) != elementIds.end();
}

bool MessageList::HasSeverity(std::int32_t minimumSeverity) const
{
    return std::any_of(begin(), end(),
                       [&](const ElementMessage& message) { return message.GetSeverity() >= minimumSeverity; });
}

void MessageList::RemoveBelow(std::int32_t minimumSeverity)
{
    remove_if([&](const ElementMessage& message) { return message.GetSeverity() < minimumSeverity; });
}

void MessageList::RemoveMinor()
{
    // The threshold is decided per message by IsBlocking, not once for the list.
    remove_if([](const ElementMessage& message) { return !message.IsBlocking(); });
}

void MessageList::RemoveIf(const std::function<bool(const ElementMessage&)>& predicate)
{
    remove_if(predicate);
}

MessageList::iterator MessageList::At(std::int64_t index)
{
    // The negative test comes first, so the cast to unsigned sees only values from 0 up. An index
    // equal to the size already gives end().
    if (index < 0 || static_cast<std::uint64_t>(index) >= size())
        return end();
    return std::next(begin(), static_cast<std::ptrdiff_t>(index));
}

MessageList::const_iterator MessageList::At(std::int64_t index) const
{
    if (index < 0 || static_cast<std::uint64_t>(index) >= size())
        return end();
    return std::next(begin(), static_cast<std::ptrdiff_t>(index));
}

std::vector<Element*> MessageList::GetDistinctElements() const
{
    std::vector<Element*> elements;
    for (const ElementMessage& message : *this) {
        const std::vector<Element*> named = message.GetElements();
        elements.insert(elements.end(), named.begin(), named.end());
    }
    // unique drops only neighbouring duplicates, hence the sort. The result is ordered by address,
    // not by message.
    std::sort(elements.begin(), elements.end(), std::less<Element*>());
    elements.erase(std::unique(elements.begin(), elements.end()), elements.end());
    return elements;
}

// Returns one entry per message in list order, null where no element is found, so callers can pair
// the two by position.
std::vector<Element*> MessageList::GetFirstElements() const
{
    // The first ids of each panel's messages, looked up in one search.
    struct PanelIds {
        // Keeps the panel alive until the function returns, so the address used as map key stays
        // valid and the second pass can still lock it.
        std::shared_ptr<ElementPanel> panel;
        std::vector<std::uint32_t> ids;
        std::unordered_map<std::uint32_t, Element*> found;
    };
    std::unordered_map<const ElementPanel*, PanelIds> panels;
    for (const ElementMessage& message : *this) {
        if (message.elementIds.empty())
            continue;
        if (std::shared_ptr<ElementPanel> owner = message.panel.lock()) {
            PanelIds& entry = panels[owner.get()];
            entry.panel = std::move(owner);
            entry.ids.push_back(message.elementIds.front());
        }
    }
    for (auto& [key, entry] : panels)
        for (Element* element : entry.panel->FindElementsById(entry.ids))
            entry.found.emplace(element->GetId(), element);

    std::vector<Element*> firsts;
    firsts.reserve(size());
    for (const ElementMessage& message : *this) {
        Element* first = nullptr;
        if (!message.elementIds.empty())
            if (const std::shared_ptr<ElementPanel> owner = message.panel.lock())
                if (const auto entry = panels.find(owner.get()); entry != panels.end())
                    if (const auto hit = entry->second.found.find(message.elementIds.front());
                        hit != entry->second.found.end())
                        first = hit->second;
        // Pushed for null as well; skipping it would shift the entries of all later messages.
        firsts.push_back(first);
    }
    return firsts;
}

void MessageList::SortByPrecedence()
{
    const std::vector<Element*> firsts = GetFirstElements();
    // Sorting a list moves its nodes, never the messages: the addresses keep
    // naming their first elements.
    std::unordered_map<const ElementMessage*, const Element*> firstOf;
    firstOf.reserve(size());
    std::size_t index = 0;
    // Relies on GetFirstElements using the same order as this loop.
    for (const ElementMessage& message : *this)
        firstOf.emplace(&message, firsts[index++]);
    sort([&](const ElementMessage& a, const ElementMessage& b) {
        return ElementMessage::Precedes(a, firstOf.at(&a), b, firstOf.at(&b));
    });
}

bool HasBlockingMessages(const MessageList& messages)
{
    return std::any_of(messages.begin(), messages.end(),
                       [](const ElementMessage& message) { return message.IsBlocking(); });
}

wxColour GetSeverityColour(const ElementMessage& message)
{
    switch (message.GetSeverity()) {
    case 0:
    case MessageSeverity::Hint:
        return wxColour(48, 112, 16);
    case MessageSeverity::Warning:
        return wxColour(0, 0, 255);
    // Follows the mode test of IsBlocking: magenta in administrator mode, red otherwise.
    case MessageSeverity::AdminError:
        return InAdminMode(message) ? wxColour(255, 0, 255) : wxColour(255, 0, 0);
    default:
        return wxColour(255, 0, 0);
    }
}

wxString GetSeverityName(std::int32_t severity)
{
    // The texts differ from the constant names: AdminError reads "Error" and Error reads
    // "Critical".
    switch (severity) {
    case MessageSeverity::Hint:
        return "Info";
    case MessageSeverity::Warning:
        return "Warning";
    case MessageSeverity::AdminError:
        return "Error";
    case MessageSeverity::Error:
        return "Critical";
    case MessageSeverity::Invalid:
        return "Undrawable";
    default:
        return "Unknown";
    }
}

} // namespace Halvorn::PWCore
