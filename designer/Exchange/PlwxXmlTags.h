// The element tags of an XML text, read by expat in one pass into flat
// lists: each tag's name and attributes (UTF-8, entities and character
// references resolved) in document order, and where its subtree ends.
// Text, comments, processing instructions and the document type are not
// kept. References to general entities in content are not expanded (only
// those in attribute values are), and an encoding expat does not know is
// read through the toolkit's converter when it is one byte a character.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class PlwxXmlTags {
public:
    // One attribute's name and value, as views into the tags' own text.
    struct Attribute {
        std::string_view name;
        std::string_view value;
    };

    // Reads the text. True when it is well-formed XML with a root element;
    // false otherwise (also for an empty text), and no tags are kept then.
    bool Read(std::string_view text);

    // The number of tags; tag 0 is the root element.
    std::size_t Size() const { return tags_.size(); }
    // The tag's name.
    std::string_view Name(std::size_t tag) const;
    // The tag's attributes in the order written (attributes defaulted by
    // the document type after them).
    std::span<const Attribute> Attributes(std::size_t tag) const;
    // The value of the first attribute named exactly so; null when there
    // is none.
    const std::string_view* Find(std::size_t tag, std::string_view name) const;
    // The tag's first child; End(tag) when it has none.
    std::size_t FirstChild(std::size_t tag) const { return tag + 1; }
    // The position after the tag's subtree: its next sibling when it has
    // one, else the end of its parent's children.
    std::size_t End(std::size_t tag) const { return tags_[tag].end; }

private:
    struct Tag {
        std::size_t name = 0; // offset in text_
        std::size_t nameLength = 0;
        std::size_t firstAttribute = 0; // position in attributes_
        std::size_t attributeCount = 0;
        std::size_t end = 0;
    };
    struct Span {
        std::size_t offset;
        std::size_t length;
    };

    static void OnStart(void* self, const char* name, const char** attributes);
    static void OnEnd(void* self, const char* name);
    std::size_t Keep(const char* text);

    std::string text_; // the names and values, one after another
    std::vector<Tag> tags_;
    std::vector<Span> spans_; // name, value of each attribute while reading
    std::vector<Attribute> attributes_;
    std::vector<std::size_t> open_; // the tags whose end is not yet read
};
