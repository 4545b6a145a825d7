// The text engraving's data: construction, the font binding, copying, the
// properties with their height rules, the automatic tool, scaling and
// mirroring, the checks, the decoration and the export attributes.
#include "Panel/Elements/TextGravur.h"

#include "Font/FontInfoList.h"
#include "Font/ShxFont.h"
#include "Geometry/Point.h"
#include "IO/EngraveColors.h"
#include "IO/ToolTable.h"
#include "Other/LengthUnits.h"
#include "Other/TextLists.h"
#include "Other/UserNotices.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/ElementProperties.h"
#include "Support/Goof.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <wx/intl.h>
#include <wx/kbdstate.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace Halvorn::PWCore {

using Halvorn::Detail::RoundToInt32;

namespace {

const wchar_t* const TextGravurKeys[] = {
    L"$X",     L"$Y",           L"$Font",          L"$Text",        L"$FHeight",        L"$SerialInfo", L"$X-Scale",
    L"$Angle", L"$Align",       L"$VAlign",        L"$AutoTool",    L"$Tool",           L"$Color",      L"$LineDist",
    L"$Slant", L"$ReverseSide", L"$ElemEngraving", L"$HelpElement", L"$MillAfterwards", L"$ObjectID",   L"*"};

// Micrometres: a 0.2 mm tool and a font size of 4.233 mm.
constexpr std::int32_t NewTool = 200;
constexpr std::int32_t NewFontSize = 4233;
constexpr std::int32_t PointUnit = 2;
constexpr std::int32_t ReverseSideHint = 10000;
constexpr std::int32_t TooSmallMessage = 11;
constexpr std::int32_t UndrawableMessage = 12;
// The characters a message names; more are left at an ellipsis.
constexpr std::size_t NamedCharacters = 8;
constexpr std::int32_t QuarterTurn = 90000;

// The capital unit of an SHX font: the first data byte of its shape 0; 0
// for other fonts and fonts without it.
std::int32_t CapitalUnit(const FontInfo* font)
{
    // A null font, a font of another kind and a missing or empty shape 0 all end in 0, which
    // SetPathHeight takes as no grid to round to.
    const auto* shx = font ? dynamic_cast<const TShxFont*>(font->GetFont()) : nullptr;
    const ShxShape* zero = shx ? shx->GetShape(0) : nullptr;
    return zero && !zero->bytes.empty() ? zero->bytes[0] : 0;
}

// The glyph codes of the line as the font draws them, each with the
// character it stands for (a surrogate pair's units both for its character).
std::vector<std::pair<std::int32_t, std::int32_t>> CharactersOf(const wxString& line, std::int32_t maxEscapeDigits,
                                                                EscapeWarning* escapeWarning)
{
    const std::vector<std::int32_t> codes = GlyphCodes(line, maxEscapeDigits, escapeWarning);
    std::vector<std::pair<std::int32_t, std::int32_t>> characters;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::int32_t code = codes[i];
        // A high surrogate counts as half of a pair only when a low one follows directly; an
        // unpaired one falls through and stands for itself.
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < codes.size() && codes[i + 1] >= 0xDC00 &&
            codes[i + 1] < 0xE000) {
            // Joins the two halves: D83D and DE00 give 10000 + F400 + 200 = 1F600, all
            // hexadecimal.
            const std::int32_t character = 0x10000 + ((code - 0xD800) << 10) + (codes[i + 1] - 0xDC00);
            characters.emplace_back(code, character);
            // Both halves keep an entry of their own because the font is asked about codes, not
            // characters. The extra increment then keeps the low half from being visited again.
            characters.emplace_back(codes[i + 1], character);
            ++i;
            continue;
        }
        characters.emplace_back(code, code);
    }
    return characters;
}

