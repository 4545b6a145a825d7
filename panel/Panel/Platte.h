// The document of one front panel: the element list with the panel outline
// first (ElementList), the settings stored with it, its file name and the
// ids of its elements, which its parts share: the imported files
// (ImportedFiles), the undo history (UndoHistory) and the modified flag with
// its change listeners (ModifiedFlag), the selection with the hit test and
// the last action (ElementSelection), the view (ViewMapping), the thickness
// and material answers with the trial override (OutlineProperties) and the
// templates of new elements (ElementTemplates). The panel forwards what its
// callers call most and gives access to a part where they use its many
// functions. A panel is always owned through shared pointers; its elements
// keep weak references to it.
#pragma once

#include "Display/ScreenMapping.h"
#include "Font/EscapeWarning.h"
#include "Geometry/Point.h"
#include "Geometry/Rect.h"
#include "Other/SnapSearch.h"
#include "Panel/Closure.h"
#include "Panel/DerivedContourFiles.h"
#include "Panel/ElementList.h"
#include "Panel/ElementSelection.h"
#include "Panel/ElementTemplates.h"
#include "Panel/ImportedFiles.h"
#include "Panel/LastAction.h"
#include "Panel/Model/ElementMessage.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/ErrorReference.h"
#include "Panel/Model/PanelSettings.h"
#include "Panel/Model/PropertyList.h"
#include "Panel/ModifiedFlag.h"
#include "Panel/Objects/Contour.h"
#include "Panel/Objects/GraphFiles.h"
#include "Panel/Objects/HPGLFile.h"
#include "Panel/OutlineProperties.h"
#include "Panel/PanelCombining.h"
#include "Panel/PanelElementLists.h"
#include "Panel/PanelOverride.h"
#include "Panel/PanelRecords.h"
#include "Panel/UndoHistory.h"
#include "Panel/ViewMapping.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class wxDC;

class GripList;
class hvnNode;

namespace Halvorn {
class Display2D;
class Drafter2dBase;
struct Marker;
} // namespace Halvorn

namespace Halvorn::PWCore {

class Border;
class Display;
class DepthSortedList;
class DXFContour;
class Element;
class Group;
class TCodeRead;
class ToolTable;
class TPreis;
class UndoStep;
class PropertyInfo;
struct WeighingImage;
struct MaterialAreaAndWeight;
struct PrintRaster;

class Platte : public ElementPanel, public ScreenMapping, public std::enable_shared_from_this<Platte> {
public:
    // An empty panel of the program whose settings record is handed in; the
    // record must outlive the panel.
    explicit Platte(const GlobalSettingsRecord& programSettings);
    Platte(const Platte&) = delete;
    Platte& operator=(const Platte&) = delete;
    // Destroys every element of the list.
    virtual ~Platte();

    // Appends the element at the end of the list, attaches it to this panel
    // (SetPanel) and gives it back. The panel must be owned by a shared
    // pointer (std::bad_weak_ptr otherwise; the element is then destroyed).
    Element* AppendElement(std::unique_ptr<Element> element);
    // The first element of the list; the others follow through their links.
    Element* GetFirstElement() const override { return elements_.GetFirst(); }

    // Calls the callable for every element in list order, descending into
    // groups. Groups of the list (and those directly in them) are passed too
    // when reportGroups is set.
    void ForEachElement(const std::function<void(Element&)>& callable, bool reportGroups) const override;
    // Whether the element is one of the panel's, in a group or not (a group
    // itself is not counted).
    bool ContainsElement(const Element* element) const;
    // The group that directly holds the element when it lies, through
    // groups of type 1, in a group of the list; null for an element at the
    // top level or in a group off the panel.
    Element* FindParentGroup(const Element* element) const override;
    // The search for the snap point nearest the target within the catch
    // distance (micrometres) among every element's snap points, groups'
    // own included.
    SnapSearch FindSnapPoint(const Halvorn::Point<long, 3u>& target, std::int32_t catchDistance) const;
    // The snap search of the mode: 3 and 4 offer every element's snap
    // points (groups' own included) within 20 pixels, 5 the corners, edge
    // midpoints and centre of the first element (the outline) within 100
    // pixels, as kind 1 with value 2; other modes search nothing. True with
    // the outputs set when a candidate was caught.
    bool FindSnapPoint(const Halvorn::Point<long, 3u>& target, std::int32_t mode, Halvorn::Point<long, 3u>& position,
                       std::int32_t& kind, Halvorn::Point<long, 3u>& first, Halvorn::Point<long, 3u>& second,
                       std::int32_t& value) const;
    // Takes the element out of the list, or out of the group that holds it,
    // and hands it back; null when the panel does not hold it. Its ids (its
    // members' with it) leave the panel's id set; an engraving taken out has
    // the outline validated again.
    std::unique_ptr<Element> UnlinkElement(const Element* element) override;

