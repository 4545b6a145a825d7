// One language at a time: the main window with a panel and the DXF import
// wizard, in German (the source texts) and in English (the program's
// catalogues), each with a picture; no text they show belongs to the other
// language, as the English catalogues and the toolkit's German one tell the
// two apart. (The import tree's category names keep the language of their
// first use in a process: the English picture shows them in German.) In
// English, every element check's text, the checks run into the error pane
// and the shipped tools and colour warnings that fill them hold no German.
#include "Support/MainFrameHarness.h"
#include "Support/ModalRuns.h"
#include "Support/ProgramLanguage.h"
#include "Support/WindowLayout.h"

#include "Canvas/CanvasPlatte.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Import/DxfImportPages.h"
#include "dlgOther/Import/DxfImportWizard.h"
#include "dlgOther/Panes/ErrorListCtrl.h"
#include "dlgOther/Panes/PanelProperty.h"

#include "Support/Documents.h"

#include "FileChooserSpy.h"

#include "IO/MaterialList.h"
#include "IO/ToolTable.h"
#include "Panel/Elements/DHole.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/MessageDef.h"
#include "Panel/Platte.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <wx/anybutton.h>
#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/propgrid/propgrid.h>
#include <wx/radiobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

// The file name is appended without a slash, so the fixture folder's macro has to end with one.
const std::string Drawing = std::string(PW_DXF_FIXTURES) + "panel-160x100.dxf";

// A quoted text of a catalogue line, its escapes resolved.
std::string Unquoted(const std::string& line)
{
    // Taking the first and the last quote keeps escaped quotes inside the text: "a\"b" gives a"b.
    // A line without quotes gives an empty text.
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    std::string text;
    // Without a quote open + 1 wraps round to 0, so the condition on open is what keeps the loop
    // from running.
    for (std::size_t i = open + 1; open != std::string::npos && i < close; ++i) {
        // A backslash directly before the closing quote has nothing to escape and is kept as it
        // is.
        if (line[i] == '\\' && i + 1 < close) {
            const char next = line[++i];
            text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
        } else {
            text += line[i];
        }
    }
    return text;
}

// The German texts and their English ones of the design program's
// catalogues, menu codes and accelerators left out.
std::map<std::string, std::string> Catalogues()
{
    std::map<std::string, std::string> entries;
    for (const char* domain : {"HalvornLib", "MirelEngine", "PWLib", "Platewright"}) {
        // A file that cannot be opened adds no entries and raises no error here; the test's lower
        // bound on the number of entries is what notices it.
        std::ifstream in(std::string(PW_LOCALE_SOURCES) + "/" + domain + ".po");
        std::string id, str, line;
        // The text that continuation lines are appended to; null while such lines are to be
        // ignored.
        std::string* into = nullptr;
        // Stores the entry read so far under its German text and starts afresh. The catalogue's
        // header, whose msgid is empty, and entries without a translation are dropped. A text
        // found in several catalogues keeps the translation read last. Stripping turns
        // "&Datei\tCtrl+D" into "Datei".
        const auto flush = [&] {
            if (!id.empty() && !str.empty())
                entries[wxStripMenuCodes(wxString::FromUTF8(id)).utf8_string()] =
                    wxStripMenuCodes(wxString::FromUTF8(str)).utf8_string();
            id.clear();
            str.clear();
            into = nullptr;
        };
        while (std::getline(in, line)) {
            // The blank after msgid keeps msgid_plural out of this branch. An entry is complete
            // when the next one begins, so the previous one is stored before id is overwritten.
            if (line.rfind("msgid ", 0) == 0) {
                flush();
                // A long text starts with an empty msgid "" and goes on in quoted lines of its
                // own: "Ab" and "c" below it make "Abc".
                id = Unquoted(line);
                into = &id;
            } else if (line.rfind("msgstr", 0) == 0) {
                str = Unquoted(line);
                into = &str;
            } else if (!line.empty() && line[0] == '"' && into != nullptr) {
                *into += Unquoted(line);
            } else if (line.rfind("msgid_plural", 0) == 0) {
                // The plural's text is not kept, so its continuation lines must not end up in the
                // singular.
                into = nullptr;
            }
        }
        // No further msgid follows the last entry, so it has to be stored here.
        flush();
    }
    return entries;
}