// The characters as a message names them: a printable one as itself with
// its Unicode number ("中" (U+4E2D)), a control character by its number, an
// escape as typed (\123).
wxString NameCharacters(const std::vector<std::int32_t>& characters)
{
    wxString names;
    for (std::size_t i = 0; i < characters.size() && i < NamedCharacters; ++i) {
        const std::int32_t c = characters[i];
        if (i > 0)
            names += L", ";
        // Negative codes are typed escapes: -123 is named \123.
        if (c < 0)
            names += wxString::Format(L"\\%d", -c);
        else if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            names += wxString::Format(L"U+%04X", static_cast<unsigned>(c));
        else
            names += wxString::Format(L"\"%s\" (U+%04X)", wxString(wxUniChar(static_cast<wxUint32>(c))),
                                      static_cast<unsigned>(c));
    }
    if (characters.size() > NamedCharacters)
        names += L", …";
    return names;
}

} // namespace

TextGravur::TextGravur(std::weak_ptr<ElementPanel> panel, const Element* source, const GlobalSettingsRecord* settings)
    : EngravedElement(ElementTypeNumber::TextGravur, std::move(panel), CopyTag{}, settings)
{
    if (source) {
        // Only a failed copy takes a mill order here; after a successful one the constructor
        // returns without touching it.
        if (!CopyFrom(*source))
            TakeMillOrder();
        return;
    }
    TakeMillOrder();
    // The tool has to be set before SetDefaultSize, which subtracts its diameter to get the path
    // height.
    toolDiameter_ = NewTool;
    autoTool_ = true;
    engraveMode_ = EngraveAutomatic;
    SyncUnits();
    SetDefaultSize();
    if (const FontInfo* font = FontInfoList::Get(GetProgramSettings()).GetDefault())
        font_ = font->GetIDFontName();
    const EngraveColors& colours = EngraveColors::Instance(GetProgramSettings());
    std::int32_t index = colours.IndexOfNumber(0);
    const std::shared_ptr<ElementPanel> owner = GetPanel();
    // The border's colour decides the default when the panel has a border. Without one the entry
    // numbered 0 is used, and if no index was found, the first entry.
    if (const Border* outline = owner ? owner->GetBorder() : nullptr)
        index = colours.DefaultIndexFor(ColorOfWord(outline->GetColorValue()));
    if (index < 0)
        index = 0;
    // With an empty colour list the colour fields are left as they were.
    if (static_cast<std::size_t>(index) < colours.size()) {
        color_ = colours[static_cast<std::size_t>(index)].Nummer;
        colorRGB_ = static_cast<std::int32_t>(ColorWord(colours[static_cast<std::size_t>(index)].Farbe));
    }
    Update();
}

TextGravur::TextGravur(std::weak_ptr<ElementPanel> panel, TCodeRead& reader)
    : EngravedElement(ElementTypeNumber::TextGravur, std::move(panel))
{
    Load(reader, 0);
}

// Binds the font named by font_ and returns it. The result is not null: a missing name falls back
// to the default font, and having no default either throws.
const FontInfo* TextGravur::UpdateFont()
{
    const FontInfoList& fonts = FontInfoList::Get(GetProgramSettings());
    boundFont_ = fonts.FindByName(font_);
    if (!boundFont_) {
        wxLogWarning(wxGetTranslation(L"Kann Zeichensatz '%s' nicht finden! Verwende Standardzeichensatz."), font_);
        boundFont_ = fonts.GetDefault();
        if (!boundFont_)
            throw Halvorn::NotAvailableError(L"No engraving font installed");
        // The name is replaced only after the warning has quoted it. From then on the element
        // carries the name of the font really used, so the next call finds it without warning
        // again.
        font_ = boundFont_->GetIDFontName();
    }
    fontFile_ = boundFont_->GetFilePath();
    if (!boundFont_->GetFont())
        throw Halvorn::Bug(L"Font object not supposed to be empty");
    return boundFont_;
}

void TextGravur::SetLines(const std::vector<wxString>& texts)
{
    // Checked before the old lines are cleared, so they are still in place if the check throws.
    CheckLinesFitRecord(texts);
    lines_.clear();
    for (const wxString& text : texts)
        lines_.push_back(TextLine{text, 0, 0});
}

