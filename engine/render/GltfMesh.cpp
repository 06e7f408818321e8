/*
 * Turns glTF documents into one engine mesh and writes such a mesh back as glTF. Reading loads the
 * document with tinygltf, then walks scene, nodes, meshes and primitives, and each step appends to
 * the same Mesh while passing its world matrix down. Accessor data goes through Locate, which
 * checks the ranges before a byte is read. A failure at any depth writes its reason to error,
 * which must not be null, and ends the walk, so a partly filled mesh is dropped. Writing packs the
 * vertex lists and indices into one buffer and describes them with views and accessors.
 */
#include "engine/render/GltfMesh.h"

#include "engine/data/Resources.h"
#include "engine/render/GltfEmbeddedBuffer.h"
#include "engine/render/MeshNormals.h"

#include <fmt/format.h>
#include <tiny_gltf.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/quaternion.hpp>

#include <cstring>
#include <sstream>

namespace engine {
namespace {

// Images are not drawn; skipping them keeps a missing texture from refusing the mesh.
bool SkipImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*,
               int, void*) {
    // The library takes false from an image loader as a failed load, so this reports success
    // without storing pixels.
    return true;
}

// The bytes of an accessor's elements after checking that they fit the view and the buffer.
struct AccessorBytes {
    // Points into the model's own buffer, so it is valid only while the model lives and its buffer
    // data stays unchanged.
    const unsigned char* first = nullptr;
    // Distance in bytes between the starts of two elements; it exceeds the element size when
    // attributes are interleaved.
    size_t stride = 0;
    size_t count = 0;
    int componentType = 0;
    int components = 0;
    // Whether integer components stand for fractions from 0 to 1 instead of plain numbers.
    bool normalized = false;
};

// Follows accessor to view to buffer and checks each index before using it for the next lookup.
// Negative indices are refused as well, since glTF readers use -1 for a missing reference.
std::optional<AccessorBytes> Locate(const tinygltf::Model& model, int index, std::string* error) {
    if (index < 0 || static_cast<size_t>(index) >= model.accessors.size()) {
        *error = fmt::format("accessor {} does not exist", index);
        return std::nullopt;
    }
    const tinygltf::Accessor& accessor = model.accessors[static_cast<size_t>(index)];
    if (accessor.bufferView < 0 ||
        static_cast<size_t>(accessor.bufferView) >= model.bufferViews.size()) {
        *error = fmt::format("accessor {} names no buffer view", index);
        return std::nullopt;
    }
    const tinygltf::BufferView& view = model.bufferViews[static_cast<size_t>(accessor.bufferView)];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= model.buffers.size()) {
        *error = fmt::format("buffer view {} names no buffer", accessor.bufferView);
        return std::nullopt;
    }
    const std::vector<unsigned char>& data = model.buffers[static_cast<size_t>(view.buffer)].data;
    int componentSize =
        tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType));
    int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
    // The stride is the packed element size when the view gives none, and -1 when it does not suit
    // the component type, which the check below refuses.
    int stride = accessor.ByteStride(view);
    if (componentSize <= 0 || components <= 0 || stride <= 0) {
        *error = fmt::format("accessor {} has an unknown element type", index);
        return std::nullopt;
    }
    // Every element takes at least one byte, so a count beyond the view cannot fit; checking it
    // first also keeps the span below from overflowing.
    if (accessor.count > view.byteLength) {
        *error = fmt::format("accessor {} does not fit its buffer", index);
        return std::nullopt;
    }
    // The last element needs only its own bytes, not a full stride. Three float VEC3 elements at
    // stride 24 span 24 * 2 + 12 = 60 bytes, not 72.
    size_t element = static_cast<size_t>(componentSize) * static_cast<size_t>(components);
    size_t span =
        accessor.count == 0 ? 0 : static_cast<size_t>(stride) * (accessor.count - 1) + element;
    // The order matters: each subtraction is reached only after the comparison before it has shown
    // that the unsigned result cannot wrap around.
    if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset ||
        accessor.byteOffset > view.byteLength || span > view.byteLength - accessor.byteOffset) {
        *error = fmt::format("accessor {} does not fit its buffer", index);
        return std::nullopt;
    }
    return AccessorBytes{data.data() + view.byteOffset + accessor.byteOffset,
                         static_cast<size_t>(stride),
                         accessor.count,
                         accessor.componentType,
                         components,
                         accessor.normalized};
}