    // Loading a panel file into this new, empty panel: remembers the path,
    // reads the file (ReadElements) and gives the first element read, null
    // for a file without elements. Throws the reader's TLoadError.
    Element* LoadFromFile(const wxString& path, PanelInfoBlock& block);
    // The load loop: the panel information into the block (the graphics
    // flag taken from its byte 32), the header's count of elements read and
    // appended, all moved so that the first one's box starts at (0, 0) (the
    // block's origin moved alike), then the selection cleared, unused
    // contour files of several contours removed, the extents refitted and
    // every id made unique. With a copy number of 0 or more, every element
    // read after the outline gets the serial numbers of that copy from the
    // outline's serial-number counters. Throws TLoadError 10 for bad data
    // (a position or origin moved outside 32 bits among it) and 99 when the
    // progress report asks to stop, and what the serial-number expansion
    // throws; the elements read stay.
    Element* ReadElements(TCodeRead& reader, PanelInfoBlock& block, std::int32_t copyNumber = -1);
    // The element of the record type loaded from the reader; for a library
    // element (type 7) that was turned into other elements, that
    // replacement in its place. TLoadError 10 for a type the panel cannot
    // make and for values the element refuses (its Halvorn::ValueError).
    virtual std::unique_ptr<Element> CreateElementFromRecord(TCodeRead& reader, std::uint16_t type);
    // An element not yet in the panel (as read from a panel file): a free
    // contour whose file holds several contours gives way to a group of free
    // contours of one contour each, a group has each such direct member
    // replaced at its place (deeper groups are not visited); the element to
    // use in its place. With fitTools the parts' tools are fitted (hints
    // 10007 and 10008), with dropUndoHistory the undo list is emptied after
    // a split.
    virtual std::unique_ptr<Element> SplitMultiContours(std::unique_ptr<Element> element, bool fitTools,
                                                        bool dropUndoHistory);
    // The same split of a free contour the caller has just inserted with the
    // last undo step: the parts are grouped and selected, and that step, the
    // removal of the original, the insertion of the parts and the grouping
    // become one step of kind 14. The group, or the element when nothing was
    // split.
    Element* SplitInsertedContour(Element* element, bool fitTools);

    // Writes the panel file: unencrypted (neither compressed nor
    // scrambled) when the outline says so, else scrambled and compressed as
    // asked; "PT70" when the panel uses special colours, else "PT64"; the
    // block (zeros without one), the files in use, the separate archive of
    // external graphics files at archivePath (emptied when none is
    // written), the elements and "Sysinfo". The file replaces the target
    // only when complete, and only then is the panel marked saved. Throws
    // PlwSaveError (the target left as it was) or Halvorn::Error.
    bool SaveToFile(const wxString& path, const PanelInfoBlock* block, wxString& archivePath, bool loadFiles,
                    bool compress);
    // The selection, or the whole panel without selection, as a scrambled
    // memory image in the buffer (sized by GetSaveSize); the bytes written,
    // the 8 closing zeros that follow not counted. Throws PlwSaveError 10
    // when the buffer is too small.
    std::size_t SaveToMemory(std::uint8_t* buffer, std::size_t size, const PanelInfoBlock* block, bool compress);
    // Pastes a clipboard image (the memory form of the panel file) as new
    // elements with one undo step of kind 11, selected. Without an image
    // the warning "Die Daten in der Zwischenablage sind ungültig." is logged
    // and nothing changes. The image's panel information goes to the block
    // when one is given. Outlines are left out, and so are printed graphics
    // on a material that cannot be printed (graphicsSkipped); helpPasted
    // tells that a help element came in. While a pasted element equals
    // (within 10 micrometres) an element of the panel, all pasted elements
    // move by 10 mm on both axes (once only for an element that does not
    // move, a group without members). Nothing is inserted when no element is
    // left. The selection is cleared first. Throws the reader's TLoadError
    // for bad data; the elements read until then are destroyed and the
    // panel keeps its elements.
    void PasteClipboard(const std::uint8_t* image, std::size_t size, PanelInfoBlock* block, bool& helpPasted,
                        bool& graphicsSkipped);
    // The block of the panel's settings and outline values; with convert
    // and an outline grinding its edges, with the entry ("EDGR", 1000)
    // while the panel's own list stays without it.
    static void FillPanelInfo(Platte& panel, PanelInfoBlock& block, bool convert);
    // Takes the block's settings and, with an outline, its outline values;
    // with convert each "EDGR" entry leaves the list and sets the outline's
    // edge grinding.
    static void ApplyPanelInfo(Platte& panel, const PanelInfoBlock& block, bool convert);

    // The panel outline: the first element of type 2; without one the
    // borrowed outline (BorrowOutline); null when there is none or it is
    // not a Border.
    Border* GetBorder() const override;
    // FindElementsByIds over this panel.
    std::vector<Element*> FindElementsById(const std::vector<std::uint32_t>& ids) const override;

