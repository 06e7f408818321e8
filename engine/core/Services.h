#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <unordered_map>

namespace engine {

/// Process services looked up by type (an audio device, a preference store, a network client,
/// ...). Those not set are absent, and callers fall back to doing nothing.
class Services {
public:
    /// Installs (or replaces) the service of a type.
    template <class T>
    void Set(std::shared_ptr<T> service) {
        services_[std::type_index(typeid(T))] = std::move(service);
    }
    /// The service of a type, or nullptr.
    template <class T>
    T* Find() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    /// The service of a type, made from the arguments when there is none yet.
    template <class T, class... Args>
    T& GetOrCreate(Args&&... args) {
        if (T* existing = Find<T>()) return *existing;
        auto made = std::make_shared<T>(std::forward<Args>(args)...);
        Set<T>(made);
        return *made;
    }
    /// Removes the service of a type.
    template <class T>
    void Remove() {
        services_.erase(std::type_index(typeid(T)));
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
};

}  // namespace engine