// Reads one component as a float; element must be below count and component below components, as
// neither is checked here.
float AccessorComponent(const AccessorBytes& bytes, size_t element, int component) {
    const unsigned char* at = bytes.first + bytes.stride * element;
    switch (bytes.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float value;
            // Copied with memcpy because the bytes may not be aligned for a float.
            std::memcpy(&value, at + 4 * component, sizeof value);
            return value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t value;
            std::memcpy(&value, at + 2 * component, sizeof value);
            // The largest value maps to exactly 1: a normalized 65535 gives 1.0, while a plain
            // 65535 stays 65535.
            return bytes.normalized ? value / 65535.0f : value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            // A normalized byte of 51 gives 51 / 255 = 0.2.
            return bytes.normalized ? at[component] / 255.0f : at[component];
        default:
            return 0;
    }
}

// An accessor's elements as vectors of up to four floats (missing components read as fill).
std::optional<std::vector<glm::vec4>> ReadVectors(const tinygltf::Model& model, int index,
                                                  float fill, std::string* error) {
    auto bytes = Locate(model, index, error);
    if (!bytes) return std::nullopt;
    // Only w starts as fill, while missing y and z stay 0. An RGB colour read with fill 1 thus
    // becomes opaque, and a VEC2 (0.5, 0.25) with fill 0 becomes (0.5, 0.25, 0, 0).
    std::vector<glm::vec4> out(bytes->count, glm::vec4(0, 0, 0, fill));
    for (size_t i = 0; i < bytes->count; ++i)
        for (int c = 0; c < std::min(bytes->components, 4); ++c)
            out[i][c] = AccessorComponent(*bytes, i, c);
    return out;
}

// Widens indices to 32 bits without passing through float, which could not hold every large index
// exactly. The values are not compared with the vertex count here; AddPrimitive does that.
std::optional<std::vector<uint32_t>> ReadIndices(const tinygltf::Model& model, int index,
                                                 std::string* error) {
    auto bytes = Locate(model, index, error);
    if (!bytes) return std::nullopt;
    std::vector<uint32_t> out(bytes->count);
    for (size_t i = 0; i < bytes->count; ++i) {
        const unsigned char* at = bytes->first + bytes->stride * i;
        if (bytes->componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
            std::memcpy(&out[i], at, sizeof(uint32_t));
        } else if (bytes->componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
            uint16_t value;
            std::memcpy(&value, at, sizeof value);
            out[i] = value;
        } else {
            out[i] = *at;
        }
    }
    return out;
}

// Falls back to white for a missing material or an incomplete factor, because white leaves the
// vertex colours unchanged when multiplied.
glm::vec4 BaseColour(const tinygltf::Model& model, int material) {
    if (material < 0 || static_cast<size_t>(material) >= model.materials.size())
        return glm::vec4(1);
    const std::vector<double>& factor =
        model.materials[static_cast<size_t>(material)].pbrMetallicRoughness.baseColorFactor;
    if (factor.size() != 4) return glm::vec4(1);
    return glm::vec4(factor[0], factor[1], factor[2], factor[3]);
}

// A normal scaled back to length 1 (left as it is when it already is, so files read back exactly).
glm::vec3 Unit(glm::vec3 normal) {
    // A normal of (0, 0, 2) becomes (0, 0, 1), while one of nearly zero length is kept, as
    // dividing by its length would give infinities or NaN.
    float length = glm::length(normal);
    return std::abs(length - 1) < 1e-6f || length < 1e-12f ? normal : normal / length;
}

// Returns the accessor index of a named attribute, or -1 when the primitive lacks it, which can
// never be a real index.
int Attribute(const tinygltf::Primitive& primitive, const char* name) {
    auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? -1 : found->second;
}

