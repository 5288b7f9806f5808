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
#include "platform/object/Prefab.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/object/Ref.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Event.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

class GameManager;

// The main screen: menu board, side panels, the buttons that open the other panels, the sound
// switch, the sill's three labels, the numbered sound effects, every money change with its
// coins, and watering.
class GamePlay : public SingletonComponent<GamePlay> {
public:
    // set by the scene
    Ref<GameObject> tanemaki;  // the sowing panel (種まき)
    Ref<GameObject> potted;    // the pot panel
    Ref<GameObject> shop;
    Ref<GameObject> howto;
    std::vector<Ref<RectTransform>> table;  // the side panels
    std::vector<Ref<Transform>> tableArrow;  // each one's tab chevron
    Ref<GameObject> space;                  // where the water drops fall
    // the player on this object, taken at start
    Ref<AudioSource> SE_audioSource;
    // set by the scene: sound effects 0-10
    std::vector<std::shared_ptr<AudioClip>> se;
    Ref<GameObject> menuboad;  // the menu board
    Ref<GameObject> zyouro;    // じょうろ: the watering can
    Prefab mizu;               // 水: one water drop
    Ref<Text> CountText;
    Ref<Text> WaterText;
    Ref<Text> MoneyText;
    bool zyouro_siyou = false;  // じょうろ使用: the can is in use, a second watering waits
    Ref<GameObject> coin_space;
    Prefab coin_1;
    Prefab coin_10;
    // the larger coin and the note of big showers
    Prefab coin_100;
    Prefab coin_1000;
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

    // Every change of the wallet (the scene connects it here) counts the label to the new
    // money over a second, from whatever it shows (so overlapping changes all land), and
    // throws the coins.
    void ShowChange(int amount);
    // pays out the job's earnings
    void Coins();
    // CriateCoin throws a coin of a gain (falling onto the sill), CriateCoin_ one of a spending
    // (rising from it)
    void CriateCoin(const Prefab& coin);
    void CriateCoin_(const Prefab& coin);

    void Water();
    void Kareru();  // 枯れる: every grown cactus withers, from too much water

    // "N0": the whole number with comma thousands separators
    static std::string N0(long long value);
    // the money label's text for an amount
    static std::string MoneyLabel(long long money);

protected:
    void Start() override;

private:
    Texts::Hook hook_;
    AudioSource* Player();
    void ShowMoney(int value);
    void ThrowCoin(const Prefab& coin, float from, float to, Ease ease);
    void Pour();
    void Drops();
    void WaterEnd();

    int shownMoney_ = 0;  // what the money label shows while it counts
    Tween count_;
};

}  // namespace madobe
