/*
 * Looks up a material's float and colour properties by name and lists the members that make up its
 * record.
 */
#include "engine/render/Material.h"

namespace engine {

std::optional<float> Material::GetFloat(std::string_view property) const {
    // An absent property gives nullopt, so callers can tell it from a stored 0.
    auto it = floats.find(property);
    return it == floats.end() ? std::nullopt : std::optional<float>(it->second);
}

std::optional<Color> Material::GetColor(std::string_view property) const {
    auto it = colors.find(property);
    return it == colors.end() ? std::nullopt : std::optional<Color>(it->second);
}

const std::vector<RecordMember<Material>>& Material::Members() {
    // Built on the first call and shared by later ones.
    static const std::vector<RecordMember<Material>> members = {
        Member("name", &Material::name),       Member("color", &Material::color),
        Member("texture", &Material::texture), Member("floats", &Material::floats),
        Member("colors", &Material::colors),
    };
    return members;
}

}  // namespace engine
