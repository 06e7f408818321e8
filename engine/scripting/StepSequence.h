#pragma once

#include "engine/scripting/ScriptStep.h"

#include <memory>
#include <vector>

namespace engine {

/// A script step made of steps played one after another; it fails with the first that fails.
class StepSequence : public ScriptStep {
public:
    /// Appends a step; returns the sequence for chaining.
    StepSequence& Then(std::unique_ptr<ScriptStep> step) {
        steps_.push_back(std::move(step));
        return *this;
    }
    /// Plays the current step; a finished one hands over in the same frame.
    StepStatus Tick(Runtime& runtime, float frameSeconds) override;

private:
    std::vector<std::unique_ptr<ScriptStep>> steps_;
    size_t current_ = 0;
};

}  // namespace engine
