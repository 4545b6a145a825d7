// The binary order files of older program versions ("PA20"): the old
// project files (.pwp), whose panel-file lines name their files, and the
// order files whose panel-file lines carry the panel file's bytes, which are
// written into a folder beside the file.
#pragma once

#include "PWOrder/OrderLines.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

class OrderRecordSource;

// The order: header values and texts, and its lines in file order.
class TAuftrag {
public:
    explicit TAuftrag(const wxString& fileName) : FileName(fileName) {}

    // The line's GetDisplayName.
    wxString GetLineDisplayName(std::size_t index) const { return Lines.at(index)->GetDisplayName(); }
    // Deletes the line at the index (nothing past the end).
    void RemoveLine(std::size_t index);
    // Deletes the lines first to last, both included, positions as before
    // the call (clipped to the lines there are).
    void RemoveLines(std::size_t first, std::size_t last);

    wxString FileName;
    wxString HeaderText1, HeaderText2;
    std::int32_t HeaderValue1 = 0, HeaderValue2 = 0, HeaderValue3 = 1, HeaderValue4 = 0, HeaderValue5 = 1200,
                 HeaderValue6 = 0, HeaderValue7 = 0;
    std::int32_t ExtraValue1 = 0, ExtraValue2 = 7;
    wxString ExtraText;
    std::vector<std::unique_ptr<TAuftragZeile>> Lines;
};

class IOUnitPLX : public TAuftrag {
public:
    // Nothing is read yet. Folder is the folder beside the file named like
    // it (path's folder, base name, separator).
    IOUnitPLX(const wxString& path, bool keepOriginalNames);

    // Reads the records of a project file. A file that does not open or
    // has another magic gives nothing; a file that ends inside a record, or
    // a record with a negative count, stops the reading with an error
    // logged, the lines read before kept.
    void Load();
    // Reads an order file with embedded panel files, writing them into
    // Folder (numbered "001.plw", ... by the line's position among all
    // lines, or, with KeepOriginalNames, under the line's file name unless
    // that is empty, "." or "..") unless skipExtraction. Nothing when no
    // file exists at Path; any failure is logged and the lines read so far
    // stay.
    void LoadPLX(bool skipExtraction);
    // Consumes length bytes of an embedded panel file (fewer at the end of
    // the data) and, unless SkipExtraction, writes them to Folder + name,
    // creating Folder when needed. A folder that cannot be made is logged
    // ("##Error: Couldn't create directory: %s!") and the bytes skipped; a
    // file that cannot be written does not stop the reading.
    void ExtractFile(OrderRecordSource& source, std::int64_t length, const wxString& name);

    wxString Folder;
    wxString Path;
    wxString BlockText;
    std::vector<wxString> TextLines;
    bool KeepOriginalNames;
    bool SkipExtraction = false;
    bool EmbeddedFiles = false;

private:
    // The record loop of both modes.
    void ReadRecords();
    void ReadRecord(OrderRecordSource& source, std::uint16_t type, std::int32_t blockLength);
    // The entry name of the panel file of the line just read.
    wxString EntryName(const TFile& line) const;
};
