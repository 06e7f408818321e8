#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace game {

/// A button that opens a store page through the platform's link service.
class StoreLinkButton : public engine::Component {
public:
    /// Opens the button's page.
    void OnClick();
    /// Declares the click operation.
    static void Describe(engine::TypeBuilder& b);

protected:
    /// The page the button opens.
    virtual std::string Url() const = 0;
};

}  // namespace game
