#include "engine/core/ProcessState.h"

namespace engine {

ProcessState& ProcessState::Instance() {
    static ProcessState state;
    return state;
}

size_t ProcessState::NextIndex() {
    return Instance().partTypes_++;
}

void ProcessState::Reset() {
    // Parts are moved out first: a part's destructor may itself reach for process state.
    std::vector<std::shared_ptr<void>> dropped = std::move(Instance().parts_);
    Instance().parts_.clear();
    dropped.clear();
}

}  // namespace engine
