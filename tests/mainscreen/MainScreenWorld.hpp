#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cacti/Tane.hpp"
#include "core/GameManager.hpp"
#include "mainscreen/GamePlay.hpp"
#include "mainscreen/Message.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/object/World.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/time/ManualUtcClock.hpp"

namespace madobe {

// The main screen's controllers (GameManager, GamePlay, Message, Tanemaki, TaneAction) on a
// small stand-in of the "Game" scene: the objects they are wired to and nothing else. A test
// fills the store, calls Open(), then steps frames and reads labels, sounds and the store.
class MainScreenTest : public ::testing::Test {
protected:
    static const DateTime kNow;  // the UTC clock's moment when a test starts

    void SetUp() override;
    void TearDown() override;

    // an ordinary start (not the first launch) unless the test stores SYOKAI itself
    void Open();
    void Step() { world->Step(1.0 / 60); }
    // real time at 60 frames a second
    void Frames(double seconds);

    KeyValueStore& store() { return world->store(); }
    GameManager& gm() { return *GameManager::Instance(); }
    GamePlay& play() { return *GamePlay::Instance(); }
    Message& message() { return *Message::Instance(); }

    // a saved plant of this stage in the slot, restored at Open
    void SavePlant(int slot, int kind, float x = 0, float y = 0);
    std::vector<Tane*> Plants();

    // how often sound effect n has been played, and every effect in order
    int Played(int n) const;
    std::vector<int> Effects() const;
    // a voice of the silent back end is its play's index plus one on a fresh back end
    bool StillPlaying(std::size_t playIndex) const;

    // the coins now under coin_space with this template name
    int CoinsNamed(const std::string& name) const;
    std::vector<GameObject*> Children(const Ref<GameObject>& parent) const;

    std::string MoneyLabel() const { return play_.Get()->MoneyText->text; }
    std::string WaterLabel() const { return play_.Get()->WaterText->text; }

    std::shared_ptr<SilentAudioBackend> audio;
    std::shared_ptr<ManualUtcClock> clock;
    std::unique_ptr<World> world;

    // the scene's objects
    Ref<GamePlay> play_;
    Ref<GameObject> menuboad, zyouro, space, coin_space;
    Ref<GameObject> tanemakiPanel, pottedPanel, shopPanel, howtoPanel;
    std::vector<Ref<RectTransform>> tables;
    Ref<GameObject> all, boad, selectA, selectB;
    Ref<Text> tittole, text, txtA, txtB;
    Ref<GameObject> rows;  // the sowing list's content

private:
    void Build(World& w);
};

}  // namespace madobe
