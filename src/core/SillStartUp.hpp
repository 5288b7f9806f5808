#pragma once

namespace madobe {

class GameManager;
struct SaveState;
class Wallet;

// The start-up that turns the save and the time gone by into the running sill: the water's
// day change, the daily bonus and flags, withering, the restore of the saved cacti and the
// first launch's defaults. Runs once per load of the sill, as its manager starts.
class SillStartUp {
public:
    void Run(GameManager& gm);
    // a bonus counted but not yet handed over is paid into the wallet, not lost with the window
    void PayDueBonus(Wallet& wallet);

private:
    // one day of water loss; `care` on a day no earlier start-up counted
    static void Day(SaveState& state, bool care);
    void Bonus(GameManager& gm);

    bool bonusDue_ = false;  // counted and saved as paid; the money follows 0.8 s later
};

}  // namespace madobe
