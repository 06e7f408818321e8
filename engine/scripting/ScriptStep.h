#pragma once

#include <string>

namespace engine {

class Runtime;

/// What a script step did in a frame.
enum class StepStatus { Running, Done, Failed };

/// One step of an input script, played frame by frame.
class ScriptStep {
public:
    virtual ~ScriptStep() = default;
    /// Advances the step by one frame.
    virtual StepStatus Tick(Runtime& runtime, float frameSeconds) = 0;
    /// Why the step failed (empty unless it did).
    const std::string& failure() const { return failure_; }

protected:
    /// Records why the step failed; returns Failed for the caller to hand back.
    StepStatus Fail(std::string reason) {
        failure_ = std::move(reason);
        return StepStatus::Failed;
    }
    /// Hands on the failure of a step this one runs.
    StepStatus FailWith(const ScriptStep& inner) { return Fail(inner.failure()); }

private:
    std::string failure_;
};

}  // namespace engine