    // The price of the panel: null without outline. Otherwise a completed
    // calculation (TPreisFraes with the default tool table and the price
    // base "Preise") that has priced every element, group members in their
    // place, the special colours, the printing when asked for, the infill,
    // the weight (with an HTML target) and the panel-wide charges; the
    // caller reads and destroys it. The HTML sheet goes to the target when
    // one is given, with a notice after its head when the outline box has
    // no width or height (the weight is then 0); the file name titles it. An error on the way destroys
    // the calculation and passes on.
    std::unique_ptr<TPreis> CalculatePrice(wxString* htmlTarget, const wxString& fileName);
    // The size in micrometres of the printed part of the panel (which has
    // an outline): the outline's size with its flood white set; else the
    // span of the print layer's painted pixels at 75 dpi (white ones only
    // with the outline's PrintWhite), help elements left out, a span over
    // the whole raster giving the outline's exact size; (0, 0) when
    // nothing is printed or the raster has no pixels.
    Halvorn::Point<long, 3u> GetPrintExtent() override;
    // The printed elements drawn onto a PDF page of the outline extents and
    // rendered at the resolution: width int(page width / 25.4 mm × dpi +
    // 0.5), height alike; printed says whether the border engraving is
    // printed. No pixels for a page narrower or lower than one pixel. A
    // graphic refused at a bound of the PDF renderer before is drawn as its
    // marked placeholder; where the render passes a bound, each graphic is
    // tried alone (FindRefusedGraphics) and the layer drawn again with
    // those that pass it alone as their placeholders.
    // Throws std::bad_alloc for a raster of more than 2^31 - 1 bytes, and
    // the drawing's and the renderer's errors.
    PrintRaster RasterizePrintLayer(bool printed, std::int32_t dotsPerInch);
    // The panel as a raster at the resolution: width int(page width / 25.4
    // mm × dpi + 0.5), height alike, 4 bytes a pixel (red, green, blue and
    // the white ink 0-255 of a print file), rows from the top. A print file
    // (view false) holds the printed layer's colours and white; a view file
    // what the panel looks like, engraved lines black. printed says whether
    // the border engraving is printed. byteCount, width and height receive
    // the raster's size. None, with "Operation benötigt mehr Speicher als
    // verfügbar ist" logged, when a raster cannot be had (also one of more
    // than 2^31 - 1 bytes); an empty raster for a page of no pixels. Graphics
    // refused at a bound of the PDF renderer are drawn as RasterizePrintLayer
    // draws them. The drawing's and the renderer's other errors pass on.
    std::optional<std::vector<std::uint8_t>> ExportToTIFF(bool view, bool printed, std::int32_t dotsPerInch,
                                                          std::size_t& byteCount, std::int32_t& width,
                                                          std::int32_t& height);
    // The estimated weight in hundredths of a gram, truncated: the material
    // left in the weighing image (thickness as depth scale) times the
    // outline's density; 0 for an outline box without width or height.
    // Throws what RenderForWeighing throws otherwise and Halvorn::Bug
    // "Drafter2dWeight: Found object with negative depth!" for a depth below
    // 0 other than -1 (through).
    std::int32_t GetWeight() const;
    // The area in square millimetres that keeps some material; 0 for an
    // outline box without width or height.
    double GetMaterialArea() const;
    // Whether the outline box (GetPanelExtents with flag 4) has a width and
    // a height.
    bool HasOutlineArea() const;
    // Both from one weighing image.
    MaterialAreaAndWeight GetMaterialAreaAndWeight() const;
    // The panel drawn through the weighing drafter into an image of about
    // one million pixels: s = sqrt(1,000,000 / (w x h)) pixels per
    // millimetre for the outline box of w x h mm (GetPanelExtents with
    // flag 4), width and height truncated, black where nothing is painted,
    // the box's lower left corner on the image's lower left pixel.
    // Throws Halvorn::ValueError "Border must not be null." without outline
    // and one naming the size for an outline box without width or height
    // (no scale can be had); errors of the elements and the drafter pass on.
    WeighingImage RenderForWeighing(Halvorn::Drafter2dBase& drafter) const;
    // The remaining material in cubic centimetres weighed the other way: the
    // elements drawn through a 2D display of drawing type 5 into a weighing
    // drawing area over the outline box, outlines first, then by machining
    // depth (through cuts last); text, HPGL and shape engravings and printed
    // graphics carry no material and are left out; the outline's edge
    // machining takes its material as in the other views. Throws
    // Halvorn::ValueError without outline or for a thickness of 0 or less.
    double GetMaterialVolumeByDisplay() const;

    // A new empty contour file for the panel's collection (not added to it):
    // its FileId a random number from 1 to 2147483647 that no file of the
    // collection has; named the name, with appendId "#" and that number,
    // then ".dxf". CreateContourFile is the same function.
    std::unique_ptr<hvnContour> NewContourFile(const wxString& name, bool appendId);
    std::unique_ptr<hvnContour> CreateContourFile(const wxString& name, bool appendId);
    // A free contour of a new contour file (NewContourFile with the name and
    // appendId) whose one contour is the surface (a composite without holes
    // as its bounded outer), appended to the panel unselected and updated,
    // with no undo step. depth AutomaticDepth makes a surface with holes a
    // cavity of depth 0, any other one cut through; a depth below 0 cuts
    // through, 0 or more makes a cavity of that depth. A tool above 0 is the
    // tool diameter (inner corners of half of it), accepted when its milled
    // contour can be derived; otherwise the milling cutters of exactly 3, 2
    // and 1 mm of the default tool table are tried in that order and the
    // first whose milled contour is not empty is kept. Placed by its centre
    // at the centre of the file's bounds (halves rounded away from zero).
    // Null, with neither element nor file left behind, when no tool is
    // accepted. Throws Halvorn::Error, creating nothing, for an empty name
    // without appendId and for a track or a composite whose outer is no
    // bounded surface; its older message is the context "Fehler beim
    // Anlegen der DXF-Resource". Errors of the milling pass leave neither
    // element nor file behind.
    Element* CreateDxfContour(const Halvorn::SurfaceUnion& surface, std::int32_t depth, std::int32_t tool,
                              const wxString& name, bool appendId);
    // Replaces a free contour of the panel (in a group or not) whose file
    // holds several contours by one free contour per contour, each on its
    // derived file, over its contour, in the source's group and selected.
    // The removal of the source and the insertion of the parts are two undo
    // steps followed by the grouping of the parts (GroupSelection) with
    // groupResult, else one undo step. Nothing changes, not even the
    // selection, for an element of another kind, one the panel does not
    // hold, or a file of fewer than two contours.
    void MakeDxfContourFromElement(Element* element, bool groupResult);
    static constexpr std::int32_t AutomaticDepth = -2147483647 - 1;

    // The elements of the list, skipping those on the reverse side unless
    // asked, sorted for drawing and production (groups expanded).
    std::unique_ptr<DepthSortedList> GetDepthSortedElements(bool includeReverseSide) const;
    // Updates every printed graphic (type 15) in the order of the depth
    // sorted list of all elements.
    void UpdateGraphicItems();

    // Whether a top-level element that is no help element is a graphic
    // (type 15) without visible content, or a printed engraving with a
    // colour of its own, or a group holding such an element at any depth
    // (the help-element test is not applied inside groups).
    bool HasUnderprintElements() const;
    // Whether an engraving (group members included), not a help element,
    // uses engraving colour number 1.
    bool UsesEngravingColorOne() const;
    // Whether a top-level engraving (text, HPGL or shape) that is no help
    // element is engraved rather than printed; groups are not looked into.
    bool HasEngravedElement() const;

