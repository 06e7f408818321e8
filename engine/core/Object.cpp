#include "engine/core/Object.h"

namespace engine {

Object::Object() {
    // Slot 0 stays unused with generation 0 held by no instance, so a zero handle is null.
    if (slots_.empty()) slots_.push_back(SlotEntry{nullptr, 0});
    if (freeSlots_.empty()) {
        slot_ = static_cast<uint32_t>(slots_.size());
        slots_.push_back(SlotEntry{});
    } else {
        slot_ = freeSlots_.back();
        freeSlots_.pop_back();
    }
    SlotEntry& entry = slots_[slot_];
    entry.instance = this;
    generation_ = entry.generation;
}

Object::~Object() {
    Retire();
    freeSlots_.push_back(slot_);
}

void Object::Retire() {
    if (retired_) return;
    retired_ = true;
    SlotEntry& entry = slots_[slot_];
    entry.instance = nullptr;
    ++entry.generation;
}

}  // namespace engine