// Appends one triangle primitive, placed by a node's world matrix, to the mesh.
bool AddPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive,
                  const glm::mat4& world, Mesh& mesh, std::string* error) {
    int positionAccessor = Attribute(primitive, "POSITION");
    if (positionAccessor < 0) {
        *error = "a primitive has no POSITION";
        return false;
    }
    auto positions = ReadVectors(model, positionAccessor, 1, error);
    if (!positions) return false;
    size_t count = positions->size();
    // Has three results: an empty list for an absent attribute, a list with one entry per vertex,
    // or nullopt with error set. The caller must therefore test the optional before testing for an
    // empty list.
    auto optional = [&](const char* name, float fill) -> std::optional<std::vector<glm::vec4>> {
        int accessor = Attribute(primitive, name);
        if (accessor < 0) return std::vector<glm::vec4>();
        auto values = ReadVectors(model, accessor, fill, error);
        if (values && values->size() != count) {
            *error = fmt::format("{} has {} elements for {} vertices", name, values->size(), count);
            return std::nullopt;
        }
        return values;
    };
    auto normals = optional("NORMAL", 0);
    auto uvs = optional("TEXCOORD_0", 0);
    auto colours = optional("COLOR_0", 1);
    if (!normals || !uvs || !colours) return false;
    std::vector<uint32_t> indices;
    if (primitive.indices >= 0) {
        auto read = ReadIndices(model, primitive.indices, error);
        if (!read) return false;
        indices = std::move(*read);
    } else {
        // Without indices the vertices are used in file order, so six vertices give 0 to 5, which
        // is two triangles.
        for (size_t i = 0; i < count; ++i) indices.push_back(static_cast<uint32_t>(i));
    }
    // Checked before anything is appended, so a refused primitive leaves the mesh untouched. Once
    // base is added, a bad index could silently point at a vertex of another primitive.
    for (uint32_t i : indices)
        if (i >= count) {
            *error = fmt::format("an index points beyond the {} vertices", count);
            return false;
        }
    // Must be taken before the new positions are pushed. With 4 vertices already in the mesh, this
    // primitive's index 2 becomes 6.
    auto base = static_cast<uint32_t>(mesh.positions.size());
    // The inverse transpose keeps normals perpendicular under uneven scaling. With scale (2, 1,
    // 1), the normal (1, 1, 0) turns into (0.5, 1, 0), which still meets the stretched edge (2,
    // -1, 0) at a right angle. Its length changes, hence the call to Unit.
    glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(world)));
    glm::vec4 material = BaseColour(model, primitive.material);
    bool madeNormals = normals->empty();
    // Positions, uvs and colours grow by one entry per vertex, with defaults for absent
    // attributes, so that one index fits all lists even when primitives differ in what they carry.
    for (size_t i = 0; i < count; ++i) {
        mesh.positions.push_back(glm::vec3(world * glm::vec4(glm::vec3((*positions)[i]), 1)));
        if (!madeNormals) mesh.normals.push_back(Unit(turn * glm::vec3((*normals)[i])));
        mesh.uvs.push_back(uvs->empty() ? glm::vec2(0) : glm::vec2((*uvs)[i]));
        // The material tints the vertex colour: (1, 0.5, 0, 1) times (0.5, 0.5, 0.5, 1) gives
        // (0.5, 0.25, 0, 1).
        mesh.colors.push_back(material * (colours->empty() ? glm::vec4(1) : (*colours)[i]));
    }
    for (uint32_t i : indices) mesh.indices.push_back(base + i);
    // Has to follow the loops above, because the smooth normals are worked out from the placed
    // positions and the shifted indices. The result must hold one normal per vertex from base on
    // to stay in line with the other lists.
    if (madeNormals) {
        std::vector<glm::vec3> smooth = SmoothNormals(mesh.positions, mesh.indices, base);
        mesh.normals.insert(mesh.normals.end(), smooth.begin(), smooth.end());
    }
    return true;
}

