#include "Model3D/StepFileWriter.h"

#include "Model3D/StepShapeProcessing.h"

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_CheckIterator.hxx>
#include <OSD_FileSystem.hxx>
#include <Standard_Failure.hxx>
#include <StepData_Protocol.hxx>
#include <StepData_StepModel.hxx>
#include <StepData_StepWriter.hxx>
#include <StepData_WriterLib.hxx>

#include <algorithm>
#include <atomic>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Halvorn::PWCore {

namespace {

// Below this many entities per part the text is made on one thread.
constexpr int EntitiesPerPart = 20000;
// More parts than this gain little: the parts' writers read the same model.
constexpr unsigned MostParts = 12;

// The number of parts the data section of a model of that many entities
// is sent in: one for a small model, else up to one per core.
int PartsFor(int entities)
{
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp(entities / EntitiesPerPart, 1, static_cast<int>(std::min(cores, MostParts)));
}

// Entities sent between two looks at whether to stop.
constexpr int EntitiesBetweenBreaks = 1000;

// One part of the data section: the entities first to last (numbers from
// 1) sent by a writer of their own and printed as text, after which the
// writer is freed. False when sending one threw, stop told to stop, the
// writer reported a fail or the text could not be printed.
struct DataPart {
    DataPart(const Handle(StepData_StepModel) & model, const Handle(StepData_Protocol) & protocol, int first, int last)
        : writer(std::make_unique<StepData_StepWriter>(model)), library(protocol), first(first), last(last)
    {
    }

    template <typename Stop>
    bool Send(const Stop& stop)
    {
        const std::unique_ptr<StepData_StepWriter> sender = std::move(writer);
        try {
            for (int entity = first; entity <= last; ++entity) {
                if ((entity - first) % EntitiesBetweenBreaks == 0 && stop())
                    return false;
                sender->SendEntity(entity, library);
            }
            if (!sender->CheckList().IsEmpty(true))
                return false;
            std::ostringstream printed;
            if (!sender->Print(printed))
                return false;
            text = std::move(printed).str();
            return true;
        } catch (const Standard_Failure&) {
            return false;
        }
    }

    std::unique_ptr<StepData_StepWriter> writer;
    StepData_WriterLib library;
    int first;
    int last;
    std::string text;
};

} // namespace

StepFileWriter::StepFileWriter(const TopoDS_Shape& shape, const Handle(Message_ProgressIndicator) & progress)
    : indicator_(progress), progress_(Message_ProgressIndicator::Start(progress))
{
    LeaveOutNeedlessStepProcessing();
    // No graph after the transfer: only the work session's own writing
    // would read it.
    if (!shape.IsNull())
        stopped_ = writer_.Transfer(shape, STEPControl_AsIs, false, progress_) == IFSelect_RetStop || Stopped();
}

bool StepFileWriter::Stopped() const
{
    return progress_.UserBreak();
}

bool StepFileWriter::Write(const char* path, int parts)
{
    const Handle(StepData_StepModel) model = writer_.Model();
    if (stopped_ || Stopped() || model.IsNull() || model->NbEntities() == 0)
        return false;
    const Handle(StepData_Protocol) protocol = Handle(StepData_Protocol)::DownCast(model->Protocol());
    if (protocol.IsNull())
        return false;
    const std::shared_ptr<std::ostream> stream =
        OSD_FileSystem::DefaultFileSystem()->OpenOStream(path, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!stream || !stream->good())
        return false;

    // The header, then the data section's entities in parts sent and
    // printed side by side, each by its own writer (the model is only
    // read), then the section's and the file's ends: the lines of the
    // writers one after the other are the lines of one writer sending the
    // whole model.
    StepData_StepWriter header(model);
    header.SendModel(protocol, true);
    header.SendData();
    const int entities = model->NbEntities();
    parts = parts > 0 ? std::min(parts, entities) : PartsFor(entities);
    std::vector<std::unique_ptr<DataPart>> data;
    for (int part = 0; part < parts; ++part)
        data.push_back(std::make_unique<DataPart>(model, protocol, 1 + static_cast<int>(1LL * entities * part / parts),
                                                  static_cast<int>(1LL * entities * (part + 1) / parts)));
    std::atomic<bool> sent{true};
    const auto stop = [&] { return !sent || Stopped(); };
    {
        std::vector<std::jthread> helpers;
        for (int part = 1; part < parts; ++part)
            helpers.emplace_back([&, part] {
                if (!data[part]->Send(stop))
                    sent = false;
            });
        if (!data[0]->Send(stop))
            sent = false;
    }
    StepData_StepWriter end(model);
    end.EndSec();
    end.EndFile();
    if (!sent || !header.CheckList().IsEmpty(true))
        return false;

    // The writer's whole model opens with the exchange file's first line,
    // which the header alone leaves out.
    *stream << "ISO-10303-21;\n";
    bool printed = header.Print(*stream);
    for (const auto& part : data)
        printed = printed && stream->write(part->text.data(), static_cast<std::streamsize>(part->text.size())).good();
    printed = printed && end.Print(*stream);
    stream->flush();
    return printed && stream->good();
}

} // namespace Halvorn::PWCore
