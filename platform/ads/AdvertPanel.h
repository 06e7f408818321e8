#pragma once

#include "engine/core/GameObject.h"

namespace platform {

class DesktopAdvertService;

/// The panel of a desktop advert or of the consent question: it runs the advert's countdown on
/// real time, shows the card and the seconds left on its labels ("Title", "Body", "Countdown")
/// and passes its buttons' clicks to the advertising service. Once the service no longer shows
/// it, it removes itself.
class AdvertPanel : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AdvertPanel";

    /// Runs the countdown and refreshes the labels, or removes a closed panel.
    void Update() override;
    /// The close button.
    void Close();
    /// The consent question's yes button.
    void Accept();
    /// The consent question's no button.
    void Decline();
    /// Declares the operations.
    static void Describe(engine::TypeBuilder& b) {
        b.Operation("Close", &AdvertPanel::Close)
            .Operation("Accept", &AdvertPanel::Accept)
            .Operation("Decline", &AdvertPanel::Decline);
    }

private:
    DesktopAdvertService* Service() const;
    void SetLabel(std::string_view child, std::string text);
};

}  // namespace platform
