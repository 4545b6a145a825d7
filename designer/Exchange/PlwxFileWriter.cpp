// The exchange file's writer: the text is built as UTF-8 without a byte
// order mark, every line ending with CR LF, and goes to the file in blocks.
// Each element type's attribute names are made once (PlwxKeyTable); the
// values are the elements' display texts, which the elements hand over
// one by one (Element::WriteExchangeTexts).
#include "Exchange/PlwxFile.h"
#include "Exchange/PlwxKeyTable.h"

#include "Panel/Elements/Group.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ExchangeTexts.h"
#include "Panel/Platte.h"
#include "Support/FileReplacement.h"

#include <charconv>
#include <string_view>

#include <wx/stream.h>

namespace {

// The text handed to the file at once when it grows past this.
constexpr std::size_t BlockSize = 1 << 16;

// Needs no length or error check: the longest value, -9223372036854775808, takes 20 characters, so
// the buffer's 24 hold any number. No terminator is written; end.ptr alone marks where the digits
// stop.
void AppendNumber(std::string& out, long long value)
{
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end.ptr);
}

// name="value" and a blank.
void AppendAttribute(std::string& out, std::string_view name, long long value)
{
    out.append(name);
    out += "=\"";
    AppendNumber(out, value);
    out += "\" ";
}

// Takes part in overload choice with the number version: a 32-bit integer converts equally well to
// long long and to bool, so the call would be ambiguous. That is why callers cast their numbers to
// long long.
void AppendAttribute(std::string& out, std::string_view name, bool value)
{
    out.append(name);
    out += value ? "=\"true\" " : "=\"false\" ";
}

// Each text as an attribute, named by the table of the element's keys;
// one for a whole file, so that the choice labels are looked up once.
class AttributeWriter final : public Halvorn::PWCore::ExchangeTextSink {
public:
    explicit AttributeWriter(std::string& out) : out_(out) {}

    // The element whose texts come next.
    void Begin(std::uint32_t elementType) { elementType_ = elementType; }
    // Must come before the first Text of an element, since table_ is null until then, and after
    // Begin, since the table is chosen by element type as well as by keys.
    void Keys(const std::vector<wxString>& keys) override { table_ = &PlwxKeyTable::Of(elementType_, keys); }
    void Text(std::size_t index, std::wstring_view text) override
    {
        out_ += table_->AttributeStart(index);
        AppendPlwxEscapedValue(out_, text);
        out_ += "\" ";
    }

private:
    // Refers to the string itself, not its buffer, so AppendPanel may clear the string between
    // elements; the string must outlive the writer.
    std::string& out_;
    std::uint32_t elementType_ = 0;
    const PlwxKeyTable* table_ = nullptr;
};

void AppendIndent(std::string& out, int count)
{
    // A negative count cast to size_t would become a huge length, so zero and below add nothing.
    if (count > 0)
        out.append(static_cast<std::size_t>(count), ' ');
}

bool WriteElement(AttributeWriter& attributes, std::string& out, const Halvorn::PWCore::Element& element,
                  int indentation);