    // The program's settings record the panel was made with.
    const GlobalSettingsRecord& GetProgramSettings() const override { return programSettings_; }
    // The panel's settings, stored in its panel information block.
    PanelSettings& GetSettings() override { return settings_; }
    const PanelSettings& GetSettings() const override { return settings_; }

    // Stores the display unit; with propagate, also in every top-level
    // element.
    void SetUnitSystem(std::int32_t unit, bool propagate = false);

    // The panel properties. Each answers the trial override when its kind is
    // in force, else the outline's value, else the value of a panel without
    // outline given with each.
    // The thickness in micrometres: the trial override's, then the one set
    // with SetThickness, then the outline's; the default thickness (2500).
    std::int32_t GetThickness() const override;
    // The thickness of a panel without outline, in micrometres.
    void SetDefaultThickness(std::int32_t thickness) { properties_.SetDefaultThickness(thickness); }
    // The engraving setting (0 automatic, 1 engrave, 2 print); -1.
    std::int32_t GetEngravingColor() const override;
    // Whether the print is underlaid with white; true.
    bool GetPrintWhite() const override;
    // The material number; 1.
    std::int32_t GetMaterial() const override;
    // The material colour number; 1.
    std::int32_t GetMaterialColor() const override;
    // Whether the outline is of the customer's material; false.
    bool IsCustomerMaterial() const override;
    // Whether the material takes bolts: every material but 50 and 211; true.
    bool MaterialAllowsBolts() const override;
    // The outline's material in its material list has the coating value 1;
    // false without outline, without list or for an unknown material. Never
    // reads the trial override.
    bool IsMaterialCoated() const override;
    // The same material has any coating; false in the same cases.
    bool HasMaterialCoating() const override;
    // Over the engravings that are produced (neither printed nor help
    // elements), group members included: 0 when there are none, 2 when all
    // are milled afterwards, 3 when none is, 1 when they are mixed.
    std::int32_t GetEngravingMillOrder() const override;
    // Whether the engravings are machined after the surface treatment: true
    // when all produced engravings are milled afterwards, false when none is,
    // otherwise (none or mixed) IsMaterialCoated.
    bool IsMilledAfterCoating() const override;

    // The view mapping between panel micrometres and window pixels
    // (ViewMapping::ToScreen, ToPanel).
    Halvorn::Point<long, 3u> ToScreen(const Halvorn::Point<long, 3u>& point) const override
    {
        return view_.ToScreen(point);
    }
    Halvorn::Point<long, 3u> ToPanel(const Halvorn::Point<long, 3u>& pixel) const { return view_.ToPanel(pixel); }
    // The window size with a margin, or with fixed offsets and scale, fitted
    // to the extents (ViewMapping::SetViewSize, SetViewScale).
    void SetViewSize(const Halvorn::Point<long, 3u>& size, const Halvorn::Point<long, 3u>& margin)
    {
        view_.SetViewSize(size, margin);
    }
    void SetViewScale(const Halvorn::Point<long, 3u>& size, std::int32_t offsetX, std::int32_t offsetY, double scale)
    {
        view_.SetViewScale(size, offsetX, offsetY, scale);
    }
    // The view: its scale, offsets, window size and extents.
    ViewMapping& GetView() { return view_; }
    const ViewMapping& GetView() const { return view_; }
    // The box in millimetres from the first element's position over the
    // boxes of the top-level elements: flags bit 0 leaves out printed
    // elements (never the outline), bit 1 help elements, bit 2 takes
    // outlines only. (0, 0)-(0, 0) without elements.
    Halvorn::Box GetPanelExtents(std::int32_t flags) const;
    // The extents from GetPanelExtents, grown by the extra box when it has
    // a width and a height; then the files in use are marked and the view
    // is fitted.
    virtual void UpdateExtents(bool skipPrinted, bool skipHelp, const Halvorn::Box& extra);
    void UpdateExtents(const Halvorn::Box& extra) { UpdateExtents(false, false, extra); }
    // While one lives, the insertions that update the extents after each
    // element (InsertElement, InsertElementAt) leave that to the end of the
    // outermost one, which updates them once (UpdateExtents without extra
    // box) when any insertion asked: putting back thousands of elements goes
    // over the panel once instead of once per element.
    class ExtentsBatch {
    public:
        explicit ExtentsBatch(Platte& panel);
        ExtentsBatch(const ExtentsBatch&) = delete;
        ExtentsBatch& operator=(const ExtentsBatch&) = delete;
        ~ExtentsBatch();

    private:
        Platte& panel_;
    };
    // The extents' size in micrometres; withOutline takes for each side at
    // least twice the outline's size.
    Halvorn::Point<long, 3u> GetPanelSize(bool withOutline) const;
    // The box in millimetres from the first element's position over the
    // boxes of the chain's outlines that are no help elements.
    static Halvorn::Box GetOutlineExtents(const Element* first);
    // Moves the point to the nearest grid line of the grid size, offset and
    // origin; halfway points move away from offset + origin. Nothing for a
    // grid size of 0.
    void SnapToGrid(Halvorn::Point<long, 3u>& point) const;

    // The trial override record, made with kind 7 (none) on first use; it
    // lives as long as the panel. The caller keeps and restores its value
    // and kind around a validation.
    PanelOverride& GetTrialOverride() { return properties_.GetTrialOverride(); }

