// The engine's engraving fonts: which family and kind a font name stands
// for, where its file is looked for, and loading it into the engine's shape
// font or own font slot. Kept with the repair that shape fonts draw into.
#include <string>
#include <string_view>

#include "Engine/Engraving/EngineEngraving.h"
#include "Figures/EngineText.h"
#include "Repair/ContourRepair.h"
#include "Repair/ShapeFont.h"

namespace Halvorn::Mirel {

namespace {

constexpr std::int32_t shapeOutline = 1;
constexpr std::int32_t shapeLines = 2;
constexpr std::int32_t ownFormat = 3;
constexpr std::int32_t shapeCrossing = 4;

// Whether text first occurs in name after its first character.
bool HoldsAfterStart(const std::string& name, std::string_view text)
{
    const std::size_t at = name.find(text);
    return at != std::string::npos && at > 0;
}

// The name in folder: '/' put between them when a non-empty folder lacks it.
std::string InFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + '/' + name;
}

} // namespace

std::int32_t EngineEngraving::SelectFont(std::int32_t number, std::int32_t kind, bool registerFont)
{
    // A copy: registering the font may grow the table under the name.
    const std::int32_t loaded = LoadFontFile(std::string(fontNames_.NameAt(number)), kind, registerFont);
    if (loaded > 0 && loaded != ownFormat)
        fontRecordNumber_ = number;
    return loaded;
}

std::int32_t EngineEngraving::LoadFontFile(const std::string& name, std::int32_t kind, bool registerFont)
{
    if (registerFont && !textBlock_)
        return -1;
    char separator = '\\';
    std::string shapePath = name;
    std::string ownPath = name;
    if (name.find('\\') == std::string::npos) {
        if (name.find('/') != std::string::npos) {
            separator = '/';
        } else {
            shapePath = InFolder(fontFolder_, name);
            ownPath = InFolder(ownFontFolder_, name);
        }
    }
    std::string test = ToLowerText(name);

    bool shape = kind == shapeOutline || kind == shapeLines || kind == shapeCrossing;
    if (kind == -1) {
        if (HoldsAfterStart(test, ".shx")) {
            shape = true;
        } else if (HoldsAfterStart(test, ".ttf")) {
            kind = 0;
        } else if (HoldsAfterStart(test, ".pwfo")) {
            ownPath = InFolder(ownFontFolder_, name);
            kind = ownFormat;
        } else if (HoldsAfterStart(test, ".pwf")) {
            ownPath = InFolder(ownFontFolder_, name) + "o";
            kind = ownFormat;
        } else {
            return -1;
        }
        if (kind == ownFormat) {
            if (!textBlock_)
                return -1;
            fontKind_ = ownFormat;
        }
    }

    if (shape) {
        const std::size_t cut = test.rfind(separator);
        if (cut != std::string::npos && cut > 0)
            test = test.substr(cut + 1);
        ContourRepair& target = work_.Repair();
        target.Reset();
        std::int32_t found = shapeLines;
        if (HoldsAfterStart(test, "oo.") || HoldsAfterStart(test, "-o."))
            found = shapeOutline;
        if (HoldsAfterStart(test, "-xo."))
            found = shapeCrossing;
        if (registerFont) {
            fontKind_ = found;
            fontNumber_ = fontNames_.IndexOf(shapePath);
        }
        fontRecord_ = {new ShapeFont(shapePath, &target), [](ShapeFont* f) { delete f; }};
        fontRecordNumber_ = -1;
        if (!fontRecord_->error.empty())
            return -1;
        if (registerFont)
            fontRecordNumber_ = fontNumber_;
        if (registerFont)
            textBlock_->SetFont(fontNumber_, found);
        return found;
    }

    if (kind != ownFormat) {
        if (registerFont)
            textBlock_->SetFont(fontNumber_, 0);
        return 0;
    }

    if (!textBlock_)
        return -1;
    if (!font_ || font_->path != ownPath)
        font_ = std::make_unique<ShxFont>(ownPath);
    if (font_->state < 0) {
        font_.reset();
        return -1;
    }
    const std::int32_t number = fontNames_.IndexOf(ownPath);
    if (registerFont)
        fontNumber_ = number;
    textBlock_->SetFont(number, ownFormat);
    return ownFormat;
}

} // namespace Halvorn::Mirel
