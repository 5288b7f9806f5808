#pragma once

namespace madobe {

// The game's counts, each said once.
inline constexpr int kSlots = 10;         // cacti on the sill; the per-slot arrays
inline constexpr int kKinds = 20;         // cactus kinds, rows of the cactus catalogue
inline constexpr int kPots = 39;          // pots, rows of the pot catalogue
inline constexpr int kItems = 21;         // item slots, rows of the shop catalogue
inline constexpr int kPages = 9;          // how-to pages
inline constexpr int kSoilPictures = 9;   // plain soil and the eight colour sands
inline constexpr int kSproutPictures = 6; // the seed and the sprout stages 1-5
inline constexpr int kSoundEffects = 11;  // sound effects 0-10

// Growth stage of a slot (its saved KIND) and of a plant.
namespace Stage {
inline constexpr int kEmpty = 0;       // no cactus; also a just-sown seed before its first step
inline constexpr int kSeed = 1;        // what sowing saves for the new seed
inline constexpr int kLastSprout = 5;  // 1-5 seed and sprout, the sprout picture is the stage
inline constexpr int kCactus = 6;      // grown: the sprout gives way to the cactus; offshoots start here
inline constexpr int kFull = 9;        // the last stage; the picture keeps growing in size
inline constexpr int kWithered = 15;   // no further growth
}  // namespace Stage

// The sill's water level; the label names 0-4, and a dry spell takes it below 0.
namespace Water {
inline constexpr int kTooDry = 0;     // "かわきすぎ"
inline constexpr int kNormal = 1;     // "ふつう"
inline constexpr int kGood = 2;       // "よいあんばい"
inline constexpr int kTooMuch = 3;    // "あげすぎ": growth slows
inline constexpr int kSoaked = 4;     // "びちゃびちゃ": the highest the game sets
}  // namespace Water

// What each of the 21 item slots means while it is 1.
namespace ItemSlot {
inline constexpr int kBasicSoil = 0;  // always owned
inline constexpr int kSoil1 = 1;      // 1-4: soils that make more kinds sowable
inline constexpr int kSoil4 = 4;
inline constexpr int kRareSoil = 5;   // rare cacti come more often
inline constexpr int kAmpoule1 = 6;   // +0.1 size per growth step
inline constexpr int kAmpoule2 = 7;   // +0.2
inline constexpr int kAmpoule3 = 8;   // +0.4
inline constexpr int kFlower = 9;     // the action panel offers the flower in place of the sale
inline constexpr int kCatFood = 10;   // the cat sits at the window
inline constexpr int kBarrier = 11;   // keeps the cat away
inline constexpr int kFirstSand = 12; // 12-19: colour sands, shown as sandPict[slot - 11]
inline constexpr int kLastSand = 19;
inline constexpr int kPlainSoil = 20; // the sand taken off again
}  // namespace ItemSlot

// The numbered sound effects, played through GamePlay::SE.
namespace SoundEffect {
inline constexpr int kRefuse = 0;     // a request refused
inline constexpr int kConfirm = 1;    // menus, bonus, pay-out, sowing, the dialog
inline constexpr int kTap = 2;        // cactus and panel taps
inline constexpr int kWitherDry = 3;  // withered from lack of water at start-up
inline constexpr int kWater1 = 4;     // watering, played with kWater2
inline constexpr int kWater2 = 5;
inline constexpr int kMoney = 6;      // every money change
inline constexpr int kSell = 7;       // selling or removing a cactus
inline constexpr int kGain = 8;       // money gained
inline constexpr int kUpgrade = 9;    // an upgrade installed
inline constexpr int kLoss = 10;      // something lost: over-watered, cat barrier, sand removed
}  // namespace SoundEffect

}  // namespace madobe
