/*
 * Chooses the grid of a square texture atlas and copies pictures into its cells.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Sides are powers of two, so 5 pictures already need a 4 by 4 grid.
int AtlasCellsPerSide(size_t distinctPictures) {
    if (distinctPictures <= 1) return 1;
    if (distinctPictures <= 4) return 2;
    if (distinctPictures <= 16) return 4;
    if (distinctPictures <= 64) return 8;
    return 0;
}

void CopyIntoCell(Texture& atlas, const Texture& picture, int column, int row, int blockSize) {
    const int left = column * blockSize;
    const int top = row * blockSize;
    const int width = std::min({picture.width, blockSize, atlas.width - left});
    const int height = std::min({picture.height, blockSize, atlas.height - top});
    // A negative width would become a huge byte count in memcpy. A negative height needs no check,
    // as the loop then does not run.
    if (left < 0 || top < 0 || width <= 0) return;
    for (int y = 0; y < height; ++y)
        std::memcpy(&atlas.pixels[(static_cast<size_t>(top + y) * atlas.width + left) * 3],
                    &picture.pixels[static_cast<size_t>(y) * picture.width * 3],
                    static_cast<size_t>(width) * 3);
}

}  // namespace engine
