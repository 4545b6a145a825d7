// A receiver of a model builder's answers and errors for the tests: it
// keeps what each answer carried and lets a test wait, with a time-out, for
// a condition on what arrived.
#pragma once

#include "Model3D/BuildAnswers.h"
#include "Model3D/Model3dBuilder.h"

#include "Solids.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include <wx/image.h>
#include <wx/init.h>

namespace BuildRecorder {

struct Answered {
    std::uint32_t flags = 0;
    Halvorn::PWCore::BuildProgress progress;
    std::shared_ptr<Halvorn::PWCore::ShapeScene> scene;
    double volume = 0;
    std::uint32_t uncut = 0;
    std::set<std::int32_t> hints;
};

class Recorder : public Halvorn::PWCore::VirtualAnswer, public Halvorn::PWCore::VirtualOnError {
public:
    void Answer(Halvorn::PWCore::BuildResult& result, const Halvorn::PWCore::BuildProgress& progress) override
    {
        Answered answered{result.flags, progress,    result.scene, result.shape ? Solids::Volume(*result.shape) : 0.0,
                          result.uncut, result.hints};
        const std::lock_guard lock(mutex_);
        answers_.push_back(std::move(answered));
        changed_.notify_all();
    }
    void OnError(const wxString& message) override
    {
        const std::lock_guard lock(mutex_);
        errors_.push_back(message);
        changed_.notify_all();
    }

    // Waits up to a minute until the condition holds on the answers and
    // errors so far; false on the time-out.
    bool WaitFor(const std::function<bool(const std::vector<Answered>&, const std::vector<wxString>&)>& condition)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(60), [&] { return condition(answers_, errors_); });
    }
    // Waits for a complete answer.
    bool WaitForComplete()
    {
        return WaitFor([](const std::vector<Answered>& answers, const std::vector<wxString>&) {
            return !answers.empty() && (answers.back().flags & Halvorn::PWCore::AnswerFlags::AnswerComplete);
        });
    }
    std::vector<Answered> Answers()
    {
        const std::lock_guard lock(mutex_);
        return answers_;
    }
    std::vector<wxString> Errors()
    {
        const std::lock_guard lock(mutex_);
        return errors_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Answered> answers_;
    std::vector<wxString> errors_;
};

// Mints the outline and the elements into the display as the panel does.
inline void Mint(Halvorn::PWCore::Display& display, const Halvorn::PWCore::MintingObject& outline,
                 const std::vector<Halvorn::PWCore::MintingObject>& elements)
{
    display.Put(outline, {});
    for (const Halvorn::PWCore::MintingObject& element : elements)
        display.Create(element);
    display.Finalize();
}

} // namespace BuildRecorder
