/*
 * Checks the text that streaming a path or a segment produces, first against literal strings and
 * then by parsing it back. ReadPath cuts the written text at each "<< ", ReadSegment rebuilds one
 * segment from such a chunk, and Numbers and Points turn its digits into coordinates. The reader
 * relies on the very layout that the literal tests pin down, so a change of the writer's
 * punctuation has to be followed in both.
 */
#include "PathTestSupport.h"

#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <regex>
#include <sstream>
#include <string>

using namespace Halvorn;
using namespace PathTestSupport;

namespace {

// Streams with the default six significant digits, so the literal tests keep to short numbers such
// as 0.25.
template <class T>
std::string Text(const T& value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

TEST(PathTextTest, WritesCodeThatRebuildsThePath)
{
    Path path(P(0, 0));
    path.AppendArc(Path::SeqArc({1, 1}, 1.5));
    EXPECT_EQ(Text(path), "Path debugPath({ 0, 0 });\n"
                          " debugPath\n"
                          "<< \n"
                          "Path::SeqArc(\n"
                          " 1.5,\n"
                          " { 1, 1 })\n"
                          ";\n");
    EXPECT_EQ(Text(Path(P(2, 3))), "Path debugPath({ 2, 3 });\n debugPath\n;\n");
}

TEST(PathTextTest, EverySegmentKind)
{
    struct Case {
        Path::Segment segment;
        const char* text;
    };
    // The circle with the direction 7 is expected to read as Negative, so the text never holds a
    // bare number there. An empty polyline and an empty NURBS still write their braces.
    const Case cases[] = {
        {Path::SeqPolyline({{1, 2}, {3, 4}}), "\nPath::SeqPolyline(\n {{ 1, 2 },\n { 3, 4 }})\n"},
        {Path::SeqPolyline(), "\nPath::SeqPolyline(\n {})\n"},
        {Path::SeqArc({1, 1}, -0.25), "\nPath::SeqArc(\n -0.25,\n { 1, 1 })\n"},
        {Path::SeqCircle({0, 0}, {1, 0}, Direction::Positive),
         "\nPath::SeqCircle(\n { 0, 0 },\n { 1, 0 },\n Direction::Positive )\n"},
        {Path::SeqCircle({0, 0}, {1, 0}, static_cast<Direction>(7)),
         "\nPath::SeqCircle(\n { 0, 0 },\n { 1, 0 },\n Direction::Negative )\n"},
        {Path::SeqBezier2({1, 1}, {2, 0}), "\nPath::SeqBezier2(\n { 1, 1 },\n  { 2, 0 })\n"},
        {Path::SeqBezier3({1, 1}, {2, 1}, {3, 0}), "\nPath::SeqBezier3(\n { 1, 1 },\n { 2, 1 },\n { 3, 0 })\n"},
        {Path::SeqEllipse(0.5, 0, 1.5, 2, 1, {3, 4}), "\nPath::SeqEllipse(\n 0.5,\n 0,\n 1.5,\n 2,\n 1,\n {3, 4})\n"},
        {Path::SeqNurbs({{{0, 0}, 1}, {{1, 1}, 0.5}}, {0, 0, 1, 1}),
         "\nPath::SeqNurbs({\n{ { 0, 0 }, 1},\n{ { 1, 1 }, 0.5}\n},\n {0,0,1,1})\n"},
        {Path::SeqNurbs({}, {}), "\nPath::SeqNurbs({\n},\n {})\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.segment), c.text);
}

TEST(PathTextTest, AnEmptySegmentIsRefusedAfterWhatCameBefore)
{
    Path path;
    path.LineTo({1, 0});
    path.AppendAsIs(Path::Segment());
    // A local stream instead of Text, because the part written before the throw is examined
    // afterwards.
    std::ostringstream out;
    try {
        out << path;
        ADD_FAILURE() << "no error";
    } catch (const NotAvailableError& e) {
        EXPECT_EQ(e.Message(), "Unknown Path type encountered");
    }
    // The text stops behind the second "<< ": the separator goes out before the kind of the
    // segment is found to be unknown.
    EXPECT_EQ(out.str(), "Path debugPath({ 0, 0 });\n debugPath\n<< \nPath::SeqPolyline(\n {{ 1, 0 }})\n<< ");
}

// Reads the text form back, the way the code it reads as would build it.
std::vector<double> Numbers(const std::string& text)
{
    // Digits inside names match as well, "SeqBezier2(" giving a 2, so callers cut the name off
    // before they pass the text in.
    static const std::regex number(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    std::vector<double> values;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        values.push_back(std::stod(it->str()));
    return values;
}

std::vector<P> Points(const std::vector<double>& v, std::size_t from = 0)
{
    std::vector<P> points;
    // Comparing i + 1 avoids the wrap-around of size() - 1 on an empty list. An odd last number is
    // dropped.
    for (std::size_t i = from; i + 1 < v.size(); i += 2)
        points.emplace_back(v[i], v[i + 1]);
    return points;
}

Path::Segment ReadSegment(const std::string& chunk)
{
    const std::size_t open = chunk.find('(');
    // The kind lies between "Path::", six characters long, and the first bracket. In
    // "\nPath::SeqArc(" these are at 1 and 13, which leaves 13 - 1 - 6 = 6 characters.
    const std::string kind = chunk.substr(chunk.find("Path::") + 6, open - chunk.find("Path::") - 6);
    const std::string body = chunk.substr(open + 1);
    const std::vector<double> v = Numbers(body);
    if (kind == "SeqPolyline")
        return Path::SeqPolyline(Points(v));
    // The text gives the sweep before the end point, while the constructor takes the end point
    // first. at() throws if a number is missing.
    if (kind == "SeqArc")
        return Path::SeqArc({v.at(1), v.at(2)}, v.at(0));
    if (kind == "SeqCircle")
        return Path::SeqCircle({v.at(0), v.at(1)}, {v.at(2), v.at(3)},
                               body.find("Negative") != std::string::npos ? Direction::Negative : Direction::Positive);
    if (kind == "SeqBezier2")
        return Path::SeqBezier2({v.at(0), v.at(1)}, {v.at(2), v.at(3)});
    if (kind == "SeqBezier3")
        return Path::SeqBezier3({v.at(0), v.at(1)}, {v.at(2), v.at(3)}, {v.at(4), v.at(5)});
    if (kind == "SeqEllipse")
        return Path::SeqEllipse(v.at(0), v.at(1), v.at(2), v.at(3), v.at(4), {v.at(5), v.at(6)});
    if (kind == "SeqNurbs") {
        // Just the seam between control points and knots has a blank after the line break;
        // successive control points are parted by "},\n{".
        const std::size_t split = body.rfind("},\n {");
        const std::vector<double> c = Numbers(body.substr(0, split));
        std::vector<WeightedPoint> points;
        for (std::size_t i = 0; i + 2 < c.size(); i += 3)
            points.push_back({{c[i], c[i + 1]}, c[i + 2]});
        return Path::SeqNurbs(points, Numbers(body.substr(split)));
    }
    // The failure is recorded without ending the read; the caller appends an empty segment in this
    // place.
    ADD_FAILURE() << "unknown segment " << kind;
    return {};
}

Path ReadPath(const std::string& text)
{
    const std::vector<double> head = Numbers(text.substr(0, text.find(");\n")));
    Path path(P(head.at(0), head.at(1)));
    for (std::size_t pos = text.find("<< "); pos != std::string::npos;) {
        const std::size_t next = text.find("<< ", pos + 3);
        // For the last chunk the count is npos, which takes the rest of the text. AppendAsIs keeps
        // one chunk one segment, where LineTo would join neighbouring straight runs.
        path.AppendAsIs(ReadSegment(text.substr(pos + 3, next == std::string::npos ? next : next - pos - 3)));
        pos = next;
    }
    return path;
}

TEST(PathTextTest, WrittenWithFullPrecisionAndReadBackGivesThePath)
{
    for (const Path& path : {MixedPath(), MixedPath().Reversed(), LineArcLine(), Path(P(-1, 2))}) {
        std::ostringstream out;
        // Seventeen significant digits bring every finite double back unchanged, which the exact
        // comparison below needs. With the default six, pi would return as 3.14159.
        out << std::setprecision(17) << path;
        EXPECT_EQ(ReadPath(out.str()), path) << out.str();
    }
}

} // namespace