// The toolkit's German catalogue, its English source texts and their German
// ones, as (German, English) pairs, menu codes left out.
std::vector<std::pair<std::string, std::string>> ToolkitCatalogue()
{
    // A missing file leaves data empty, which the size check below turns into an empty result.
    std::ifstream in("/usr/share/locale/de/LC_MESSAGES/wxstd-3.2.mo", std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::pair<std::string, std::string>> pairs;
    // Reads a 32-bit number in the machine's byte order, and 0 where the data ends before it. The
    // copy by memcpy is needed as the position may not be aligned.
    const auto word = [&data](std::size_t at) {
        std::uint32_t value = 0;
        if (at + 4 <= data.size())
            std::memcpy(&value, data.data() + at, 4);
        return static_cast<std::size_t>(value);
    };
    // The header fields read below need 20 bytes. The magic number matches only in the machine's
    // own byte order, so a catalogue written in the other order gives no pairs.
    if (data.size() < 20 || word(0) != 0x950412deu)
        return pairs;
    // The header gives the number of texts and where the tables of the originals and of the
    // translations start; equal indices in the two tables belong together.
    const std::size_t count = word(8), originals = word(12), translations = word(16);
    const auto text = [&](std::size_t table, std::size_t i) {
        // A table row has 8 bytes, the length and then the offset of a text: row 3 of a table at
        // 28 has its length at 52 and its offset at 56.
        const std::size_t length = word(table + 8 * i), offset = word(table + 8 * i + 4);
        const std::string whole = offset + length <= data.size() ? data.substr(offset, length) : std::string();
        // An entry with plural forms holds them one after another with a zero byte between; the
        // cut keeps the first. Without a zero byte the whole text stays.
        return wxStripMenuCodes(wxString::FromUTF8(whole.substr(0, whole.find('\0')))).utf8_string();
    };
    // The translation goes first, as German is the source language in the program's catalogues but
    // the target here; both lists can then be joined.
    for (std::size_t i = 0; i < count; ++i)
        pairs.emplace_back(text(translations, i), text(originals, i));
    return pairs;
}

// Every text the window and its children show, a line at a time.
void CollectTexts(wxWindow* window, std::set<std::string>& texts)
{
    // Texts are compared line by line with the catalogues, so each line goes in on its own,
    // without blanks around it. The '\0' turns off wxSplit's escape character, so that a backslash
    // before a line break does not join two lines.
    const auto add = [&texts](const wxString& text) {
        for (const wxString& line : wxSplit(wxStripMenuCodes(text), '\n', '\0'))
            if (!line.Strip(wxString::both).empty())
                texts.insert(line.Strip(wxString::both).utf8_string());
    };
    // A hidden window takes its children with it, so pages and panes that are not on view add
    // nothing.
    if (!window->IsShown())
        return;
    if (window->IsTopLevel())
        add(window->GetLabel());
    if (auto* label = dynamic_cast<wxStaticText*>(window))
        add(label->GetLabelText());
    else if (auto* button = dynamic_cast<wxAnyButton*>(window))
        add(button->GetLabelText());
    else if (auto* check = dynamic_cast<wxCheckBox*>(window))
        add(check->GetLabelText());
    else if (auto* box = dynamic_cast<wxStaticBox*>(window))
        add(box->GetLabelText());
    // Covers the choices, lists and combo boxes through their common base; entries count even
    // while the list is closed.
    if (auto* items = dynamic_cast<wxItemContainerImmutable*>(window))
        for (unsigned i = 0; i < items->GetCount(); ++i)
            add(items->GetString(i));
    if (auto* list = dynamic_cast<wxListCtrl*>(window)) {
        for (int column = 0; column < list->GetColumnCount(); ++column) {
            wxListItem header;
            header.SetMask(wxLIST_MASK_TEXT);
            list->GetColumn(column, header);
            add(header.GetText());
            for (long row = 0; row < list->GetItemCount(); ++row)
                add(list->GetItemText(row, column));
        }
    }
    if (auto* grid = dynamic_cast<wxPropertyGrid*>(window)) {
        // Iterating the visible rows leaves out hidden properties and those under a collapsed
        // parent.
        for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it) {
            add((*it)->GetLabel());
            add((*it)->GetValueAsString());
        }
    }
    // The tabs show the titles of all pages, although the pages behind the selected one are hidden
    // windows.
    if (auto* book = dynamic_cast<wxAuiNotebook*>(window))
        for (std::size_t i = 0; i < book->GetPageCount(); ++i)
            add(book->GetPageText(i));
    // The tools are no child windows, so the recursion below would not find them; their words are
    // in the tooltips.
    if (auto* bar = dynamic_cast<wxAuiToolBar*>(window))
        for (std::size_t i = 0; i < bar->GetToolCount(); ++i)
            add(bar->FindToolByIndex(static_cast<int>(i))->GetShortHelp());
    for (wxWindow* child : window->GetChildren())
        CollectTexts(child, texts);
}

