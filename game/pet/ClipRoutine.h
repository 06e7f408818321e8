#pragma once

#include "engine/core/GameObject.h"

#include <span>
#include <string_view>

namespace game {

/// Base of the decorative animals that play a fixed routine of clips: the routine twice in a
/// row with cross-fades, then a closing clip.
class ClipRoutine : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ClipRoutine";
    /// Queues the routine on the object's animation.
    void Start() override;

protected:
    /// The clips of one round of the routine.
    virtual std::span<const std::string_view> Round() const = 0;
    /// The clip that closes the routine.
    virtual std::string_view Closing() const = 0;
};

/// The cat's routine of crying, playing, picking and washing.
class CatAnims : public ClipRoutine {
public:
    static constexpr std::string_view TypeName = "CatAnims";

protected:
    std::span<const std::string_view> Round() const override;
    std::string_view Closing() const override { return "B_idle_loop"; }
};

/// The dog's routine of crying, playing, pawing and sitting up.
class DogAnims : public ClipRoutine {
public:
    static constexpr std::string_view TypeName = "DogAnims";

protected:
    std::span<const std::string_view> Round() const override;
    std::string_view Closing() const override { return "B_idle"; }
};

}  // namespace game
