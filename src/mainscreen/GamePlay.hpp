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
#include "platform/ui/Event.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

class GameManager;
class Message;
class Tanemaki;
class WalletView;

// The main screen: menu board, side panels, the buttons that open the other panels, the sound
// switch, the sill's three labels, the numbered sound effects and the job's pay-out. The money
// plate is the WalletView's, the can the Watering's.
class GamePlay : public SingletonComponent<GamePlay> {
public:
    // set by the scene
    Ref<GameManager> game;
    Ref<Tanemaki> sow;
    Ref<WalletView> wallet;
    Ref<Message> message;
    Ref<GameObject> tanemaki;  // the sowing panel (種まき)
    Ref<GameObject> potted;    // the pot panel
    Ref<GameObject> shop;
    Ref<GameObject> howto;
    std::vector<Ref<RectTransform>> table;  // the side panels
    std::vector<Ref<Transform>> tableArrow;  // each one's tab chevron
    // the player on this object, taken at start
    Ref<AudioSource> SE_audioSource;
    // set by the scene: sound effects 0-10
    std::vector<std::shared_ptr<AudioClip>> se;
    Ref<GameObject> menuboad;  // the menu board
    Ref<Text> CountText;
    Ref<Text> WaterText;
    // the pot panel and the shop opened, for the lists that live above this screen
    Event<> pottedOpened;
    Event<> shopOpened;
    // the share button, for the share controller above this screen
    Event<> shareAsked;

    void MenuOpen();         // slides the menu board out, or back when it is out
    void StateTable(int i);  // slides side panel i out, or back
    void TanemakiSelect();
    void PottedSelect();
    void ShopSelect();
    void SodatekataSelect();  // 育て方: opens the how-to panel
    void Share();
    void Vol();                          // the sound switch
    void Language();                     // the language button: Japanese and English in turn
    void OnMaus(GameObject& obj);        // the pointer comes over a button ("on mouse")
    void OutMaus(GameObject& obj);       // and leaves it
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