// Menus are not among a window's children, so CollectTexts does not reach them. The label text
// comes without mnemonic and accelerator, in the form the catalogue entries have. An entry with a
// submenu adds its own label and then the submenu's.
void CollectMenuTexts(wxMenu& menu, std::set<std::string>& texts)
{
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator())
            continue;
        texts.insert(item->GetItemLabelText().utf8_string());
        if (item->GetSubMenu() != nullptr)
            CollectMenuTexts(*item->GetSubMenu(), texts);
    }
}

// The wizard's button pressed as the toolkit reports a click on it.
void Press(wxWindow& window, wxWindowID id)
{
    wxWindow* button = window.FindWindow(id);
    // A fatal failure leaves this function, not the test that called it; the caller goes on with
    // its next step.
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    TestSupport::Settle();
}

// Builds the set of texts that would betray the other language, then opens the window and the
// wizard once per language, gathers what they show in one set and looks for those texts in it. The
// match is on whole lines, so a foreign word inside a longer text is not found here.
TEST(Languages, TheMainWindowAndTheImportWizardShowOnlyTheirLanguage)
{
    // (German, English): the program's catalogues and the toolkit's, whose
    // own buttons the wizard shows.
    std::vector<std::pair<std::string, std::string>> catalogues;
    for (const auto& entry : Catalogues())
        catalogues.push_back(entry);
    // With the catalogues missing, the set of foreign texts would be nearly empty and the test
    // would pass without checking anything.
    ASSERT_GT(catalogues.size(), 1000u);
    const std::vector<std::pair<std::string, std::string>> toolkit = ToolkitCatalogue();
    ASSERT_FALSE(toolkit.empty()) << "the toolkit's German catalogue (Debian's wx3.2-i18n) is not installed";
    catalogues.insert(catalogues.end(), toolkit.begin(), toolkit.end());
    std::set<std::string> german, english;
    for (const auto& [source, translation] : catalogues) {
        german.insert(source);
        english.insert(translation);
    }
    for (const bool inEnglish : {false, true}) {
        const std::string name = inEnglish ? "en" : "de";
        SCOPED_TRACE(name);
        // The other language's texts: those that differ in the two and are
        // not also words of this one.
        std::set<std::string> foreign;
        for (const auto& [source, translation] : catalogues) {
            if (source == translation || source.empty() || translation.empty())
                continue;
            // In the English round the pair ("Datei", "File") makes "Datei" foreign, in the German
            // round "File". A German word that is also the translation of some other entry is left
            // out, since showing it proves nothing.
            const std::string& other = inEnglish ? source : translation;
            if ((inEnglish ? english : german).count(other) == 0)
                foreign.insert(other);
        }
        // Declared before the frame, so the window is built in this language and is gone again
        // before the language ends with the round.
        const TestSupport::ProgramLanguage language(inEnglish);
        const TestSupport::TestSettingsStore store;
        const TestSupport::AdminLevel admin(0);
        TestSupport::ShownMainFrame frame(store);
        hvnCanvasPlatte* canvas = TestSupport::AddPage(*frame.get(), "Sprache.plw", false);
        // A hole at the right edge, which the error pane tells of.
        Halvorn::PWCore::Element* edgeHole =
            canvas->GetPanel()->AppendElement(std::make_unique<Halvorn::PWCore::Hole>(canvas->GetPanel()));
        // The panel is 100 mm wide, so the hole's centre is 1 mm from the right edge.
        edgeHole->SetPosition({99000, 25000});
        edgeHole->Update();
        canvas->GetPanel()->MakeIdsUnique(*edgeHole);
        frame->UpdateErrorPane(canvas);
        // Exactly one row, so row 0 below is known to be the hole's message.
        ASSERT_EQ(frame->GetErrorList()->GetItemCount(), 1);
        EXPECT_TRUE(frame->GetErrorList()->GetItemText(0, 3).StartsWith(
            inEnglish ? wxString("Warning: the hole lies too close to the edge of the front panel.")
                      : wxString("Warnung: Die Bohrung liegt zu nah am Rand der Frontplatte.")))
            << frame->GetErrorList()->GetItemText(0, 3);
        // The units the options offer, and their labels take.
        EXPECT_EQ(Halvorn::PWCore::GetPropertyDisplayName("UnitsList"),
                  inEnglish ? wxString("Millimetre\nInch") : wxString("Millimeter\nZoll"));
        // The property pane shows the selected element's rows; the outline has to be selected for
        // the Shape row looked up below.
        canvas->GetPanel()->SelectElement(canvas->GetPanel()->GetBorder(), false, true, false);
        canvas->UpdatePropertyPane(true);
        frame->UpdateCommandStates();
        TestSupport::Settle();
        // The outline's shape shows whole beside the longest label.
        {
            wxPropertyGrid& grid = *frame->GetPropertyPane()->GetGrid();
            wxPGProperty* shape = grid.GetPropertyByName("Shape");
            ASSERT_NE(shape, nullptr);
            // The values begin at the splitter: at 150 pixels with a text of 60 the grid needs a
            // client width of at least 210.
            EXPECT_LE(grid.GetSplitterPosition() + grid.GetTextExtent(shape->GetValueAsString()).x,
                      grid.GetClientSize().x)
                << shape->GetValueAsString();
        }
        // The entries of the property pane's lists, each for the selected
        // element that has it (a text's alignment needs fonts, which this
        // window has not, the brush direction a brushed material).
        {
            using namespace Halvorn::PWCore;
            const std::shared_ptr<Platte> panel = canvas->GetPanel();
            // Each element is made up front and held by its row until the loop moves it into the
            // panel. The two expected lists are compared whole, so the order of the entries counts
            // too.
            struct {
                const char* row;
                std::unique_ptr<Element> element;
                std::vector<std::string> german, english;
            } lists[] = {
                {"Shape",
                 std::make_unique<DHole>(panel),
                 {"Einfach", "Doppelt", "Vierfach"},
                 {"Single", "Double", "Fourfold"}},
                {"Shape",
                 std::make_unique<GravurItem>(panel),
                 {"Linie", "Rechteck", "Ellipse"},
                 {"Line", "Rectangle", "Ellipse"}},
            };
            for (auto& list : lists) {
                Element* element = panel->AppendElement(std::move(list.element));
                element->SetPosition({40000, 25000});
                element->Update();
                panel->MakeIdsUnique(*element);
                // Selected alone, so that the Shape row belongs to this element and not to one
                // added before it.
                panel->SetSelection({element});
                canvas->UpdatePropertyPane(true);
                TestSupport::Settle();
                wxPGProperty* row = frame->GetPropertyPane()->GetGrid()->GetPropertyByName(list.row);
                ASSERT_NE(row, nullptr) << list.row;
                std::vector<std::string> entries;
                for (unsigned i = 0; i < row->GetChoices().GetCount(); ++i)
                    entries.push_back(row->GetChoices().GetLabel(i).utf8_string());
                EXPECT_EQ(entries, inEnglish ? list.english : list.german) << list.row;
            }
            // Back to the outline, so that the texts collected next come from its properties and
            // not from those of the last element tried.
            panel->SetSelection({panel->GetBorder()});
            canvas->UpdatePropertyPane(true);
            TestSupport::Settle();
        }
        std::set<std::string> shown;
        CollectTexts(frame.get(), shown);
        // Menus and pane captions are added by hand, as neither is a window that CollectTexts
        // could visit.
        for (std::size_t i = 0; i < frame->GetMenuBar()->GetMenuCount(); ++i) {
            shown.insert(frame->GetMenuBar()->GetMenuLabelText(i).utf8_string());
            CollectMenuTexts(*frame->GetMenuBar()->GetMenu(i), shown);
        }
        wxAuiPaneInfoArray& panes = frame->GetAuiManager().GetAllPanes();
        for (std::size_t i = 0; i < panes.GetCount(); ++i)
            if (panes[i].IsShown())
                shown.insert(panes[i].caption.utf8_string());
        EXPECT_TRUE(TestSupport::SaveWindowPicture(frame.get(), std::string(PW_SCREENSHOT_DIR) + "/designer-language-" +
                                                                    name + ".png"));

        PanelTest::FileChooserSpy chooser;
        chooser.chosen.Add(wxString::FromUTF8(Drawing));
        int page = 0;
        // Set up before the import command is sent, because the wizard is modal and the test can
        // only act on it from this callback. Dialogs other than the wizard are left alone.
        TestSupport::ModalRuns runs([&](wxDialog& dialog) {
            auto* wizard = dynamic_cast<DxfImportWizard*>(&dialog);
            if (wizard == nullptr)
                return;
            // The window's title before the drawing's path.
            const std::string title = wizard->GetTitle().utf8_string();
            // The path after " - " belongs to the test's drawing and to no language. A title
            // without the separator is taken whole.
            shown.insert(title.substr(0, title.find(" - ")));
            for (wxWizardPage* shownPage : {static_cast<wxWizardPage*>(wizard->m_optionsPage),
                                            static_cast<wxWizardPage*>(wizard->m_recognitionPage)}) {
                TestSupport::WaitForLayout(shownPage);
                CollectTexts(wizard, shown);
                EXPECT_TRUE(TestSupport::SaveWindowPicture(wizard, std::string(PW_SCREENSHOT_DIR) +
                                                                       "/dxf-import-language-" + name + "-" +
                                                                       std::to_string(++page) + ".png"));
                // Forward leads from the options to the recognition page, so it is pressed once,
                // after the first page's texts and picture are taken.
                if (shownPage == wizard->m_optionsPage)
                    Press(*wizard, wxID_FORWARD);
            }
            // Ends the wizard after its second page, so that its modal run comes to an end.
            Press(*wizard, wxID_CANCEL);
        });
        wxCommandEvent import(wxEVT_MENU, Cmd::Import);
        frame->ProcessWindowEvent(import);
        TestSupport::Settle();
        // The callback counts the pages it saw; this fails if the wizard never opened, which the
        // text comparison alone would not notice.
        EXPECT_EQ(page, 2);

        // Collects all offenders before comparing, so that one failure lists them together.
        std::vector<std::string> wrong;
        for (const std::string& text : shown)
            if (foreign.count(text) == 1)
                wrong.push_back(text);
        EXPECT_EQ(wrong, std::vector<std::string>{});
    }
}

