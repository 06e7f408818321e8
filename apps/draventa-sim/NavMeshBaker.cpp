/*
 * Bakes the active scene's navigation mesh in memory, then puts it in the content folder through a
 * partial file and a rename. Each failure prints its cause and returns 2 before the finished file
 * is touched.
 */
#include "NavMeshBaker.h"

#include "engine/core/Scene.h"
#include "engine/data/Resources.h"
#include "engine/navigation/NavMeshBakeFile.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/runtime/Runtime.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int BakeNavMesh(engine::Runtime& runtime) {
    // The pointer is dereferenced unchecked, so a scene must be active before this is called.
    engine::Scene& scene = *runtime.activeScene();
    engine::NavigationWorld* world = scene.FindSystem<engine::NavigationWorld>();
    if (!world || !world->Navigates()) {
        std::cout << "draventa-sim: scene " << scene.name()
                  << " does not navigate; nothing baked\n";
        return 0;
    }
    std::string problem;
    const std::vector<unsigned char> bytes = world->Bake(scene, problem);
    // An empty result is how Bake signals failure, with the reason in problem.
    if (bytes.empty()) {
        std::cerr << "draventa-sim: cannot bake the navigation mesh of " << scene.name() << ": "
                  << problem << "\n";
        return 2;
    }
    const std::filesystem::path file =
        runtime.resources().root() / engine::NavMeshBakeFile::PathFor(scene.name());
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Tests the error code rather than the return value, because create_directories also returns
    // false when the folder already exists.
    if (error) {
        std::cerr << "draventa-sim: cannot create " << file.parent_path().string() << ": "
                  << error.message() << "\n";
        return 2;
    }
    // Written beside the old file and renamed over it, so a failed bake leaves the old one whole.
    const std::filesystem::path partial = file.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Flushing pushes the buffered bytes out, so a full disk shows up here and not after the
        // rename. It also catches a failed open or write, since the stream stays in its failed
        // state. The block then closes the file before it is renamed.
        if (!out.flush()) {
            std::cerr << "draventa-sim: cannot write " << partial.string() << "\n";
            out.close();
            std::filesystem::remove(partial, error);
            return 2;
        }
    }
    std::filesystem::rename(partial, file, error);
    if (error) {
        // A separate code, because remove would overwrite the rename's error before it is printed.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        std::cerr << "draventa-sim: cannot write " << file.string() << ": " << error.message()
                  << "\n";
        return 2;
    }
    std::cout << "draventa-sim: wrote " << file.string() << " (" << bytes.size() << " bytes)\n";
    return 0;
}
