#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldTypeName.h"

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// Marks a declared field as one that scene data must set.
enum class FieldFlags { None, Required };

/// Declares the fields and named operations of a component class, once, in its static Describe.
class TypeBuilder {
public:
    /// Fills a type description.
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    /// Declares a field stored in a member (of the class or one of its bases).
    template <class V, class C>
    TypeBuilder& Field(std::string_view name, V C::*member, FieldFlags flags = FieldFlags::None) {
        AddField(
            name, flags, FieldTypeName<V>(),
            [member](Component& component) -> void* {
                return &(static_cast<C&>(component).*member);
            },
            [](const nlohmann::json& value, void* field, ReadContext& context) {
                FieldCodec<V>::Read(value, *static_cast<V*>(field), context);
            },
            [](const void* field, nlohmann::json& out, WriteContext& context) {
                FieldCodec<V>::Write(*static_cast<const V*>(field), out, context);
            });
        return *this;
    }

    /// Declares a named operation without an argument.
    template <class C>
    TypeBuilder& Operation(std::string_view name, void (C::*method)()) {
        type_.operations[std::string(name)] = [method](Component& component, const Variant&) {
            (static_cast<C&>(component).*method)();
        };
        return *this;
    }

    /// Declares a named operation with one argument, converted from the message's value.
    template <class C, class A>
    TypeBuilder& Operation(std::string_view name, void (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        std::string operationName(name);
        type_.operations[operationName] = [method, operationName](Component& component,
                                                                  const Variant& argument) {
            if constexpr (std::is_same_v<Arg, Variant>) {
                (static_cast<C&>(component).*method)(argument);
            } else if (auto converted = VariantAs<Arg>(argument)) {
                (static_cast<C&>(component).*method)(*converted);
            } else if (std::holds_alternative<std::monostate>(argument)) {
                (static_cast<C&>(component).*method)(Arg{});
            } else {
                Log::Warningf("Operation '{}' got an argument of the wrong kind", operationName);
            }
        };
        return *this;
    }

private:
    /// Reads a field's value from scene data into the field.
    using ReadField = void (*)(const nlohmann::json& value, void* field, ReadContext& context);
    /// Writes a field's value into a JSON value.
    using WriteField = void (*)(const void* field, nlohmann::json& out, WriteContext& context);

    // Builds the field's readers and writers once here, so the headers that declare fields need
    // neither the JSON library nor a copy of the std::function machinery per field type.
    void AddField(std::string_view name, FieldFlags flags, std::string type,
                  std::function<void*(Component&)> locate, ReadField read, WriteField write);

    ComponentType& type_;
};

namespace detail {

// Whether a class has its own version of a callback: the member pointer of one it inherits
// unchanged has the type of Component's member.
template <class Own, class Inherited>
constexpr bool Overrides(Own, Inherited) {
    return !std::is_same_v<Own, Inherited>;
}

template <class T>
constexpr uint8_t FrameCallbacksOf() {
    uint8_t callbacks = 0;
    if (Overrides(&T::Update, &Component::Update)) callbacks |= kUpdate;
    if (Overrides(&T::FixedUpdate, &Component::FixedUpdate)) callbacks |= kFixedUpdate;
    if (Overrides(&T::LateUpdate, &Component::LateUpdate)) callbacks |= kLateUpdate;
    return callbacks;
}

template <class T>
constexpr uint8_t ContactCallbacksOf() {
    uint8_t callbacks = 0;
    if (Overrides(&T::OnCollisionEnter, &Component::OnCollisionEnter)) callbacks |= kCollisionEnter;
    if (Overrides(&T::OnCollisionStay, &Component::OnCollisionStay)) callbacks |= kCollisionStay;
    if (Overrides(&T::OnCollisionExit, &Component::OnCollisionExit)) callbacks |= kCollisionExit;
    if (Overrides(&T::OnTriggerEnter, &Component::OnTriggerEnter)) callbacks |= kTriggerEnter;
    if (Overrides(&T::OnTriggerStay, &Component::OnTriggerStay)) callbacks |= kTriggerStay;
    if (Overrides(&T::OnTriggerExit, &Component::OnTriggerExit)) callbacks |= kTriggerExit;
    return callbacks;
}

}  // namespace detail

template <class T>
const ComponentType& ComponentType::Of() {
    static_assert(std::is_base_of_v<Component, T>, "component types derive from Component");
    static const ComponentType description = [] {
        ComponentType type;
        type.name = std::string(T::TypeName);
        if constexpr (!std::is_abstract_v<T>) type.create = [] { return std::make_unique<T>(); };
        TypeBuilder builder(type);
        T::Describe(builder);
        type.callbacks = detail::FrameCallbacksOf<T>();
        type.contactCallbacks = detail::ContactCallbacksOf<T>();
        return type;
    }();
    return description;
}

}  // namespace engine
