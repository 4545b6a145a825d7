// The common base of everything that can be placed on a panel: holes,
// cut-outs, pockets, bolts, the panel outline, engravings, printed graphics,
// free contours, groups, library elements and the edge machining of an
// element. The panel, the dialogs, the drafters and the exporters reach every
// element through the virtual operations declared here, in this order.
//
// Lengths are signed 32-bit micrometres and angles signed 32-bit 1/1000
// degree in -360000 <= angle < 360000. The element's own geometry (its
// surfaces) is in millimetres, relative to its reference point and not yet
// turned; millimetres become micrometres by x 1000, rounded half away from
// zero.
//
// An element refers to its panel weakly: a panel that no longer exists
// counts as no panel everywhere.
#pragma once

#include "Geometry/Point.h"
#include "Geometry/Transformation.h"
#include "Panel/Model/EdgeKind.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementMessage.h"
#include "Panel/Model/ElementPricing.h"
#include "Panel/Model/ElementShape.h"
#include "Panel/Model/MessageDef.h"
#include "Panel/Model/MessageState.h"
#include "Panel/Model/MintingBase.h"
#include "Panel/Model/PropertyList.h"
#include "Panel/Model/SnapPoint.h"
#include "Support/Identifier.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <wx/string.h>

struct GlobalSettingsRecord;
class hvnFreeFormFile;

namespace Halvorn::PWCore {

class Bevel;
class ElementPanel;
class ExchangeTextSink;
class ExchangeTextSource;
class TCodeRead;
class TCodeWrite;
class ToolTable;

// The static property key list of an element class: "$" in front of a key
// that takes part in the file exchange and in scripts, and an entry that
// begins with "*" as the end marker.
using PropertyKeyList = std::span<const wchar_t* const>;

// The serial-number counters of a panel: start and step by letter.
using SerialSpec = std::map<wchar_t, std::pair<std::int32_t, std::int32_t>>;

class Element : public Halvorn::Identifier<unsigned int>, public MintingBase {
public:
    using Position = Halvorn::Point<long, 3u>;

    // A new element of the type: a fresh random id (from the panel's
    // source, ElementPanel::NewElementId), every field at its
    // initial value, and, for every type but 60, an edge machining without
    // edges for the panel (none when it no longer exists). The element is
    // made for the record of the panel's program; without a panel for the
    // record handed in (null: DefaultSettings, or the one SetProgramSettings
    // gives later).
    Element(std::int32_t type, std::weak_ptr<ElementPanel> panel, const GlobalSettingsRecord* settings = nullptr);
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    ~Element() override;

    // The drawing item: GetShape, GetDecoration, GetDeformation (the side is
    // not looked at), GetDisplayFlags, GetSymbol of the drawing type, and
    // the number of groups around the element.
    ElementDrawInfo GetDrawInfo(std::int32_t side, std::int32_t drawingType) const override;
    // Kind 1: "plw:visible" ("front back" through the panel, else "back" or
    // "front" by the reverse-side flag) and "plw:print_element" ("1" or
    // "0"); kind 2: "plw.scalable" ("none", "free" or "proportional"),
    // "plw.id", "plw.desc" (the long description with &, " and < written as
    // entities), "plw.short_desc" and, inside a group, "plw.group" (the id
    // of the outermost group); kind 3: "layer" ("contour" when not printed,
    // "engraving" for engravings); other kinds nothing.
    Attributes GetAttributes(std::int32_t kind) const override;
    // One item: GetDrawInfo with GetAttributes of the attribute kind.
    MintingList Mint(std::int32_t side, std::int32_t drawingType, std::int32_t attributeKind) const override;

    // The committed messages of at least the severity, those of an active
    // edge machining after the element's own.
    virtual MessageList GetMessages(std::int32_t minimumSeverity) const;
    // The working states become the committed ones (the two sets change
    // places).
    virtual void CommitMessages();

    // Takes over the common state of an element of the same kind: false and
    // nothing changed when CopyData refuses the source; false after the
    // common fields were taken when the edge machining refuses its copy.
    // The id, name, extension bytes, size and reference offset stay; an
    // element without a panel is made for the source's record
    // (GetProgramSettings) before anything is copied.
    virtual bool CopyFrom(const Element& source);
    // The class's own fields; false when the source is of another kind. The
    // base copies nothing and answers false.
    virtual bool CopyData(const Element& source);