// Whether the text holds a German letter or one of the words German
// sentences cannot do without (and English ones do not use).
bool LooksGerman(const wxString& text)
{
    static const std::set<std::string> words = {
        "der",      "die",    "das",   "den",    "dem",     "des",         "und",      "ist",
        "nicht",    "bitte",  "Sie",   "werden", "wird",    "kann",        "können",   "oder",
        "mit",      "ein",    "eine",  "einer",  "zu",      "auf",         "für",      "bei",
        "sich",     "sind",   "muss",  "Fehler", "Warnung", "Hinweis",     "Bohrung",  "Frontplatte",
        "Werkzeug", "Gravur", "Tiefe", "Breite", "Höhe",    "Durchmesser", "Unbekannt"};
    // A single umlaut or sharp s is enough; the words are looked up for texts without one.
    for (const wxUniChar c : text)
        if (wxString::FromUTF8("äöüÄÖÜß").Find(c) != wxNOT_FOUND)
            return true;
    wxString word;
    // The added blank ends the last word, which would otherwise never be looked up. "Werkzeug [2.5
    // mm]" is recognised at the blank after "Werkzeug".
    for (const wxUniChar c : text + " ") {
        if (wxIsalpha(c)) {
            word += c;
            continue;
        }
        // Looked up as written and in lower case: "Der" is found as "der", while "Sie" matches
        // only with its capital, as "sie" is not in the list.
        if (words.count(word.utf8_string()) != 0 || words.count(word.Lower().utf8_string()) != 0)
            return true;
        word.clear();
    }
    return false;
}

