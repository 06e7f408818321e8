#include "engine/render/GltfMesh.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kDataPrefix = "data:application/octet-stream;base64,";
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kFloat = 5126;
constexpr int kUnsignedShort = 5123;
constexpr int kUnsignedInt = 5125;

std::string EncodeBase64(const std::vector<uint8_t>& bytes) {
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t chunk = static_cast<uint32_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
        size_t present = std::min<size_t>(3, bytes.size() - i) + 1;
        for (size_t k = 0; k < 4; ++k)
            out += k < present ? kAlphabet[(chunk >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
    std::vector<uint8_t> out;
    uint32_t chunk = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=') break;
        size_t value = kAlphabet.find(c);
        if (value == std::string_view::npos) return std::nullopt;
        chunk = (chunk << 6) | static_cast<uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((chunk >> bits) & 0xFF));
        }
    }
    return out;
}

/// Reads the elements of one accessor, checking that it lies inside its buffer.
class AccessorReader {
public:
    AccessorReader(const nlohmann::json& document, const std::vector<uint8_t>& buffer)
        : document_(document), buffer_(buffer) {}

    template <int N>
    bool Floats(int index, std::vector<glm::vec<N, float>>& out, std::string* error) {
        const uint8_t* data = Locate(index, kFloat, N, 4, error);
        if (!data) return false;
        out.resize(count_);
        for (size_t i = 0; i < count_; ++i)
            std::memcpy(&out[i], data + i * stride_, sizeof(float) * N);
        return true;
    }

    bool Indices(int index, std::vector<uint32_t>& out, std::string* error) {
        const nlohmann::json* accessor = Accessor(index, error);
        if (!accessor) return false;
        int type = accessor->value("componentType", 0);
        size_t size = type == kUnsignedShort ? 2 : 4;
        if (type != kUnsignedShort && type != kUnsignedInt) {
            *error = fmt::format("accessor {}: indices must be unsigned short or int", index);
            return false;
        }
        const uint8_t* data = Locate(index, type, 1, size, error);
        if (!data) return false;
        out.resize(count_);
        for (size_t i = 0; i < count_; ++i) {
            uint32_t value = 0;
            if (size == 2) {
                uint16_t shortValue = 0;
                std::memcpy(&shortValue, data + i * stride_, 2);
                value = shortValue;
            } else {
                std::memcpy(&value, data + i * stride_, 4);
            }
            out[i] = value;
        }
        return true;
    }

private:
    const nlohmann::json* Accessor(int index, std::string* error) const {
        const auto& accessors = document_.at("accessors");
        if (index < 0 || static_cast<size_t>(index) >= accessors.size() ||
            !accessors[static_cast<size_t>(index)].is_object()) {
            *error = fmt::format("no accessor {}", index);
            return nullptr;
        }
        return &accessors[static_cast<size_t>(index)];
    }

    const uint8_t* Locate(int index, int componentType, size_t components, size_t componentSize,
                          std::string* error) {
        const nlohmann::json* accessor = Accessor(index, error);
        if (!accessor) return nullptr;
        if (accessor->value("componentType", 0) != componentType) {
            *error = fmt::format("accessor {} has the wrong component type", index);
            return nullptr;
        }
        size_t viewIndex = accessor->value("bufferView", size_t{0});
        const auto& views = document_.at("bufferViews");
        if (viewIndex >= views.size() || !views[viewIndex].is_object()) {
            *error = fmt::format("accessor {} names no buffer view", index);
            return nullptr;
        }
        const auto& view = views[viewIndex];
        size_t element = components * componentSize;
        count_ = accessor->value("count", size_t{0});
        stride_ = view.value("byteStride", element);
        size_t start =
            view.value("byteOffset", size_t{0}) + accessor->value("byteOffset", size_t{0});
        size_t viewEnd = view.value("byteOffset", size_t{0}) + view.value("byteLength", size_t{0});
        if (count_ > buffer_.size() || stride_ > buffer_.size()) {
            *error = fmt::format("accessor {} does not fit its buffer", index);
            return nullptr;
        }
        size_t needed = count_ == 0 ? 0 : (count_ - 1) * stride_ + element;
        if (stride_ < element || viewEnd > buffer_.size() || start > viewEnd ||
            needed > viewEnd - start) {
            *error = fmt::format("accessor {} does not fit its buffer", index);
            return nullptr;
        }
        return buffer_.data() + start;
    }

