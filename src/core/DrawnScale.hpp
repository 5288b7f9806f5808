#pragma once

namespace madobe {

// The scale a cactus of a saved size is drawn at (its picture is 160 x 200 at scale 1). The
// saved size is what grows, sells and is saved, 0.1 to 2.0; the picture follows it on a curve
// so that a new cactus (0.3) already stands a little taller than the stage-5 sprout it comes
// from, the first steps show at once, and ten full-grown cacti still fit above the pot.
// Below 0.3 only offshoots are found: they come up as small pups and reach the new size.
float DrawnScale(float size);

}  // namespace madobe