void AppendPanel(std::string& out, const Halvorn::PWCore::Platte& panel, wxOutputStream& file)
{
    AttributeWriter attributes(out);
    const Halvorn::PWCore::PanelSettings& settings = panel.GetSettings();
    // The options go ahead of the elements because the reader takes the children in document order
    // and so has the panel's unit set before it builds them.
    out += "  <Panel>\r\n    <PanelOptions ";
    AppendAttribute(out, "GridSizeX", static_cast<long long>(settings.GridSize.x));
    AppendAttribute(out, "GridSizeY", static_cast<long long>(settings.GridSize.y));
    AppendAttribute(out, "GridOffsX", static_cast<long long>(settings.GridOffset.x));
    AppendAttribute(out, "GridOffsY", static_cast<long long>(settings.GridOffset.y));
    AppendAttribute(out, "GridMinDiff", static_cast<long long>(settings.GridMinDiff));
    AppendAttribute(out, "GridOn", settings.GridOn);
    AppendAttribute(out, "GridView", settings.GridView);
    AppendAttribute(out, "ViewOrg", settings.ViewOrg);
    AppendAttribute(out, "WireMode", settings.WireMode);
    AppendAttribute(out, "CheckEngrave", settings.CheckEngrave);
    AppendAttribute(out, "CrossWire", settings.CrossWire);
    AppendAttribute(out, "Units", static_cast<long long>(settings.Units));
    out += "SNr=\"";
    AppendPlwxEscapedValue(out, settings.SerialText);
    out += "\" />\r\n";
    for (const Halvorn::PWCore::Element* element = panel.GetFirstElement(); element != nullptr;
         element = element->GetNext()) {
        WriteElement(attributes, out, *element, 4);
        // Checked only between whole elements, so a large group can push a block well past the
        // limit. At 70000 bytes the text is written and cleared; at 60000 it stays in out for the
        // next element or the caller.
        if (out.size() >= BlockSize) {
            file.Write(out.data(), out.size());
            out.clear();
        }
    }
    out += "  </Panel>\r\n";
}

bool WriteElement(AttributeWriter& attributes, std::string& out, const Halvorn::PWCore::Element& element,
                  int indentation)
{
    const wxString tag = PlwxTagOf(element);
    // Returns before anything is appended, so a skipped element leaves no stray indentation, and
    // true lets its siblings follow.
    if (tag.empty())
        return true;
    // The view below points into this buffer, which must live until the end tag is written.
    const wxScopedCharBuffer tagBytes = tag.utf8_str();
    const std::string_view tagText(tagBytes.data(), tagBytes.length());
    AppendIndent(out, indentation);
    out += '<';
    out.append(tagText);
    out += ' ';
    AppendAttribute(out, "Flags", static_cast<long long>(element.GetFlags()));
    // Members reuse this same writer and overwrite its type and table, so a group's own attributes
    // have to be complete before its members start.
    attributes.Begin(element.GetType());
    element.WriteExchangeTexts(attributes);
    if (element.GetType() == Halvorn::PWCore::ElementTypeNumber::Group) {
        // No line break follows, so the first member continues on this line. An empty group at
        // indentation 4 ends as ">", four blanks and "</Group>".
        out += '>';
        bool written = true;
        if (const auto* group = dynamic_cast<const Halvorn::PWCore::Group*>(&element))
            group->ForEachDirectMember([&](const Halvorn::PWCore::Element& member) {
                written = written && WriteElement(attributes, out, member, indentation + 2);
            });
        if (!written)
            return false;
        AppendIndent(out, indentation);
        out += "</";
        out.append(tagText);
        out += '>';
    } else {
        out += "/>";
    }
    out += "\r\n";
    return true;
}

} // namespace

bool WritePlwxElement(std::string& out, const Halvorn::PWCore::Element& element, int indentation)
{
    AttributeWriter attributes(out);
    return WriteElement(attributes, out, element, indentation);
}

bool WritePlwxFile(const wxString& path, const PlwxPanels& panels)
{
    const Halvorn::FileReplacement result = Halvorn::ReplaceFileContents(path, [&](wxOutputStream& file) {
        std::string out;
        // 65536 + 16384 bytes: text just below the limit can still take an element of up to 16384
        // bytes without the string growing.
        out.reserve(BlockSize + BlockSize / 4);
        // Without a declared encoding XML parsers assume UTF-8, which is what the text is. An
        // empty panel list still gives a complete root element.
        out += "<?xml version=\"1.0\"?>\r\n<plw>\r\n";
        for (const std::shared_ptr<Halvorn::PWCore::Platte>& panel : panels)
            if (panel)
                AppendPanel(out, *panel, file);
        out += "</plw>\r\n";
        // Writes what the panels left below the block limit, at the least the closing tag.
        file.Write(out.data(), out.size());
    });
    return result == Halvorn::FileReplacement::Replaced;
}
