#pragma once

#include <glm/glm.hpp>

namespace engine {

/// The product of two 4x4 matrices, bit for bit the one glm's operator* gives (each column the
/// same sums of the same products in the same order), worked four rows at a time where the
/// processor can.
glm::mat4 MatrixProduct(const glm::mat4& a, const glm::mat4& b);

}  // namespace engine
