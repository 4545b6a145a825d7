// The element record: the class part, the common block with the name and
// the extension bytes, and the sub-record of an active edge machining.
#include "Panel/Model/Element.h"

#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"

#include <algorithm>
#include <string>

namespace Halvorn::PWCore {

namespace {

// Records of versions above 41 carry the common block.
constexpr std::int32_t CommonBlockVersion = 41;
constexpr std::size_t CommonBlockSize = 10;
// The name length field counts the name's bytes and its terminating zero.
constexpr std::size_t MaxNameBytes = 65534;
// Extension bytes are read in pieces of this size, so that a damaged length
// allocates no more than the data that is really there.
constexpr std::size_t ExtensionChunk = 65536;

// The name in UTF-8, cut to at most MaxNameBytes at a character boundary.
std::string NameBytes(const wxString& name)
{
    const wxScopedCharBuffer utf8 = name.ToUTF8();
    std::string bytes(utf8.data(), utf8.length());
    if (bytes.size() > MaxNameBytes) {
        std::size_t end = MaxNameBytes;
        while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0u) == 0x80u)
            --end;
        bytes.resize(end);
    }
    return bytes;
}

} // namespace

void Element::DoSave(TCodeWrite& writer, std::uint8_t mode) const
{
}

void Element::DoLoad(TCodeRead& reader, std::uint8_t mode)
{
}

std::uint32_t Element::DoGetSaveSize(std::uint8_t mode) const
{
    return 0;
}

void Element::Save(TCodeWrite& writer, std::uint8_t mode) const
{
    DoSave(writer, mode);
    if (writer.GetVersion() > CommonBlockVersion) {
        const std::string name = NameBytes(name_);
        std::uint8_t block[CommonBlockSize];
        PutLittleEndian<std::uint16_t>(block, static_cast<std::uint16_t>(name.empty() ? 0 : name.size() + 1));
        PutLittleEndian<std::uint32_t>(block + 2, static_cast<std::uint32_t>(extension_.size()));
        PutLittleEndian<std::uint32_t>(block + 6, GetId());
        writer.Write(block, sizeof block);
        if (!name.empty())
            writer.Write(name.c_str(), name.size() + 1);
        if (!extension_.empty())
            writer.Write(extension_.data(), extension_.size());
    }
    if (HasActiveBevel()) {
        std::uint8_t header[RecordHeaderSize];
        PutLittleEndian<std::uint16_t>(header, static_cast<std::uint16_t>(bevel_->GetType()));
        PutLittleEndian<std::uint32_t>(header + 2, bevel_->DoGetSaveSize(mode));
        writer.Write(header, sizeof header);
        bevel_->DoSave(writer, mode);
    }
}

std::uint32_t Element::GetSaveSize(std::uint8_t mode) const
{
    const std::size_t name = NameBytes(name_).size();
    std::size_t size = DoGetSaveSize(mode) + CommonBlockSize + (name > 0 ? name + 1 : 0) + extension_.size();
    if (HasActiveBevel())
        size += RecordHeaderSize + bevel_->DoGetSaveSize(mode);
    return static_cast<std::uint32_t>(size);
}

void Element::Load(TCodeRead& reader, std::uint8_t mode)
{
    DoLoad(reader, mode);
    if (reader.GetVersion() > CommonBlockVersion) {
        std::uint8_t block[CommonBlockSize];
        ReadExactly(reader, block, sizeof block);
        const std::uint16_t nameLength = GetLittleEndian<std::uint16_t>(block);
        const std::uint32_t extensionLength = GetLittleEndian<std::uint32_t>(block + 2);
        const std::uint32_t id = GetLittleEndian<std::uint32_t>(block + 6);

        std::string name(nameLength, '\0');
        ReadExactly(reader, name.data(), name.size());
        name.resize(std::min(name.find('\0'), name.size()));
        std::vector<std::uint8_t> extension;
        while (extension.size() < extensionLength) {
            const std::size_t n = std::min<std::size_t>(ExtensionChunk, extensionLength - extension.size());
            const std::size_t at = extension.size();
            extension.resize(at + n);
            ReadExactly(reader, extension.data() + at, n);
        }
        name_ = wxString::FromUTF8(name.data(), name.size());
        extension_ = std::move(extension);
        if (id != 0)
            SetId(id);
    }
    if (CanEdgeMachining() && reader.PeekRecordType() == ElementTypeNumber::Bevel) {
        reader.ReadRecordHeader(nullptr);
        if (!bevel_)
            bevel_ = std::make_unique<Bevel>(panel_.lock(), this, nullptr);
        bevel_->DoLoad(reader, mode);
    } else if (type_ != ElementTypeNumber::Bevel) {
        bevel_ = std::make_unique<Bevel>(panel_.lock(), this, nullptr);
    }
    Update();
}

} // namespace Halvorn::PWCore
