#pragma once

#include <functional>
#include <string>

#include "platform/object/Component.hpp"

namespace madobe {

// Keeps an object's name to what `name` makes of it, so that objects made from one template
// still have names of their own for scripts and tests: list rows by their place, plants by
// their slot. Named before the object is first drawn, and again whenever that changes.
class AutoName : public Component {
public:
    std::function<std::string(const GameObject&)> name;

    // "<prefix><i>", i the place among the live siblings that also carry an AutoName
    static std::function<std::string(const GameObject&)> ByPlace(std::string prefix);

protected:
    void Start() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
};

}  // namespace madobe
