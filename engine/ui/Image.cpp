/*
 * Guards an image's sprite path and fill amount, whether they come from scene data or from calls
 * at run time.
 */
#include "engine/ui/Image.h"

#include "engine/core/SceneContext.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/MathUtil.h"

namespace engine {

void Image::Awake() {
    // Called only for its warning; a missing path stays in the field.
    SpriteExists(sprite);
    // Scene data sets the field directly, past the clamp in SetFillAmount.
    fillAmount = Clamp01(fillAmount);
}

void Image::SetSprite(std::string path) {
    if (SpriteExists(path)) sprite = std::move(path);
}

void Image::SetFillAmount(float amount) {
    fillAmount = Clamp01(amount);
}

bool Image::SpriteExists(const std::string& path) {
    // An empty path passes because it means a plain colour.
    if (path.empty() || context().resources.Exists(path)) return true;
    missing_.Warn(*this, "sprite", path);
    return false;
}

void Image::Describe(TypeBuilder& builder) {
    builder.Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillMethod", &Image::fillMethod)
        .Field("icon", &Image::icon)
        .Field("cornerRadius", &Image::cornerRadius)
        .Operation("SetSprite", &Image::SetSprite)
        .Operation("SetFillAmount", &Image::SetFillAmount);
}

}  // namespace engine
