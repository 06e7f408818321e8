#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A set of object slots (see Object::Slot) kept as marks in a flat table: inserting and asking
/// cost no allocation once the table has grown, and emptying it is one step, so a pass over
/// thousands of objects does not build a hash set each time.
class SlotSet {
public:
    /// Empties the set.
    void Clear();
    /// Adds a slot; whether it was not in the set before.
    bool Insert(uint32_t slot);
    /// Whether a slot is in the set.
    bool Contains(uint32_t slot) const { return slot < marks_.size() && marks_[slot] == epoch_; }

private:
    // A slot is in the set when its mark equals the current epoch; clearing moves the epoch on.
    std::vector<uint32_t> marks_;
    uint32_t epoch_ = 1;
};

}  // namespace engine
