/*
 * Follows mesh data from generated primitives through glTF text and files to the component that
 * draws them. Primitive meshes serve as the reference: they are written out, read back, or damaged
 * in one place, so a fault shows as a difference from a known shape or as an error text. The
 * reader returns an empty optional and fills the caller's error string when it refuses a document.
 * The renderer tests build a small scene from JSON and count log lines, because a missing mesh or
 * material is reported there rather than returned.
 */
#include "engine/core/Log.h"
#include "engine/render/GltfMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "tests/support/SceneHarness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using testing_support::SceneHarness;

TEST(PrimitiveMeshTest, EveryShapeIsWellFormedWithItsSize) {
    struct Case {
        const char* name;
        glm::vec3 size;
    };
    // Sizes are full extents, not radii: the capsule and cylinder are two units tall, the plane
    // lies flat in x and z, and the quad and disc stand in x and y. A flat shape has extent 0 on
    // its thin axis.
    const Case cases[] = {{"box", {1, 1, 1}},      {"sphere", {1, 1, 1}},  {"capsule", {1, 2, 1}},
                          {"cylinder", {1, 2, 1}}, {"plane", {10, 0, 10}}, {"quad", {1, 1, 0}},
                          {"disc", {1, 1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shape = engine::PrimitiveFromName(c.name);
        // Ends the test before the empty optional would be dereferenced on the next line.
        ASSERT_TRUE(shape);
        engine::Mesh mesh = engine::MakePrimitive(*shape);
        ASSERT_GT(mesh.triangleCount(), 0u);
        EXPECT_EQ(mesh.indices.size() % 3, 0u);
        EXPECT_EQ(mesh.normals.size(), mesh.positions.size());
        // An index equal to the vertex count is already out of range, so the comparison is strict.
        for (uint32_t i : mesh.indices) ASSERT_LT(i, mesh.positions.size());
        glm::vec3 extent = mesh.boundsMax() - mesh.boundsMin();
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(extent[axis], c.size[axis], 1e-4f);
    }
    EXPECT_FALSE(engine::PrimitiveFromName("teapot"));
}

TEST(GltfMeshTest, WrittenMeshesReadBackTheSame) {
    engine::Mesh box = engine::MakePrimitive(engine::PrimitiveShape::Capsule);
    std::string error;
    // The document is passed as text with an empty folder, so the written mesh has to carry its
    // buffer inside itself. The comparisons below allow no tolerance, so a writer that rounded
    // floats would fail here.
    auto read = engine::ReadGltfMesh(engine::WriteGltfMesh(box), "", &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->positions, box.positions);
    EXPECT_EQ(read->normals, box.normals);
    EXPECT_EQ(read->uvs, box.uvs);
    EXPECT_EQ(read->indices, box.indices);
}

TEST(GltfMeshTest, EmbeddedBuffersReadTheSameHoweverTheDocumentIsLaidOut) {
    engine::Mesh capsule = engine::MakePrimitive(engine::PrimitiveShape::Capsule);
    nlohmann::json document = nlohmann::json::parse(engine::WriteGltfMesh(capsule));
    // The payload and its length are taken from the writer's own output, so the layouts below
    // differ only in how the buffers array is spelled, not in its data.
    const std::string uri = document["buffers"][0]["uri"];
    const size_t length = document["buffers"][0]["byteLength"];
    struct Case {
        const char* what;
        std::string buffers;
        bool reads;
    };
    // Doubled braces are fmt's escape for literal ones. The third case leaves out byteLength and
    // must be refused even though the uri is intact. The last appends a second buffer while the
    // views stay as written, so the mesh must still come from the first.
    const Case cases[] = {
        {"uri last", fmt::format(R"([{{"byteLength":{},"uri":"{}"}}])", length, uri), true},
        {"uri first, spaced", fmt::format("[ {{ \"uri\" : \"{}\" ,\n \"byteLength\": {} }} ]", uri,
                                          length), true},
        {"uri alone", fmt::format(R"([{{"uri":"{}"}}])", uri), false},
        {"a second buffer",
         fmt::format(R"([{{"byteLength":{0},"uri":"{1}"}},{{"byteLength":{0},"uri":"{1}"}}])",
                     length, uri),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json spoiled = document;
        // nlohmann::json sorts object keys, so dumping could never put uri before byteLength or
        // keep odd spacing. A marker string is dumped instead and then replaced by the raw text of
        // the case; 9 is the marker's seven letters plus its two quotes.
        spoiled["buffers"] = "BUFFERS";
        std::string text = spoiled.dump();
        text.replace(text.find("\"BUFFERS\""), 9, c.buffers);
        std::string error;
        auto read = engine::ReadGltfMesh(text, "", &error);
        // Compares success with the expectation in both directions, so a layout that is wrongly
        // accepted fails too, and the error text explains a wrong refusal.
        ASSERT_EQ(read.has_value(), c.reads) << error;
        if (read) {
            EXPECT_EQ(read->positions, capsule.positions);
        }
    }
}

TEST(GltfMeshTest, MalformedDocumentsAreRefusedWithAReason) {
    engine::Mesh quad = engine::MakePrimitive(engine::PrimitiveShape::Quad);
    nlohmann::json good = nlohmann::json::parse(engine::WriteGltfMesh(quad));
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        const char* reason;
    };
    // Pairs one edit with a fragment of the expected message. The overflow count is chosen for
    // elements of 12 bytes: 1537228672809129302 * 12 is 2^64 + 8, which wraps to 8 and would seem
    // to fit if the size were computed in 64 bits without a check. The index case points the index
    // accessor at another view, whose bytes then read as numbers past the quad's 4 vertices.
    const Case cases[] = {
        {"not base64",
         [](nlohmann::json& d) {
             d["buffers"][0]["uri"] = "data:application/octet-stream;base64,@@@";
         },
         "base64"},
        {"payload shorter than the buffer",
         [](nlohmann::json& d) { d["buffers"][0]["byteLength"] = 1000000; }, "decode"},
        {"missing external file", [](nlohmann::json& d) { d["buffers"][0]["uri"] = "mesh.bin"; },
         "mesh.bin"},
        {"count beyond buffer", [](nlohmann::json& d) { d["accessors"][0]["count"] = 1000000; },
         "does not fit"},
        {"count that overflows",
         [](nlohmann::json& d) { d["accessors"][0]["count"] = 1537228672809129302ull; },
         "does not fit"},
        {"index beyond vertices", [](nlohmann::json& d) { d["accessors"][3]["bufferView"] = 2; },
         "beyond the 4 vertices"},
        {"no meshes", [](nlohmann::json& d) { d.erase("meshes"); }, "mesh 0 does not exist"},
        {"no accessors", [](nlohmann::json& d) { d.erase("accessors"); }, "out of bounds"},
        {"view not an object", [](nlohmann::json& d) { d["bufferViews"][0] = 7; }, "bufferViews"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps one edit from leaking into the next.
        nlohmann::json document = good;
        c.spoil(document);
        std::string error;
        EXPECT_FALSE(engine::ReadGltfMesh(document.dump(), "", &error));
        // Only a fragment is matched, so the rest of the message can change without breaking the
        // table.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    // Text that is not complete JSON must also come back as a plain refusal; a parse exception
    // escaping the reader would fail the test.
    EXPECT_FALSE(engine::ReadGltfMesh("{", "", &error));
}

TEST(GltfMeshTest, ReadsEveryPrimitiveWithItsMaterialNodeAndExternalOrBinaryBuffer) {
    for (const char* file : {"TwoParts.gltf", "TwoParts.glb"}) {
        SCOPED_TRACE(file);
        std::string error;
        // Both files are held to the same expectations, so the text form and the binary container
        // must yield identical meshes.
        auto mesh =
            engine::ReadGltfFile(std::string(DRAVENTA_FIXTURES_DIR "/meshes/") + file, &error);
        ASSERT_TRUE(mesh) << error;
        // These sizes are asserted first because the checks below index up to 5. Two parts of one
        // triangle each give 6 vertices, the first part at 0 to 2 and the second at 3 to 5, merged
        // into a single mesh.
        ASSERT_EQ(mesh->positions.size(), 6u);
        ASSERT_EQ(mesh->colors.size(), 6u);
        ASSERT_EQ(mesh->normals.size(), 6u);
        EXPECT_EQ(mesh->triangleCount(), 2u);
        // The second part sits two units over, blue and half see-through; the first is red.
        EXPECT_EQ(mesh->positions[4], glm::vec3(3, 0, 0));
        // Each part's material colour ends up on its vertices, which is how two materials survive
        // in one mesh.
        EXPECT_EQ(mesh->colors[0], glm::vec4(1, 0, 0, 1));
        EXPECT_EQ(mesh->colors[5], glm::vec4(0, 0, 1, 0.5f));
        // The file has no normals: the made ones face the side the triangles wind towards.
        for (const glm::vec3& n : mesh->normals) EXPECT_NEAR(n.z, 1, 1e-6f);
    }
}

TEST(MeshRendererTest, LoadsPrimitivesAndReportsMissingMeshesAndMaterialsOnce) {
    // Created before the scene so that messages logged while it loads are counted as well.
    engine::LogCapture capture;
    SceneHarness h(R"({"objects": [
        {"name": "Ball", "components": [{"type": "MeshRenderer", "mesh": "primitive:sphere",
            "materials": [{"name": "Fur", "color": "#FF8000", "floats": {"_Glossiness": 0.5}}]}]},
        {"name": "Vase", "components": [{"type": "MeshRenderer", "mesh": "meshes/none.gltf"}]}
    ]})",
                   SceneHarness::EngineOnly());
    auto& ball = h.Get<engine::MeshRenderer>("Ball");
    ASSERT_NE(ball.sharedMesh(), nullptr);
    EXPECT_EQ(ball.material().GetFloat("_Glossiness"), 0.5f);
    // Compares addresses: the lookup must give the renderer's own material, not an equal copy.
    EXPECT_EQ(ball.FindMaterial("Fur"), &ball.material());
    EXPECT_EQ(ball.FindMaterial("Glass"), nullptr);
    // Repeats the failed lookup on purpose; the count of 1 below shows that the second miss stays
    // silent.
    EXPECT_EQ(ball.FindMaterial("Glass"), nullptr);
    EXPECT_EQ(capture.CountContaining("'Ball': no material named 'Glass'"), 1);
    EXPECT_EQ(h.Get<engine::MeshRenderer>("Vase").sharedMesh(), nullptr);
    EXPECT_EQ(capture.CountContaining("'Vase': no mesh named 'no mesh file 'meshes/none.gltf''"),
              1);
}

TEST(MeshRendererTest, MeshFilesAreReadOnFirstUseAndABrokenOneIsReportedThen) {
    engine::LogCapture capture;
    SceneHarness::Options options = SceneHarness::EngineOnly();
    // Mesh paths in the scene are relative to this root, so "meshes/TwoParts.gltf" resolves inside
    // the fixtures.
    options.contentRoot = DRAVENTA_FIXTURES_DIR;
    SceneHarness h(R"({"objects": [
        {"name": "Parts", "components": [{"type": "MeshRenderer", "mesh": "meshes/TwoParts.gltf"}]},
        {"name": "Cracked", "components": [{"type": "MeshRenderer", "mesh": "meshes/Broken.gltf"}]}
    ]})",
                   options);
    h.Step(3);
    // Nothing has drawn or measured the meshes: the broken file has not been read yet.
    EXPECT_EQ(capture.CountContaining("'Cracked'"), 0);
    // Asking for the shared mesh is what triggers the read.
    const engine::Mesh* parts = h.Get<engine::MeshRenderer>("Parts").sharedMesh();
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts->positions.size(), 6u);
    // Matches the vertex at x = 3 in the offset second part, so the bounds cover both parts.
    EXPECT_EQ(parts->boundsMax().x, 3.0f);
    EXPECT_EQ(h.Get<engine::MeshRenderer>("Cracked").sharedMesh(), nullptr);
    // The second request must fail again without logging again, so a failed read is remembered.
    EXPECT_EQ(h.Get<engine::MeshRenderer>("Cracked").sharedMesh(), nullptr);
    EXPECT_EQ(capture.CountContaining("'Cracked': no mesh named 'meshes/Broken.gltf"), 1);
}

}  // namespace