std::vector<wxString> TextGravur::GetLines() const
{
    std::vector<wxString> texts;
    for (const TextLine& line : lines_)
        texts.push_back(line.Text);
    return texts;
}

// Counts UTF-16 units, not characters: a character from U+10000 up counts as two, so "A" followed
// by U+1F600 gives 3.
std::int32_t TextGravur::GetCharCount() const
{
    std::size_t count = 0;
    for (const TextLine& line : lines_)
        for (const wxUniChar c : line.Text)
            count += c.GetValue() >= 0x10000 ? 2 : 1;
    return static_cast<std::int32_t>(count);
}

// The pointer returned refers to an object inside the panel and does not keep the panel alive; use
// it only while the panel exists. Null means that no warning is to be given.
EscapeWarning* TextGravur::EscapeWarningToGive() const
{
    if (!InAdminMode())
        return nullptr;
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    return panel ? &panel->GetEscapeWarning() : nullptr;
}

wxString TextGravur::GetDescription(std::int32_t form) const
{
    // Help elements and forms other than 0 take the base's text; the character count appears only
    // for ordinary engravings in form 0.
    if (form != 0 || GetPropertyInt(*this, L"HelpElement") != 0)
        return Element::GetDescription(form);
    return wxString::Format("%s %d %s", wxGetTranslation(L"Text Gravur"), GetCharCount(), wxGetTranslation(L"Zeichen"));
}

bool TextGravur::CopyData(const Element& source)
{
    if (source.GetType() != GetType())
        return false;
    const auto* other = dynamic_cast<const TextGravur*>(&source);
    if (!other)
        return false;
    lines_ = other->lines_;
    autoTool_ = other->autoTool_;
    fHeight_ = other->fHeight_;
    oHeight_ = other->oHeight_;
    capHeight_ = other->capHeight_;
    toolClass_ = other->toolClass_;
    xScale_ = other->xScale_;
    charSpacing_ = other->charSpacing_;
    wordSpacing_ = other->wordSpacing_;
    lineStep_ = other->lineStep_;
    lineDist_ = other->lineDist_;
    align_ = other->align_;
    vAlign_ = other->vAlign_;
    slant_ = other->slant_;
    // The font goes over by name only. boundFont_ and fontFile_ are not touched here; UpdateFont
    // sets them from the name.
    font_ = other->font_;
    color_ = other->color_;
    colorRGB_ = other->colorRGB_;
    return true;
}

void TextGravur::SyncUnits()
{
    // Set to the point unit regardless of the panel's own unit system.
    unitSystem_ = PointUnit;
}

void TextGravur::SetDefaultSize()
{
    fHeight_ = NewFontSize;
    // Three heights hang together throughout this class: the capital height is 0.7 of the font
    // size, and the path height is the capital height less one tool diameter, since the tool cuts
    // half its width beyond the path at top and bottom. 4233 gives 2963, and with a 200 tool 2763.
    capHeight_ = RoundToInt32(NewFontSize * 0.7);
    oHeight_ = capHeight_ - toolDiameter_;
}

void TextGravur::TakeColor(std::int32_t number)
{
    // Number and RGB value are set together so that the two cannot drift apart.
    color_ = number;
    colorRGB_ = static_cast<std::int32_t>(ColorWord(EngraveColors::GetRgb(GetProgramSettings(), number)));
}