// Works on the message tables themselves, so it also covers checks that no test panel sets off.
// The table's name and the message's index appear in a failure to lead to the entry.
TEST(Languages, EveryElementCheckHasItsEnglishText)
{
    namespace Core = Halvorn::PWCore;
    const struct {
        const char* name;
        const Core::MessageDefs& defs;
    } tables[] = {
        {"outline", Core::BorderMessageDefs()},
        {"hole", Core::HoleMessageDefs()},
        {"rectangular cut-out", Core::RectHoleMessageDefs()},
        {"pocket", Core::PlaneMessageDefs()},
        {"text engraving", Core::TextGravurMessageDefs()},
        {"library element", Core::LibElementMessageDefs()},
        {"HPGL engraving", Core::HPGLGravurMessageDefs()},
        {"D-hole", Core::DHoleMessageDefs()},
        {"engraved item", Core::GravurItemMessageDefs()},
        {"curved slot", Core::SlotCircleMessageDefs()},
        {"macro", Core::MacroObjectMessageDefs()},
        {"DXF contour", Core::DXFContourMessageDefs()},
        {"bolt", Core::BoltMessageDefs()},
        {"printed graphic", Core::GraphItemMessageDefs()},
        {"edge processing", Core::BevelMessageDefs()},
        {"macro category", Core::CategoryObjectMessageDefs()},
    };
    const TestSupport::ProgramLanguage english(true);
    for (const auto& table : tables) {
        for (std::size_t number = 0; number < table.defs.size(); ++number) {
            const Core::MessageDef& def = table.defs[number];
            const wxString german(def.text);
            // A text that is only a placeholder is filled with one that is
            // translated where it is made.
            wxString words = german;
            // The placeholders go first because their own letters would count as words: "%s"
            // leaves nothing and is skipped, "%d mm" leaves "mm" and needs a translation.
            for (const wxString& placeholder : Core::ConversionSpecifications(german))
                words.Replace(placeholder, wxString());
            if (std::none_of(words.begin(), words.end(), [](wxUniChar c) { return wxIsalpha(c); }))
                continue;
            // The format the check fills: the catalogue's, unless it lacks
            // the text or its placeholders differ.
            const wxString format = Core::MessageFormat(def);
            // MessageFormat falls back to the German text, so equality means that no usable
            // translation was found. The check after it catches a translation that differs but is
            // still German.
            EXPECT_NE(format, german) << table.name << " " << number << ": no English text for " << german;
            EXPECT_FALSE(LooksGerman(format)) << table.name << " " << number << ": " << format;
        }
    }
}

