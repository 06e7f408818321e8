#pragma once

#include "engine/math/Color.h"
#include "engine/data/RecordCodec.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Texture;

/// How a surface looks: a colour, a texture and named float and colour properties that the
/// renderer's shaders read.
struct Material {
    /// Name that scripts look the material up by.
    std::string name;
    /// Base colour.
    Color color;
    /// Resource path of the texture (empty: none).
    std::string texture;
    /// Named number properties.
    std::map<std::string, float, std::less<>> floats;
    /// Named colour properties.
    std::map<std::string, Color, std::less<>> colors;
    /// A picture made in code (a texture atlas) that stands in for the texture path.
    std::shared_ptr<const Texture> image;

    /// Whether two materials look the same (every member equal).
    bool operator==(const Material&) const = default;
    /// A named number, or nullopt.
    std::optional<float> GetFloat(std::string_view property) const;
    /// A named colour, or nullopt.
    std::optional<Color> GetColor(std::string_view property) const;
    /// The members in scene data.
    static const std::vector<RecordMember<Material>>& Members();
};

}  // namespace engine