    // The change listeners, not owned: the newest is called first, with the
    // new modified state, whenever the flag changes.
    void AddObserver(Closure<void, bool>* observer) { modifiedFlag_.AddObserver(observer); }
    void RemoveObserver(Closure<void, bool>* observer) { modifiedFlag_.RemoveObserver(observer); }
    // Whether the document differs from its saved state.
    bool IsModified() const { return modifiedFlag_.IsSet(); }
    // Sets the modified flag for a change made outside the undo history,
    // telling the listeners when it was clear; gives the previous flag. No
    // undo or redo brings back the saved state after such a change: only
    // the next save clears the flag.
    bool SetModified() override;
    // Clears the modified flag, telling the listeners when it was set. With
    // mark saved, the state after the current last undo step (or the empty
    // history) becomes the saved one.
    // The special processings' modified flag is cleared in every case.
    void ClearModified(bool markSaved);

    // The undo history. AddUndo takes a step that has made its change:
    // appended to the undo list, the redo list destroyed, the document
    // modified. Undo and Redo empty the selection, move the last undo step
    // (the first redo step) across, set the modified flag by whether the
    // saved state is reached, recompute the extents and validate the
    // top-level elements quietly; with an empty list they only empty the
    // selection.
    void AddUndo(std::unique_ptr<UndoStep> step);
    void Undo();
    void Redo();
    // The number of undo steps and of redo steps.
    std::int32_t GetUndoCount() const { return history_.GetUndoCount(); }
    std::int32_t GetRedoCount() const { return history_.GetRedoCount(); }
    // The history itself, for its kinds, its last step, its clearing and the
    // merging of its steps.
    UndoHistory& GetUndoHistory() { return history_; }
    const UndoHistory& GetUndoHistory() const { return history_; }

    // Creating elements. A new element of the type from its template (the
    // class defaults without one), edited through the edit hook with
    // withHook (answer 2 discards it), placed at the point with one undo
    // step; free contours of several contours are split into a group, which
    // is then the answer. Null for types without creation and when
    // discarded.
    Element* CreateElement(std::uint32_t type, std::int32_t kind, const Halvorn::Point<long, 3u>& point, bool withHook);
    // A hole (3), rectangular cut-out (4) or engraved shape (10) sized by the
    // dragged box and placed at its centre (halves rounded away from zero).
    // Null for other types, a line of no length and an element with
    // blocking messages.
    Element* CreateElementByDrag(std::uint32_t type, std::int32_t kind, const Halvorn::Point<long, 3u>& first,
                                 const Halvorn::Point<long, 3u>& second, std::int32_t unitSystem);
    // Places the elements of a placement text: items of a letter, one
    // character skipped whatever it is, then values (number expressions,
    // millimetres or degrees) separated by commas or blanks and closed by
    // ';', a value left out at the end counting as 0: B x, y, diameter and
    // a token (G thread, S countersink); D x, y, diameter, width, shape (its
    // integer part), tool, angle, automatic tool (0 off); F x, y (a
    // pocket); R x, y, width, height, corner radius, tool, angle; M x, y
    // (no element). A negative x counts from the outline's right edge, a
    // negative y from its top. The elements are marked as system holes, in
    // millimetres, inserted selected with one undo step of kind 2 and
    // validated; with a blocking message all of them are taken back. False
    // with no messages, nothing inserted, for text off the grammar; else
    // true with the blocking messages.
    std::pair<MessageList, bool> InsertFromText(const wxString& text);
    // Keeps a copy of the element as its type's template, moves it to the
    // point, inserts it selected with one undo step and records the
    // insertion as the last action. Null for a null element.
    Element* PlaceNewElement(std::unique_ptr<Element> element, const Halvorn::Point<long, 3u>& point);
    // The low-level insertion. The element is attached to the panel; with
    // validate its blocking messages bring up the warning box (the insertion
    // goes on); with withUndo it is inserted through an insertion step, else
    // with append it is appended (extents recomputed, ids made unique); with
    // select it is added to the selection. The panel owns the element once
    // it is in the list; with neither withUndo nor append the caller keeps
    // it. True.
    bool InsertElement(Element* element, bool select, bool withUndo, bool validate, bool append);
    // Puts the element back into the list at the place counted from 0
    // (appended at or beyond the end), attached to the panel, the extents
    // recomputed and the ids made unique as an appended insertion does; the
    // panel owns it. An undo gives an element its place again with it.
    // With after, an element of the list, it goes right after that one
    // instead, without counting the places (an undo that knows the element
    // before it); without after in the list the place counts.
    Element* InsertElementAt(std::unique_ptr<Element> element, std::size_t place, Element* after = nullptr);
    // Whether the element is one of the list's (not one inside a group).
    bool IsListed(const Element* element) const { return elements_.IsListed(element); }
    // The element before it in the list; null for the first one and for one
    // the list does not hold.
    Element* GetPrevious(const Element* element) const { return elements_.GetPrevious(element); }
    // The element of another panel's list taken out of it and inserted into
    // this one (a copy of one that panel's list does not hold, or of one of
    // this panel), with its imported file moved here; null for an element
    // of a kind that is not copied. Throws Halvorn::ValueError for a null
    // element or one without panel, Halvorn::Error for a type-1 element that
    // is no group.
    Element* TakeOverElement(Element* element, bool select);
    // Moves the element's contour, graphics or HPGL file from its panel's
    // collection into this panel's (an identical file here is reused).
    // Throws Halvorn::ValueError when the element has no panel.
    void TakeOverImportFile(Element* element);
    // Gives the element (members of a group or macro object first) ids the
    // panel does not hold yet, and enters them.
    void MakeIdsUnique(Element& element);
    // Appends to the selection (ElementSelection::Add).
    void AddToSelection(Element* element, bool update, bool refuseOutline)
    {
        selection_.Add(element, update, refuseOutline);
    }
    void AddToSelection(const std::vector<Element*>& elements) { selection_.Add(elements); }

