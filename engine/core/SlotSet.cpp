#include "engine/core/SlotSet.h"

#include <algorithm>

namespace engine {

void SlotSet::Clear() {
    if (++epoch_ != 0) return;
    // The epoch wrapped around: old marks could equal a later epoch, so they are wiped.
    std::fill(marks_.begin(), marks_.end(), 0);
    epoch_ = 1;
}

bool SlotSet::Insert(uint32_t slot) {
    if (slot >= marks_.size()) marks_.resize(std::max<size_t>(slot + 1, marks_.size() * 2), 0);
    if (marks_[slot] == epoch_) return false;
    marks_[slot] = epoch_;
    return true;
}

}  // namespace engine
