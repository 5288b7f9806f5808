/*
 * Writes the text of a key into the label on its object, at Bind and again whenever the hook
 * reports a language change.
 */
#include "core/TextKey.hpp"

#include "platform/object/GameObject.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

void TextKey::Bind(std::string key) {
    key_ = std::move(key);
    Apply();
    hook_.Listen([this] { Apply(); });
}

void TextKey::Apply() {
    if (Text* label = gameObject().GetComponent<Text>()) {
        const std::string& words = Texts::Get(key_);
        if (label->text != words) label->text = words;
    }
}

}  // namespace madobe