    // Editing the selection, each one undo step. Moves the selection's
    // reference point to the point (as copies with copy; without withUndo
    // the step is not kept).
    void MoveSelection(const Halvorn::Point<long, 3u>& point, bool copy, bool withUndo);
    // Aligns the selection by the horizontal and vertical AlignMode to the
    // reference element (AlignReference: first or last selected, the
    // outline; the outline always for a single element), which stays; one
    // undo step of kind 7. Nothing without selection or reference.
    void AlignSelection(std::int32_t horizontal, std::int32_t vertical, std::int32_t reference);
    // Spreads the anchors of two or more selected elements evenly, in the
    // order of their anchors, over the selection's own range, the panel
    // (AlignReference::Panel) or the panel less margins of 1 / (2n + 2) of
    // its size (PanelWithMargins); in mode 4 the gaps become equal. One undo
    // step of kind 7; nothing for fewer than two elements.
    void DistributeSelection(std::int32_t horizontal, std::int32_t vertical, std::int32_t reference);
    // Turns the selection about the centre by the angle (1/1000 degree).
    void RotateSelection(const Halvorn::Point<long, 3u>& centre, std::int32_t angle, bool copy);
    // Mirrors the selection about x = axis (verticalAxis) or y = axis; nothing
    // when an element cannot be mirrored.
    void MirrorSelection(std::int32_t axis, bool verticalAxis, bool copy);
    // Snaps every selected element's position to the grid.
    void SnapSelectionToGrid();
    // Scales the selection box onto the box of the two corners (mirroring
    // when they are reversed, which every element must allow, else the
    // refusal is logged). A scaling with blocking messages is taken back;
    // the answer holds its blocking messages, empty after success.
    MessageList RescaleSelection(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second);
    // Moves the node of the one selected element to the point: only for a
    // grip on a point of the element (direction 9); nothing otherwise.
    void MoveElementNode(const Halvorn::Point<long, 3u>& point, const hvnNode& node);
    // The grips of the selection, new for the caller: the element's own
    // grips for one element that has them, else for a scalable selection the
    // four corner grips, after four edge grips when freely scalable (see
    // MakeBoxGrips); empty otherwise.
    GripList GetSelectionGrips() const;
    // Sets the outline's size to the box of the two corners and moves the
    // elements by -first; taken back when the outline gets blocking
    // messages. The outline's messages; empty, changing nothing, for a
    // contour outline or a panel without outline.
    MessageList ResizePanel(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second);
    // Repeats the last insertion, move or rotation.
    void RepeatLastAction();

    // Thickness and material checks. The messages of every top-level
    // element validated with the thickness in force (apply keeps new
    // automatic tools); the trial override is restored on every exit.
    MessageList ValidateWithThickness(std::int32_t thickness, bool apply);
    // Validates with the thickness; when messages arise, one tool-change
    // step keeps the tools of the elements concerned before the new tools
    // are applied. Whether messages arose.
    bool CheckThicknessChange(std::int32_t thickness);
    // The messages of the elements for the material or thickness put into
    // the trial override; empty without outline, thickness or override.
    MessageList ValidateMaterialChange();
    // On material with coating value 1, the fine engravings not yet milled
    // afterwards are set to be (one snapshot step with withUndo). Whether
    // anything changed.
    bool SetMillAfterwardsForCoating(bool withUndo);
    // The checks after an outline edit, their steps merged into the edit's.
    void AfterOutlineChange();
    // Validates the outline and commits its messages.
    void RevalidateOutline();
    // Validates every top-level element against the default tool table and
    // commits its messages, as "Warnungen aktualisieren" does.
    void RevalidateElements();
    // Empties every contour file's cache and renews every element's edge
    // data.
    void ClearContourCaches();

    // Combines the elements (group members taken as they are) by geometry,
    // in one undo step; the elements that went into a result become help
    // elements. Mode 0: elements of equal side and depth whose outlines
    // overlap become one new free contour per united region (file
    // "contour#id.dxf"), with the smallest tool of its elements, their edge
    // machining when all agree, messages 3 (a tool unknown) and 4 (edge
    // machining differs). Mode 1: the through cuts are cut out of the
    // outline, which takes the shape of the largest remaining region: an
    // axis-parallel rectangle with equal corner radii when it is one and has
    // no holes, else a new contour file "panel_#id.dxf"; the other elements
    // move with the outline's corner, messages 2 (tool) and 4 on the
    // outline. Nothing changes, and no step is made, when nothing combines.
    void CombineElements(const std::vector<Element*>& elements, std::int32_t mode);

    // Structural edits and selection tools.
    void DeleteSelection();
    void GroupSelection(bool append);
    void UngroupSelection();
    void UngroupAll(bool keepFlagged);
    // Takes old out and appends replacement; with withUndo the answer is the
    // step (a removal with the insertion as trailing step) for the caller to
    // add.
    std::unique_ptr<UndoStep> ReplaceElement(Element* old, Element* replacement, bool withUndo);
    // Pockets of shape codes 0, 16, 18 become holes, 1, 17, 19 cut-outs, in
    // one undo step. The new elements.
    std::vector<Element*> ConvertPocketsToHoles(const std::vector<Element*>& elements);
    // Holes and cut-outs become pockets of the depth, in one undo step; the
    // conversions refused go to failures with the element's id.
    std::vector<Element*> ConvertHolesToPockets(const std::vector<Element*>& elements, std::int32_t depth,
                                                std::vector<ErrorReference>& failures);
    // ConvertHolesToPockets on the selection; the refused conversions.
    std::vector<ErrorReference> ConvertSelectionToPockets(std::int32_t depth);
    // Edits the element through the edit hook (with withHook): one snapshot
    // step kept when the hook answers 1. An empty hook shows no dialog.
    void EditElement(Element* element, bool withHook);
    void EditSelectedElement();
    // Applies the property to the selection (or the outline); false when the
    // outline refuses it.
    bool SetSelectionProperty(const PropertyInfo& property);
    // The messages the property would bring, the panel left as it was.
    MessageList TrySelectionProperty(const PropertyInfo& property);
    // The properties common to the selection (differing values cleared),
    // the outline's without selection; none for an empty panel.
    std::optional<PropertyList> GetSelectionProperties() const;
    // Adds the top-level elements in the box (dragged right to left:
    // crossing it); whether any was added.
    bool SelectInRect(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second,
                      bool withHelpElements);
    void SelectByTypes(const std::set<std::uint32_t>& types, bool atEveryDepth);
    void SelectByIds(const std::vector<std::uint32_t>& ids, bool update);
    // The group of the panel (at any depth) at that address; null when the
    // panel holds none there.
    Group* FindGroup(const Element* candidate) const;

