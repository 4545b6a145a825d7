// The jagged outline of 40,000 lines among the fuzzing inputs
// (fuzz_dxf_import/edge-outline-40000-lines: a selector byte, then the
// drawing) drawn again with every 2nd, 4th or 8th of its points: the same
// outline and shapes in half, a quarter or an eighth of the lines, so that
// an import's doublings are measured on that outline itself.
#pragma once

#include "DxfText.h"

#include "Dxf/DxfCreationInterface.h"
#include "Dxf/DxfReader.h"
#include "Dxf/DxfRecords.h"

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace BenchImport {

// The lines and circles a drawing draws outside blocks, in the order
// written; its outline the run of lines from the first, each beginning
// where the one before ends.
class DrawnOutline {
public:
    // The drawing of the fuzzing input at `path` (its selector byte passed
    // over); none when the file cannot be read.
    static std::optional<DrawnOutline> Read(const std::string& path)
    {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
        if (!file || std::fgetc(file.get()) == EOF)
            return std::nullopt;
        Collector collector;
        DXFLib::DL_Dxf().in(file.get(), &collector);
        DrawnOutline drawn;
        drawn.lines_ = std::move(collector.lines);
        drawn.circles_ = std::move(collector.circles);
        while (drawn.run_ < drawn.lines_.size() &&
               (drawn.run_ == 0 || (drawn.lines_[drawn.run_].x1 == drawn.lines_[drawn.run_ - 1].x2 &&
                                    drawn.lines_[drawn.run_].y1 == drawn.lines_[drawn.run_ - 1].y2)))
            ++drawn.run_;
        return drawn;
    }

    // The drawing, in millimetres, with its outline drawn through every
    // `every`-th of its points.
    std::string Drawing(std::size_t every) const
    {
        ImportTest::DxfText drawing(4);
        std::vector<const DXFLib::DL_LineData*> kept;
        for (std::size_t i = 0; i < run_; i += every)
            kept.push_back(&lines_[i]);
        for (std::size_t i = 0; i < kept.size(); ++i)
            drawing.Line(kept[i]->x1, kept[i]->y1, kept[(i + 1) % kept.size()]->x1, kept[(i + 1) % kept.size()]->y1);
        for (std::size_t i = run_; i < lines_.size(); ++i)
            drawing.Line(lines_[i].x1, lines_[i].y1, lines_[i].x2, lines_[i].y2);
        for (const DXFLib::DL_CircleData& circle : circles_)
            drawing.Circle(circle.cx, circle.cy, circle.radius);
        return drawing.Text();
    }

private:
    struct Collector : DXFLib::DL_CreationAdapter {
        std::vector<DXFLib::DL_LineData> lines;
        std::vector<DXFLib::DL_CircleData> circles;
        bool inBlock = false;

        void addBlock(const DXFLib::DL_BlockData&) override { inBlock = true; }
        void endBlock() override { inBlock = false; }
        void addLine(const DXFLib::DL_LineData& line) override
        {
            if (!inBlock)
                lines.push_back(line);
        }
        void addCircle(const DXFLib::DL_CircleData& circle) override
        {
            if (!inBlock)
                circles.push_back(circle);
        }
    };

    std::vector<DXFLib::DL_LineData> lines_;
    std::vector<DXFLib::DL_CircleData> circles_;
    std::size_t run_ = 0;
};

} // namespace BenchImport
