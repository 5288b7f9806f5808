/*
 * Writes a price: GamePlay::N0 formats the number, the "yen" text surrounds it.
 */
#include "shop/ListNode.hpp"

#include "mainscreen/GamePlay.hpp"

namespace madobe {

std::string ListNode::Price(int yen) { return Texts::Format("yen", {{"n", GamePlay::N0(yen)}}); }

}  // namespace madobe
