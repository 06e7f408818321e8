/*
 * Turns JSON object descriptions into game objects, their components and their children.
 * BuildObject is the recursive core: it checks a description, creates the object or builds it from
 * a prefab, then applies settings, components and children in that order. Prefabs are read by the
 * same function with a ReadContext of their own, whose errors are passed up to the context of the
 * document that uses them. Most problems are recorded while building goes on, so one load can
 * report several. BuildSubtree resolves references after the tree stands, and Finish discards the
 * result if there was a problem.
 */
#include "engine/data/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/BuildGuards.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Resources.h"

#include <fmt/format.h>

#include <array>

namespace engine {
namespace {

// Children and prefabs both add one level. The top object has depth 0, so depth 64 still builds
// and 65 is refused.
constexpr int kMaxDepth = 64;
// The position of a key here is also its slot in ObjectMembers::values_. A key missing from this
// list is reported as unknown.
constexpr std::array<std::string_view, 11> kObjectKeys = {
    "name",  "tag",        "layer",    "active", "position", "rotation",
    "scale", "components", "children", "prefab", "overrides"};

}  // namespace

// The members of an object description under the known keys, found in one pass over it.
class ObjectMembers {
public:
    // The description must be an object, since get_ref throws for another kind; BuildObject checks
    // this first. The pointers and key views refer into the description, which must outlive this
    // object.
    explicit ObjectMembers(const nlohmann::json& description) {
        for (const auto& [key, value] :
             description.get_ref<const nlohmann::json::object_t&>()) {
            auto known = std::find(kObjectKeys.begin(), kObjectKeys.end(), key);
            if (known == kObjectKeys.end())
                unknown_.push_back(key);
            else
                values_[static_cast<size_t>(known - kObjectKeys.begin())] = &value;
        }
    }
    // The member under a known key, or nullptr (also for a key that is not a known one).
    const nlohmann::json* operator[](std::string_view key) const {
        auto known = std::find(kObjectKeys.begin(), kObjectKeys.end(), key);
        return known == kObjectKeys.end()
                   ? nullptr
                   : values_[static_cast<size_t>(known - kObjectKeys.begin())];
    }
    // The keys that are not known ones, in the description's order.
    const std::vector<std::string_view>& unknownKeys() const { return unknown_; }

private:
    std::array<const nlohmann::json*, kObjectKeys.size()> values_{};
    std::vector<std::string_view> unknown_;
};

namespace {

// Leaves out untouched when the key is absent, so callers pass in the current value as the
// fallback. A member holding JSON null counts as present and goes to the codec. The field name is
// cleared afterwards so that later problems are not reported under it.
template <class V>
void ReadOptional(const ObjectMembers& members, std::string_view key, V& out,
                  ReadContext& context) {
    const nlohmann::json* value = members[key];
    if (!value) return;
    context.SetField(std::string(key));
    FieldCodec<V>::Read(*value, out, context);
    context.SetField({});
}

}  // namespace

// Wraps the path in a description such as {"prefab": "prefabs/Pet"}, so it takes the same route as
// an instance in a scene file. Without a "name" the object keeps the one from the prefab.
GameObject* SceneLoader::InstantiatePrefab(std::string_view prefabPath, Scene& scene,
                                           Transform* parent) {
    nlohmann::json spec = {{"prefab", std::string(prefabPath)}};
    return BuildSubtree(spec, std::string(prefabPath), scene, parent);
}

GameObject* SceneLoader::BuildSubtree(const nlohmann::json& objectDocument,
                                      const std::string& fileName, Scene& scene,
                                      Transform* parent) {
    ReadContext context(fileName, scene, resources_);
    GameObject* root = nullptr;
    {
        BuildingGuard building(scene);
        GuardConversions(context, [&] {
            root = BuildObject(objectDocument, scene, parent, {}, context, 0, true);
            // Resolved only after the whole subtree is built, because a reference may name an
            // object that comes later in the document.
            context.ResolveReferences();
        });
    }
    return Finish(root, scene, context);
}

// A single problem rejects the whole result. The root can be null here, when the failure came
// before an object was created.
GameObject* SceneLoader::Finish(GameObject* root, Scene& scene, ReadContext& context) {
    if (!context.HasErrors()) return root;
    for (const std::string& problem : context.Errors()) Log::Error(problem);
    if (root) scene.Destroy(*root);  // never awoken, so it leaves without callbacks
    return nullptr;
}

// Returns nullptr when no object could be made; later problems are only recorded, and the object
// is still returned. Callers must therefore check the context's errors as well as the pointer.
// parentPath is empty at the top of a document, and isRoot marks that top object.
GameObject* SceneLoader::BuildObject(const nlohmann::json& spec, Scene& scene, Transform* parent,
                                     const std::string& parentPath, ReadContext& context, int depth,
                                     bool isRoot) {
    context.SetObject(parentPath);
    if (!spec.is_object()) {
        context.Error("expected an object description, got " + detail::KindOf(spec));
        return nullptr;
    }
    // A prefab that contains itself would recurse without end; each round raises the depth by at
    // least one, so this check stops it.
    if (depth > kMaxDepth) {
        context.Error("objects or prefabs are nested too deeply (a prefab that contains itself?)");
        return nullptr;
    }
    const ObjectMembers members(spec);
    std::string name;
    const bool isInstance = members["prefab"] != nullptr;
    if (const nlohmann::json* nameValue = members["name"]) {
        // Names are joined with '/' into object paths, so a child called "a/b" could not be told
        // from a "b" under "a".
        const std::string* given = nameValue->get_ptr<const std::string*>();
        if (!given || given->empty() || given->find('/') != std::string::npos) {
            context.SetField("name");
            context.Error("a name is a non-empty string without '/'");
            return nullptr;
        }
        name = *given;
    } else if (!isInstance) {
        context.Error("an object needs a \"name\"");
        return nullptr;
    }
    // An instance without a name has only a provisional path here: under "Room" it is "Room/".
    // Once the prefab is built and its root is called "Pet", the path below becomes "Room/Pet".
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    context.SetObject(path);
    for (std::string_view key : members.unknownKeys())
        context.Error(fmt::format("unknown key '{}'", key));

    GameObject* object = nullptr;
    if (isInstance) {
        object = BuildPrefabInstance(spec, scene, parent, path, context, depth);
        if (!object) return nullptr;
        if (!name.empty()) object->name = name;
        path = parentPath.empty() ? object->name : parentPath + "/" + object->name;
        context.SetObject(path);
        if (const nlohmann::json* overrides = members["overrides"])
            ReadOverrides(*overrides, *object, path, context);
        // Must be taken before this description adds its own components and children. If the
        // prefab brings 2 components and the description adds 1, the count is 2, and SceneWriter
        // starts writing at index 2, the added one.
        object->prefabComponents = object->components().size();
        object->prefabChildren = object->transform().children().size();
    } else {
        object = &scene.CreateGameObject(name, parent);
        if (members["overrides"]) {
            context.SetField("overrides");
            context.Error("only a prefab instance has fields to override");
        }
    }
    // Only a document's top object is registered with its context. The root of a nested instance
    // was already registered with the prefab's context.
    if (isRoot) context.AddRoot(*object);
    // Runs after the prefab is built, so values given here replace those of the prefab, and absent
    // ones keep them.
    ReadObjectSettings(members, *object, context);
    if (const nlohmann::json* components = members["components"])
        ReadComponents(*components, *object, context);
    if (const nlohmann::json* children = members["children"])
        ReadChildren(*children, scene, *object, path, context, depth);
    return object;
}

// Builds the prefab's object under the parent and passes its problems to the outer context. The
// "prefab" key must be present, as the const lookup below does not handle a missing one;
// BuildObject checks for it.
GameObject* SceneLoader::BuildPrefabInstance(const nlohmann::json& spec, Scene& scene,
                                             Transform* parent, const std::string& path,
                                             ReadContext& context, int depth) {
    const nlohmann::json& source = spec["prefab"];
    context.SetField("prefab");
    if (!source.is_string()) {
        context.Error("expected a prefab resource path, got " + detail::KindOf(source));
        return nullptr;
    }
    std::string prefabPath = source.get<std::string>();
    std::string problem;
    // Without resources no prefab can be loaded; problem then stays empty and the general message
    // below is used.
    const nlohmann::json* document =
        resources_ ? resources_->LoadJson(prefabPath, &problem) : nullptr;
    if (!document) {
        context.Error(problem.empty() ? fmt::format("no resource '{}'", prefabPath) : problem);
        return nullptr;
    }
    // The prefab's own references start at its root, so it is read with a context of its own.
    std::optional<std::filesystem::path> file = resources_->Locate(prefabPath);
    ReadContext prefabContext(file ? file->string() : prefabPath, scene, resources_);
    // The empty parent path makes object paths in the prefab's problems start at its own root. The
    // depth carries on from the instance rather than starting again at 0.
    GameObject* root = BuildObject(*document, scene, parent, {}, prefabContext, depth + 1, true);
    prefabContext.HandSceneReferencesTo(context);
    prefabContext.ResolveReferences();
    // Comes after ResolveReferences so that problems found while resolving are passed on too.
    context.TakeErrors(prefabContext);
    context.SetObject(path);
    // If the prefab's root is itself an instance, this replaces the inner path. BuildObject then
    // replaces the counts as well, so the object is recorded as an instance of the outer prefab.
    if (root) root->prefabSource = prefabPath;
    return root;
}

void SceneLoader::ReadObjectSettings(const ObjectMembers& members, GameObject& object,
                                     ReadContext& context) {
    ReadOptional(members, "tag", object.tag, context);
    // Read into a copy, so an out-of-range value such as 32 is reported and the object keeps its
    // old layer.
    int layer = object.layer;
    ReadOptional(members, "layer", layer, context);
    if (layer < 0 || layer > 31) {
        context.SetField("layer");
        context.Error(fmt::format("layer {} is outside 0..31", layer));
    } else {
        object.layer = layer;
    }
    bool active = object.activeSelf();
    ReadOptional(members, "active", active, context);
    object.SetActive(active);
    Transform& transform = object.transform();
    // Starting from the current pose means that a description with only "position" leaves rotation
    // and scale as they were.
    glm::vec3 position = transform.localPosition();
    glm::quat rotation = transform.localRotation();
    glm::vec3 scale = transform.localScale();
    ReadOptional(members, "position", position, context);
    ReadOptional(members, "rotation", rotation, context);
    ReadOptional(members, "scale", scale, context);
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
}

// A faulty entry is reported and skipped, and the remaining ones are still read.
void SceneLoader::ReadComponents(const nlohmann::json& list, GameObject& object,
                                 ReadContext& context) {
    if (!list.is_array()) {
        context.SetField("components");
        context.Error("expected an array, got " + detail::KindOf(list));
        return;
    }
    for (const nlohmann::json& spec : list) {
        // Clears the previous entry's type, so that a problem with this entry is not reported
        // under it.
        context.SetComponent({});
        // A non-object entry gets the end iterator, so it fails the next test before the iterator
        // is read.
        auto typeIt = spec.is_object() ? spec.find("type") : spec.end();
        if (typeIt == spec.end() || !typeIt->is_string()) {
            context.SetField("components");
            context.Error("each component is an object with a \"type\"");
            continue;
        }
        std::string typeName = typeIt->get<std::string>();
        context.SetComponent(typeName);
        const ComponentType* type = registry_.Find(typeName);
        // ComponentType::Of leaves create empty for abstract classes; they can be registered but
        // not built.
        if (!type || !type->create) {
            context.Error(type ? "is an abstract type" : "unknown component type");
            continue;
        }
        Component& component = object.AddComponent(*type);
        for (const auto& [key, value] : spec.items()) {
            if (key == "type") continue;
            context.SetField(key);
            // "enabled" is state of the component rather than a declared field, and it is tested
            // first, so a declared field of that name would not be reached.
            if (key == "enabled") {
                bool enabled = true;
                FieldCodec<bool>::Read(value, enabled, context);
                component.SetEnabled(enabled);
            } else if (const FieldInfo* field = type->FindField(key)) {
                field->read(component, value, context);
            } else {
                context.Error("unknown field");
            }
        }
        // Looks at the document, not at the component: a required field that is absent or null is
        // a problem even if the class gives it a default.
        for (const FieldInfo& field : type->fields) {
            if (!field.required) continue;
            auto it = spec.find(field.name);
            if (it == spec.end() || it->is_null()) {
                context.SetField(field.name);
                context.Error("required field is not set");
            }
        }
    }
}

// Sets declared fields of components that the prefab already has; it adds no objects or
// components. A path that finds nothing is reported and the next one is read.
void SceneLoader::ReadOverrides(const nlohmann::json& overrides, GameObject& instance,
                                const std::string& path, ReadContext& context) {
    // {"Child/Path" (or "" for the instance itself): {"ComponentType": {"field": value}}}
    if (!overrides.is_object()) {
        context.SetField("overrides");
        context.Error("expected an object of paths inside the instance, got " +
                      detail::KindOf(overrides));
        return;
    }
    for (const auto& [relative, components] : overrides.items()) {
        Transform* target =
            relative.empty() ? &instance.transform() : instance.transform().Find(relative);
        context.SetObject(relative.empty() ? path : path + "/" + relative);
        if (!target || !components.is_object()) {
            context.SetField("overrides");
            context.Error(target ? "expected an object of component types"
                                 : "no such object in the prefab");
            continue;
        }
        for (const auto& [typeName, fields] : components.items()) {
            context.SetComponent(typeName);
            const ComponentType* type = registry_.Find(typeName);
            Component* component = nullptr;
            // An unknown type name gives a null type, which matches no component, so type is used
            // below only when it is valid. If several components share the type, the last one is
            // taken.
            for (const auto& candidate : target->gameObject().components())
                if (&candidate->type() == type) component = candidate.get();
            if (!component || !fields.is_object()) {
                context.Error(component ? "expected an object of fields"
                                        : "the prefab has no such component here");
                continue;
            }
            for (const auto& [fieldName, value] : fields.items()) {
                context.SetField(fieldName);
                if (const FieldInfo* field = type->FindField(fieldName))
                    field->read(*component, value, context);
                else
                    context.Error("unknown field");
            }
        }
    }
    // Keeps a copy of the overrides as given, so that SceneWriter can write them back without
    // comparing the instance to its prefab.
    instance.prefabOverrides = std::make_shared<const nlohmann::json>(overrides);
    // The loop left the context at the last target's path; later problems belong to the instance
    // again.
    context.SetObject(path);
}

// The results are not needed here: a child that could not be built has already recorded its
// problem in the shared context.
void SceneLoader::ReadChildren(const nlohmann::json& list, Scene& scene, GameObject& object,
                               const std::string& path, ReadContext& context, int depth) {
    if (!list.is_array()) {
        context.SetField("children");
        context.Error("expected an array, got " + detail::KindOf(list));
        return;
    }
    for (const nlohmann::json& child : list)
        BuildObject(child, scene, &object.transform(), path, context, depth + 1, false);
}

}  // namespace engine
