// The blocks the element and panel tool entries build their schema texts
// from, and the look-up both tables share. Internal to those two sources.
#pragma once

#include "Scripting/Tools/ElementToolEntries.h"

#include <map>
#include <string>
#include <string_view>

namespace Scripting::MCP::SchemaBlocks {

// An argument object: the properties in their order, the required names,
// further keywords (beginning with a comma), nothing else admitted.
inline std::string Input(const std::string& properties, const std::string& required,
                         const std::string& more = std::string())
{
    return "{\"type\":\"object\",\"properties\":{" + properties + "},\"required\":[" + required + "]" + more +
           ",\"additionalProperties\":false}";
}

inline std::string Object(const std::string& properties, const std::string& required)
{
    return "{\"type\":\"object\",\"properties\":{" + properties + "},\"required\":[" + required + "]}";
}

// A success reply: "success" and the one object under the key.
inline std::string Success(const std::string& key, const std::string& object)
{
    return "{\"type\":\"object\",\"properties\":{\"success\":{\"type\":\"boolean\"},\"" + key + "\":" + object +
           "},\"required\":[\"success\",\"" + key + "\"]}";
}

inline const std::string element = R"~("element":{"type":"string","description":"Element name or ID"})~";
inline const std::string box = R"~("boundingBox":{"type":"array","items":{"type":"number"}})~";

// The entry of the name in a table made once; null for a name not in it.
inline const ToolEntry* FindEntry(const std::map<std::string_view, ToolEntry>& entries, std::string_view name)
{
    const auto entry = entries.find(name);
    return entry == entries.end() ? nullptr : &entry->second;
}

} // namespace Scripting::MCP::SchemaBlocks