    // The element record body: the class part, for writer versions above 41
    // the common block with the name and the extension bytes, and the edge
    // machining's sub-record while it is active.
    virtual void Save(TCodeWrite& writer, std::uint8_t mode) const;
    // The class part; the base writes nothing.
    virtual void DoSave(TCodeWrite& writer, std::uint8_t mode) const;
    // Reads what Save wrote, then runs Update. Throws TLoadError 10 when the
    // data ends inside the record.
    virtual void Load(TCodeRead& reader, std::uint8_t mode);
    // The class part; the base reads nothing.
    virtual void DoLoad(TCodeRead& reader, std::uint8_t mode);
    // Loads the element from the record the reader stands in (its header
    // read) without replacing the objects a group holds; the base loads the
    // record (Load).
    virtual void LoadInPlace(TCodeRead& reader, std::uint8_t mode) { Load(reader, mode); }
    // The number of bytes Save writes for a writer of version 64 or later.
    virtual std::uint32_t GetSaveSize(std::uint8_t mode) const;
    // The length of the class part; 0 for the base.
    virtual std::uint32_t DoGetSaveSize(std::uint8_t mode) const;

    virtual Position GetPosition() const { return position_; }
    // Moves the reference point; the group holding the element re-measures
    // and an active edge machining follows.
    virtual void SetPosition(const Position& point);
    virtual Position GetRefOffset() const { return refOffset_; }
    virtual Position GetSize() const { return size_; }
    // Attaches the element to another panel and updates it; nothing when the
    // reference names the current panel.
    virtual void SetPanel(std::weak_ptr<ElementPanel> panel);
    virtual std::int32_t GetAngle() const { return angle_; }
    // Stores the angle reduced by whole turns into -360000 <= angle < 360000
    // (-360000 itself stays) and returns it; runs no Update.
    virtual std::int32_t SetAngle(std::int32_t angle);
    virtual bool CanMirror() const { return true; }
    // Mirrors about the vertical axis through the reference point; the base
    // does nothing.
    virtual void MirrorX() {}
    // When the element can be mirrored: MirrorX, then half a turn. Runs no
    // Update.
    virtual void MirrorY();
    virtual bool CanReverseSide() const { return CanMirror(); }
    // The lengths of all outline and hole paths of the surfaces, in whole
    // millimetres.
    virtual std::int32_t GetOutlineLength() const;
    // Recomputes the edge machining, the box, the size, the turned bound
    // rectangle and the reference offset, then lets the group holding the
    // element re-measure.
    virtual void Update();
    // Whether the point lies in the element's box, the border included.
    virtual bool HitTest(const Position& point) const;
    // The position of the automatic tool in the table; -1 for none.
    virtual std::int32_t FindAutoTool(const ToolTable& tools) const { return -1; }
    // For an index of 0 or more the tool diameter becomes that tool's; a
    // negative index changes nothing. Throws the table's error for an index
    // beyond the table.
    virtual void SetTool(std::int32_t index, const ToolTable& tools);
    // Runs every check of the element and of its active edge machining:
    // resets the working states (unless noReset), raises message 1 when the
    // element's tool cannot be used at its depth, then DoValidate and the
    // edge machining's Validate. With commit the result becomes the
    // committed state.
    virtual MessageList Validate(const ToolTable& tools, bool commit, bool noReset);
    // The unit system becomes the panel's; millimetre without panel.
    virtual void SyncUnits();
    virtual void SetDefaultSize() {}
    // Writes the counter values of the copy into the element's
    // serial-number placeholders; the base has none and does nothing.
    virtual void ExpandSerialNumbers(std::uint32_t copy, const SerialSpec& counters) {}
    // Same type and position, size and reference offset each within the
    // tolerance (Euclidean distance in micrometres).
    virtual bool IsEqual(const Element& other, std::int32_t tolerance) const;
    // The descriptors of every key of GetPropertyNames (false), then those of
    // the edge machining when the element carries one, then, in
    // administrator mode and unless the element is an edge machining, those
    // of the nine "Flags/" keys. Read-only ones only with includeReadOnly,
    // as each class's GetProperty decides.
    virtual PropertyList GetProperties(bool includeReadOnly) const;
    // Applies the descriptor's value to the element by its key (compared
    // without regard to case); unknown keys change nothing. True.
    virtual bool SetProperty(const PropertyInfo& descriptor);
    // The descriptor of the key (compared without regard to case; the
    // descriptor carries the key's own spelling), none for a key the element
    // does not have. Keys beginning with "Bevel/" go to the edge machining
    // when the element carries one.
    virtual std::optional<PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const;
    // The last step of the classes' GetProperty: a descriptor that is not yet
    // read-only takes readOnly; a read-only descriptor is dropped unless
    // includeReadOnly.
    virtual std::optional<PropertyInfo> AdjustProperty(const wxString& key, std::optional<PropertyInfo> descriptor,
                                                       bool includeReadOnly, bool readOnly) const;
    // The file the element's geometry comes from; empty for the base.
    virtual wxString GetFileName() const { return wxString(); }
    // Reads a file for the property of the key through a file dialog that
    // starts in the folder, and makes it the element's; the path it was
    // read from, empty when the user cancelled or nothing could be read.
    // Empty for the base, which reads no file.
    virtual wxString ReadPropertyFile(const wxString& key, const wxString& startFolder) { return wxString(); }
    // Marks the imported files the element uses as in use (with the flag as
    // the save passes it); the base uses none.
    virtual void GetFileObject(bool flag) {}
    // Drops the element's reference to the file when it refers to it, before
    // the file leaves its collection; the base refers to none.
    virtual void ForgetFile(const hvnFreeFormFile& file) {}
    // The 32-bit colour values the element shows (engraving colours, pen
    // colours); none in the base.
    virtual std::vector<std::uint32_t> GetUsedColors() const { return {}; }
    // Whether a printed graphic has something to show; true in the base.
    virtual bool HasVisibleContent() const { return true; }
    virtual bool IsScalable() const { return false; }
    // True when the angle is a whole multiple of 90 degrees.
    virtual bool IsFreelyScalable() const;
    virtual void Scale(double xFactor, double yFactor) {}
    virtual void MoveTo(const Position& point) { SetPosition(point); }
    // Machining depth in micrometres; -1, through the panel, for the base.
    virtual std::int32_t GetDepth() const { return -1; }
    // The tool kinds the element searches (1 milling tools).
    virtual std::int32_t GetToolKinds() const { return 1; }
    // flags <- value | (flags & ~mask).
    virtual void SetFlags(std::int32_t mask, std::int32_t value);
    // The mode is taken when forced or while the current mode is automatic.
    virtual void SetEngraveType(EngraveMode mode, bool force);
    // Marks a fine engraving on coated material as milled afterwards, or,
    // in administrator mode without force, counts it on the panel.
    virtual void UpdateForMaterial(bool force);
    // Replaces the edge machining by a copy of the source (defaults without
    // source). Throws Halvorn::RuntimeError "Need to check if this is
    // correct!" for elements other than pockets, holes, rectangular
    // cut-outs and free contours; the edge machining then stays.
    virtual void CreateBevel(const Bevel* source);
    virtual bool CanEdgeMachining() const { return false; }
    // The edge machining's Update while it is active.
    virtual void UpdateBevel();
    // Printed rather than engraved or milled.
    virtual bool IsPrinted() const;
    // Raises the edge machining's change counters and updates it while it is
    // active.
    virtual void TouchBevel();
    // The class's keys (SelectPropertyNames over its key list), the end
    // marker last. Valid until the next call on the same element.
    virtual const std::vector<wxString>* GetPropertyNames(bool exchangeOnly) const;
    // Hands the exchanged keys (GetPropertyNames (true) up to the end
    // marker) to the sink, then the display text of each in their order,
    // exactly as GetProperty (key, true)->GetDisplayText () gives it; a key
    // without descriptor gets no text. Nothing for a class without key list.
    // The base asks GetProperty for each key; a class may hand its texts
    // over without making descriptors.
    virtual void WriteExchangeTexts(ExchangeTextSink& sink) const;
    // Sets the keys the source's texts name, in the source's order: each
    // key whose descriptor GetProperty (key, false) gives at that moment
    // gets its value through the source's Apply and SetProperty. The base
    // does just that; a class may set its fields without descriptors, with
    // the same effects and messages.
    virtual void ReadExchangeTexts(ExchangeTextSource& source);
    // The surfaces, their depth and their front and back edge treatments.
    virtual ElementShape GetShape() const;
    // The linear map and translation that place the element's own geometry
    // on the panel: its turn about the reference point and the position in
    // millimetres.
    virtual Halvorn::Placement GetDeformation() const;
    // Applies a placement of that kind: scales (when scalable), turns and
    // moves; true when anything changed.
    virtual bool Transform(const Halvorn::Placement& placement);
    virtual DisplayFlags GetDisplayFlags() const;
    // The drawing item of dimensioned drawings: as GetDrawInfo, but always
    // placed by position and angle, and with group depth -1.
    virtual ElementDrawInfo GetTechnicalDrawInfo(std::int32_t side, std::int32_t drawingType) const;
    // The colouring of the surfaces; the empty decoration for the base.
    virtual ElementDecoration GetDecoration() const { return {}; }
    // The extra drawing of the drawing type; none for the base.
    virtual std::unique_ptr<ElementSymbol> GetSymbol(std::int32_t drawingType) const { return nullptr; }
    // The element's price on the milling price calculation, noting there
    // the tools, colours and printing its work uses; none when the element
    // has no line at all. 0 for the base.
    virtual std::optional<double> MillingPrice(MillingPricing& pricing) const { return 0.0; }
    // Where the element's price line counts and sums; nowhere for the base.
    virtual PriceShare GetPriceShare() const { return {}; }
    // The name and the description of the element's price line on a panel of
    // the thickness; both empty for the base.
    virtual PriceLineText GetPriceLineText(std::int32_t panelThickness) const { return {}; }
    // The one-line description in the long form (form 0) or the short form
    // (any other form): the translated kind name of the type ("Bohrung",
    // "Gruppe", ...; help elements "Hilfselement" whatever their type), the
    // long form followed by the dimension the kind is known by ("BoxSize",
    // "Diameter", "ThreadSize", ...) as display text with its unit; a key
    // the element does not have gives an empty dimension text. A bolt
    // answers its type, thread and system (untranslated) in both forms; the
    // text engraving adds its number of characters to its long form.
    virtual wxString GetDescription(std::int32_t form) const;
    // The pieces of the element's work that the completion of the price
    // charges by side: for the base one piece, the element itself on the
    // back when reversed (flag 0x40), milled after the surface finishing
    // with flag 0x2000.
    virtual std::vector<SideWork> GetSideWork() const;
    // Rebuilds the snap points from the outline and hole paths of the
    // bounded surfaces (turned by the angle), the box and the reference
    // point.
    virtual void RebuildSurfaceCache();
    // The class's own checks; the base raises nothing and answers an empty
    // list. Classes raise their numbers, then answer EndValidation (commit).
    virtual MessageList DoValidate(const ToolTable& tools, bool commit);
    virtual void UpdateForTool() {}
    // The keys of the list before its end marker, "$" removed (only the keys
    // marked with "$" when exchangeOnly), followed by the end marker; kept
    // in the element's key cache until the next call. Null without list.
    virtual const std::vector<wxString>* SelectPropertyNames(const PropertyKeyList* keys, bool exchangeOnly) const;
    // The edge machining's front and back edge kinds; NoEdge while it is not
    // active.
    virtual EdgeKind GetFrontEdge() const;
    virtual EdgeKind GetBackEdge() const;
    // Lets the class change the shape in place; the base does nothing.
    virtual void AdjustEdge(ElementShape& shape) const {}
    // The element's own surfaces; none for the base.
    virtual std::vector<Halvorn::SurfaceUnion> GetSurfaces() const { return {}; }
    // The surfaces whose first outline the edge treatments follow.
    virtual std::vector<Halvorn::SurfaceUnion> GetOutline() const { return GetSurfaces(); }
    // The ring milled by the edge treatment of one side (0 front, 1 back):
    // between the first outline and that outline grown by the edge width.
    // Empty when that side has no width or there is no outline.
    virtual std::vector<Halvorn::SurfaceUnion> GetBevelSurfaces(std::int32_t side, std::int32_t contours) const;
    // The horizontal width of the back or front edge treatment in
    // micrometres; 0 while the edge machining is not active.
    virtual std::int32_t GetBevelDepth(bool back) const;
    // The class's message table; empty for the base.
    virtual const MessageDefs& GetMessageDefs() const { return EmptyMessageDefs(); }
    // One message per active state of at least the severity, in table order,
    // about the element itself (or the ids the state names).
    virtual MessageList CollectMessages(const std::vector<MessageState>& states, std::int32_t minimumSeverity) const;
    // Prepares the working set for a run: on the first run both sets get one
    // inactive state per table entry; later runs only make every working
    // state inactive.
    virtual void ResetMessages();