// Returns a table index, or -1 when no font is bound or the font's two factors are both at most
// 0.1. The factors are percentages of the font size.
std::int32_t TextGravur::FindAutoTool(const ToolTable& tools) const
{
    if (!boundFont_)
        return -1;
    const double a = boundFont_->GetAutoFraesA();
    const double b = boundFont_->GetAutoFraesB();
    if (a <= 0.1 && b <= 0.1)
        return -1;
    const std::int32_t depth = GetEffectiveDepth(*this);
    if (b == 0.0) {
        // Here a gives an upper limit: 10 percent of 4233 allows tools up to 423. If none fits,
        // the smallest engraver that reaches the depth is taken instead.
        const auto largest = static_cast<std::int32_t>(std::trunc(a * fHeight_ / 100.0));
        const std::int32_t found = tools.FindTool(0, largest, ToolKind::Engraver, depth);
        return found >= 0 ? found : tools.FindSmallestTool(0, ToolKind::Engraver, depth);
    }
    // Widened text raises the lower limit, but narrowed or mirrored text, with a scale below 1000
    // or negative, does not reduce it. With b at 5, font size 4000 and scale 1500 the tool must be
    // at least 300.
    const double stretch = std::max(xScale_ / 1000.0, 1.0);
    const auto smallest = static_cast<std::int32_t>(std::trunc(fHeight_ * b * stretch / 100.0));
    return tools.FindSmallestTool(smallest, ToolKind::Engraver, depth);
}

void TextGravur::SetTool(std::int32_t index, const ToolTable& tools)
{
    // A negative index, as FindAutoTool returns when it finds nothing, leaves the present tool in
    // place.
    if (index < 0)
        return;
    toolDiameter_ = tools.GetTool(index).Durchmesser;
    // Font size and capital height stay; the path absorbs the change. Going from a 200 to a 300
    // tool takes the path height from 2763 to 2663.
    oHeight_ = capHeight_ - toolDiameter_;
}

// Works the height chain backwards, from path height to capital height to font size.
void TextGravur::SetPathHeight(std::int32_t value)
{
    const std::int32_t unit = CapitalUnit(boundFont_);
    // Integer division rounds down to a multiple of the font's capital unit: with unit 21, 2763
    // becomes 131 · 21 = 2751. With a 200 tool the capital height is then 2951 and the font size
    // 4216.
    oHeight_ = unit > 0 ? value / unit * unit : value;
    capHeight_ = oHeight_ + toolDiameter_;
    fHeight_ = RoundToInt32(capHeight_ / 0.7);
}

void TextGravur::SetFontSize(std::int32_t value)
{
    fHeight_ = value;
    capHeight_ = RoundToInt32(value * 0.7);
    oHeight_ = capHeight_ - toolDiameter_;
    // lineDist_ is the line distance in thousandths of the font size, lineStep_ the same distance
    // in thousandths of the path height. For 2963, 2763 and a distance of 1000 the step is 1532. A
    // path height of 0 would divide by zero, so the old step is kept.
    if (oHeight_ != 0)
        lineStep_ = RoundToInt32(static_cast<double>(capHeight_) / oHeight_ * lineDist_ / 0.7);
}

void TextGravur::ChangeTool(std::int32_t diameter)
{
    const std::int32_t old = toolDiameter_;
    toolDiameter_ = diameter;
    // In admin mode, unless Ctrl is held down, the letters' path is kept and the text grows with
    // the tool. Otherwise the capital height is kept and the path shrinks.
    if (InAdminMode() && !wxGetKeyState(WXK_CONTROL)) {
        // The path height stays, and with it the absolute line distance.
        const std::int32_t oldCap = capHeight_;
        // From tool 200 to 400 a capital height of 2963 becomes 3163 and a line distance of 1000
        // becomes 937. The font size rises from 4233 to 4519, so the lines stay about 4.23 mm
        // apart.
        capHeight_ = capHeight_ + diameter - old;
        if (capHeight_ != 0)
            lineDist_ = RoundToInt32(static_cast<double>(oldCap) / capHeight_ * lineDist_);
    } else {
        oHeight_ = capHeight_ - diameter;
    }
    // Needed after either branch, as the font size follows from the capital height; the line step
    // then depends on both heights.
    fHeight_ = RoundToInt32(capHeight_ / 0.7);
    if (oHeight_ != 0)
        lineStep_ = RoundToInt32(static_cast<double>(lineDist_) * capHeight_ / oHeight_ / 0.7);
}

