#include "engine/math/MatrixProduct.h"

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace engine {

#if defined(__SSE__)

glm::mat4 MatrixProduct(const glm::mat4& a, const glm::mat4& b) {
    // Lane by lane the same multiplications and additions, in glm's order and with the same
    // rounding, so the result cannot differ from the scalar product.
    const __m128 a0 = _mm_loadu_ps(&a[0][0]);
    const __m128 a1 = _mm_loadu_ps(&a[1][0]);
    const __m128 a2 = _mm_loadu_ps(&a[2][0]);
    const __m128 a3 = _mm_loadu_ps(&a[3][0]);
    glm::mat4 product;
    for (int column = 0; column < 4; ++column) {
        const glm::vec4& factors = b[column];
        __m128 sum = _mm_add_ps(_mm_mul_ps(a0, _mm_set1_ps(factors.x)),
                                _mm_mul_ps(a1, _mm_set1_ps(factors.y)));
        sum = _mm_add_ps(sum, _mm_mul_ps(a2, _mm_set1_ps(factors.z)));
        sum = _mm_add_ps(sum, _mm_mul_ps(a3, _mm_set1_ps(factors.w)));
        _mm_storeu_ps(&product[column][0], sum);
    }
    return product;
}

#else

glm::mat4 MatrixProduct(const glm::mat4& a, const glm::mat4& b) {
    return a * b;
}

#endif

}  // namespace engine
