#pragma once

namespace madobe {

// How many coins of each kind show a money change: the 10- and 1-yen coins alone while they
// fit in one shower, the 100-yen coin and the 1,000-yen note only as a large amount needs
// them, and never more than kMaxCoins pictures, so a shower costs the same for any amount.
// The pictures stand for the amount; the money itself always takes it exactly.
struct CoinShower {
    static constexpr long long kMaxCoins = 150;

    long long notes = 0;     // 1,000 yen
    long long hundreds = 0;  // 100 yen
    long long tens = 0;
    long long ones = 0;

    long long total() const { return notes + hundreds + tens + ones; }
    // for the size of a change, whichever way it goes (negative counts as its size)
    static CoinShower For(long long yen);
};

}  // namespace madobe
