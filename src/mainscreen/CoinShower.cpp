#include "mainscreen/CoinShower.hpp"

#include <algorithm>

namespace madobe {

CoinShower CoinShower::For(long long yen) {
    // the size of INT_MIN and beyond only ever fills the shower with notes
    const long long n = yen < 0 ? (yen < -(1LL << 62) ? 1LL << 62 : -yen) : yen;
    CoinShower s;
    s.tens = n / 10;
    s.ones = n % 10;
    if (s.total() <= kMaxCoins) return s;
    s = {0, n / 100, n / 10 % 10, n % 10};
    if (s.total() <= kMaxCoins) return s;
    s = {n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
    // beyond the shower's size the small coins stay as they are and the notes fill the rest
    s.notes = std::min(s.notes, kMaxCoins - (s.hundreds + s.tens + s.ones));
    return s;
}

}  // namespace madobe
