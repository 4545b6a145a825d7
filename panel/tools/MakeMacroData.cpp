// Makes the shipped macro data from real elements: the standard macro
// database "Macros.pml", the template "UserMacros.pml" of the user's
// database and the element library "PTLib/LibMacros.pwm".
//
//   pw_make_macro_data <schema.sql> <output folder>
#include "Other/GlobalSettings.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Model/RecordFields.h"
#include "Panel/Platte.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/wxsqlite3.h>

using namespace Halvorn::PWCore;
using Position = Element::Position;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Names by language: DE, EN, FR, ES, ES_MX, ZH_CN (UTF-8); an empty name is
// left out.
struct Names {
    const char* de;
    const char* en;
    const char* fr = "";
    const char* es = "";
    const char* esMx = "";
    const char* zhCn = "";
};

std::unique_ptr<Element> MakeHole(const std::shared_ptr<Platte>& panel, Position at, std::int32_t diameter)
{
    auto hole = std::make_unique<Hole>(panel);
    hole->SetPosition(at);
    hole->SetDiameter(diameter);
    hole->Update();
    return hole;
}

std::unique_ptr<Element> MakeCutOut(const std::shared_ptr<Platte>& panel, Position at, std::int32_t width,
                                    std::int32_t height, std::int32_t cornerRadius, std::int32_t sideAngle)
{
    auto cutOut = std::make_unique<RectHole>(panel);
    cutOut->SetPosition(at);
    cutOut->SetSize(width, height);
    cutOut->SetCornerR(cornerRadius);
    cutOut->SetSideAngles(sideAngle, sideAngle);
    cutOut->Update();
    return cutOut;
}

std::unique_ptr<Element> MakeGroup(const std::shared_ptr<Platte>& panel, std::vector<std::unique_ptr<Element>> members)
{
    auto group = std::make_unique<Group>(panel);
    group->SetMembers(std::move(members));
    group->Update();
    return group;
}

// A Sub-D cut-out with its two screw holes, centred on the origin.
std::unique_ptr<Element> MakeSubD(const std::shared_ptr<Platte>& panel, std::int32_t width, std::int32_t height,
                                  std::int32_t screwDistance)
{
    std::vector<std::unique_ptr<Element>> members;
    members.push_back(MakeCutOut(panel, Position(0, 0), width, height, 2500, -10000));
    members.push_back(MakeHole(panel, Position(screwDistance / 2, 0), 3200));
    members.push_back(MakeHole(panel, Position(-screwDistance / 2, 0), 3200));
    return MakeGroup(panel, std::move(members));
}

// A fan's opening with its four screw holes at the square's corners.
std::unique_ptr<Element> MakeFan(const std::shared_ptr<Platte>& panel, std::int32_t opening, std::int32_t holeSpacing)
{
    std::vector<std::unique_ptr<Element>> members;
    members.push_back(MakeHole(panel, Position(0, 0), opening));
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{-1, 1}, std::pair{-1, -1}, std::pair{1, -1}})
        members.push_back(MakeHole(panel, Position(x * holeSpacing / 2, y * holeSpacing / 2), 4300));
    return MakeGroup(panel, std::move(members));
}

using Maker = std::function<std::unique_ptr<Element>(const std::shared_ptr<Platte>&)>;

// The element made for a panel of its own in panel-file memory form, as the
// macro dialog stores it. The panels are on the tool's own settings record,
// which names no folders: the tool reads no configuration.
Bytes MemoryForm(const Maker& make)
{
    static const GlobalSettingsRecord settings;
    const auto panel = std::make_shared<Platte>(settings);
    panel->AppendElement(make(panel));
    Bytes bytes(static_cast<std::size_t>(panel->GetSaveSize()) + 8);
    bytes.resize(panel->SaveToMemory(bytes.data(), bytes.size(), nullptr, false));
    return bytes;
}

class Database {
public:
    Database(const wxString& path, const std::string& schema)
    {
        if (wxFileExists(path))
            wxRemoveFile(path);
        db_.Open(path, wxString(), WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_CREATE);
        db_.ExecuteUpdate(wxString::FromUTF8(schema));
        db_.Begin();
    }
    ~Database()
    {
        db_.Commit();
        db_.Close();
    }

