/*
 * Plays a script to a known place in the game, writes out the scene as tab-separated lines and
 * reads those lines back into rows. The rows are then held against the live world: each path must
 * lead back to its one active object, each rectangle must be in canvas units, and a tap on a
 * button's centre must reach that button. The scene is built by the first Play, so a dump has to
 * come after one.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptedGame.hpp"
#include "app/script/ObjectPaths.hpp"
#include "app/script/SceneDump.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/ui/Button.hpp"

namespace madobe {
namespace {

struct Row {
    std::string path, kinds, text;
    bool drawn = false;
    int x = 0, y = 0, w = 0, h = 0;
};

// Splits on every tab and adds the rest of the line last, so empty columns still count: a line
// without text has its seventh column, an empty one. A line with another number of columns fails
// the test and is skipped, since cols[6] might not exist.
std::vector<Row> Rows(const std::string& dump) {
    std::vector<Row> rows;
    std::istringstream in(dump);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> cols;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            cols.push_back(line.substr(start, tab - start));
        cols.push_back(line.substr(start));
        EXPECT_EQ(cols.size(), 7u) << line;
        if (cols.size() != 7) continue;
        Row r{cols[0], cols[1], cols[6]};
        r.drawn = cols[2] != "-";
        if (r.drawn) {
            r.x = std::stoi(cols[2]);
            r.y = std::stoi(cols[3]);
            r.w = std::stoi(cols[4]);
            r.h = std::stoi(cols[5]);
        }
        rows.push_back(r);
    }
    return rows;
}

class SceneDumpTest : public ScriptedGame {
protected:
    std::vector<Row> Dump() {
        std::ostringstream out;
        SceneDump::Write(*world, out);
        return Rows(out.str());
    }
};

// The two places a script can stand: the sill with the menu board out, and the sowing list.
const char* const kMenuOpen = "press menu\nwait 1.1\n";
// The waits let each board arrive before the next press, because a press on something still off
// screen is refused. At 60 frames a second, 1.1 s is 66 frames.
const char* const kSowing = "press menu\nwait 1.1\npress menuboad/sow\nwait 0.6\n";

TEST_F(SceneDumpTest, EveryDumpedPathNamesItsObjectAloneAndOnlyActiveOnesAreListed) {
    Play(kSowing);
    const std::vector<Row> rows = Dump();
    ASSERT_GT(rows.size(), 80u);
    const ObjectPaths paths(*world);
    std::set<std::string> seen;
    for (const Row& r : rows) {
        EXPECT_TRUE(seen.insert(r.path).second) << "listed twice: " << r.path;
        const std::vector<GameObject*> found = paths.Find(r.path);
        ASSERT_EQ(found.size(), 1u) << r.path;
        EXPECT_TRUE(found[0]->activeInHierarchy()) << r.path;
        EXPECT_EQ(paths.PathOf(*found[0]), r.path);
    }
    // every active object is there, under its inactive neighbours' names too
    std::size_t active = 0;
    world->VisitObjects([&](GameObject& obj) { active += obj.activeInHierarchy() && !obj.destroyPending(); });
    EXPECT_EQ(rows.size(), active);
    EXPECT_FALSE(seen.count("action/close")) << "the cactus panel is hidden";
    for (const char* path : {"menu", "sow", "menuboad/close", "table0/tab", "tanemaki/close", "row0", "row0/names",
                             "selectA", "Canvas/pot"}) {
        const bool listed = seen.count(path) != 0;
        EXPECT_EQ(listed, std::string(path) != "selectA") << path << " (the dialog is closed)";
    }
}

TEST_F(SceneDumpTest, ALineSaysKindsRectAndTheShownTextWithoutMarkup) {
    Play(kSowing);
    const std::vector<Row> rows = Dump();
    // ADD_FAILURE does not end the test, so a missing path yields an empty row and the later
    // checks go on.
    auto row = [&](const std::string& path) {
        for (const Row& r : rows)
            if (r.path == path) return r;
        ADD_FAILURE() << path << " not dumped";
        return Row{};
    };
    EXPECT_EQ(row("money_plate_text").text, "500 円") << "size markup removed";
    EXPECT_EQ(row("sow").kinds, "Image,Button,EventTrigger");
    const Row wall = row("wall");
    EXPECT_TRUE(wall.drawn);
    EXPECT_EQ(wall.x, 0);
    EXPECT_EQ(wall.y, 0);
    // The window is 540 x 960, yet the wall measures 1080 x 1920: the dump speaks in canvas units,
    // with y counted down from the top, and script taps use the same ones.
    EXPECT_EQ(wall.w, 1080);
    EXPECT_EQ(wall.h, 1920);
    const Row list = row("tanemaki/list");
    EXPECT_FALSE(list.drawn) << "a layout node draws nothing";
    EXPECT_EQ(list.kinds, "VerticalLayoutGroup");
    // rows stack down from the top of the list
    const Row first = row("row0"), second = row("row1");
    EXPECT_EQ(first.w, 820);
    EXPECT_GT(second.y, first.y);
}

// The backslash itself is doubled, so a written-out line break can be told from a backslash and an
// n that stood in the text. Unescaped tabs or breaks would upset the seven columns.
TEST_F(SceneDumpTest, TextIsOneLineWithItsBreaksAndTabsWrittenOut) {
    EXPECT_EQ(SceneDump::Escape("a\nb\tc\\d"), "a\\nb\\tc\\\\d");
}

// Tapping the middle of a dumped button presses that very button, for every button that is on
// screen and not covered; each on a fresh game, since a press changes the screen.
TEST_F(SceneDumpTest, TappingTheMiddleOfADumpedButtonPressesIt) {
    std::set<std::string> pressed;
    for (const char* state : {kMenuOpen, kSowing}) {
        // The test framework has already run SetUp once, so each restart begins with TearDown.
        // SetUp clears the loaded flag, which makes the next Play build a new scene.
        TearDown();
        SetUp();
        Play(state);
        std::vector<Row> buttons;
        for (const Row& r : Dump()) {
            if (r.drawn && r.kinds.find("Button") != std::string::npos) buttons.push_back(r);
        }
        for (const Row& b : buttons) {
            const float cx = b.x + b.w / 2.0f, cy = b.y + b.h / 2.0f;
            // A tap line accepts only 0-1080 and 0-1920, so a centre beyond the canvas would fail
            // to parse.
            if (cx < 0 || cx > 1080 || cy < 0 || cy > 1920) continue;
            TearDown();
            SetUp();
            Play(state);
            // The button is looked up by path again because the dump was taken from an earlier
            // game, whose objects are not this one's.
            const std::vector<GameObject*> found = ObjectPaths(*world).Find(b.path);
            ASSERT_EQ(found.size(), 1u) << b.path;
            int clicks = 0;
            found[0]->GetComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
            char tap[64];
            std::snprintf(tap, sizeof tap, "tap %.1f %.1f\nframes 1\n", cx, cy);
            Play(tap);
            // A covered button gets no click, and that is allowed here; the list of paths at the
            // end makes sure that the important ones did get theirs.
            EXPECT_LE(clicks, 1) << b.path;
            if (clicks == 1) pressed.insert(b.path);
        }
    }
    for (const char* path : {"menu", "sow", "water", "menuboad/close", "table0/tab", "table1/tab",
                             "tanemaki/close", "row0", "row3"}) {
        EXPECT_TRUE(pressed.count(path)) << path << " not pressed; pressed: " << [&] { std::string all; for (const auto& p : pressed) all += p + " "; return all; }();
    }
}

}  // namespace
}  // namespace madobe