bool TextGravur::SetProperty(const PropertyInfo& descriptor)
{
    Element::SetProperty(descriptor);
    const wxString& key = descriptor.key;
    const std::int32_t value = descriptor.GetInt();
    // Stored ahead of the first tool choice so that switching AutoTool on or off already counts
    // there.
    if (IsKey(key, L"AutoTool"))
        autoTool_ = value != 0;
    ChoosePanelAutoTool(*this);
    if (IsKey(key, L"Font")) {
        const FontInfoList& fonts = FontInfoList::Get(GetProgramSettings());
        // An index outside the list keeps the present font name; UpdateFont still runs and binds
        // that name again.
        if (value >= 0 && value < fonts.Count())
            font_ = fonts.At(value).GetIDFontName();
        UpdateFont();
    } else if (IsKey(key, L"Text")) {
        std::vector<wxString> lines;
        SplitString(descriptor.text, lines, '\n');
        SetLines(lines);
    } else if (IsKey(key, L"OHeight")) {
        SetPathHeight(value);
    } else if (IsKey(key, L"SerialInfo")) {
        const std::shared_ptr<ElementPanel> panel = GetPanel();
        // The serial information belongs to the panel's border, not to this element. Without a
        // panel or border the value is dropped.
        if (Border* outline = panel ? panel->GetBorder() : nullptr)
            outline->SetSerialInfo(descriptor.text);
    } else if (IsKey(key, L"FHeight")) {
        SetFontSize(value);
    } else if (IsKey(key, L"X-Scale")) {
        xScale_ = value;
    } else if (IsKey(key, L"Align")) {
        align_ = value;
    } else if (IsKey(key, L"VAlign")) {
        vAlign_ = value;
    } else if (IsKey(key, L"Color")) {
        TakeColor(value);
    } else if (IsKey(key, L"LineDist")) {
        lineDist_ = value;
        if (oHeight_ != 0)
            lineStep_ = RoundToInt32(static_cast<double>(capHeight_) / oHeight_ * value / 0.7);
    } else if (IsKey(key, L"Slant")) {
        // The property is in thousandths of a percent, the field in tenths: 15000 is stored as
        // 150, and GetProperty multiplies by 100 again. Anything finer is cut off.
        slant_ = value / 100;
    } else if (IsKey(key, L"Tool")) {
        ChangeTool(value);
    }
    if (IsKey(key, L"ReverseSide") && value != 0)
        ShowHintMessage(GetProgramSettings(), ReverseSideHint, false, nullptr);
    if (IsKey(key, L"AutoTool"))
        autoTool_ = value != 0;
    // Chosen again because font, size and stretch, which FindAutoTool reads, may have changed
    // since the first choice.
    ChoosePanelAutoTool(*this);
    return true;
}

