// Pass lines and folded curves for the engine tests, built by hand.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Engine/Milling/PassLine.h"
#include "Engine/MirelEngine.h"
#include "Figures/AccessPPList.h"
#include "Figures/DLine.h"
#include "Figures/EngineContext.h"
#include "Figures/EngineLog.h"
#include "Figures/FigurePoint.h"

namespace PassLineFixture {

using Halvorn::Mirel::ChainArc;
using Halvorn::Mirel::DLine;
using Halvorn::Mirel::DPoint;

// The plain line from (x1, y1) to (x2, y2) with the corner code at its end,
// no corner arc and no relief point.
inline DLine Line(double x1, double y1, double x2, double y2, double code = 0.0)
{
    DPoint s;
    s.x = x1;
    s.y = y1;
    DPoint e;
    e.x = x2;
    e.y = y2;
    DLine line(s, e);
    line.Length(true);
    Halvorn::Mirel::CornerRadius(line) = code;
    Halvorn::Mirel::ArcMark(line) = 0;
    Halvorn::Mirel::CornerSense(line) = 0.0;
    Halvorn::Mirel::ReliefX(line) = Halvorn::Mirel::noRelief;
    return line;
}

// The closed chain of lines through the corners, each with the code.
inline std::vector<DLine> Closed(std::initializer_list<std::pair<double, double>> corners, double code)
{
    std::vector<std::pair<double, double>> c(corners);
    std::vector<DLine> lines;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const auto& [x1, y1] = c[i];
        const auto& [x2, y2] = c[(i + 1) % c.size()];
        lines.push_back(Line(x1, y1, x2, y2, code));
    }
    return lines;
}

// A placeholder line over the given chords with ChainArc index `index`.
inline DLine Placeholder(const std::vector<DLine>& chords, std::int32_t index, double code = 0.0)
{
    DLine line = Line(chords.front().start.x, chords.front().start.y, chords.back().end.x, chords.back().end.y, code);
    Halvorn::Mirel::ArcMark(line) = Halvorn::Mirel::placeholderMark;
    Halvorn::Mirel::ArcIndex(line) = index;
    return line;
}

// A quarter arc about (0, 0) of radius 5000, sense +11, as ChainArc 1 of
// the engine (tool diameter 1000), with two chords on the offset radius
// 4500 from (4500, 0) to (0, 4500).
inline ChainArc& QuarterArc(Halvorn::Mirel::MirelEngine& engine)
{
    engine.SetToolDiameter(1000);
    engine.CurveRecords().resize(2);
    ChainArc& arc = engine.CurveRecords()[1];
    arc.kind = 3;
    arc.a.angle = 11.0;
    arc.startRadius = 5000;
    arc.chordLines = {Line(4500, 0, 3182, 3182), Line(3182, 3182, 0, 4500)};
    return arc;
}

// A point of a developed chain: its curve record (curveIndex), corner
// code (pointRadius), source reference (var2), turn and kind (var1).
struct DevelopedPoint {
    std::int32_t x, y;
    std::int32_t curve = -1;
    std::int32_t radius = -1;
    std::int32_t var2 = -1;
    std::int32_t turn = 0;
    std::int32_t var1 = 0;
};

// Closes a chain of the points in list and makes it current.
inline void AddDevelopedChain(Halvorn::Mirel::AccessPPList& list, const std::vector<DevelopedPoint>& points)
{
    for (const DevelopedPoint& q : points) {
        Halvorn::Mirel::FigurePoint p;
        p.x = q.x;
        p.y = q.y;
        p.typ = 0;
        p.var1 = q.var1;
        p.var2 = q.var2;
        p.turn = q.turn;
        p.dir = q.radius;
        p.aux1 = q.curve;
        list.AddPoint(p);
    }
    list.CloseChain(true);
    list.SelectChain(list.chainCount - 1);
}

// Diagnostic numbers in the engine's texts for the test's lifetime.
struct DiagnosticTexts {
    DiagnosticTexts() { Halvorn::Mirel::CurrentEngineContext().logSwitch = true; }
    ~DiagnosticTexts() { Halvorn::Mirel::CurrentEngineContext().logSwitch = false; }
};

} // namespace PassLineFixture
