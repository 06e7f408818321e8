#pragma once

#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class GameObject;

/// The argument of a message or scheduled call: nothing, a number, a text, a vector or an object.
using Variant =
    std::variant<std::monostate, bool, int, float, std::string, glm::vec3, Handle<GameObject>>;

/// Reads a variant as a parameter type, converting between int, float and bool; nullopt when
/// the value cannot stand for that type (a float that is not finite or does not fit an integer).
template <class T>
std::optional<T> VariantAs(const Variant& value) {
    if (const T* exact = std::get_if<T>(&value)) return *exact;
    if constexpr (std::is_arithmetic_v<T>) {
        if (const int* i = std::get_if<int>(&value)) return static_cast<T>(*i);
        if (const float* f = std::get_if<float>(&value)) {
            if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                // max() + 1 is a power of two, so it is exact as a double.
                const double number = *f;
                if (!std::isfinite(number) ||
                    number < static_cast<double>(std::numeric_limits<T>::min()) ||
                    number >= static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
                    return std::nullopt;
            }
            return static_cast<T>(*f);
        }
        if (const bool* b = std::get_if<bool>(&value)) return static_cast<T>(*b);
    }
    return std::nullopt;
}

}  // namespace engine
