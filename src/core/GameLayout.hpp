#pragma once

#include "platform/object/Vec.hpp"

namespace madobe {

// Where the main screen's pieces sit, in canvas units (origin at the centre, y up). The scene
// builds from these and the controllers that move the pieces read them, so the two agree.
namespace GameLayout {
constexpr Vec2 kPot{0, -230};  // bottom centre of the pot, on the sill
constexpr Vec2 kPotSize{860, 440};
constexpr float kPotPivotY = 10.0f / 440;  // the pot's foot is 10 px above its picture's bottom
constexpr Vec2 kSoil{0, 150};
constexpr Vec2 kSoilSize{800, 140};
constexpr Vec2 kSill{0, 120};  // parent of the plants: y 0..100 is the soil, a new seed at y -100 waits on the pot
// the trigger area that counts as "on the soil": the mound above the rim, clear of a new seed's
// area on the pot's front
constexpr Vec2 kSoilArea{0, 178};
constexpr Vec2 kSoilAreaSize{760, 76};
constexpr Vec2 kCat{372, -178};  // bottom centre, behind the pot's right end
constexpr float kCatScale = 0.8f;
constexpr float kPlateY = 880;
// the menu board slides between these (its local y); open, it hangs just below the three
// plates, so the money, count and water stay in sight
constexpr float kMenuClosedY = 1178;
constexpr float kMenuOpenY = 600;
// the side panels slide between these (local x); they hang in the wall below the sill
constexpr float kTableClosedX = -840;
constexpr float kTableOpenX = -143;
constexpr float kFirstTableY = -400;
constexpr float kTableStepY = -360;
// On the sill (the plants' parent), in its own units: a new seed waits on the pot's front
// until dragged onto the soil, which spans y 0..100 and x -340..340 (where offshoots come up).
constexpr Vec2 kSeedOnPot{0, -100};
constexpr float kSoilTop = 100;
constexpr float kSoilHalfWidth = 340;
// Where a seed or sprout may be dragged to (and where a restored plant must stand): across the
// pot, from low on its front up to the soil's top, so it is always seen and can be tapped.
constexpr float kPlantHalfWidth = 400;
constexpr float kPlantBottom = -250;
constexpr float kPlantTop = kSoilTop;
constexpr Vec2 kCanStart{800, 745};
constexpr Vec2 kDropSpace{128, 70};
constexpr Vec2 kMenuToggle{436, -846};
}  // namespace GameLayout

}  // namespace madobe
