#pragma once

#include <string>

#include "platform/object/Component.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Prefab.hpp"
#include "platform/object/Ref.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

class GameManager;
class GamePlay;

// The money plate and its coins. The wallet decides the money; on each of its changes (the
// scene connects them) this counts the label to the new money over a second, from whatever
// it shows (so overlapping changes all land), and throws the coins.
class WalletView : public Component {
public:
    // set by the scene
    Ref<GameManager> game;  // whose wallet is shown
    Ref<GamePlay> play;     // the sound effects and the other plates
    Ref<Text> MoneyText;
    Ref<GameObject> coin_space;
    Prefab coin_1;
    Prefab coin_10;
    // the larger coin and the note of big showers
    Prefab coin_100;
    Prefab coin_1000;

    // the wallet changed by `amount` (negative for a spending); it holds the new money already
    void ShowChange(int amount);
    // the label to the money, unless a count runs: then the label belongs to it
    void Refresh();
    // CriateCoin throws a coin of a gain (falling onto the sill), CriateCoin_ one of a spending
    // (rising from it)
    void CriateCoin(const Prefab& coin);
    void CriateCoin_(const Prefab& coin);

    // the money label's text for an amount
    static std::string MoneyLabel(long long money);

private:
    int Money() const;
    void ShowMoney(int value);
    void ThrowCoin(const Prefab& coin, float from, float to, Ease ease);

    int shownMoney_ = 0;  // what the money label shows while it counts
    Tween count_;
};

}  // namespace madobe
