#pragma once

#include "engine/render/Texture.h"

#include <cstddef>

namespace engine {

/// Cells per side of a square atlas for a number of distinct pictures: 1, 2 (up to 4), 4 (up
/// to 16), 8 (up to 64), and 0 when more do not fit.
int AtlasCellsPerSide(size_t distinctPictures);
/// Copies a picture into the block of a cell (column, row) of an atlas; the parts that fall
/// outside the block or the atlas are left out.
void CopyIntoCell(Texture& atlas, const Texture& picture, int column, int row, int blockSize);

}  // namespace engine