// Gives a node's transform relative to its parent. A full matrix takes precedence over separate
// translation, rotation and scale; glTF and glm both store it by columns, so the 16 numbers are
// copied in order.
glm::mat4 LocalMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        glm::mat4 m;
        for (int i = 0; i < 16; ++i)
            glm::value_ptr(m)[i] = static_cast<float>(node.matrix[static_cast<size_t>(i)]);
        return m;
    }
    // Multiplying in this order scales a point first, then rotates it, then moves it. With scale 2
    // and translation (1, 0, 0), the point (1, 0, 0) lands at (3, 0, 0). Absent parts leave the
    // identity.
    glm::mat4 m(1);
    if (node.translation.size() == 3)
        m = glm::translate(
            m, glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
    // glTF stores a quaternion as x, y, z, w, but this glm constructor takes w first.
    if (node.rotation.size() == 4)
        m *= glm::toMat4(
            glm::quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                      static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
    if (node.scale.size() == 3)
        m = glm::scale(m, glm::vec3(node.scale[0], node.scale[1], node.scale[2]));
    return m;
}

bool AddMesh(const tinygltf::Model& model, int index, const glm::mat4& world, Mesh& mesh,
             std::string* error) {
    if (index < 0 || static_cast<size_t>(index) >= model.meshes.size()) {
        *error = fmt::format("mesh {} does not exist", index);
        return false;
    }
    for (const tinygltf::Primitive& primitive :
         model.meshes[static_cast<size_t>(index)].primitives) {
        // An unset mode is negative and counts as triangles, the glTF default. Points, lines,
        // strips and fans are passed over without an error.
        bool triangles = primitive.mode == TINYGLTF_MODE_TRIANGLES || primitive.mode < 0;
        if (triangles && !AddPrimitive(model, primitive, world, mesh, error)) return false;
    }
    return true;
}

// Adds a node's meshes and its children's; depth is bounded so a cycle cannot run forever.
bool AddNode(const tinygltf::Model& model, int index, const glm::mat4& parent, int depth,
             Mesh& mesh, std::string* error) {
    if (index < 0 || static_cast<size_t>(index) >= model.nodes.size() || depth > 64) {
        *error = fmt::format("node {} does not exist or nests too deep", index);
        return false;
    }
    const tinygltf::Node& node = model.nodes[static_cast<size_t>(index)];
    // The parent's matrix goes on the left, so a point passes through the node's own transform
    // first and then through its ancestors'.
    glm::mat4 world = parent * LocalMatrix(node);
    if (node.mesh >= 0 && !AddMesh(model, node.mesh, world, mesh, error)) return false;
    for (int child : node.children)
        if (!AddNode(model, child, world, depth + 1, mesh, error)) return false;
    return true;
}

std::optional<Mesh> ToMesh(const tinygltf::Model& model, std::string* error) {
    Mesh mesh;
    if (!model.scenes.empty()) {
        // Without a named default the first scene is used.
        size_t scene = model.defaultScene >= 0 ? static_cast<size_t>(model.defaultScene) : 0;
        if (scene >= model.scenes.size()) {
            *error = "the default scene does not exist";
            return std::nullopt;
        }
        for (int node : model.scenes[scene].nodes)
            if (!AddNode(model, node, glm::mat4(1), 0, mesh, error)) return std::nullopt;
    } else {
        // With no scene the nodes are not visited, so each mesh is added once, untransformed.
        for (size_t i = 0; i < model.meshes.size(); ++i)
            if (!AddMesh(model, static_cast<int>(i), glm::mat4(1), mesh, error))
                return std::nullopt;
    }
    // Also reached when the document is valid but has only empty or non-triangle primitives.
    if (mesh.indices.empty()) {
        *error = "it holds no triangles";
        return std::nullopt;
    }
    return mesh;
}

// Runs one of the library's loaders and turns its model into a mesh.
template <class Load>
std::optional<Mesh> LoadWith(Load&& load, std::string* error) {
    tinygltf::TinyGLTF loader;
    // Has to be set before load runs, as images are handled during parsing.
    loader.SetImageLoader(&SkipImage, nullptr);
    tinygltf::Model model;
    std::string problem;
    std::string warning;
    // Warnings are dropped. An empty problem gets a general message, and trailing newlines are cut
    // so that the text fits into a longer one.
    if (!load(loader, model, problem, warning)) {
        *error = problem.empty() ? "it is not a glTF document" : problem;
        while (!error->empty() && error->back() == '\n') error->pop_back();
        return std::nullopt;
    }
    return ToMesh(model, error);
}

}  // namespace

std::optional<Mesh> ReadGltfMesh(const std::string& text, const std::string& folder,
                                 std::string* error) {
    // Empty when the text does not have the one embedded buffer that can be repacked; the text is
    // then parsed directly.
    const std::optional<RepackedGltf> repacked = RepackEmbeddedBuffer(text);
    return LoadWith(
        [&](tinygltf::TinyGLTF& loader, tinygltf::Model& model, std::string& problem,
            std::string& warning) {
            // The buffer checks run only after a successful load. If the document declares 36
            // bytes but the payload decoded to 40, the sizes differ and the text itself is read
            // instead.
            if (repacked &&
                loader.LoadBinaryFromMemory(
                    &model, &problem, &warning,
                    reinterpret_cast<const unsigned char*>(repacked->container.data()),
                    static_cast<unsigned>(repacked->container.size()), folder) &&
                model.buffers.size() == 1 && model.buffers[0].data.size() == repacked->bufferBytes)
                return true;
            // Whatever the repacked container did not read as the same document is read as
            // written, so that its problems are reported as in the text.
            model = {};
            // Messages from the abandoned attempt could otherwise remain mixed with those of the
            // second one.
            problem.clear();
            warning.clear();
            return loader.LoadASCIIFromString(&model, &problem, &warning, text.data(),
                                              static_cast<unsigned>(text.size()), folder);
        },
        error);
}