// Sets off real checks and reads the rows they leave, so that the filled-in values, such as a
// tool's name, are covered as well as the formats.
TEST(Languages, TheErrorPaneShowsTheChecksRunInEnglish)
{
    namespace Core = Halvorn::PWCore;
    const TestSupport::ProgramLanguage english(true);
    const TestSupport::TestSettingsStore store;
    const TestSupport::AdminLevel admin(0);
    TestSupport::ShownMainFrame frame(store);
    hvnCanvasPlatte* canvas = TestSupport::AddPage(*frame.get(), "Checks.plw", false);
    const std::shared_ptr<Core::Platte> panel = canvas->GetPanel();
    // On the 100 x 50 mm panel: a hole at its right edge, one beyond it and
    // a cut-out milled by a tool the table does not have.
    const struct {
        // In micrometres: 99000 lies 1 mm inside the right edge, 180000 lies 80 mm beyond it.
        long x, y;
    } holes[] = {{99000, 27000}, {180000, 31000}};
    for (const auto& at : holes) {
        Core::Element* hole = panel->AppendElement(std::make_unique<Core::Hole>(panel));
        hole->SetPosition(Halvorn::Point<long, 3u>(at.x, at.y));
        hole->Update();
        panel->MakeIdsUnique(*hole);
    }
    Core::Element* cutOut = panel->AppendElement(std::make_unique<Core::RectHole>(panel));
    cutOut->SetPosition({40000, 22000});
    // The automatic choice has to be off for the diameter to count as selected by hand; 2500
    // micrometres appear as "Unknown [2.5 mm]" in the message.
    cutOut->SetAutoTool(false);
    cutOut->SetToolDiameter(2500);
    cutOut->Update();
    panel->MakeIdsUnique(*cutOut);
    // As "Warnungen aktualisieren" checks them.
    panel->RevalidateElements();
    frame->UpdateErrorPane(canvas);
    TestSupport::Settle();

    std::vector<std::string> shown;
    for (long row = 0; row < frame->GetErrorList()->GetItemCount(); ++row)
        shown.push_back(frame->GetErrorList()->GetItemText(row, 3).utf8_string());
    // Compares the beginning of the texts and accepts any row, so neither the order nor further
    // words at the end matter.
    const auto has = [&shown](const std::string& start) {
        return std::any_of(shown.begin(), shown.end(),
                           [&](const std::string& text) { return text.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(has("Warning: the hole lies too close to the edge of the front panel."))
        << ::testing::PrintToString(shown);
    EXPECT_TRUE(has("Warning: the hole lies outside the front panel.")) << ::testing::PrintToString(shown);
    EXPECT_TRUE(has("The manually selected tool (Unknown [2.5 mm]) cannot be used at this material thickness"))
        << ::testing::PrintToString(shown);
    // Nor do the other columns, nor their headings.
    wxListCtrl* pane = frame->GetErrorList();
    // The message column is read a second time here; the repeated texts do no harm, as each is
    // merely tested for German.
    for (int column = 0; column < pane->GetColumnCount(); ++column) {
        wxListItem heading;
        heading.SetMask(wxLIST_MASK_TEXT);
        pane->GetColumn(column, heading);
        shown.push_back(heading.GetText().utf8_string());
        for (long row = 0; row < pane->GetItemCount(); ++row)
            shown.push_back(pane->GetItemText(row, column).utf8_string());
    }
    for (const std::string& text : shown)
        EXPECT_FALSE(LooksGerman(wxString::FromUTF8(text))) << text;
}

TEST(Languages, TheShippedToolsAndColourWarningsHaveTheirEnglishTexts)
{
    namespace Core = Halvorn::PWCore;
    const TestSupport::ProgramLanguage english(true);
    const wxString shipped = wxString::FromUTF8(PW_SOURCE_DIR "/data/Config/");
    const Core::ToolTable tools(shipped, "Werkzeug");
    // An unread table would let the loop below pass without looking at a single name.
    ASSERT_GT(tools.GetCount(), 10);
    for (std::int32_t i = 0; i < tools.GetCount(); ++i) {
        Halvorn::MultiLangString name = tools.GetTool(i).Name;
        EXPECT_FALSE(LooksGerman(name.get())) << name.get();
    }
    // The settings are shared with the other tests, so the folder is put back at the end. The
    // checks in between are not fatal, so a failing one does not skip that step.
    const wxString formerFolder = PanelTest::TestSettings().IniPath;
    PanelTest::TestSettings().IniPath = shipped;
    int warnings = 0;
    {
        // Reads the lists from the shipped folder, and so has to be made after IniPath is changed.
        // The block ends its life before the former folder returns.
        const Core::MaterialList materials(PanelTest::TestSettings());
        for (const auto& material : materials.Materials()) {
            for (const auto& colour : material->Colors) {
                Halvorn::MultiLangString warning = colour->Warnung1;
                // Colours without a warning are normal and are not counted.
                if (warning.get().empty())
                    continue;
                ++warnings;
                EXPECT_FALSE(LooksGerman(warning.get())) << warning.get();
            }
        }
    }
    PanelTest::TestSettings().IniPath = formerFolder;
    // At least one warning must have been seen, or the loops have proved nothing.
    EXPECT_GT(warnings, 0);
}

} // namespace
