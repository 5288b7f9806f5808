#include <gtest/gtest.h>

#include <string>

#include "core/SaveKeys.hpp"
#include "store/PrefsReader.hpp"
#include "support/GameTest.hpp"

namespace madobe {
namespace {

class GrowthSaveTest : public GameTest {};

// A growth step's stage reaches the file in the commit of its frame, with its time and size,
// not a second later with the autosave: a quit or a kill just after cannot undo the step.
TEST_F(GrowthSaveTest, TheStageIsCommittedWithTheStepsTimeAndSize) {
    PlayedBefore();
    const std::string stepDue = DateTime{Now().ticks - 2 * DateTime::TicksPerSecond}.ToBinaryText();
    // slot 0 a sprout about to turn, slot 1 a young sprout
    for (int slot : {0, 1}) {
        store().SetInt(SaveKeys::Pict(slot), 0);
        store().SetInt(SaveKeys::Kind(slot), slot == 0 ? 5 : 2);
        store().SetFloat(SaveKeys::SizeNow(slot), 0.3f);
        store().SetFloat(SaveKeys::X(slot), slot == 0 ? -150.0f : 150.0f);
        store().SetFloat(SaveKeys::Y(slot), 50.0f);
        store().SetString(SaveKeys::Time(slot), stepDue);
    }
    store().SetInt(SaveKeys::Item(0), 1);
    Reopen();
    StartGame();
    Step(30);  // half a second: the set-up and the growth frames, before the first autosave
    const auto rows = PrefsReader(dir.path() / "save.sqlite3").Rows();
    EXPECT_NE(rows.at("TIME0").text, stepDue) << "no step was made";
    EXPECT_EQ(rows.at("KIND0").text, "6") << "the sprout turned, but the file still says sprout";
    EXPECT_EQ(rows.at("SIZE_NOW0").text, "0.31");
    EXPECT_NE(rows.at("TIME1").text, stepDue);
    EXPECT_EQ(rows.at("KIND1").text, "4") << "two steps were owed";
}

}  // namespace
}  // namespace madobe
