/*
 * Plays its steps in order and reports one status for the whole run. An empty sequence is Done at
 * once, and a finished one stays Done on later calls.
 */
#include "engine/scripting/StepSequence.h"

namespace engine {

StepStatus StepSequence::Tick(Runtime& runtime, float frameSeconds) {
    while (current_ < steps_.size()) {
        const StepStatus status = steps_[current_]->Tick(runtime, frameSeconds);
        if (status == StepStatus::Failed) return FailWith(*steps_[current_]);
        if (status == StepStatus::Running) return status;
        ++current_;
    }
    return StepStatus::Done;
}

}  // namespace engine