    // Raises message number of the class's table in the working set with
    // its text formatted from the arguments (those the entry's placeholders
    // name). A number outside the table is logged as an error and ignored.
    template <typename... Args>
    void RaiseMessage(unsigned number, const Args&... args)
    {
        if (MarkRaised(number))
            working_[number].text = FormatMessageText(GetMessageDefs()[number], args...);
    }
    // RaiseMessage about other elements: the state names the ids (the
    // element itself when the list is empty) and shows the subject in place
    // of the element type's name.
    template <typename... Args>
    void RaiseMessageFor(const std::vector<std::uint32_t>& ids, const wxString& subject, unsigned number,
                         const Args&... args)
    {
        if (!MarkRaised(number))
            return;
        MessageState& state = working_[number];
        state.text = FormatMessageText(GetMessageDefs()[number], args...);
        state.elementIds = ids;
        state.subject = subject;
    }

    // Applies the descriptors in order; when any of them changed the
    // element, it is updated and validated, and rolled back from a snapshot
    // taken before when a message blocks or keep is false. The messages of
    // the changed state; empty when nothing changed, and, applying nothing,
    // when the element's panel no longer exists. *changed, when given, says
    // whether a descriptor changed the element (and it was updated).
    MessageList ApplyPropertiesChecked(const std::vector<PropertyInfo>& descriptors, const ToolTable& tools, bool keep,
                                       bool* changed = nullptr);
    // The descriptor of the key with the text (SetText) or the value
    // (SetInt) applied through SetProperty; nothing for an unknown key.
    void SetPropertyText(const wxString& key, const wxString& text);
    void SetPropertyInt(const wxString& key, std::int32_t value);

