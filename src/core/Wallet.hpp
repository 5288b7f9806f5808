#pragma once

#include "platform/ui/Event.hpp"

namespace madobe {

struct SaveState;

// The player's money. Every earning and spending goes through here: one cap, and the new money
// written to the store at once with a commit asked for, so that it lands in the same commit as
// whatever it came with or paid for (a reward's stamp, a bought item) and a kill cannot part
// them. Whoever shows the money listens to `changed`.
class Wallet {
public:
    static constexpr int kCap = 9'999'999;  // the most the game holds and any save writes

    // any amount of money brought into 0..kCap
    static int Capped(long long money);

    explicit Wallet(SaveState& state) : state_(state) {}
    Wallet(const Wallet&) = delete;
    Wallet& operator=(const Wallet&) = delete;

    int money() const;
    // Adds the amount, up to the cap; returns the money now.
    int Earn(int amount);
    // Takes the amount away, down to 0 (callers check that the player can afford it).
    int Spend(int amount);

    // after every Earn and Spend, with the change asked for (negative for a spending)
    Event<int> changed;

private:
    int Change(long long amount);

    SaveState& state_;
};

}  // namespace madobe
