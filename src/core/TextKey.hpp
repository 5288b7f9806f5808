#pragma once

#include <string>

#include "core/Texts.hpp"
#include "platform/object/Component.hpp"

namespace madobe {

// A label whose words are a key of the text tables: it shows them in the language in use and
// again at once when the player switches.
class TextKey : public Component {
public:
    // the label on this object shows `key` from now on
    void Bind(std::string key);
    const std::string& key() const { return key_; }

private:
    void Apply();

    std::string key_;
    Texts::Hook hook_;
};

}  // namespace madobe
