/*
 * Turns the bytes of a plotter file into the pens' paths. HpglReader hands out bytes from a small
 * buffer, without the line breaks, while it sums the CRC-32. HpglInterpreter reads commands or
 * blocks through it and turns them into moves and arcs. Positions are whole micrometres and become
 * millimetres when a stroke is added to a path. The pen state and Position live in the THPGLFile,
 * so a drawing step starts where the last one ended. Open has to succeed before anything is read.
 */
#include "Panel/Objects/HPGLReader.h"

#include "Figures/FileCrc.h"
#include "Other/DefaultSettings.h"
#include "Other/UserNotices.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Objects/HPGLFile.h"
#include "Support/Goof.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <wx/filename.h>
#include <wx/wfstream.h>

namespace {

using MicroPoint = Halvorn::Point<long, 3u>;

bool IsLineBreak(int c)
{
    return c == '\r' || c == '\n';
}

bool IsNumberByte(int c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

bool IsLetter(int c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

int Upper(int c)
{
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// A value that must fit an integer of the type; "Coordinate out of range"
// otherwise.
template <class T>
T Fitting(double value)
{
    // Checked before the cast because converting a NaN or a double outside the target's range is
    // undefined behaviour.
    if (!std::isfinite(value) || value < static_cast<double>(std::numeric_limits<T>::min()) ||
        value > static_cast<double>(std::numeric_limits<T>::max()))
        throw Halvorn::Error("Coordinate out of range");
    return static_cast<T>(value);
}

std::int32_t RoundedInt(double value)
{
    return Fitting<std::int32_t>(std::round(value));
}

std::int32_t TruncatedInt(double value)
{
    return Fitting<std::int32_t>(std::trunc(value));
}

MicroPoint Sum(const MicroPoint& a, const MicroPoint& b)
{
    return MicroPoint(Fitting<std::int32_t>(static_cast<double>(a.x) + static_cast<double>(b.x)),
                      Fitting<std::int32_t>(static_cast<double>(a.y) + static_cast<double>(b.y)));
}

Halvorn::Point<double, 0u> Millimetres(const MicroPoint& p)
{
    return {p.x / 1000.0, p.y / 1000.0};
}

// Rounds rather than truncates, so a position that went through Millimetres comes back as the same
// integers.
MicroPoint Micrometres(const Halvorn::Point<double, 0u>& p)
{
    return MicroPoint(static_cast<long>(std::round(p.x * 1000.0)), static_cast<long>(std::round(p.y * 1000.0)));
}

// The text as a decimal number: an optional sign, then digits with at most
// one point; 0 for anything else.
double DecimalValue(const std::string& text)
{
    std::size_t first = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        first = 1;
    std::size_t points = 0;
    std::size_t digits = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        if (text[i] == '.')
            ++points;
        else if (text[i] >= '0' && text[i] <= '9')
            ++digits;
        else
            return 0.0;
    }
    // A lone sign or point gives 0; a sign inside the run, as in 1-2, has already done so in the
    // loop.
    if (points > 1 || digits == 0)
        return 0.0;
    double value = 0.0;
    // from_chars accepts no plus sign, so parsing starts behind either sign and the minus is
    // applied at the end.
    const char* begin = text.data() + first;
    std::from_chars(begin, text.data() + text.size(), value);
    return text[0] == '-' ? -value : value;
}

} // namespace

HpglReader::HpglReader() = default;
HpglReader::~HpglReader() = default;

void HpglReader::Open(const wxString& path)
{
    Halvorn::Mirel::Crc32Init(crc_);
    if (!wxFileName::FileExists(path))
        throw Halvorn::PWCore::TLoadError(Halvorn::PWCore::LoadErrorNotReadable);
    stream_ = std::make_unique<wxFileInputStream>(path);
    if (!stream_->IsOk())
        throw Halvorn::PWCore::TLoadError(Halvorn::PWCore::LoadErrorNotReadable);
    const wxFileOffset length = stream_->GetLength();
    fileSize_ = length > 0 ? static_cast<std::int64_t>(length) : 0;
    pos_ = count_ = 0;
    atEnd_ = false;
    Scaling = false;
    ScaleOrigin = MicroPoint(0, 0);
    Refill();
}

// Moves the unread bytes to the front and fills up behind them, which lets Peek look one byte
// ahead across the buffer's edge. Advance calls it only after the last byte is consumed, so ending
// at Eof loses nothing.
void HpglReader::Refill()
{
    if (stream_->Eof()) {
        atEnd_ = true;
        return;
    }
    const std::int32_t unread = count_ - pos_;
    std::memmove(buffer_, buffer_ + pos_, static_cast<std::size_t>(unread));
    stream_->Read(buffer_ + unread, static_cast<std::size_t>(BufferSize - unread));
    const std::int32_t read = static_cast<std::int32_t>(stream_->LastRead());
    // Only the new bytes enter the checksum; the carried ones were counted when they were read.
    Halvorn::Mirel::Crc32Update(crc_, buffer_ + unread, read);
    bytesRead_ += read;
    count_ = unread + read;
    pos_ = 0;
    if (count_ == 0)
        atEnd_ = true;
}

// Afterwards either buffer_[pos_] holds an unread byte or atEnd_ is set, and the other methods
// index the buffer on that promise.
void HpglReader::Advance()
{
    if (atEnd_)
        return;
    if (++pos_ >= count_)
        Refill();
}

int HpglReader::Peek()
{
    for (;;) {
        if (atEnd_)
            return -1;
        const int c = buffer_[pos_];
        if (IsLineBreak(c)) {
            Advance();
            continue;
        }
        if (c != '!')
            return c;
        // The byte after the mark decides; read it in when the buffer ends
        // with the mark.
        if (pos_ + 1 >= count_ && !stream_->Eof())
            Refill();
        if (pos_ + 1 >= count_ || !IsLineBreak(buffer_[pos_ + 1]))
            return c;
        // Joins the lines: 10, the mark, a break, two spaces and 20 are read as the one number
        // 1020.
        Advance();
        while (!atEnd_ && IsLineBreak(buffer_[pos_]))
            Advance();
        while (!atEnd_ && buffer_[pos_] == ' ')
            Advance();
    }
}

int HpglReader::Get()
{
    const int c = Peek();
    Advance();
    return c;
}

// Separators are consumed even when the answer is false; the reader then rests on the byte that
// ended the list, such as a semicolon.
bool HpglReader::HasParameter()
{
    for (int c = Peek(); c == ' ' || c == ',' || c == '!'; c = Peek())
        Advance();
    return IsNumberByte(Peek());
}

double HpglReader::ReadNumber()
{
    std::string text;
    for (int c = Peek(); c >= 0; c = Peek()) {
        if (IsNumberByte(c)) {
            // Bytes past the limit are dropped but still consumed, or they would be taken for the
            // next parameter.
            if (text.size() < 99)
                text += static_cast<char>(c);
            Advance();
        } else if (c == '!') {
            Advance();
            if (Peek() == ' ')
                Advance();
        } else {
            break;
        }
    }
    return DecimalValue(text);
}

double HpglReader::NumberOrZero()
{
    return HasParameter() ? ReadNumber() : 0.0;
}

// A letter followed by something else is discarded with it: P;PD delivers PD. Skipping non-letters
// also passes over numbers that a command left unread.
bool HpglReader::ReadMnemonic(char command[2])
{
    for (;;) {
        const int first = Get();
        if (first < 0)
            return false;
        if (!IsLetter(first))
            continue;
        const int second = Get();
        if (second < 0)
            return false;
        if (IsLetter(second)) {
            command[0] = static_cast<char>(Upper(first));
            command[1] = static_cast<char>(Upper(second));
            return true;
        }
    }
}

int HpglReader::Percent() const
{
    if (fileSize_ == 0)
        return 0;
    // Bytes waiting in the buffer do not count: with 2000 of 3000 read and 500 unread, the result
    // is 1500 * 100 / 3000 = 50.
    return static_cast<int>((bytesRead_ - (count_ - pos_)) * 100 / fileSize_);
}

// Makes the pen of the number current, adding an empty one when none has it. CurrentPen points at
// an object owned by a unique_ptr, so it survives growth and sorting of Pens.
void HpglInterpreter::SelectPen(std::int32_t number)
{
    file_.CurrentPenNumber = static_cast<std::int16_t>(number);
    const std::int32_t index = file_.FindPenIndex(number);
    if (index >= 0) {
        file_.CurrentPen = file_.Pens[static_cast<std::size_t>(index)].get();
        return;
    }
    auto pen = std::make_unique<HpglPen>();
    pen->Number = number;
    file_.CurrentPen = pen.get();
    file_.Pens.push_back(std::move(pen));
}

// Makes the current pen's last path end at Position. A pen that is selected but draws nothing
// never gets here and leaves no entry.
void HpglInterpreter::ContinuePath()
{
    // The pen selected may be the number of no pen yet (-1 after a reset).
    if (!file_.CurrentPen || file_.SelectedPen != file_.CurrentPenNumber)
        SelectPen(file_.SelectedPen);
    std::list<Halvorn::Path>& paths = file_.CurrentPen->Paths;
    // Compared in micrometres, since the millimetre doubles need not match exactly. Lowering the
    // pen where the last path ended continues that path; anywhere else a new one starts.
    if (paths.empty() || Micrometres(paths.back().EndPoint()) != file_.Position)
        paths.emplace_back(Millimetres(file_.Position));
}

// A move to the present point is dropped, so lowering the pen without moving leaves no mark.
// Position changes last because ContinuePath may open a new path there.
void HpglInterpreter::PlotTo(MicroPoint point, bool relative)
{
    if (relative)
        point = Sum(point, file_.Position);
    if (point == file_.Position)
        return;
    if (file_.PenDown) {
        ContinuePath();
        file_.CurrentPen->Paths.back().LineTo(Millimetres(point));
    }
    file_.Position = point;
}

// The radius is in micrometres and its sign gives the direction: zero or negative is clockwise.
void HpglInterpreter::ArcStepTo(const MicroPoint& point, double signedRadius)
{
    if (point == file_.Position)
        return;
    if (file_.PenDown) {
        ContinuePath();
        const bool clockwise = signedRadius <= 0.0;
        file_.CurrentPen->Paths.back().ArcToRadius(
            std::fabs(signedRadius) / 1000.0, Millimetres(point), clockwise ? 1 : 0,
            clockwise ? Halvorn::Direction::Negative : Halvorn::Direction::Positive);
    }
    file_.Position = point;
}

void HpglInterpreter::ArcAround(const MicroPoint& centre, double sweep)
{
    const double dx0 = static_cast<double>(file_.Position.x) - static_cast<double>(centre.x);
    const double dy0 = static_cast<double>(file_.Position.y) - static_cast<double>(centre.y);
    const double r = std::hypot(dx0, dy0);
    const double signedRadius = sweep < 0.0 ? -r : r;
    // The point mirrored through the centre, taken from the current Position. It needs no sine or
    // cosine, so half turns add no rounding.
    const auto opposite = [&] {
        return MicroPoint(Fitting<std::int32_t>(2.0 * centre.x - static_cast<double>(file_.Position.x)),
                          Fitting<std::int32_t>(2.0 * centre.y - static_cast<double>(file_.Position.y)));
    };
    // Turns beyond the first retrace the circle: they are dropped, so that a
    // sweep of any size takes at most four half turns and ends where it
    // would.
    if (std::fabs(sweep) > 360.0)
        sweep = std::copysign(360.0 + std::fmod(std::fabs(sweep), 360.0), sweep);
    // A sweep of 800 was cut to 440 above; two half turns leave 80. Exactly 180 is left to the
    // rotation below.
    while (sweep > 180.0) {
        ArcStepTo(opposite(), signedRadius);
        sweep -= 180.0;
    }
    while (sweep < -180.0) {
        ArcStepTo(opposite(), signedRadius);
        sweep += 180.0;
    }
    // Rotates the offset from the centre by the rest; the offset is taken anew because the half
    // turns moved Position. From (1000, 0) around (0, 0), 60 degrees lead to (500, 866), with
    // fractions cut toward the centre.
    const double s = sweep * M_PI / 180.0;
    const double dx = static_cast<double>(file_.Position.x) - static_cast<double>(centre.x);
    const double dy = static_cast<double>(file_.Position.y) - static_cast<double>(centre.y);
    const double rx = std::trunc(dx * std::cos(s) - dy * std::sin(s));
    const double ry = std::trunc(dy * std::cos(s) + dx * std::sin(s));
    ArcStepTo(MicroPoint(Fitting<std::int32_t>(rx + static_cast<double>(centre.x)),
                         Fitting<std::int32_t>(ry + static_cast<double>(centre.y))),
              signedRadius);
}

void HpglInterpreter::ArcToCentre(const MicroPoint& end, const MicroPoint& centre, bool clockwise)
{
    if (end == file_.Position)
        return;
    if (file_.PenDown) {
        ContinuePath();
        file_.CurrentPen->Paths.back().ArcToCenter(Millimetres(end), Millimetres(centre),
                                                   clockwise ? Halvorn::Direction::Negative
                                                             : Halvorn::Direction::Positive);
    }
    file_.Position = end;
}

std::int32_t HpglInterpreter::Coordinate(double value, bool yAxis) const
{
    // Unscaled numbers are plotter units of 25 micrometres: 400 gives 10000, which is 10 mm.
    if (!reader_.Scaling)
        return RoundedInt(value * 25.0);
    const double origin = static_cast<double>(yAxis ? reader_.ScaleOrigin.y : reader_.ScaleOrigin.x);
    return RoundedInt(origin + std::round(value * (yAxis ? reader_.ScaleY : reader_.ScaleX)));
}

// x is read in its own statement because the reader must deliver it before y. An x without a
// partner is consumed and dropped: 10,20,30,40,50 makes two moves.
void HpglInterpreter::PlotPairs()
{
    while (reader_.HasParameter()) {
        const std::int32_t x = Coordinate(reader_.ReadNumber(), false);
        if (!reader_.HasParameter())
            return;
        const std::int32_t y = Coordinate(reader_.ReadNumber(), true);
        PlotTo(MicroPoint(x, y), file_.Relative);
    }
}

bool HpglInterpreter::ReportProgress()
{
    return ProgressUpdate(file_.Owner ? file_.Owner->GetProgramSettings() : DefaultSettings(), 0, reader_.Percent(),
                          wxString());
}

// A command without a branch here does nothing, and the search for the next mnemonic skips its
// numbers. The corners p1 and p2 last for the whole run.
bool HpglInterpreter::RunHpgl()
{
    MicroPoint p1(0, 0);
    MicroPoint p2(2399, 3389);
    const auto plotterUnits = [this] { return RoundedInt(reader_.NumberOrZero() * 25.0); };
    bool cancelled = false;
    char command[2];
    while (!cancelled && reader_.ReadMnemonic(command)) {
        const std::string name(command, 2);
        if (name == "IN") {
            file_.PenDown = file_.Relative = false;
            file_.Position = MicroPoint(0, 0);
            file_.CurrentPenNumber = -1;
            file_.CurrentPen = nullptr;
            file_.SelectedPen = 1;
        } else if (name == "IP") {
            p1.x = plotterUnits();
            p1.y = plotterUnits();
            p2.x = plotterUnits();
            p2.y = plotterUnits();
        } else if (name == "PS") {
            p1 = MicroPoint(0, 0);
            if (reader_.HasParameter()) {
                const std::int32_t a = plotterUnits();
                p2 = MicroPoint(a, plotterUnits());
            } else {
                p2 = MicroPoint(2399, 3389);
            }
        } else if (name == "SC") {
            if (reader_.HasParameter()) {
                const double xmin = reader_.NumberOrZero();
                const double xmax = reader_.NumberOrZero();
                const double ymin = reader_.NumberOrZero();
                const double ymax = reader_.NumberOrZero();
                // An empty range on an axis would divide by zero: such a
                // command leaves the scaling as it was.
                if (xmax != xmin && ymax != ymin) {
                    reader_.Scaling = true;
                    // The corners are taken as they stand now; a later IP or PS has no effect
                    // until the next SC. With p1 at 0, p2 at 10000 and a range of 0 to 100, one
                    // user unit is 100 micrometres.
                    reader_.ScaleOrigin = p1;
                    reader_.ScaleX = (static_cast<double>(p2.x) - p1.x) / (xmax - xmin);
                    reader_.ScaleY = (static_cast<double>(p2.y) - p1.y) / (ymax - ymin);
                }
            } else {
                reader_.Scaling = false;
            }
        } else if (name == "SP") {
            // Only notes the number; ContinuePath looks up or makes the pen when something is
            // drawn. SP without a number selects 0.
            file_.SelectedPen = Fitting<std::int16_t>(std::trunc(reader_.NumberOrZero()));
        } else if (name == "PU" || name == "PD") {
            file_.PenDown = name == "PD";
            PlotPairs();
        } else if (name == "PA" || name == "PR") {
            file_.Relative = name == "PR";
            PlotPairs();
        } else if (name == "MA" || name == "MR") {
            // Draws whatever the pen's state was and then restores it, while the absolute or
            // relative mode stays changed.
            const bool wasDown = file_.PenDown;
            file_.PenDown = true;
            file_.Relative = name == "MR";
            PlotPairs();
            file_.PenDown = wasDown;
        } else if (name == "AA" || name == "AR") {
            const std::int32_t x = Coordinate(reader_.NumberOrZero(), false);
            MicroPoint centre(x, Coordinate(reader_.NumberOrZero(), true));
            if (name == "AR")
                centre = Sum(centre, file_.Position);
            double sweep = reader_.NumberOrZero();
            // One mirrored axis reverses the turning direction; two mirrored axes amount to a half
            // rotation, which keeps it.
            if (reader_.Scaling && reader_.ScaleX * reader_.ScaleY < 0.0)
                sweep = -sweep;
            ArcAround(centre, sweep);
        }
        cancelled = ReportProgress();
    }
    file_.SortPens();
    return cancelled;
}

// Collects the words of one block by letter, a repeated letter keeping its last number. The block
// ends before a second N or a second G, so G0X1G1X2 gives two blocks. The result is empty only at
// the end of the file, which is what stops RunCnc.
std::map<char, double> HpglInterpreter::ReadBlock()
{
    std::map<char, double> block;
    if (reader_.AtEnd())
        return block;
    for (;;) {
        const int c = reader_.Get();
        if (c < 0)
            break;
        if (c != ' ')
            block[static_cast<char>(Upper(c))] = reader_.NumberOrZero();
        const int next = Upper(reader_.Peek());
        if (next < 0 || (next == 'N' && block.count('N')) || (next == 'G' && block.count('G')))
            break;
    }
    return block;
}

bool HpglInterpreter::RunCnc()
{
    // The depth carries over between blocks until a block with a G word brings another Z.
    std::int32_t depth = 0;
    bool cancelled = false;
    for (int c = Upper(reader_.Peek()); c >= 0 && c != 'N' && c != 'G'; c = Upper(reader_.Peek()))
        reader_.Advance();
    for (std::map<char, double> block = ReadBlock(); !block.empty(); block = ReadBlock()) {
        const auto word = [&block](char letter) { return block.find(letter); };
        if (word('T') != block.end())
            file_.SelectedPen = Fitting<std::int16_t>(std::round(word('T')->second));
        if (word('G') != block.end()) {
            const std::int32_t g = RoundedInt(word('G')->second);
            // A missing axis keeps its present coordinate: at (5000, 2000), G1X7.5 leads to (7500,
            // 2000).
            const auto axis = [&](char letter, long current) {
                const auto found = word(letter);
                return found != block.end() ? TruncatedInt(found->second * 1000.0) : static_cast<std::int32_t>(current);
            };
            const MicroPoint target(axis('X', file_.Position.x), axis('Y', file_.Position.y));
            if (word('Z') != block.end())
                depth = RoundedInt(word('Z')->second * 1000.0);
            if (g == 0) {
                file_.PenDown = false;
                PlotTo(target, false);
            } else if (g == 1) {
                file_.PenDown = depth > 0;
                PlotTo(target, false);
            } else if (g == 2 || g == 3) {
                const MicroPoint centre(axis('I', 0), axis('J', 0));
                ArcToCentre(target, centre, g == 2);
            }
        }
        if (ReportProgress())
            cancelled = true;
    }
    file_.SortPens();
    return cancelled;
}
