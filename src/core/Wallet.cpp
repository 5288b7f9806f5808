/*
 * Clamps each change, writes the money and asks for a commit before it tells the listeners, so
 * they read the new amount.
 */
#include "core/Wallet.hpp"

#include <algorithm>

#include "core/SaveState.hpp"
#include "platform/object/World.hpp"
#include "platform/store/KeyValueStore.hpp"

namespace madobe {

int Wallet::Capped(long long money) { return static_cast<int>(std::clamp<long long>(money, 0, kCap)); }

int Wallet::money() const { return state_.money; }

int Wallet::Earn(int amount) { return Change(amount); }

int Wallet::Spend(int amount) { return Change(-static_cast<long long>(amount)); }

// At 9,999,990 an Earn of 30 stores 9,999,999, yet `changed` still carries 30.
int Wallet::Change(long long amount) {
    state_.money = Capped(state_.money + amount);
    KeyValueStore& store = World::Current().store();
    state_.WriteMoney(store);
    store.Save();
    changed.Invoke(static_cast<int>(std::clamp<long long>(amount, -kCap, kCap)));
    return state_.money;
}

}  // namespace madobe
