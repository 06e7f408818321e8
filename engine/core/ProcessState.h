#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// The one object that holds what lives as long as the process and survives scene loads: the
/// game's handover and modes, owned items, the pinned wall clock, the warn-once sets and the
/// like. Each piece is a part, a plain struct whose default members are its fresh state, made on
/// first use; Reset puts every part back to a fresh process at once.
class ProcessState {
public:
    /// The part of a type, made with its defaults on first use.
    template <class Part>
    static Part& Get() {
        static const size_t index = NextIndex();
        std::vector<std::shared_ptr<void>>& parts = Instance().parts_;
        if (parts.size() <= index) parts.resize(index + 1);
        if (!parts[index]) parts[index] = std::make_shared<Part>();
        return *static_cast<Part*>(parts[index].get());
    }
    /// Drops every part, so the next use of each starts fresh (between tests, as a new process).
    static void Reset();

private:
    static ProcessState& Instance();
    static size_t NextIndex();

    std::vector<std::shared_ptr<void>> parts_;
    size_t partTypes_ = 0;
};

}  // namespace engine