    void AddCategory(std::int32_t id, std::int32_t parent, const Names& names)
    {
        wxSQLite3Statement insert = db_.PrepareStatement("INSERT INTO Categories (ID, ParentID) VALUES (?, ?)");
        insert.Bind(1, id);
        if (parent > 0)
            insert.Bind(2, parent);
        else
            insert.BindNull(2);
        insert.ExecuteUpdate();
        AddNames("Categories_trns", id, names);
    }

    void AddMacro(std::int32_t id, std::int32_t category, const Names& names, const Bytes& data)
    {
        wxSQLite3Statement insert =
            db_.PrepareStatement("INSERT INTO Objects (ID, Category, Flags, ObjectData) VALUES (?, ?, 0, ?)");
        insert.Bind(1, id);
        insert.Bind(2, category);
        insert.Bind(3, data.data(), static_cast<int>(data.size()));
        insert.ExecuteUpdate();
        AddNames("Objects_trns", id, names);
    }

private:
    void AddNames(const char* table, std::int32_t id, const Names& names)
    {
        wxSQLite3Statement insert =
            db_.PrepareStatement(wxString::Format("INSERT INTO %s (idDataset, Lang, Name) VALUES (?, ?, ?)", table));
        const std::pair<const char*, const char*> rows[] = {{"DE", names.de},      {"EN", names.en},
                                                            {"FR", names.fr},      {"ES", names.es},
                                                            {"ES_MX", names.esMx}, {"ZH_CN", names.zhCn}};
        for (const auto& [language, name] : rows) {
            if (*name == '\0')
                continue;
            insert.Bind(1, id);
            insert.Bind(2, language);
            insert.Bind(3, wxString::FromUTF8(name));
            insert.ExecuteUpdate();
            insert.Reset();
        }
    }

    wxSQLite3Database db_;
};

void MakeStandardLibrary(const wxString& path, const std::string& schema)
{
    Database db(path, schema);
    db.AddCategory(1, 0, {"Steckverbinder", "Connectors", "Connecteurs", "Conectores", "Conectores", "连接器"});
    db.AddCategory(2, 1, {"Sub-D", "Sub-D", "Sub-D", "Sub-D", "Sub-D", "D型"});
    db.AddCategory(3, 1,
                   {"Rundsteckverbinder", "Circular connectors", "Connecteurs circulaires", "Conectores circulares",
                    "Conectores circulares", "圆形连接器"});
    db.AddCategory(4, 0, {"Lüfter", "Fans", "Ventilateurs", "Ventiladores", "Ventiladores", "风扇"});
    db.AddMacro(1, 2, {"Sub-D 9-polig", "Sub-D 9-pin", "Sub-D 9 broches", "Sub-D 9 polos", "Sub-D 9 pines", "D型 9针"},
                MemoryForm([](const std::shared_ptr<Platte>& panel) { return MakeSubD(panel, 20960, 11500, 25000); }));
    db.AddMacro(2, 2,
                {"Sub-D 15-polig", "Sub-D 15-pin", "Sub-D 15 broches", "Sub-D 15 polos", "Sub-D 15 pines", "D型 15针"},
                MemoryForm([](const std::shared_ptr<Platte>& panel) { return MakeSubD(panel, 29260, 11500, 33300); }));
    db.AddMacro(3, 2,
                {"Sub-D 25-polig", "Sub-D 25-pin", "Sub-D 25 broches", "Sub-D 25 polos", "Sub-D 25 pines", "D型 25针"},
                MemoryForm([](const std::shared_ptr<Platte>& panel) { return MakeSubD(panel, 42960, 11500, 47000); }));
    db.AddMacro(4, 3,
                {"XLR-Einbaubuchse", "XLR panel socket", "Embase XLR", "Conector XLR de panel", "Conector XLR de panel",
                 "XLR面板插座"},
                MemoryForm([](const std::shared_ptr<Platte>& panel) {
                    std::vector<std::unique_ptr<Element>> members;
                    members.push_back(MakeHole(panel, Position(0, 0), 22000));
                    members.push_back(MakeHole(panel, Position(9525, -9525), 3200));
                    members.push_back(MakeHole(panel, Position(-9525, 9525), 3200));
                    return MakeGroup(panel, std::move(members));
                }));
    db.AddMacro(
        5, 4, {"Lüfter 40 mm", "Fan 40 mm", "Ventilateur 40 mm", "Ventilador 40 mm", "Ventilador 40 mm", "风扇 40 mm"},
        MemoryForm([](const std::shared_ptr<Platte>& panel) { return MakeFan(panel, 38000, 32000); }));
    db.AddMacro(
        6, 4, {"Lüfter 80 mm", "Fan 80 mm", "Ventilateur 80 mm", "Ventilador 80 mm", "Ventilador 80 mm", "风扇 80 mm"},
        MemoryForm([](const std::shared_ptr<Platte>& panel) { return MakeFan(panel, 76000, 71500); }));
}

