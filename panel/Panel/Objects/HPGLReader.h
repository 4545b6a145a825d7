// The reading of plotter files: a buffered byte reader with a running
// CRC-32 and the lexical rules shared by HPGL and the CNC word-address form,
// and the two interpreters that draw a file's strokes into the pens of a
// THPGLFile.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>
#include <map>
#include <memory>

#include <wx/string.h>

class THPGLFile;
class wxFileInputStream;

class HpglReader {
public:
    HpglReader();
    ~HpglReader();
    HpglReader(const HpglReader&) = delete;
    HpglReader& operator=(const HpglReader&) = delete;

    // Opens the file and reads the first block. Throws TLoadError 1 with an
    // empty text when the file is missing or cannot be read.
    void Open(const wxString& path);

    // The next byte without consuming it, -1 at the end. Line breaks are
    // consumed and never given; "!" before a line break joins the lines
    // (the mark, the breaks and the next line's leading spaces are
    // consumed).
    int Peek();
    // Peek, then Advance.
    int Get();
    // Steps over the current byte.
    void Advance();
    bool AtEnd() const { return atEnd_; }

    // Consumes spaces, commas and "!"; true when a number follows.
    bool HasParameter();
    // The longest run of digits, signs and points (at most 99 kept), as a
    // decimal number; 0 for any other text. "!" inside the run is consumed
    // with one space after it.
    double ReadNumber();
    // ReadNumber when HasParameter, else 0.
    double NumberOrZero();
    // The next pair of letters, upper-cased; false at the end.
    bool ReadMnemonic(char command[2]);

    // The percent of the file read so far (64-bit arithmetic); 0 for an
    // empty file.
    int Percent() const;
    // The CRC-32 of every byte read, complemented.
    std::uint32_t GetCrc() const { return ~crc_; }

    // HPGL user scaling.
    bool Scaling = false;
    Halvorn::Point<long, 3u> ScaleOrigin;
    double ScaleX = 1.0;
    double ScaleY = 1.0;

private:
    void Refill();

    static constexpr std::int32_t BufferSize = 1000;
    std::int32_t pos_ = 0;
    std::int32_t count_ = 0;
    std::int64_t fileSize_ = 0;
    std::int64_t bytesRead_ = 0;
    bool atEnd_ = false;
    std::unique_ptr<wxFileInputStream> stream_;
    std::uint32_t crc_ = 0;
    unsigned char buffer_[BufferSize]{};
};

// Draws into the pens of the file from its reading state.
class HpglInterpreter {
public:
    HpglInterpreter(THPGLFile& file, HpglReader& reader) : file_(file), reader_(reader) {}

    // Reads the HPGL commands to the end or until the user cancels; the
    // pens are sorted by number afterwards. Gives true when cancelled.
    bool RunHpgl();
    // Reads the CNC blocks to the end (a cancel is noted but reading goes
    // on); the pens are sorted by number afterwards. Gives true when the
    // user cancelled.
    bool RunCnc();

    // The drawing operations, in micrometres.
    void SelectPen(std::int32_t number);
    void ContinuePath();
    void PlotTo(Halvorn::Point<long, 3u> point, bool relative);
    void ArcStepTo(const Halvorn::Point<long, 3u>& point, double signedRadius);
    // An arc around the centre from the position, in half turns and a rest;
    // a sweep beyond a full turn draws one turn and the rest.
    void ArcAround(const Halvorn::Point<long, 3u>& centre, double sweep);
    void ArcToCentre(const Halvorn::Point<long, 3u>& end, const Halvorn::Point<long, 3u>& centre, bool clockwise);

private:
    // A number read for an axis, in micrometres.
    std::int32_t Coordinate(double value, bool yAxis) const;
    void PlotPairs();
    bool ReportProgress();
    std::map<char, double> ReadBlock();

    THPGLFile& file_;
    HpglReader& reader_;
};
