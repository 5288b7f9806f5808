#pragma once

#include <memory>
#include <vector>

#include "core/JobValues.hpp"
#include "core/SingletonComponent.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Prefab.hpp"
#include "platform/object/Ref.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

// The cactus-digging job: a countdown, then 30 seconds of rounds in which one rare cactus
// hides among look-alikes of its kind. Each find is worth 10 yen and adds a look-alike to the
// next round. The earnings (coins) and the under-way flag (bite) outlive the scene.
class Arubaito : public SingletonComponent<Arubaito>, public JobValues {
public:
    // set by the scene
    Ref<GameObject> space;  // the play area, parent of the round's cacti
    Prefab saboten;         // one job cactus
    Ref<GameObject> black;
    Ref<Text> money;
    Ref<Text> count;
    Ref<Text> timer;
    std::vector<std::shared_ptr<Sprite>> normal;  // by kind number
    std::vector<std::shared_ptr<Sprite>> rea;
    Ref<GameObject> maru;
    Ref<GameObject> maru_;
    Ref<GameObject> maruOK;
    std::shared_ptr<AudioClip> up;
    std::shared_ptr<AudioClip> counts;
    std::shared_ptr<AudioClip> ok;
    std::shared_ptr<AudioClip> end;
    std::shared_ptr<AudioClip> chari;

    // the round's cacti that have not been tapped, lowest last
    std::vector<Ref<GameObject>> SaboList;

    // the rare cactus of the round was tapped (after it left SaboList)
    void Cria();

    static constexpr float kPlaySeconds = 30;

    bool started() const { return start; }
    float timeLeft() const { return time; }
    // ordinary cacti in the next round
    int lookAlikes() const { return game; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Countdown(const char* text);
    void End();
    void Play();
    void Criate(int num, bool rea);
    void ShowMoney(int value);

    bool start = false;
    float time = 0;
    int game = 3;
    Ref<AudioSource> audios;
    Tween coinCount_;
    int coinTarget_ = 0;  // what coins is counting towards
};

}  // namespace madobe
