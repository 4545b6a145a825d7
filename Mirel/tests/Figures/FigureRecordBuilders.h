// Short builders of engine records for the tests, and a capture of the
// engine log.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Figures/EngineLog.h"
#include "Figures/FigureAngles.h"
#include "Figures/FigureLine.h"

namespace FigureFixture {

using namespace Halvorn::Mirel;

inline FigurePoint Point(int x, int y, int typ = 0)
{
    FigurePoint p;
    p.x = x;
    p.y = y;
    p.typ = typ;
    return p;
}

inline ChainPoint Input(int x, int y, int typ = 0)
{
    ChainPoint p;
    p.x = x;
    p.y = y;
    p.typ = typ;
    return p;
}

inline FigureLine Line(int x0, int y0, int x1, int y1)
{
    FigureLine line(Point(x0, y0), Point(x1, y1));
    line.AngleCentidegStored(true);
    return line;
}

} // namespace FigureFixture

// Collects the engine log's texts while it lives.
class LogCapture {
public:
    LogCapture()
        : previous_(std::exchange(Halvorn::Mirel::CurrentEngineContext().logSink,
                                  [this](std::string_view text, std::int32_t) { texts.emplace_back(text); }))
    {
    }
    ~LogCapture() { Halvorn::Mirel::CurrentEngineContext().logSink = std::move(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The texts written, then forgotten.
    std::vector<std::string> Take() { return std::exchange(texts, {}); }

    std::vector<std::string> texts;

private:
    Halvorn::Mirel::EngineLogSink previous_;
};
