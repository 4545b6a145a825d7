// The commands of the menu "Aus&wahl" and those only the element context
// menu has: the conversions.
#include "MainWin/Actions/ActionGroups.h"

#include "Panel/Model/ElementFlags.h"

namespace {

// selected is 0 without a document, so this covers that case too. The constant is set up with this
// file's statics, so SelectionActions must not be called before that, for instance while another
// file's statics are being set up.
const ActionCondition WithSelection = When([](const PageState& s) { return s.selected > 0; });

// The precondition of a command with a document, and of a conversion of a
// selection that holds something to convert.
bool HasDocument(const PageState& s)
{
    // As the precondition of Provided, a false answer does not disable the item but leaves it in
    // the state it had.
    return s.document;
}
bool CanConvert(const PageState& s)
{
    // With only a text engraving selected, convertible is false: "Element umwandeln" is disabled,
    // and the two conversions that use this precondition keep their last state.
    return s.document && s.convertible;
}

// The check mark of a production flag the whole selection shares.
ActionCondition SharesFlag(std::int32_t flag)
{
    // The flag is captured by value, as the condition outlives this call. If the shared flags were
    // 6, a flag of 2 would be checked and a flag of 1 not. Without a document the flags are 0 and
    // the mark is cleared.
    return When([flag](const PageState& s) { return (s.ProductionFlags() & flag) != 0; });
}

// The check mark of the selection's common priority; a priority that
// differs leaves the marks as they are.
ActionCondition HasPriority(int priority)
{
    // The condition only ever sets a mark, which is enough for radio items, because the toolkit
    // clears the others of the group. A common priority of 2 marks Priority2 alone; -1 equals none
    // of the four. Without a document the priority reads as 0, which marks Priority0.
    return ChosenWhen([priority](const PageState& s) { return s.Priority() == priority; });
}

} // namespace