    // A fine engraving on coated material: a text, HPGL or shape engraving
    // with a tool of at most 0.4 mm, neither a help element nor milled
    // afterwards, on a panel whose material's coating value is 1. False
    // without panel.
    bool IsFineEngravingOnCoated() const;
    // Everything but a fine engraving: help elements, elements that are no
    // engraving and engravings with a tool above 0.4 mm.
    bool IsCoarseOrNotEngraving() const;
    // The number of groups around the element in its panel; 0 at the top
    // level or without panel.
    std::int32_t GetGroupDepth() const;
    // The outermost group around the element; null at the top level or
    // without panel.
    Element* GetTopGroup() const;

    // The element's edge machining is there, its class carries edge
    // machining and it has a front or a back shape.
    bool HasActiveBevel() const;

    // The snap points of the geometry at the last RebuildSurfaceCache.
    const std::vector<SnapPoint>& GetSnapPoints() const { return snapPoints_; }

    std::uint32_t GetId() const { return GetValue(); }
    void SetId(std::uint32_t id)
    {
        static_cast<Halvorn::Identifier<unsigned int>&>(*this) = Halvorn::Identifier<unsigned int>(id);
    }
    std::uint32_t GetType() const { return type_; }

    // The panel's element list runs through this link; the panel sets it.
    Element* GetNext() const { return next_; }
    void SetNext(Element* next) { next_ = next; }
    // The group whose member list the element was first put in, as that
    // group keeps it (Group::AddMember, RemoveMember, Clear); null while it
    // is in none. Whether that group lies on a panel is for the panel to
    // say (ElementPanel::FindParentGroup).
    Element* GetOwningGroup() const { return owningGroup_; }
    void SetOwningGroup(Element* group) { owningGroup_ = group; }

