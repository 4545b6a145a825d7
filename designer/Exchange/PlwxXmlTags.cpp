#include "Exchange/PlwxXmlTags.h"

#include <algorithm>
#include <memory>

#include <expat.h>

#include <wx/strconv.h>
#include <wx/string.h>

namespace {

// Everything a tag does not hold: taking it here also keeps expat from
// expanding general entities in content, as the file was always read.
void Ignore(void*, const XML_Char*, int)
{
}

// A one-byte encoding by its name, through the toolkit's converter: each
// byte the character it converts to, bytes that convert to none (or to
// more than one) malformed. An encoding the converter does not know is
// refused.
int MapEncoding(void*, const XML_Char* name, XML_Encoding* info)
{
    const wxCSConv converter(wxString::FromUTF8(name));
    if (!converter.IsOk())
        return XML_STATUS_ERROR;
    info->map[0] = 0;
    for (int byte = 1; byte < 256; ++byte) {
        const char in = static_cast<char>(byte);
        wchar_t out[4] = {};
        const std::size_t count = converter.ToWChar(out, 4, &in, 1);
        info->map[byte] = count == 1 ? static_cast<int>(out[0]) : -1;
    }
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

struct ParserFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

} // namespace

std::string_view PlwxXmlTags::Name(std::size_t tag) const
{
    const Tag& t = tags_[tag];
    return std::string_view(text_).substr(t.name, t.nameLength);
}

std::span<const PlwxXmlTags::Attribute> PlwxXmlTags::Attributes(std::size_t tag) const
{
    const Tag& t = tags_[tag];
    return std::span<const Attribute>(attributes_).subspan(t.firstAttribute, t.attributeCount);
}

const std::string_view* PlwxXmlTags::Find(std::size_t tag, std::string_view name) const
{
    for (const Attribute& attribute : Attributes(tag))
        if (attribute.name == name)
            return &attribute.value;
    return nullptr;
}

std::size_t PlwxXmlTags::Keep(const char* text)
{
    const std::size_t offset = text_.size();
    text_.append(text);
    return offset;
}

void PlwxXmlTags::OnStart(void* self, const char* name, const char** attributes)
{
    auto& tags = *static_cast<PlwxXmlTags*>(self);
    Tag tag;
    tag.name = tags.Keep(name);
    tag.nameLength = tags.text_.size() - tag.name;
    tag.firstAttribute = tags.spans_.size() / 2;
    for (const char** a = attributes; *a != nullptr; ++a) {
        const std::size_t offset = tags.Keep(*a);
        tags.spans_.push_back({offset, tags.text_.size() - offset});
    }
    tag.attributeCount = tags.spans_.size() / 2 - tag.firstAttribute;
    tags.open_.push_back(tags.tags_.size());
    tags.tags_.push_back(tag);
}

void PlwxXmlTags::OnEnd(void* self, const char*)
{
    auto& tags = *static_cast<PlwxXmlTags*>(self);
    tags.tags_[tags.open_.back()].end = tags.tags_.size();
    tags.open_.pop_back();
}

bool PlwxXmlTags::Read(std::string_view text)
{
    text_.clear();
    tags_.clear();
    spans_.clear();
    attributes_.clear();
    open_.clear();
    // About a third of a written file is names and values.
    text_.reserve(text.size() / 2);
    const std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreate(nullptr));
    if (!parser)
        return false;
    XML_SetUserData(parser.get(), this);
    XML_SetElementHandler(parser.get(), &PlwxXmlTags::OnStart, &PlwxXmlTags::OnEnd);
    XML_SetDefaultHandler(parser.get(), &Ignore);
    XML_SetUnknownEncodingHandler(parser.get(), &MapEncoding, nullptr);
    // Parsed in pieces that an int can count.
    constexpr std::size_t piece = 1 << 24;
    bool ok = true;
    std::size_t at = 0;
    do {
        const std::size_t length = std::min(piece, text.size() - at);
        ok = XML_Parse(parser.get(), text.data() + at, static_cast<int>(length), at + length == text.size()) ==
             XML_STATUS_OK;
        at += length;
    } while (ok && at < text.size());
    if (!ok || tags_.empty() || !open_.empty()) {
        text_.clear();
        tags_.clear();
        spans_.clear();
        open_.clear();
        return false;
    }
    attributes_.reserve(spans_.size() / 2);
    const std::string_view all(text_);
    for (std::size_t i = 0; i + 1 < spans_.size(); i += 2)
        attributes_.push_back(
            {all.substr(spans_[i].offset, spans_[i].length), all.substr(spans_[i + 1].offset, spans_[i + 1].length)});
    spans_.clear();
    return true;
}
