#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cacti/Tane.hpp"
#include "core/GameManager.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/Message.hpp"
#include "mainscreen/WalletView.hpp"
#include "mainscreen/Watering.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/RectTransform.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/Text.hpp"
#include "support/GameTest.hpp"

namespace madobe {

// The main screen's controllers on the real "Game" scene, at nine in the morning of the first
// of May 2024. A test fills the store, calls Open(), then steps frames and reads labels,
// sounds and the store; the scene's objects are at hand under the names the controllers give
// them.
class MainScreenTest : public GameTest {
protected:
    static inline const DateTime kNow = DateTime::FromCivil(2024, 5, 1, 9, 0, 0);

    void SetUp() override {
        GameTest::SetUp();
        SetNow(kNow);
    }

    // an ordinary start (not the first launch) unless the test stores SYOKAI itself
    void Open();

    // a saved plant of this stage in the slot, restored at Open
    void SavePlant(int slot, int kind, float x = 0, float y = 0);
    std::vector<Tane*> Plants();

    // a voice of the silent back end is its play's index plus one on a fresh back end
    bool StillPlaying(std::size_t playIndex) const;

    // the coins now under coin_space with this template name
    int CoinsNamed(const std::string& name) const;
    std::vector<GameObject*> Children(const Ref<GameObject>& parent) const;

    std::string MoneyLabel() const { return walletView().MoneyText->text; }
    // the money plate and the can, beside the screen's controller
    WalletView& walletView() const { return *world->FindFirst<WalletView>(); }
    Watering& watering() const { return *world->FindFirst<Watering>(); }
    std::string WaterLabel() const { return play_.Get()->WaterText->text; }

    // the scene's objects, as the controllers hold them
    Ref<GamePlay> play_;
    Ref<GameObject> menuboad, zyouro, space, coin_space;
    Ref<GameObject> tanemakiPanel, pottedPanel, shopPanel, howtoPanel;
    std::vector<Ref<RectTransform>> tables;
    Ref<GameObject> all, boad, selectA, selectB;
    Ref<Text> tittole, text, txtA, txtB;
    Ref<GameObject> rows;  // the sowing list's content
};

}  // namespace madobe