    std::int32_t GetFlags() const { return flags_; }
    std::int32_t GetUnitSystem() const { return unitSystem_; }
    void SetUnitSystem(std::int32_t unit) { unitSystem_ = unit; }
    std::int32_t GetOutlineLengthField() const { return outlineLength_; }
    void SetOutlineLengthField(std::int32_t length) { outlineLength_ = length; }
    std::int32_t GetToolDiameter() const { return toolDiameter_; }
    void SetToolDiameter(std::int32_t diameter) { toolDiameter_ = diameter; }
    bool IsAutoTool() const { return autoTool_; }
    void SetAutoTool(bool automatic) { autoTool_ = automatic; }
    EngraveMode GetEngraveMode() const { return engraveMode_; }
    const wxString& GetName() const { return name_; }
    void SetName(const wxString& name) { name_ = name; }
    const std::vector<std::uint8_t>& GetExtensionBytes() const { return extension_; }
    void SetExtensionBytes(std::vector<std::uint8_t> bytes) { extension_ = std::move(bytes); }
    bool IsExcludedFromExtents() const { return excludedFromExtents_; }
    void SetExcludedFromExtents(bool excluded) { excludedFromExtents_ = excluded; }
    bool IsCreated() const { return created_; }
    void SetCreated(bool created) { created_ = created; }
    // The panel, or null when the element has none or it no longer exists.
    std::shared_ptr<ElementPanel> GetPanel() const { return panel_.lock(); }
    // The settings record of the program the element's panel belongs to.
    // Without a panel (before it is placed, after it left its panel or the
    // panel is gone): the record the element was made for, that is the one
    // it was last given (SetProgramSettings), copied with (CopyFrom) or
    // placed with (its last panel's); the record of defaults
    // (DefaultSettings) for an element made with none of them. An edge
    // machining without a panel reads the record of the element it
    // machines.
    const GlobalSettingsRecord& GetProgramSettings() const;
    // Makes the record the one the element reads while it has no panel; the
    // record must outlive the element (the program's context owns it).
    void SetProgramSettings(const GlobalSettingsRecord& settings) { settings_ = &settings; }
    // Whether that record's administrator flags switch administrator mode on.
    bool InAdminMode() const;
    // The turned bound rectangle, relative to the reference point.
    Position GetTurnedBoundsMin() const { return turnedMin_; }
    Position GetTurnedBoundsMax() const { return turnedMax_; }
    // The outer bound rectangle that groups keep.
    Position GetOuterBoundsMin() const { return outerMin_; }
    Position GetOuterBoundsMax() const { return outerMax_; }
    // The edge machining; null only in an edge machining itself.
    Bevel* GetBevel() const { return bevel_.get(); }
    const std::vector<MessageState>& GetCommittedMessages() const { return committed_; }
    std::vector<MessageState>& GetCommittedMessages() { return committed_; }
    const std::vector<MessageState>& GetWorkingMessages() const { return working_; }
    std::vector<MessageState>& GetWorkingMessages() { return working_; }

protected:
    // Refers to the panel weakly and, while it exists, takes its program's
    // record as the one read without a panel; nothing else is updated.
    void AttachToPanel(std::weak_ptr<ElementPanel> panel);
    // Clears the back edge of an active edge machining (depth and shape)
    // unless the flags word is exactly the reverse-side bit; without a front
    // edge either the element gets a fresh, inactive edge machining.
    void DropBackEdgeMachining();
    // When the element lies in a group of its panel, that group's Update.
    void NotifyChanged();
    // The end of every class's DoValidate: with commit the working and
    // committed sets change places and the committed messages are answered,
    // else the working ones (severity 1 and above, through CollectMessages).
    MessageList EndValidation(bool commit);
    // Raising's bookkeeping: marks working state number active, and new when
    // the committed state is not active. False, with an error logged, for a
    // number outside the class's table.
    bool MarkRaised(unsigned number);
    // The first 13 bytes of the records of the elements with an automatic
    // tool: position x and y, the flags with bit 0x100 set while AutoTool is
    // on and cleared otherwise (the element keeps the flags so written), and
    // the unit system as a signed byte.
    void PutAutoToolRecordHead(std::uint8_t* block) const;
    // Reads those bytes back: AutoTool is bit 0x100 of the flags.
    void GetAutoToolRecordHead(const std::uint8_t* block);

