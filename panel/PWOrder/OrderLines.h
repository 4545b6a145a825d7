// The lines of an order of older program versions, as its binary order
// files hold them: a panel-file line (TFile) or a line for any other
// catalogue article (TOtherItem).
#pragma once

#include <cstdint>
#include <map>

#include <wx/string.h>

class OrderRecordSource;

class TAuftragZeile {
public:
    explicit TAuftragZeile(std::int32_t type) : Type(type) {}
    virtual ~TAuftragZeile() = default;

    // No effect.
    virtual void Refresh() {}
    // The panel file's name with extension; empty for other lines.
    virtual wxString GetFileName() const { return wxString(); }
    // What the line is shown as: GetFileName, the stored path for a panel
    // file.
    virtual wxString GetDisplayName() const { return GetFileName(); }
    // The panel-file line's reported numbers; -1 for other lines.
    virtual std::int32_t GetNumber1() const { return -1; }
    virtual std::int32_t GetNumber2() const { return -1; }
    virtual std::int32_t GetNumber3() const { return -1; }
    virtual std::int32_t GetNumber4() const { return -1; }
    // The panel-file line's report text; empty for other lines.
    virtual wxString GetReportText() const { return wxString(); }
    virtual bool GetFlagA() const { return false; }
    virtual bool GetFlagB() const { return false; }

    std::int32_t Type;
    std::int32_t ValueA = 0;
    std::int32_t ValueB = 0;
    std::int32_t ValueC = 100000;
    std::int32_t ValueD = 100000;
    std::int32_t Quantity = 1;
    std::int32_t Status = 0; // bit value 2 and bit value 1 mask a panel file's report
    std::int32_t Options = 8;
    wxString Text;
    wxString FixedText;
};

class TFile : public TAuftragZeile {
public:
    TFile() : TAuftragZeile(1) {}
    // The line of a type-1 record: its 612 bytes, then Path, ReportText and
    // Text. Throws Halvorn::IOError when the record cannot be read whole
    // (the file ends, a negative byte count).
    explicit TFile(OrderRecordSource& source);

    // The file name of Path split by DOS rules (either slash, drive letters)
    // on every platform.
    wxString GetFileName() const override;
    wxString GetDisplayName() const override { return Path; }
    // Masked: -10000 and "xxxxxxxxxxxxxx" when Status has bit value 2, else
    // -20000 and "??????????????" when it has bit value 1, else the field
    // (FileValue6, FileValue2, FileValue3, FileValue1, ReportText).
    std::int32_t GetNumber1() const override { return Masked(FileValue6); }
    std::int32_t GetNumber2() const override { return Masked(FileValue2); }
    std::int32_t GetNumber3() const override { return Masked(FileValue3); }
    std::int32_t GetNumber4() const override { return Masked(FileValue1); }
    wxString GetReportText() const override;
    bool GetFlagA() const override { return FlagA; }
    bool GetFlagB() const override { return FlagB; }

    wxString Path;
    wxString ReportText;
    std::int32_t FileValue1 = 0, FileValue2 = 0, FileValue3 = 0, FileValue4 = 0, FileValue5 = 0, FileValue6 = 0,
                 FileValue7 = 0;
    std::int64_t FileWideValue = 0;
    bool FlagA = false;
    bool FlagB = false;

private:
    std::int32_t Masked(std::int32_t value) const;
};

class TOtherItem : public TAuftragZeile {
public:
    TOtherItem() : TAuftragZeile(3) {}
    // The line of a type-3 record: its 94 bytes, Text, SecondText and the
    // parameter entries (a later entry of a number replaces the earlier
    // value). Throws Halvorn::IOError when the record cannot be read whole
    // (the file ends, a negative count).
    explicit TOtherItem(OrderRecordSource& source);

    wxString ArticleNo;
    wxString SecondText;
    std::map<std::int32_t, double> Parameters; // by parameter number
};

// The successor of a replaced catalogue article number (compared exactly),
// else the number itself.
wxString MapArticleNo(const wxString& articleNo);