std::optional<PropertyInfo> TextGravur::GetProperty(const wxString& key, bool includeReadOnly) const
{
    using namespace PropertyKind;
    // The base's answer is not returned at once: a key handled below replaces it, and only for the
    // remaining keys is it passed back unadjusted.
    std::optional<PropertyInfo> info = Element::GetProperty(key, includeReadOnly);
    const wxString unit = FormatInt(unitSystem_);
    bool readOnly = false;
    if (IsKey(key, L"Font")) {
        const FontInfoList& fonts = FontInfoList::Get(GetProgramSettings());
        wxString labels;
        // Stays -1 when the font name is not in the list; if a name occurs twice, the first entry
        // is selected.
        std::int32_t selected = -1;
        for (std::int32_t i = 0; i < fonts.Count(); ++i) {
            if (i > 0)
                labels += L"\n";
            labels += fonts.At(i).GetDisplayName();
            if (selected < 0 && fonts.At(i).GetIDFontName() == font_)
                selected = i;
        }
        info = PropertyInfo(L"Font", IndexChoice, selected, labels, wxString());
    } else if (IsKey(key, L"Text")) {
        info = PropertyInfo(L"Text", TextValue, JoinStrings(GetLines(), '\n'), wxString());
    } else if (IsKey(key, L"Align")) {
        static constexpr std::array<std::int32_t, 3> values{0, 1, 2};
        info = MakeChoiceProperty(L"Align", align_, values, GetPropertyDisplayName(L"AlignList"), wxString());
    } else if (IsKey(key, L"VAlign")) {
        static constexpr std::array<std::int32_t, 2> values{0, 1};
        info = MakeChoiceProperty(L"VAlign", vAlign_, values, GetPropertyDisplayName(L"VAlignList"), wxString());
    } else if (IsKey(key, L"Color")) {
        info = MakeColorProperty(L"Color", EngraveColors::Instance(GetProgramSettings()), color_);
    } else if (IsKey(key, L"SerialInfo")) {
        const std::shared_ptr<ElementPanel> panel = GetPanel();
        const Border* outline = panel ? panel->GetBorder() : nullptr;
        info = PropertyInfo(L"SerialInfo", TextValue, outline ? outline->GetSerialInfo() : wxString(), wxString());
        // Readable by everyone, but open to change only in admin mode.
        readOnly = !InAdminMode();
    } else if (IsKey(key, L"OHeight")) {
        info = PropertyInfo(L"OHeight", LengthValue, oHeight_, unit, wxString());
    } else if (IsKey(key, L"FHeight")) {
        info = PropertyInfo(L"FHeight", LengthValue, fHeight_, unit, wxString());
    } else if (IsKey(key, L"X-Scale")) {
        info = PropertyInfo(L"X-Scale", Thousandths, xScale_, wxString(), wxString());
    } else if (IsKey(key, L"LineDist")) {
        info = PropertyInfo(L"LineDist", Thousandths, lineDist_, L"*H", wxString());
    } else if (IsKey(key, L"Slant")) {
        info = PropertyInfo(L"Slant", Thousandths, slant_ * 100, L"%", wxString());
    } else if (IsKey(key, L"Tool")) {
        static const ToolTable none;
        // An element without a panel offers an empty tool list instead of the default table.
        const ToolTable& tools = GetPanel() ? ElementPanel::GetDefaultToolTable(GetProgramSettings()) : none;
        info = MakeToolProperty(L"Tool", tools, ToolKind::Engraver, toolDiameter_, GetEffectiveDepth(*this));
        readOnly = autoTool_;
    } else if (IsKey(key, L"AutoTool")) {
        info = PropertyInfo(L"AutoTool", autoTool_, wxString());
    } else if (info) {
        return info;
    }
    return AdjustProperty(key, std::move(info), includeReadOnly, readOnly);
}

const std::vector<wxString>* TextGravur::GetPropertyNames(bool exchangeOnly) const
{
    static const PropertyKeyList keys(TextGravurKeys);
    return SelectPropertyNames(&keys, exchangeOnly);
}

void TextGravur::Scale(double xFactor, double yFactor)
{
    // g is the factor along the height of the letters, f the one along the writing direction. At
    // an oblique angle both are the mean, so the letters keep their proportions.
    double g = (xFactor + yFactor) / 2.0;
    double f = g;
    if (angle_ % QuarterTurn == 0) {
        // At 90 or 270 degrees the letters' height lies along x, so the factors change places.
        // Comparing with 0 also catches negative odd quarters, whose remainder is -1.
        const bool odd = (angle_ / QuarterTurn) % 2 != 0;
        g = odd ? xFactor : yFactor;
        f = odd ? yFactor : xFactor;
    }
    // A height cannot be negative, so the sign is turned into a mirroring and the size uses the
    // absolute factor.
    if (g < 0.0) {
        MirrorY();
        g = -g;
    }
    fHeight_ = RoundToInt32(fHeight_ * g);
    capHeight_ = RoundToInt32(fHeight_ * 0.7);
    oHeight_ = capHeight_ - toolDiameter_;
    // The width already grows with the font size, so the stretch takes only the ratio. Upright
    // text scaled by 3 in x and 2 in y doubles its size, and xScale_ goes from 1000 to 1500. A
    // factor of 0 would divide by zero.
    if (g != 0.0)
        xScale_ = RoundToInt32(xScale_ * f / g);
    ChoosePanelAutoTool(*this);
}

