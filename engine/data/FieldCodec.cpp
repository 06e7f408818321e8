#include "engine/data/FieldCodec.h"

#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace detail {

std::string KindOf(const nlohmann::json& value) {
    if (value.is_null()) return "null";
    if (value.is_boolean()) return "a boolean";
    if (value.is_number_integer()) return "an integer";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a string";
    if (value.is_array()) return "an array";
    return "an object";
}

nlohmann::json CleanFloat(float value) {
    if (!std::isfinite(value)) return 0.0;
    std::string text = fmt::format("{}", value);
    double shortest = 0;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    if (shortest == std::floor(shortest) && std::abs(shortest) < 1e9)
        return static_cast<int64_t>(shortest);
    return shortest;
}

bool ReadNumbers(const nlohmann::json& value, float* out, size_t n, ReadContext& context) {
    if (!value.is_array() || value.size() != n) {
        context.Error(fmt::format("expected an array of {} numbers, got {}", n, KindOf(value)));
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        if (!value[i].is_number()) {
            context.Error(fmt::format("expected an array of {} numbers, element {} is {}", n, i,
                                      KindOf(value[i])));
            return false;
        }
        std::optional<float> number = JsonNumber::Float(value[i]);
        if (!number) {
            context.Error(fmt::format("element {} is out of the float range", i));
            return false;
        }
        out[i] = *number;
    }
    return true;
}

bool ReadPath(const nlohmann::json& value, std::string& path, ReadContext& context) {
    if (value.is_null()) return false;
    if (!value.is_string() || value.get<std::string>().empty()) {
        context.Error("expected an object path, got " + KindOf(value));
        return false;
    }
    path = value.get<std::string>();
    return true;
}

nlohmann::json WritePath(const GameObject* object, WriteContext& context) {
    if (!object) return nullptr;
    std::string path = context.PathOf(*object);
    return path.empty() ? nlohmann::json(nullptr) : nlohmann::json(path);
}

Component* FindComponent(GameObject& object, bool (*matches)(Component&)) {
    for (const auto& component : object.components())
        if (matches(*component)) return component.get();
    return nullptr;
}

}  // namespace detail

void FieldCodec<glm::quat>::Read(const nlohmann::json& value, glm::quat& out,
                                 ReadContext& context) {
    float numbers[4];
    if (value.is_array() && value.size() == 4) {
        if (detail::ReadNumbers(value, numbers, 4, context)) {
            glm::quat q(numbers[3], numbers[0], numbers[1], numbers[2]);
            if (glm::length(q) < 1e-6f)
                context.Error("a rotation quaternion cannot be zero");
            else
                out = glm::normalize(q);
        }
    } else if (detail::ReadNumbers(value, numbers, 3, context)) {
        out = QuatFromEuler({numbers[0], numbers[1], numbers[2]});
    }
}

nlohmann::json FieldCodec<glm::quat>::Write(const glm::quat& value, WriteContext&) {
    glm::vec3 euler = EulerFromQuat(value);
    auto rounded = [](float degrees) {
        return detail::CleanFloat(std::round(degrees * 1e4f) / 1e4f);
    };
    return nlohmann::json::array({rounded(euler.x), rounded(euler.y), rounded(euler.z)});
}

void FieldCodec<Color>::Read(const nlohmann::json& value, Color& out, ReadContext& context) {
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        unsigned channels[4] = {0, 0, 0, 255};
        bool valid = text.size() == 7 || text.size() == 9;
        valid = valid && text[0] == '#';
        for (size_t i = 0; valid && i + 1 < text.size(); i += 2) {
            auto result =
                std::from_chars(text.data() + i + 1, text.data() + i + 3, channels[i / 2], 16);
            valid = result.ec == std::errc() && result.ptr == text.data() + i + 3;
        }
        if (!valid) {
            context.Error(
                fmt::format("'{}' is not a colour of the form #RRGGBB or #RRGGBBAA", text));
            return;
        }
        out = {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f,
               channels[3] / 255.0f};
        return;
    }
    float numbers[4] = {1, 1, 1, 1};
    size_t n = value.is_array() && value.size() == 3 ? 3 : 4;
    if (detail::ReadNumbers(value, numbers, n, context))
        out = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

nlohmann::json FieldCodec<Color>::Write(const Color& value, WriteContext&) {
    return nlohmann::json::array({detail::CleanFloat(value.r), detail::CleanFloat(value.g),
                                  detail::CleanFloat(value.b), detail::CleanFloat(value.a)});
}

void FieldCodec<Handle<GameObject>>::Read(const nlohmann::json& value, Handle<GameObject>& out,
                                          ReadContext& context) {
    std::string path;
    out.Reset();
    if (!detail::ReadPath(value, path, context)) return;
    Handle<GameObject>* slot = &out;
    context.DeferReference(path, [slot](GameObject& object) {
        *slot = object;
        return std::string();
    });
}

nlohmann::json FieldCodec<Handle<GameObject>>::Write(const Handle<GameObject>& value,
                                                     WriteContext& context) {
    return detail::WritePath(value.Get(), context);
}

void FieldCodec<Handle<Transform>>::Read(const nlohmann::json& value, Handle<Transform>& out,
                                         ReadContext& context) {
    std::string path;
    out.Reset();
    if (!detail::ReadPath(value, path, context)) return;
    Handle<Transform>* slot = &out;
    context.DeferReference(path, [slot](GameObject& object) {
        *slot = object.transform();
        return std::string();
    });
}

nlohmann::json FieldCodec<Handle<Transform>>::Write(const Handle<Transform>& value,
                                                    WriteContext& context) {
    Transform* transform = value.Get();
    return detail::WritePath(transform ? &transform->gameObject() : nullptr, context);
}

}  // namespace engine
