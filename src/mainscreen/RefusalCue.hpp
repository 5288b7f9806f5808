#pragma once

#include <string>

#include "core/SingletonComponent.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Prefab.hpp"
#include "platform/object/Ref.hpp"
#include "platform/tween/Sequence.hpp"

namespace madobe {

// What a refused tap looks like, for players without sound too: the row that was tapped
// shakes briefly and a short line on a paper ribbon appears over it and fades away. Sowing
// and the shop use it for "not enough money", "the sill is full" and the like.
class RefusalCue : public SingletonComponent<RefusalCue> {
public:
    // set by the scene
    Ref<GameObject> layer;  // drawn above the panels; the ribbons live here
    Prefab ribbon;          // a paper ribbon with a label child named "line"

    static constexpr float kShakeSeconds = 0.36f;
    static constexpr float kRibbonSeconds = 1.6f;  // shown, then faded and gone

    void Refuse(GameObject& row, const std::string& line);

private:
    void Shake(GameObject& row);
    void ShowRibbon(const GameObject& row, const std::string& line);

    Ref<GameObject> shaking_;
    Sequence shake_;
    Ref<GameObject> shown_;  // the ribbon up now: a new refusal replaces it
};

}  // namespace madobe
