#pragma once

#include <string>

#include "platform/share/Clipboard.hpp"

namespace madobe {

// The desktop clipboard through SDL's video subsystem (the window must be open).
class SdlClipboard : public Clipboard {
public:
    bool SetText(const std::string& text) override;
    std::string Text() const override;
};

}  // namespace madobe