    const nlohmann::json& document_;
    const std::vector<uint8_t>& buffer_;
    size_t count_ = 0;
    size_t stride_ = 0;
};

template <class T>
void Append(std::vector<uint8_t>& bytes, const std::vector<T>& values) {
    size_t at = bytes.size();
    bytes.resize(at + values.size() * sizeof(T));
    if (!values.empty()) std::memcpy(bytes.data() + at, values.data(), values.size() * sizeof(T));
}

}  // namespace

std::optional<Mesh> ReadGltfMesh(const std::string& text, std::string* error) {
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        *error = "not a JSON object";
        return std::nullopt;
    }
    try {
        const auto& buffers = document.at("buffers");
        std::string uri = buffers.at(0).at("uri").get<std::string>();
        if (!uri.starts_with(kDataPrefix)) {
            *error = "the buffer is not an embedded base64 data URI";
            return std::nullopt;
        }
        auto buffer = DecodeBase64(std::string_view(uri).substr(kDataPrefix.size()));
        if (!buffer) {
            *error = "the buffer is not valid base64";
            return std::nullopt;
        }
        const auto& primitive = document.at("meshes").at(0).at("primitives").at(0);
        const auto& attributes = primitive.at("attributes");
        AccessorReader reader(document, *buffer);
        Mesh mesh;
        if (!reader.Floats<3>(attributes.at("POSITION").get<int>(), mesh.positions, error))
            return std::nullopt;
        if (attributes.contains("NORMAL") &&
            !reader.Floats<3>(attributes["NORMAL"].get<int>(), mesh.normals, error))
            return std::nullopt;
        if (attributes.contains("TEXCOORD_0") &&
            !reader.Floats<2>(attributes["TEXCOORD_0"].get<int>(), mesh.uvs, error))
            return std::nullopt;
        if (primitive.contains("indices")) {
            if (!reader.Indices(primitive["indices"].get<int>(), mesh.indices, error))
                return std::nullopt;
        } else {
            for (uint32_t i = 0; i < mesh.positions.size(); ++i) mesh.indices.push_back(i);
        }
        bool sized = (mesh.normals.empty() || mesh.normals.size() == mesh.positions.size()) &&
                     (mesh.uvs.empty() || mesh.uvs.size() == mesh.positions.size());
        if (!sized || mesh.indices.size() % 3 != 0) {
            *error = "the attributes or indices do not form triangles";
            return std::nullopt;
        }
        for (uint32_t i : mesh.indices) {
            if (i >= mesh.positions.size()) {
                *error =
                    fmt::format("index {} is beyond the {} vertices", i, mesh.positions.size());
                return std::nullopt;
            }
        }
        return mesh;
    } catch (const nlohmann::json::exception& problem) {
        *error = fmt::format("missing or malformed glTF part: {}", problem.what());
        return std::nullopt;
    }
}

std::string WriteGltfMesh(const Mesh& mesh) {
    std::vector<uint8_t> bytes;
    nlohmann::json views = nlohmann::json::array(), accessors = nlohmann::json::array();
    nlohmann::json attributes = nlohmann::json::object();
    auto add = [&](auto values, int componentType, const char* type, size_t count) {
        size_t offset = bytes.size();
        Append(bytes, values);
        views.push_back(
            {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes.size() - offset}});
        accessors.push_back({{"bufferView", views.size() - 1},
                             {"componentType", componentType},
                             {"count", count},
                             {"type", type}});
        return static_cast<int>(accessors.size() - 1);
    };
    attributes["POSITION"] = add(mesh.positions, kFloat, "VEC3", mesh.positions.size());
    if (!mesh.normals.empty())
        attributes["NORMAL"] = add(mesh.normals, kFloat, "VEC3", mesh.normals.size());
    if (!mesh.uvs.empty())
        attributes["TEXCOORD_0"] = add(mesh.uvs, kFloat, "VEC2", mesh.uvs.size());
    int indices = add(mesh.indices, kUnsignedInt, "SCALAR", mesh.indices.size());
    nlohmann::json document = {
        {"asset", {{"version", "2.0"}}},
        {"buffers",
         {{{"byteLength", bytes.size()}, {"uri", std::string(kDataPrefix) + EncodeBase64(bytes)}}}},
        {"bufferViews", views},
        {"accessors", accessors},
        {"meshes", {{{"primitives", {{{"attributes", attributes}, {"indices", indices}}}}}}},
    };
    return document.dump();
}

}  // namespace engine
