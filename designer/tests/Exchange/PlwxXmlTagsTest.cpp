// The exchange reader's tags against the toolkit's XML document, which
// read the files before: the same texts are accepted and refused, and the
// same element tags come out with the same names, attributes and nesting.
#include "Exchange/PlwxXmlTags.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace {

// One element of a tree written flat in document order. Nesting lies in the end index alone: for
// <a><b/><c/></a> the ends are 3, 2 and 3.
struct FlatTag {
    wxString name;
    std::vector<std::pair<wxString, wxString>> attributes;
    // One past the last descendant's index; for an element without child elements, its own index
    // plus one.
    std::size_t end;

    // Compares names, ends and attributes in their order, so the same attributes in another order
    // count as a difference.
    bool operator==(const FlatTag&) const = default;
};

void Flatten(const wxXmlNode* node, std::vector<FlatTag>& out)
{
    // Siblings are walked by the loop and children by recursion, which puts a parent before its
    // descendants. Text, comments and processing instructions take no index.
    for (; node != nullptr; node = node->GetNext()) {
        if (node->GetType() != wxXML_ELEMENT_NODE)
            continue;
        // An index, not a reference: the recursive call appends to the same vector and may move
        // its contents.
        const std::size_t at = out.size();
        out.push_back({node->GetName(), {}, 0});
        for (const wxXmlAttribute* a = node->GetAttributes(); a != nullptr; a = a->GetNext())
            out[at].attributes.emplace_back(a->GetName(), a->GetValue());
        Flatten(node->GetChildren(), out);
        // Known only once the whole subtree has been appended.
        out[at].end = out.size();
    }
}

// The toolkit document's element tags in document order; none when it
// does not load.
std::optional<std::vector<FlatTag>> DocumentTags(const std::string& text)
{
    // Keeps the parser's messages quiet, as refused texts are expected here.
    const wxLogNull quiet;
    wxXmlDocument document;
    wxMemoryInputStream stream(text.data(), text.size());
    if (text.empty() || !document.Load(stream, "UTF-8") || document.GetRoot() == nullptr)
        return std::nullopt;
    std::vector<FlatTag> tags;
    Flatten(document.GetRoot(), tags);
    return tags;
}

wxString Text(std::string_view bytes)
{
    // The length is passed because a view need not end in a zero.
    return bytes.empty() ? wxString() : wxString::FromUTF8(bytes.data(), bytes.size());
}

// The reader already keeps its tags flat, so its ends are taken over as they are and must agree
// with the indices Flatten counts.
std::optional<std::vector<FlatTag>> ReaderTags(const std::string& text)
{
    PlwxXmlTags tags;
    if (!tags.Read(text))
        return std::nullopt;
    std::vector<FlatTag> flat;
    for (std::size_t i = 0; i < tags.Size(); ++i) {
        FlatTag tag{Text(tags.Name(i)), {}, tags.End(i)};
        for (const PlwxXmlTags::Attribute& a : tags.Attributes(i))
            tag.attributes.emplace_back(Text(a.name), Text(a.value));
        flat.push_back(std::move(tag));
    }
    return flat;
}

// Works for ASCII only: each character becomes itself and a zero byte, so '<' turns into 3C 00
// after the byte order mark.
std::string Utf16LittleEndian(const std::string& ascii)
{
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

} // namespace

TEST(PlwxXmlTags, TagsAreTheToolkitDocumentsElements)
{
    const std::vector<std::string> texts = {
        "<plw a=\"1\" e=\"\" b='x &amp; y&#9;z &lt;&#x20AC;'><Panel><!-- <Border/> --><?pi <Border/>?>"
        "<DrillHole X=\"1.00 mm\" Y=\"2.50 mm\"/>text<![CDATA[<Border/>]]><Group><Hole/><Hole/></Group>"
        "</Panel><Panel/></plw>",
        // General entities are expanded in attribute values only; the
        // document type's defaults follow the written attributes.
        "<!DOCTYPE plw [<!ENTITY h \"<DrillHole/>\"><!ENTITY v \"7.5 mm\">"
        "<!ATTLIST DrillHole Y CDATA \"2.00 mm\">]><plw><Panel>&h;<DrillHole X=\"&v;\"/></Panel></plw>",
        // One-byte encodings the converter knows; UTF-16 with its mark.
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><plw><Panel><TextEngraving Text=\"\xA4 \xE4\xDF\"/>"
        "</Panel></plw>",
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?><plw T=\"\x80\x84\"/>",
        Utf16LittleEndian("<?xml version=\"1.0\" encoding=\"UTF-16\"?><plw><Panel Z=\"q\"/></plw>"),
        "\xEF\xBB\xBF<plw \xC3\xA4=\"\xE2\x82\xAC\"/>",
        // Refused by both.
        "",
        "<plw><Panel>",
        "<plw></plx>",
        "<plw/><plw/>",
        "<plw a=\"&x;\"/>",
        "<plw a=\"1\" a=\"2\"/>",
        "<plw a=\"\xFF\"/>",
        "<!DOCTYPE plw [<!ENTITY a \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY b \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
        "<!ENTITY c \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY d \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\">]>"
        "<plw v=\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"/>",
    };
    for (const std::string& text : texts) {
        const std::optional<std::vector<FlatTag>> expected = DocumentTags(text);
        const std::optional<std::vector<FlatTag>> read = ReaderTags(text);
        // Stops before the comparison below if only one side accepted the text; after it, both
        // optionals can be dereferenced.
        ASSERT_EQ(read.has_value(), expected.has_value()) << text;
        if (expected) {
            EXPECT_EQ(*read, *expected) << text;
        }
    }
}

TEST(PlwxXmlTags, TagsAndAttributesAreFoundByPosition)
{
    PlwxXmlTags tags;
    // The indices are plw 0, Panel 1, Group 2, A 3, B 4 and C 5.
    ASSERT_TRUE(tags.Read("<plw><Panel><Group Flags=\"3\" X=\"4\"><A/></Group><B/></Panel><C/></plw>"));
    ASSERT_EQ(tags.Size(), 6u);
    EXPECT_EQ(tags.Name(2), "Group");
    EXPECT_EQ(tags.End(0), 6u);
    EXPECT_EQ(tags.End(1), 5u);
    EXPECT_EQ(tags.End(2), 4u);
    EXPECT_EQ(tags.End(3), 4u);
    // Using an end as an index skips the subtree: from Group at 2 it leads to 4, past A.
    EXPECT_EQ(tags.Name(tags.End(2)), "B");
    EXPECT_EQ(tags.Name(tags.End(1)), "C");
    ASSERT_NE(tags.Find(2, "X"), nullptr);
    EXPECT_EQ(*tags.Find(2, "X"), "4");
    EXPECT_EQ(tags.Find(2, "x"), nullptr);
    EXPECT_EQ(tags.Find(3, "X"), nullptr);

    EXPECT_FALSE(tags.Read("<?xml version=\"1.0\" encoding=\"no-such-encoding\"?><plw/>"));
    // A refused text must also drop the six tags read before it.
    EXPECT_EQ(tags.Size(), 0u);
    EXPECT_TRUE(tags.Read("<plw/>"));
    EXPECT_EQ(tags.Size(), 1u) << "a second text replaces the first";
}
