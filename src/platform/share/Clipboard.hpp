#pragma once

#include <string>

namespace madobe {

// The desktop's clipboard for text. The window's back end provides the real one; a headless
// run keeps the text in a recorded value instead.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // false when the desktop did not take the text
    virtual bool SetText(const std::string& text) = 0;
    virtual std::string Text() const = 0;
};

// A clipboard that only remembers what it was given.
class RecordedClipboard : public Clipboard {
public:
    bool SetText(const std::string& text) override {
        text_ = text;
        return true;
    }
    std::string Text() const override { return text_; }

private:
    std::string text_;
};

}  // namespace madobe
