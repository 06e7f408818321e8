#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiAction.h"

#include <string>
#include <vector>

namespace engine {

/// A one-line text entry; a click focuses it, typing edits it, submitting calls its end list.
class InputField : public Selectable {
public:
    static constexpr std::string_view TypeName = "InputField";
    /// The entered text.
    std::string text;
    /// Longest text in characters (0: no limit).
    int characterLimit = 0;
    /// The operations a change calls (with the new text unless an action has its own argument).
    std::vector<UiAction> onValueChanged;
    /// The operations the end of editing calls (with the text unless an action has its own).
    std::vector<UiAction> onEndEdit;

    /// Replaces the text (cut to the limit), calling the change list when it changes.
    void SetText(std::string value);
    /// Ends editing, calling the end list.
    void Submit();
    /// Whether the field has the keyboard focus.
    bool isFocused() const { return focused_; }
    /// Declares the fields and operations.
    static void Describe(TypeBuilder& builder);

protected:
    void Click() override { focused_ = true; }

private:
    bool focused_ = false;
};

}  // namespace engine