    Element* next_ = nullptr;
    Element* owningGroup_ = nullptr;
    std::uint32_t type_ = 0;
    std::int32_t flags_ = 0;
    std::int32_t unitSystem_ = -1;
    std::int32_t outlineLength_ = -1;
    std::int32_t reserved_ = 0;
    std::int32_t toolDiameter_ = -1;
    bool autoTool_ = false;
    EngraveMode engraveMode_ = EngraveAutomatic;
    wxString name_;
    std::vector<std::uint8_t> extension_;
    std::uint32_t colourWord_ = 0xFF000000u;
    std::int32_t colourCount_ = 1;
    bool excludedFromExtents_ = false;
    bool created_ = false;
    std::weak_ptr<ElementPanel> panel_;
    // The record read without a panel; null: DefaultSettings.
    const GlobalSettingsRecord* settings_ = nullptr;
    Position size_;
    Position position_;
    Position refOffset_;
    std::int32_t angle_ = 0;
    Position outerMin_;
    Position outerMax_;
    Position turnedMin_;
    Position turnedMax_;
    std::unique_ptr<Bevel> bevel_;
    std::vector<MessageState> committed_;
    std::vector<MessageState> working_;
    mutable std::vector<wxString> propertyNames_;
    std::vector<SnapPoint> snapPoints_;
};

} // namespace Halvorn::PWCore