// Text at 30 degrees, mirrored left to right, runs towards 150 degrees. That is the same line as
// -30 degrees run backwards, hence the negated angle together with the negated stretch.
void TextGravur::MirrorX()
{
    SetAngle(-angle_);
    xScale_ = -xScale_;
}

ElementDecoration TextGravur::GetDecoration() const
{
    // The default colour set wins over the element's own colour when the flag is set, except in
    // print mode. In automatic mode a panel engraving colour of 0 has the same effect.
    if (engraveMode_ != EngravePrint && (flags_ & ElementFlags::DefaultEngraveColors))
        return GetDefaultColorSet();
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    if (engraveMode_ == EngraveAutomatic && panel && panel->GetEngravingColor() == 0)
        return GetDefaultColorSet();
    // Going through the unsigned 32-bit type keeps a negative colorRGB_ from filling the upper
    // half of the 64-bit word with ones.
    return std::vector<std::uint64_t>{static_cast<std::uint32_t>(colorRGB_)};
}

MessageList TextGravur::DoValidate(const ToolTable& tools, bool commit)
{
    CheckPrinting(tools);
    // A 200 tool needs a font size of at least 300 to avoid this message, which is not raised in
    // admin mode.
    if (!InAdminMode() && toolDiameter_ * 1.5 > fHeight_)
        RaiseMessage(TooSmallMessage);
    const std::vector<std::int32_t> undrawable = UndrawableCharacters();
    // boundFont_ can be used without a check here: UndrawableCharacters returns an empty list when
    // no font is bound.
    if (!undrawable.empty())
        RaiseMessage(UndrawableMessage, boundFont_->GetDisplayName(), NameCharacters(undrawable));
    return EndValidation(commit);
}

// Lists each character without a glyph once, in order of first appearance. A surrogate pair is
// tested by its two codes but entered as one character. The result is empty without a font.
std::vector<std::int32_t> TextGravur::UndrawableCharacters() const
{
    std::vector<std::int32_t> undrawable;
    const TEngraveFont* font = boundFont_ ? boundFont_->GetFont() : nullptr;
    if (!font)
        return undrawable;
    for (const TextLine& line : lines_)
        for (const auto& [code, character] : CharactersOf(line.Text, maxEscapeDigits_, EscapeWarningToGive()))
            if (!font->HasGlyph(code) && std::find(undrawable.begin(), undrawable.end(), character) == undrawable.end())
                undrawable.push_back(character);
    return undrawable;
}

// True only when the text has at least one glyph code and the font can draw none of them. Empty
// text and a missing font both give false, so a false result does not prove that something is
// engraved.
bool TextGravur::EngravesNothing() const
{
    const TEngraveFont* font = boundFont_ ? boundFont_->GetFont() : nullptr;
    if (!font)
        return false;
    bool any = false;
    for (const TextLine& line : lines_) {
        for (const std::int32_t code : GlyphCodes(line.Text, maxEscapeDigits_, EscapeWarningToGive())) {
            // One drawable code settles the answer, so the remaining lines need not be looked at.
            if (font->HasGlyph(code))
                return false;
            any = true;
        }
    }
    return any;
}

const MessageDefs& TextGravur::GetMessageDefs() const
{
    return TextGravurMessageDefs();
}

Attributes TextGravur::GetAttributes(std::int32_t kind) const
{
    Attributes attributes = EngravedElement::GetAttributes(kind);
    // Other kinds get the base's attributes unchanged.
    if (kind == AttributeKind::Identification)
        attributes.values.emplace(L"plw.text_engraving", L"true");
    return attributes;
}

} // namespace Halvorn::PWCore
