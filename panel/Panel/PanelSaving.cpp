// Writing a panel as a panel file or a memory image, its information block
// and the system description stored with it.
#include "Panel/Platte.h"

#include "Other/GlobalSettings.h"
#include "Other/SystemInformation.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/SaveError.h"
#include "Panel/PanelRecords.h"
#include "Support/FileReplacement.h"
#include "Support/Goof.h"

#include <algorithm>
#include <set>

#include <wx/txtstrm.h>
#include <wx/zipstrm.h>

namespace Halvorn::PWCore {

namespace {

// Stands in the special processing list for the outline's ground edges: FillPanelInfo puts it in
// for the block, ApplyPanelInfo turns it back into the outline's mark.
const wxString EdgeGrindingCode = "EDGR";

bool IsSpecialColor(std::uint32_t colour)
{
    // For example 0x08000000 passes, while 0x88000000 fails because bit 31 is set as well.
    return (colour & (1u << 27)) != 0 && (colour & (1u << 31)) == 0;
}

// The separate archive of the graphics files flagged external, stored
// without compression; it replaces the target only when complete.
void WriteExternalGraphics(hvnGraphFiles& files, const wxString& path)
{
    const Halvorn::FileReplacement result = Halvorn::ReplaceFileContents(path, [&files](wxOutputStream& out) {
        wxZipOutputStream zip(out, 0, wxConvUTF8);
        files.WriteExternalFiles(zip);
        // Close writes the end of the archive, so its failure must count as a failed write; the
        // throw leaves the callback before it can finish normally.
        if (!zip.Close())
            throw PlwSaveError(SaveErrorShortWrite);
    });
    if (result != Halvorn::FileReplacement::Replaced)
        throw PlwSaveError(SaveErrorShortWrite);
}

} // namespace

std::vector<std::uint32_t> CollectSpecialColors(const Platte& panel)
{
    // The set drops duplicates and gives the ascending order in one go.
    std::set<std::uint32_t> colours;
    for (const Element* e : CollectElements(&panel, true, false))
        for (std::uint32_t colour : e->GetUsedColors())
            if (IsSpecialColor(colour))
                colours.insert(colour);
    return std::vector<std::uint32_t>(colours.begin(), colours.end());
}

void WriteSysinfo(const Platte& panel, TCodeWrite& writer)
{
    const SystemDescription& system = GetOsDescription();
    // The entry must be started before any text goes out. A failure to start it leaves as an
    // IOError, which SaveToFile catches.
    wxTextOutputStream& text = writer.PutTextEntry("Sysinfo");
    text << "[PLW]" << endl << "Version=" << panel.GetProgramSettings().ProgramVersion << endl << endl;
    text << "[OS]" << endl << "Name=" << system.os << endl << "Version=" << system.osVersion << endl << endl;
    text << "[CPU]" << endl
         << "Platform=" << system.osPlattform << endl
         << "NumCores=" << system.cpuCore << endl
         << endl;
    text << "[Screen]" << endl
         << "Width=" << system.graResX << endl
         << "Height=" << system.graResY << endl
         << "PPI=" << system.graPpi << endl;
}

// With convert, ground edges travel as a list entry: it is added if missing, written to the block,
// and then taken out again by ApplyPanelInfo, which also sets the outline's mark from it. Without
// convert the list goes out as it stands.
void Platte::FillPanelInfo(Platte& panel, PanelInfoBlock& block, bool convert)
{
    Border* outline = panel.GetBorder();
    SpecialProcessingList& list = panel.settings_.SpecialProcessings;
    if (convert && outline && outline->IsGrindEdges()) {
        const std::vector<SpecialProcessingEntry> entries = list.GetEntries();
        const bool listed = std::any_of(entries.begin(), entries.end(),
                                        [](const SpecialProcessingEntry& e) { return e.Code == EdgeGrindingCode; });
        if (!listed) {
            // The entry is only there for the block, so the list's modified mark is put back to
            // what it was before the entry was added.
            const bool modified = list.IsModified();
            list.Append({EdgeGrindingCode, 1000});
            list.SetModified(modified);
        }
    }
    WritePanelInfo(panel, block);
    if (convert)
        ApplyPanelInfo(panel, block, true);
}

void Platte::ApplyPanelInfo(Platte& panel, const PanelInfoBlock& block, bool convert)
{
    // Reading the block refills the settings, so the serial text is set aside and put back: the
    // panel keeps its own, whatever the block holds.
    const wxString serial = panel.settings_.SerialText;
    panel.settings_.ReadFromBlock(block);
    panel.settings_.SerialText = serial;
    Border* outline = panel.GetBorder();
    // Without an outline there is nothing to carry the grinding mark, so a grinding entry stays in
    // the list.
    if (!outline)
        return;
    outline->SetPanelFlags(block);
    if (!convert)
        return;
    std::vector<SpecialProcessingEntry> entries = panel.settings_.SpecialProcessings.GetEntries();
    const auto grinding = [](const SpecialProcessingEntry& e) { return e.Code == EdgeGrindingCode; };
    // The entry only switches the mark on; its absence does not switch it off here. The test has
    // to come before the entries are erased below.
    if (std::any_of(entries.begin(), entries.end(), grinding))
        outline->SetGrindEdges(true);
    std::erase_if(entries, grinding);
    panel.settings_.SpecialProcessings.Replace(std::move(entries));
}

bool Platte::SaveToFile(const wxString& path, const PanelInfoBlock* block, wxString& archivePath, bool loadFiles,
                        bool compress)
{
    const Border* outline = GetBorder();
    // The outline's flag turns off scrambling and also overrules the caller's wish for
    // compression. A panel without an outline is scrambled.
    const bool unencrypted = outline && (outline->GetFlags() & ElementFlags::Unencrypted);
    const bool scramble = !unencrypted;
    compress = compress && !unencrypted;
    const bool version70 = !CollectSpecialColors(*this).empty();
    // The writer needs the count when it is created. It covers the listed elements only, a group
    // as one, and must match the number of WriteElement calls below.
    std::int32_t count = 0;
    for (const Element* e = GetFirstElement(); e; e = e->GetNext())
        ++count;

    TCodeWrite writer(path, count, compress, scramble, version70);
    // A missing block is written as zeros. Its entry 32 is then 0 as well, so the graphics are
    // treated as not embedded.
    PanelInfoBlock zeros{};
    const PanelInfoBlock& info = block ? *block : zeros;
    writer.WritePanelInfo(&info);
    MarkFilesInUse(false, loadFiles);
    files_.OwnHPGLFiles().SaveAll(writer, true, false);
    files_.OwnContourFiles().SaveAll(writer, true, false);
    files_.OwnGraphFiles().SaveAll(writer, info[32] != 0, false);
    // An emptied archivePath tells the caller that no separate archive was written, either because
    // the graphics are embedded or because none is external.
    if (info[32] != 0 || files_.OwnGraphFiles().CountExternal() == 0)
        archivePath.clear();
    else
        WriteExternalGraphics(files_.OwnGraphFiles(), archivePath);
    for (const Element* e = GetFirstElement(); e; e = e->GetNext())
        writer.WriteElement(*e, 0);
    try {
        WriteSysinfo(*this, writer);
    } catch (const Halvorn::IOError&) {
        // The system description is no part of the panel.
    }
    writer.Close();
    // Reached only when everything before went through: an exception from the writing leaves the
    // panel marked as modified. Failures are reported by exceptions, as the only return value is
    // true.
    ClearModified(true);
    return true;
}

// A selection, if there is one, is written instead of the whole panel, in the order of selecting
// and not in the panel's order.
std::size_t Platte::SaveToMemory(std::uint8_t* buffer, std::size_t size, const PanelInfoBlock* block, bool compress)
{
    const bool selectionOnly = !GetSelection().empty();
    std::vector<const Element*> elements;
    if (selectionOnly)
        elements.assign(GetSelection().begin(), GetSelection().end());
    else
        for (const Element* e = GetFirstElement(); e; e = e->GetNext())
            elements.push_back(e);
    TCodeWrite writer;
    writer.OpenMemory(buffer, size, static_cast<std::int32_t>(elements.size()), compress, false, true);
    // An image of a selection carries no information block. A block passed in still decides below
    // whether graphics are embedded.
    writer.WritePanelInfo(selectionOnly ? nullptr : block);
    MarkFilesInUse(selectionOnly, false);
    const bool embedGraphics = block ? (*block)[32] != 0 : settings_.GraphicsInFile;
    files_.OwnHPGLFiles().SaveAll(writer, true, false);
    files_.OwnContourFiles().SaveAll(writer, true, selectionOnly);
    files_.OwnGraphFiles().SaveAll(writer, embedGraphics, true);
    for (const Element* e : elements)
        writer.WriteElement(*e, 0);
    writer.Close();
    // Asked after Close, when nothing more is written.
    return writer.GetBytesWritten();
}

std::vector<std::uint8_t> SaveElementsToMemory(const std::vector<Element*>* elements, Platte& panel,
                                               bool recordFlagClear, bool withFiles)
{
    const std::uint8_t mode = recordFlagClear ? 0 : 1;
    panel.GetHPGLFiles().ClearSaveNumbers();
    panel.GetContourFiles().ClearSaveNumbers();
    panel.GetGraphFiles().ClearSaveNumbers();
    panel.GetContourFiles().ClearCacheMarks();
    const std::vector<Element*> none;
    const std::vector<Element*>& list = elements ? *elements : none;
    // The buffer is sized first and filled afterwards, so both passes must agree. Two elements of
    // 100 bytes each need 27 + 2 * (RecordHeaderSize + 100) bytes without files.
    std::size_t size = 27;
    for (const Element* e : list)
        size += RecordHeaderSize + e->GetSaveSize(mode);
    // These sizes are asked for with the same two arguments as the SaveAll calls below; a change
    // to one side needs the same change on the other.
    if (withFiles)
        size += static_cast<std::size_t>(panel.GetHPGLFiles().GetSaveSize(true, false) +
                                         panel.GetContourFiles().GetSaveSize(true, false) +
                                         panel.GetGraphFiles().GetSaveSize(true, false));
    std::vector<std::uint8_t> buffer(size, 0);
    TCodeWrite writer;
    writer.OpenMemory(buffer.data(), buffer.size(), static_cast<std::int32_t>(list.size()), false, false, true);
    writer.WritePanelInfo(nullptr);
    if (withFiles) {
        panel.GetHPGLFiles().SaveAll(writer, true, false);
        panel.GetContourFiles().SaveAll(writer, true, false);
        panel.GetGraphFiles().SaveAll(writer, true, false);
    }
    // The mode has to be the one used for GetSaveSize above, since the size may depend on it.
    for (const Element* e : list)
        writer.WriteElement(*e, mode);
    writer.Close();
    return buffer;
}

} // namespace Halvorn::PWCore