// A .gltf file goes through its text so that an embedded buffer can take the quicker path. If
// reading the text fails, control falls through to the library's file loader, which then supplies
// the error.
std::optional<Mesh> ReadGltfFile(const std::filesystem::path& file, std::string* error) {
    if (file.extension() == ".gltf")
        if (std::optional<std::string> text = Resources::ReadFile(file))
            return ReadGltfMesh(*text, file.parent_path().string(), error);
    bool binary = file.extension() == ".glb";
    return LoadWith(
        [&](tinygltf::TinyGLTF& loader, tinygltf::Model& model, std::string& problem,
            std::string& warning) {
            return binary ? loader.LoadBinaryFromFile(&model, &problem, &warning, file.string())
                          : loader.LoadASCIIFromFile(&model, &problem, &warning, file.string());
        },
        error);
}

std::string WriteGltfMesh(const Mesh& mesh) {
    tinygltf::Model model;
    tinygltf::Buffer buffer;
    // Adds bytes to the shared buffer and returns the index of a new view on them. For 3 vertices
    // with all attributes, positions start at 0, normals at 36, uvs at 72, colours at 96 and
    // indices at 144.
    auto append = [&](const void* data, size_t bytes, int target) {
        size_t offset = buffer.data.size();
        const auto* first = static_cast<const unsigned char*>(data);
        buffer.data.insert(buffer.data.end(), first, first + bytes);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = offset;
        view.byteLength = bytes;
        view.target = target;
        model.bufferViews.push_back(view);
        return static_cast<int>(model.bufferViews.size() - 1);
    };
    auto accessor = [&](int view, size_t count, int componentType, int type) {
        tinygltf::Accessor a;
        a.bufferView = view;
        a.count = count;
        a.componentType = componentType;
        a.type = type;
        model.accessors.push_back(a);
        return static_cast<int>(model.accessors.size() - 1);
    };
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    size_t n = mesh.positions.size();
    // A per-vertex list becomes an attribute when it has one entry per vertex.
    auto attribute = [&](const char* name, const auto& values, int type) {
        // A list of another length is left out; on reading back, missing normals are made smooth
        // and missing colours become white.
        if (values.size() != n) return;
        primitive.attributes[name] =
            accessor(append(values.data(), n * sizeof(values[0]), TINYGLTF_TARGET_ARRAY_BUFFER), n,
                     TINYGLTF_COMPONENT_TYPE_FLOAT, type);
    };
    attribute("POSITION", mesh.positions, TINYGLTF_TYPE_VEC3);
    attribute("NORMAL", mesh.normals, TINYGLTF_TYPE_VEC3);
    attribute("TEXCOORD_0", mesh.uvs, TINYGLTF_TYPE_VEC2);
    attribute("COLOR_0", mesh.colors, TINYGLTF_TYPE_VEC4);
    primitive.indices =
        accessor(append(mesh.indices.data(), mesh.indices.size() * sizeof(uint32_t),
                        TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER),
                 mesh.indices.size(), TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR);
    // Moved only after the last append, since the views are filled from this local buffer until
    // then.
    model.buffers.push_back(std::move(buffer));
    tinygltf::Mesh gltfMesh;
    gltfMesh.primitives.push_back(primitive);
    model.meshes.push_back(gltfMesh);
    // The node has no transform, so the positions read back where they were; the scene is needed
    // for the node to be found.
    tinygltf::Node node;
    node.mesh = 0;
    model.nodes.push_back(node);
    tinygltf::Scene scene;
    scene.nodes.push_back(0);
    model.scenes.push_back(scene);
    model.defaultScene = 0;
    model.asset.version = "2.0";
    std::ostringstream out;
    tinygltf::TinyGLTF writer;
    // The two flags turn off indented output and the binary container, so the result is compact
    // JSON text.
    writer.WriteGltfSceneToStream(&model, out, false, false);
    return out.str();
}

}  // namespace engine