    // The number of fine engravings on coated material that are not milled
    // afterwards, counted in administrator mode.
    std::int32_t GetFineEngravingCount() const override { return fineEngravingCount_; }
    // Set when text engravings of an older file had their heights and line
    // distances recalculated while loading; the canvas tells the user.
    bool HasCorrectedTextEngravings() const { return correctedTextEngravings_; }
    void SetCorrectedTextEngravings(bool corrected) override { correctedTextEngravings_ = corrected; }
    // Writes the serial numbers of the copy into every top-level group and
    // text engraving, with the outline's serial-number counters (none
    // without outline). Throws what the expansion
    // throws.
    void ExpandSerialNumbers(std::uint32_t copy);
    void SetFineEngravingCount(std::int32_t count) override { fineEngravingCount_ = count; }

    // The imported files the panel's elements show: HPGL files, DXF contour
    // files, graphics files (ImportedFiles::GetHPGLFiles, ...).
    THPGLFiles& GetHPGLFiles() override { return files_.GetHPGLFiles(); }
    const THPGLFiles& GetHPGLFiles() const override { return files_.GetHPGLFiles(); }
    hvnContourFiles& GetContourFiles() override { return files_.GetContourFiles(); }
    const hvnContourFiles& GetContourFiles() const override { return files_.GetContourFiles(); }
    hvnGraphFiles& GetGraphFiles() override { return files_.GetGraphFiles(); }
    const hvnGraphFiles& GetGraphFiles() const override { return files_.GetGraphFiles(); }
    // The imported files themselves: their own collections, the lender and
    // the folder of the external copies.
    ImportedFiles& GetImportedFiles() { return files_; }
    // The warning of a suspicious escape of the panel's text engravings,
    // its own.
    EscapeWarning& GetEscapeWarning() override { return escapeWarning_; }

    // Borrowing for the private panel of an element dialog, which holds
    // nothing but the work copy of one element and shows it as it would be
    // on the document. The lender is held weakly: once it no longer exists
    // the panel answers with its own again. Borrowed things are never
    // changed or freed by the borrower. A null lender ends the borrowing.
    // The outline: GetBorder answers the lender's outline while this panel
    // has none of its own.
    void BorrowOutline(const std::shared_ptr<Platte>& lender) { outlineLender_ = lender; }
    // The three collections of imported files.
    void BorrowFileCollections(const std::shared_ptr<Platte>& lender) { files_.Borrow(lender); }
    // Whether the collections are borrowed from a lender that still exists.
    bool HasBorrowedFiles() const { return files_.IsBorrowed(); }
    // A thickness (micrometres) that GetThickness answers before the
    // outline's; none goes back to the outline's.
    void SetThickness(std::optional<std::int32_t> thickness) { properties_.SetThickness(thickness); }
    // Clears the save numbers and in-use marks of all three collections
    // (and of the contours' derived shapes), then lets each selected
    // element, or each top-level element without selectionOnly, mark the
    // files it uses (GetFileObject with the flag).
    void MarkFilesInUse(bool selectionOnly, bool flag);
    // Takes the file at the index out of its collection and destroys it;
    // the template of its element type forgets the file first.
    void RemoveHPGLFile(std::int32_t index);
    void RemoveContourFile(std::int32_t index);

    // The bytes the panel-file writer gives for the selection (27, plus 6
    // and the record size of each selected element) or, with nothing
    // selected, for the panel (696, plus the same over the top-level
    // elements), plus the records of the files in use: HPGL and contour
    // files always, graphics files with graphicsInFile. Marks the files in
    // use on the way. The form without argument takes the panel setting.
    std::int32_t GetSaveSize(bool graphicsInFile);
    std::int32_t GetSaveSize() { return GetSaveSize(settings_.GraphicsInFile); }

    // The templates of new elements, one per creatable type.
    ElementTemplates& GetTemplates() { return templates_; }

    // The folder where the external copies of the panel's graphics files
    // are looked for: a path prefix to which their names are appended as
    // they are (no separator is added).
    const wxString& GetExternalFilesFolder() const override { return files_.GetExternalFilesFolder(); }
    void SetExternalFilesFolder(const wxString& folder) { files_.SetExternalFilesFolder(folder); }
    // Computes the content hash of every graphics file that has none yet.
    void ComputeContentHashes() { files_.ComputeContentHashes(); }
    // The path of the panel file last loaded into the panel.
    const wxString& GetFileName() const { return fileName_; }
    void SetFileName(const wxString& name) { fileName_ = name; }

    // The ids of the panel's elements, kept unique on insertion.
    std::set<std::uint32_t>& GetElementIds() { return elementIds_; }

    // Called when an element is created interactively: 1 the user changed
    // it and confirmed, 0 confirmed without change or no dialog, 2
    // cancelled. Empty until the canvas installs it.
    std::function<std::int32_t(Element&)> EditHook;

    void SetOrigin(const Halvorn::Point<long, 3u>& origin) { settings_.Origin = origin; }

