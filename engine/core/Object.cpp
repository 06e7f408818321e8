#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct SlotEntry {
    Object* instance = nullptr;
    uint32_t generation = 1;
};

struct SlotTable {
    std::vector<SlotEntry> entries{SlotEntry{}};  // slot 0 is never used, so a zero handle is null
    std::vector<uint32_t> free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        slot_ = static_cast<uint32_t>(table.entries.size());
        table.entries.push_back(SlotEntry{});
    } else {
        slot_ = table.free.back();
        table.free.pop_back();
    }
    SlotEntry& entry = table.entries[slot_];
    entry.instance = this;
    generation_ = entry.generation;
}

Object::~Object() {
    Retire();
    Table().free.push_back(slot_);
}

void Object::Retire() {
    if (retired_) return;
    retired_ = true;
    SlotEntry& entry = Table().entries[slot_];
    entry.instance = nullptr;
    ++entry.generation;
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    const SlotTable& table = Table();
    if (slot == 0 || slot >= table.entries.size()) return nullptr;
    const SlotEntry& entry = table.entries[slot];
    return entry.generation == generation ? entry.instance : nullptr;
}

}  // namespace engine