void MakeUserTemplate(const wxString& path, const std::string& schema)
{
    Database db(path, schema);
    db.AddCategory(1, 0, {"Benutzer", "User", "Utilisateur"});
}

// One container entry: the name in a 128-byte field, the size, the flags.
void AppendEntry(std::string& file, const std::string& latin1Name, const Bytes& data, std::int16_t flags)
{
    std::uint8_t header[134] = {};
    latin1Name.copy(reinterpret_cast<char*>(header), 127);
    PutLittleEndian<std::int32_t>(header + 128, static_cast<std::int32_t>(data.size()));
    PutLittleEndian<std::int16_t>(header + 132, flags);
    file.append(reinterpret_cast<const char*>(header), sizeof header);
    file.append(reinterpret_cast<const char*>(data.data()), data.size());
}

std::string Latin1(const char* utf8)
{
    const wxCharBuffer bytes = wxString::FromUTF8(utf8).mb_str(wxCSConv(wxFONTENCODING_ISO8859_1));
    return std::string(bytes.data());
}

void MakeElementLibrary(const wxString& path)
{
    std::string entries;
    int count = 0;
    const auto add = [&](const char* name, const Maker& make, std::int16_t flags) {
        AppendEntry(entries, Latin1(name), MemoryForm(make), flags);
        ++count;
    };
    add(
        "Sonderformen - Langloch 10x5",
        [](const std::shared_ptr<Platte>& panel) { return MakeCutOut(panel, Position(0, 0), 10000, 5000, 2500, 0); },
        0);
    add(
        "Sonderformen - Quadrat 20mm",
        [](const std::shared_ptr<Platte>& panel) { return MakeCutOut(panel, Position(0, 0), 20000, 20000, 500, 0); },
        0);
    add(
        "Sonderformen - Bohrbild Potentiometer",
        [](const std::shared_ptr<Platte>& panel) {
            std::vector<std::unique_ptr<Element>> members;
            members.push_back(MakeHole(panel, Position(0, 0), 7000));
            members.push_back(MakeHole(panel, Position(7800, 0), 3200));
            return MakeGroup(panel, std::move(members));
        },
        0);
    add(
        "Sonderformen - Schlüsselloch alt",
        [](const std::shared_ptr<Platte>& panel) { return MakeHole(panel, Position(0, 0), 5000); }, 1);
    std::string file = "PM20";
    std::uint8_t numbers[8];
    PutLittleEndian<std::int32_t>(numbers, count);
    PutLittleEndian<std::int32_t>(numbers + 4, static_cast<std::int32_t>(12 + entries.size()));
    file.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
    file += entries;
    std::ofstream(path.fn_str(), std::ios::binary) << file;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: pw_make_macro_data <schema.sql> <output folder>\n";
        return 2;
    }
    const wxInitializer toolkit;
    std::ifstream schemaFile(argv[1], std::ios::binary);
    std::stringstream schema;
    if (schemaFile.is_open())
        schema << schemaFile.rdbuf();
    if (!schemaFile.is_open() || schema.str().empty()) {
        std::cerr << "pw_make_macro_data: cannot read " << argv[1] << "\n";
        return 1;
    }
    const wxString folder = wxString::FromUTF8(argv[2]);
    try {
        wxFileName::Mkdir(folder + "/PTLib", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        MakeStandardLibrary(folder + "/Macros.pml", schema.str());
        MakeUserTemplate(folder + "/UserMacros.pml", schema.str());
        MakeElementLibrary(folder + "/PTLib/LibMacros.pwm");
    } catch (const wxSQLite3Exception& error) {
        std::cerr << "pw_make_macro_data: " << error.GetMessage().utf8_string() << "\n";
        return 1;
    }
    return 0;
}