    // The selection (ElementSelection): the selected elements in selection
    // order, each at most once, and the boxes recomputed on change.
    const std::vector<Element*>& GetSelection() const { return selection_.GetSelected(); }
    std::int32_t GetSelectionCount() const { return static_cast<std::int32_t>(GetSelection().size()); }
    bool IsSelected(const Element* element) const { return selection_.IsSelected(element); }
    void SelectElement(Element* element, bool toggle, bool update, bool skipOutline)
    {
        selection_.Select(element, toggle, update, skipOutline);
    }
    void SelectAll(bool includeOutline) { selection_.SelectAll(includeOutline); }
    void ClearSelection(std::int32_t mode) { selection_.Clear(mode); }
    void SetSelection(const std::vector<Element*>& elements) { selection_.Set(elements); }
    void UpdateSelection() { selection_.Update(); }
    Halvorn::Point<long, 3u> GetSelectionRefPoint(bool boxCentre) const { return selection_.GetRefPoint(boxCentre); }
    void GetSelectionBounds(Halvorn::Point<long, 3u>& first, Halvorn::Point<long, 3u>& second, bool groupContext) const
    {
        selection_.GetBounds(first, second, groupContext);
    }
    // Whether the point lies in the selection box; whether a selected
    // element is nested; whether the selection can be mirrored, and scaled
    // freely (ElementSelection).
    bool IsInSelectionBox(const Halvorn::Point<long, 3u>& point) const { return selection_.IsInBox(point); }
    bool SelectionHasNestedElements() const { return selection_.HasNestedElements(); }
    bool SelectionCanMirror() const { return selection_.CanMirror(); }
    bool IsSelectionFreelyScalable() const { return selection_.IsFreelyScalable(); }
    // Deselects the groups holding the element, the members of the group
    // (ElementSelection::DeselectAncestors, DeselectMembers).
    void DeselectAncestors(const Element* element) { selection_.DeselectAncestors(element); }
    void DeselectMembers(const Element* group) { selection_.DeselectMembers(group); }
    // The selection itself, for its other questions and changes (flags,
    // priority, deselection, the turned box, the last action).
    ElementSelection& GetElementSelection() { return selection_; }
    const ElementSelection& GetElementSelection() const { return selection_; }

    // The hit test of the selection (ElementSelection::HitTest).
    std::int32_t HitTest(Element* first, const Halvorn::Point<long, 3u>& point, bool single, bool expandGroups)
    {
        return selection_.HitTest(first, point, single, expandGroups);
    }
    const std::vector<Element*>& GetHitList() const { return selection_.GetHitList(); }

    // Draws the panel onto the device context through a 2D display on a
    // window area (anti-aliased on a wxGCDC) keyed to the outline's panel
    // colour, with the drawing type of the view (output layer 1 for view 2)
    // and colourContext as the context of the colour conversion; DrawTo does
    // the drawing.
    virtual void DrawOnDC(wxDC& dc, bool showReferencePoints, std::int32_t view, bool includeReverseSide,
                          void* colourContext);
    // The same for bitmap output: no colour context, reverse-side elements
    // always drawn and a marker half size of int(5 x resolutionFactor x view
    // scale) micrometres, also for drawing type 3.
    virtual void DrawOnDC2(wxDC& dc, bool showReferencePoints, std::int32_t view, double resolutionFactor);
    // Drawing into displays (PanelDrawing.cpp): SetupDisplay2D for a 2D
    // display, DrawCreatePut, FinalizeDisplay.
    virtual void DrawTo(PWCore::Display& display, bool showReferencePoints, bool includeReverseSide);
    // The help switches, the view transformation, the colour conversion
    // (on for drawing types 0 and 6) and the marker size of five pixels
    // (both left alone for drawing type 3), and the reference-point switch.
    virtual void SetupDisplay2D(Halvorn::Display2D& display, bool showReferencePoints);
    // Mints every element into the display: the first element, an outline,
    // to Put, further outlines to PutEdge, every other element to Create
    // after its contour lines; reverse-side elements other than outlines
    // only with includeReverseSide. A failing element is logged and skipped.
    virtual void DrawCreatePut(PWCore::Display& display, bool includeReverseSide);
    virtual void FinalizeDisplay(PWCore::Display& display);

private:
    // UpdateExtents without extra box, or left to the end of the open
    // ExtentsBatch.
    void UpdateExtentsAfterInsertion();
    // Sets the flag for a step of the history, telling the listeners when
    // it was clear; the saved position stays. Gives the previous flag.
    bool MarkModified();
    // After an undo or a redo: the modified flag from the saved position,
    // the extents and a quiet validation.
    void AfterHistoryMove();
    // Gives the element a new random id while the set holds its id, then
    // enters it.
    void EnterUniqueId(Element& element, std::set<std::uint32_t>& ids);
    // One free contour per contour of the source's file, each on its derived
    // file (made and added when the collection has none of that id), placed
    // over its contour of the source.
    std::vector<std::unique_ptr<Element>> MakeContourParts(const DXFContour& source);
    // DXFContour::FitTool on every leaf member, with the hints that follow.
    void FitPartTools(Group& group);

    // The document the parts share: the elements with the outline first,
    // the lender of an outline, the settings, the file name and the ids.
    ElementList elements_;
    std::weak_ptr<Platte> outlineLender_;
    const GlobalSettingsRecord& programSettings_;
    PanelSettings settings_;
    wxString fileName_;
    std::set<std::uint32_t> elementIds_;
    std::int32_t fineEngravingCount_ = 0;
    bool correctedTextEngravings_ = false;

    // The parts. The imported files outlive the templates, whose elements
    // may show them.
    ModifiedFlag modifiedFlag_;
    UndoHistory history_;
    ViewMapping view_;
    ElementSelection selection_{*this};
    ImportedFiles files_{*this};
    EscapeWarning escapeWarning_;
    OutlineProperties properties_;
    ElementTemplates templates_;
};

} // namespace Halvorn::PWCore
