#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SingletonComponent.hpp"
#include "core/Texts.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

class GameManager;
class Message;
class Tanemaki;
class WalletView;

// The main screen's side panels, the sill's count and water plates, the numbered sound effects
// and the job's pay-out. The menu board is the MenuBoard's, the money plate the WalletView's,
// the can the Watering's.
class GamePlay : public SingletonComponent<GamePlay> {
public:
    // set by the scene
    Ref<GameManager> game;
    Ref<Tanemaki> sow;
    Ref<WalletView> wallet;
    Ref<Message> message;
    std::vector<Ref<RectTransform>> table;  // the side panels
    std::vector<Ref<Transform>> tableArrow;  // each one's tab chevron
    // the player on this object, taken at start
    Ref<AudioSource> SE_audioSource;
    // set by the scene: sound effects 0-10
    std::vector<std::shared_ptr<AudioClip>> se;
    Ref<Text> CountText;
    Ref<Text> WaterText;

    void StateTable(int i);  // slides side panel i out, or back
    void PrintText();                    // refreshes the sill's three labels
    void SE(int num);                    // plays sound effect num (SoundEffect::)

    // pays out the job's earnings
    void Coins();
    // cuts every sound effect still playing (the end of a watering)
    void StopEffects();

    // "N0": the whole number with comma thousands separators
    static std::string N0(long long value);

protected:
    void Start() override;

private:
    Texts::Hook hook_;
    AudioSource* Player();
};

}  // namespace madobe
