/*
 * Writes game objects as the JSON that SceneLoader reads. WriteObject recurses through the
 * children, and WriteComponent writes each component with the field writers of its type. One
 * WriteContext, made from the root objects being written, is passed down the whole walk to the
 * field codecs. Objects and components that are being destroyed are left out along the way.
 */
#include "engine/data/SceneWriter.h"

#include "engine/core/Scene.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/ReadContext.h"

namespace engine {
namespace {

void WritePose(const Transform& transform, nlohmann::json& out, WriteContext& context) {
    if (transform.localPosition() != glm::vec3(0))
        FieldCodec<glm::vec3>::Write(transform.localPosition(), out["position"], context);
    // The rotation is encoded first and compared in its written form, where no rotation is three
    // zeros. The JSON library compares numbers by value, so 0.0 equals 0 here.
    nlohmann::json rotation;
    FieldCodec<glm::quat>::Write(transform.localRotation(), rotation, context);
    if (rotation != nlohmann::json::array({0, 0, 0})) out["rotation"] = rotation;
    if (transform.localScale() != glm::vec3(1))
        FieldCodec<glm::vec3>::Write(transform.localScale(), out["scale"], context);
}

nlohmann::json WriteComponent(const Component& component, WriteContext& context) {
    const ComponentType& type = component.type();
    nlohmann::json out = {{"type", type.name}};
    if (!component.enabled()) out["enabled"] = false;
    const nlohmann::json& defaults = type.Defaults();
    for (const FieldInfo& field : type.fields) {
        nlohmann::json value = field.write(component, context);
        auto it = defaults.find(field.name);
        // Both sides are encoded values, so no comparison per C++ type is needed. A required field
        // is written even at its default, because ReadComponents rejects a component without it.
        if (it == defaults.end() || *it != value || field.required)
            out[field.name] = std::move(value);
    }
    return out;
}

}  // namespace

nlohmann::json SceneWriter::WriteScene(const Scene& scene) {
    std::vector<GameObject*> roots = scene.RootObjects();
    WriteContext context({roots.begin(), roots.end()});
    nlohmann::json objects = nlohmann::json::array();
    for (const GameObject* root : roots)
        if (!root->IsBeingDestroyed()) objects.push_back(WriteObject(*root, context));
    nlohmann::json document = {{"objects", std::move(objects)}};
    if (!scene.settings().empty()) document["settings"] = scene.settings();
    return document;
}

// The context knows only this root, whereas WriteScene gives it all the root objects of the scene.
nlohmann::json SceneWriter::WriteSubtree(const GameObject& root) {
    WriteContext context({&root});
    return WriteObject(root, context);
}

nlohmann::json SceneWriter::WriteObject(const GameObject& object, WriteContext& context) {
    nlohmann::json out;
    if (!object.prefabSource.empty()) out["prefab"] = object.prefabSource;
    out["name"] = object.name;
    if (object.tag != "Untagged") out["tag"] = object.tag;
    if (object.layer != 0) out["layer"] = object.layer;
    if (!object.activeSelf()) out["active"] = false;
    WritePose(object.transform(), out, context);
    const bool instance = !object.prefabSource.empty();
    // These are the overrides kept by ReadOverrides when the instance was loaded, not a fresh
    // comparison with the prefab.
    if (instance && object.prefabOverrides && !object.prefabOverrides->is_null())
        out["overrides"] = *object.prefabOverrides;
    // An instance's own parts come from its prefab; only what the scene added is written.
    const auto& ownComponents = object.components();
    nlohmann::json components = nlohmann::json::array();
    // With 2 components from the prefab and 3 in total, an instance writes only index 2; a plain
    // object starts at 0. Children work the same way.
    for (std::size_t i = instance ? object.prefabComponents : 0; i < ownComponents.size(); ++i)
        if (!ownComponents[i]->IsBeingDestroyed())
            components.push_back(WriteComponent(*ownComponents[i], context));
    if (!components.empty()) out["components"] = std::move(components);
    const auto& ownChildren = object.transform().children();
    nlohmann::json children = nlohmann::json::array();
    for (std::size_t i = instance ? object.prefabChildren : 0; i < ownChildren.size(); ++i)
        if (!ownChildren[i]->gameObject().IsBeingDestroyed())
            children.push_back(WriteObject(ownChildren[i]->gameObject(), context));
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

}  // namespace engine