// Several names exist twice here: Cmd::KeepGroup is the command's id, while the bare KeepGroup
// given to SharesFlag is the element flag. The same holds for ReverseSide and MillAfterwards, so
// the Cmd:: in front of the ids must stay.
std::vector<Action> SelectionActions()
{
    using namespace Halvorn::PWCore::ElementFlags;
    // The items for combining need startsDisabled because Provided gives no answer without a
    // document: a menu built before the first page would otherwise show "Kombinieren" and "zu
    // neuem Element" enabled.
    return {
        {.id = Cmd::SelectionMode, .label = "Auswahl&modus\tLeer", .enabled = WithDocument},
        {.id = Cmd::SelectByType, .label = "Auswählen nach Element-Typ...", .enabled = WithDocument},
        {.id = Cmd::MoveSelection, .label = "&Verschieben...\tStrg+M", .enabled = WithSelection},
        {.id = Cmd::ResizeSelection,
         .label = "G&röße ändern...\tUmschalt+I",
         .enabled = When([](const PageState& s) { return s.selected > 0 && s.allScalable; })},
        {.id = Cmd::RotateSelection, .label = "&Drehen...\tStrg+T", .enabled = WithSelection},
        {.id = Cmd::MirrorSelection, .label = "&Spiegeln...\tUmschalt+S", .enabled = When([](const PageState& s) {
                                                                              // The panel's answer alone decides, without a look
                                                                              // at the count; it stays false when there is no
                                                                              // page.
                                                                              return s.canMirror;
                                                                          })},
        {.id = Cmd::AlignDistribute, .label = "&Ausrichten/Verteilen...\tUmschalt+A", .enabled = WithSelection},
        {.id = Cmd::AlignToGrid, .label = "Am &Gitter ausrichten", .enabled = WithSelection},
        {.id = Cmd::Group, .label = "Gru&ppieren\tUmschalt+G", .enabled = When([](const PageState& s) {
                                                                   // Grouping needs two or more elements, ungrouping
                                                                   // below exactly one, which must be a group. For a
                                                                   // single group that is not nested, grouping is
                                                                   // therefore off and ungrouping on.
                                                                   return s.selected > 1 && !s.nested;
                                                               })},
        {.id = Cmd::Ungroup,
         .label = "Gr&uppe auflösen\tUmschalt+U",
         .enabled = When([](const PageState& s) { return s.selected == 1 && !s.nested && s.groupSelected; })},
        {.id = Cmd::UngroupAll, .label = "Alle Gruppen au&flösen\tStrg+U", .enabled = When([](const PageState& s) {
                                                                               // The number selected does not matter here. With two
                                                                               // groups and a hole selected and nothing nested,
                                                                               // this command is on, while "Gruppe auflösen" is off
                                                                               // because three elements are selected.
                                                                               return !s.nested && s.groupSelected;
                                                                           })},
        {.id = Cmd::CreateMacroElement, .label = "&Makroelement erzeugen...\tUmschalt+M", .enabled = WithSelection},
        // The conversions are set only with a document, and their items
        // only while the selection holds something to convert.
        {.id = Cmd::ConvertElement,
         .label = "Element umwandeln",
         .enabled = Provided(HasDocument, [](const PageState& s) { return s.convertible; })},
        {.id = Cmd::CutoutsToPockets,
         .label = "Durchbruch in Planfläche",
         .enabled = Provided(CanConvert, [](const PageState& s) { return s.holesOrCutouts; })},
        {.id = Cmd::PocketsToCutouts,
         .label = "Planfläche in Durchbruch",
         .enabled = Provided(CanConvert, [](const PageState& s) { return s.pockets; })},
        // Combining is off until a document's selection can be combined;
        // without a document only "mit Plattenkontour" is switched off.
        {.id = Cmd::Combine,
         .label = "Kombinieren",
         .startsDisabled = true,
         .enabled = Provided(HasDocument, [](const PageState& s) { return s.combineWithOutline || s.combineToNew; })},
        {.id = Cmd::CombineWithOutline,
         .label = "mit Plattenkontour",
         .startsDisabled = true,
         .enabled = When([](const PageState& s) { return s.document && s.combineWithOutline; })},
        {.id = Cmd::CombineToNewElement,
         .label = "zu neuem Element",
         .startsDisabled = true,
         .enabled = Provided(HasDocument, [](const PageState& s) { return s.combineToNew; })},
        {.id = Cmd::DeleteSelection, .label = "&Löschen\tEntf", .enabled = WithSelection},
        {.id = Cmd::ProductionFlags, .label = "Pr&oduktionsflags", .enabled = WithDocument},
        {.id = Cmd::Priority0, .label = "Priorität 0\tStrg+Alt+0", .kind = wxITEM_RADIO, .checked = HasPriority(0)},
        {.id = Cmd::Priority1, .label = "Priorität 1\tStrg+Alt-1", .kind = wxITEM_RADIO, .checked = HasPriority(1)},
        {.id = Cmd::Priority2, .label = "Priorität 2\tStrg+Alt-2", .kind = wxITEM_RADIO, .checked = HasPriority(2)},
        {.id = Cmd::Priority3, .label = "Priorität 3\tStrg+Alt-3", .kind = wxITEM_RADIO, .checked = HasPriority(3)},
        {.id = Cmd::KeepGroup,
         .label = "Gruppe erhalten\tStrg+Alt+K",
         .kind = wxITEM_CHECK,
         .checked = SharesFlag(KeepGroup)},
        {.id = Cmd::ReverseSide,
         .label = "Auf Rückseite\tStrg+Alt+R",
         .kind = wxITEM_CHECK,
         .checked = SharesFlag(ReverseSide)},
        {.id = Cmd::NotReverseSide,
         .label = "Nicht auf Rückseite\tStrg+Alt+N",
         .kind = wxITEM_CHECK,
         .checked = SharesFlag(NoRevSide)},
        {.id = Cmd::MillAfterwards,
         .label = "Nachträglich fräsen\tStrg+Alt+A",
         .kind = wxITEM_CHECK,
         .checked = SharesFlag(MillAfterwards)},
        {.id = Cmd::EditSelection, .label = "&Eigenschaften...\tAlt+Enter", .enabled = WithDocument},
    };
}
