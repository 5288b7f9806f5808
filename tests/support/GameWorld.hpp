#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdMode.hpp"
#include "platform/ads/LocalAdService.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Vec.hpp"
#include "platform/object/World.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/time/ManualUtcClock.hpp"
#include "support/TempDir.hpp"

namespace madobe {

class GameManager;
class GamePlay;
class MenuBoard;
class Message;
class Tanemaki;
class TaneAction;

// The real registered scenes in a world of their own: a save file in a temp folder, a UTC
// clock that moves when told, a seeded random, silent audio that records every play, and the
// log caught in `lines`. Every process-wide service it sets is put back when it ends, so
// tests and benchmarks need no clean-up of their own.
class GameWorld {
public:
    static inline const DateTime kDefaultNow = DateTime::FromCivil(2024, 5, 1, 12);
    static constexpr std::uint64_t kDefaultSeed = 20240501;
    static constexpr double kFrame = 1.0 / 60;
    // the game's canvas, as the app hands it to the engine
    static constexpr Vec2 kCanvas{1080, 1920};

    GameWorld();
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // --- before the scene starts: the save, the date, the random
    KeyValueStore& store() { return world->store(); }
    void PlayedBefore();  // SYOKAI = 1: not a first launch
    void SetNow(DateTime moment) { clock->Set(moment); }
    void Advance(double seconds) { clock->Advance(seconds); }
    DateTime Now() const { return clock->Now(); }
    void Seed(std::uint64_t seed);

    // Loads "Game" without running a frame, so a test may change what the scene set before
    // any Start runs. False when the scene reported a fault (fault() says which).
    bool BuildGame();
    // BuildGame and the first frame: every Start, the first Update, the store's flush
    bool StartGame();
    // the world ends (the store commits and closes) and opens again on the same file
    void Reopen();
    // as new: an empty save, the default date and seed, nothing heard or logged
    void Fresh();
    const std::string& fault() const { return world->fault(); }

    // --- frames
    void Step(int frames = 1);
    void Wait(double seconds);  // whole frames at 60 a second

    // --- adverts: from now on the local service answers at once in this mode, with countdowns
    // of these lengths and a reward of 7 coins
    static constexpr float kInterstitialSeconds = 2;
    static constexpr float kRewardedSeconds = 3;
    void Adverts(AdMode mode);
    // the service raises what it has to say, and one frame hears it
    void Answer();

    // --- the scene, by the names and paths its objects carry ("Canvas/menuboad/close")
    GameObject* Find(std::string_view path) const { return world->FindByName(path); }
    std::string Label(std::string_view path) const;  // the Text on that object
    // a press and release through the event system, as a finger, on the object's pivot (or
    // the given offset from it, in canvas units); then one frame
    bool Tap(std::string_view path);
    void Tap(GameObject& object, Vec2 offset = {});
    // press on the object (at the offset), move a little and then to `to` (world), release
    void Drag(GameObject& object, Vec2 to, Vec2 offset = {});

    // --- what was heard and logged
    std::vector<int> Effects() const;  // sound effect numbers in the order they played
    int Played(int n) const;
    bool Logged(std::string_view fragment) const { return CountLogged(fragment) > 0; }
    int CountLogged(std::string_view fragment) const;
    std::vector<std::string> LinesWith(std::string_view fragment) const;
    void ClearLog() { lines.clear(); }

    // --- the live controllers (null before the scene is loaded)
    GameManager& gm() const;
    GamePlay& play() const;
    MenuBoard& menu() const;
    Message& message() const;
    Tanemaki& sow() const;
    TaneAction& action() const;

    TempDir dir;
    std::shared_ptr<ManualUtcClock> clock;
    std::shared_ptr<SilentAudioBackend> audio;
    std::vector<std::string> lines;
    std::unique_ptr<World> world;
    std::shared_ptr<LocalAdService> adverts;  // the one Adverts installed, if any

private:
    void Open();
    void Install();
};

}  // namespace madobe
