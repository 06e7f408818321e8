/*
 * Loads an image in steps: find the file, read its bytes, decode them with stb_image and copy the
 * pixels into a shared texture. The first step that fails ends the load with a message and
 * nullptr.
 */
#include "engine/render/TextureFile.h"

#include "engine/data/Resources.h"

#define STB_IMAGE_STATIC
#define STBI_NO_SIMD  // its SSE paths do not build without optimisation
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace engine {

std::shared_ptr<const Texture> LoadTexture(const Resources& resources, std::string_view path,
                                           std::string* error) {
    // Prefixes the problem with the path. The caller may pass no error string, and on success the
    // string is left untouched.
    auto fail = [&](const std::string& problem) -> std::shared_ptr<const Texture> {
        if (error) *error = std::string(path) + ": " + problem;
        return nullptr;
    };
    auto file = resources.Locate(path);
    if (!file) return fail("no such image");
    auto bytes = Resources::ReadFile(*file);
    if (!bytes) return fail("the image cannot be read");
    int width = 0, height = 0, channels = 0;
    // The final 3 makes stb_image convert to RGB whatever the file holds, which matches the three
    // bytes per pixel of Texture.
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                             static_cast<int>(bytes->size()), &width, &height,
                                             &channels, 3);
    if (!decoded) return fail(std::string("not a readable image (") + stbi_failure_reason() + ")");
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    // The pixels are copied because the decoded buffer belongs to stb_image and is released next.
    texture->pixels.assign(decoded, decoded + static_cast<size_t>(width) * height * 3);
    stbi_image_free(decoded);
    return texture;
}

}  // namespace engine
