/*
 * Checks the two directions of naming objects in a world: from an object to a short path that fits
 * it alone, and from a path to the objects it fits. The fixture builds one small tree with
 * repeated names and keeps pointers to the objects whose names clash. Its helpers make a new
 * ObjectPaths for each question, so no answer depends on an earlier one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/ObjectPaths.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/World.hpp"

namespace madobe {
namespace {

// A canvas shaped like the Game scene's where names meet: a menu icon and a panel both called
// "shop", boards and close buttons in every panel, a "next" on two panels, twin labels.
class ObjectPathsTest : public ::testing::Test {
protected:
    GameObject& Make(const std::string& name, GameObject* parent) {
        return world.CreateObject(name, parent ? &parent->transform() : nullptr);
    }
    void SetUp() override {
        canvas = &Make("Canvas", nullptr);
        GameObject& board = Make("menuboad", canvas);
        icon = &Make("shop", &board);
        labelA = &Make("label", &board);
        labelB = &Make("label", &board);
        shop = &Make("shop", canvas);
        shopClose = &Make("close", &Make("board", shop));
        GameObject& howto = Make("howto", canvas);
        GameObject& howtoBoard = Make("board", &howto);
        howtoNext = &Make("next", &howtoBoard);
        Make("close", &howtoBoard);
        GameObject& action = Make("action", canvas);
        actionNext = &Make("next", &action);
        Make("close", &action);
        shop->SetActive(false);  // hidden objects count all the same
    }
    std::string PathOf(const GameObject& obj) { return ObjectPaths(world).PathOf(obj); }
    std::size_t Count(const std::string& path) { return ObjectPaths(world).Find(path).size(); }

    World world;
    GameObject* canvas = nullptr;
    GameObject *icon = nullptr, *labelA = nullptr, *labelB = nullptr, *shop = nullptr, *shopClose = nullptr;
    GameObject *howtoNext = nullptr, *actionNext = nullptr;
};

// A bare "close" fits three objects and "board/close" still fits two, so the shop's button needs
// its panel's name: "shop/close". The two labels share a parent, so no name above can part them
// and they are numbered from 0 instead.
TEST_F(ObjectPathsTest, ShortestPathsTellObjectsApartAndReadLikeThePanelTheyAreOn) {
    EXPECT_EQ(PathOf(*icon), "menuboad/shop");
    EXPECT_EQ(PathOf(*shop), "Canvas/shop") << "Canvas/menuboad/shop ends otherwise";
    EXPECT_EQ(PathOf(*shopClose), "shop/close") << "the level between left out";
    EXPECT_EQ(PathOf(*howtoNext), "howto/next") << "the panel's name, not its board's";
    EXPECT_EQ(PathOf(*actionNext), "action/next");
    EXPECT_EQ(PathOf(*labelA), "label#0");
    EXPECT_EQ(PathOf(*labelB), "label#1");
    EXPECT_EQ(PathOf(*canvas), "Canvas");
    // every object, found again by the path it is given
    world.VisitObjects([&](GameObject& obj) {
        // A failed ASSERT here returns from the lambda alone: it guards found[0], and the visit
        // goes on to the next object.
        const std::vector<GameObject*> found = ObjectPaths(world).Find(PathOf(obj));
        ASSERT_EQ(found.size(), 1u) << PathOf(obj);
        EXPECT_EQ(found[0], &obj) << PathOf(obj);
    });
}

TEST_F(ObjectPathsTest, APathNamesEveryObjectItFitsExactFitsFirst) {
    EXPECT_EQ(Count("shop"), 2u);
    EXPECT_EQ(Count("close"), 3u);
    EXPECT_EQ(Count("board/close"), 2u);
    EXPECT_EQ(Count("Canvas/close"), 3u) << "any levels between";
    EXPECT_EQ(Count("menuboad/label"), 2u);
    EXPECT_EQ(Count("label#2"), 0u) << "past the last of them";
    EXPECT_EQ(Count("shop/label"), 0u);
    EXPECT_EQ(Count("nothing"), 0u);
    // With levels left out, this path would fit the icon at Canvas/menuboad/shop as well. The
    // panel sits directly under Canvas, and such an exact fit shuts out the looser ones.
    EXPECT_EQ(ObjectPaths(world).Find("Canvas/shop"), std::vector<GameObject*>{shop});
}

TEST_F(ObjectPathsTest, APathThatNamesNothingHearsOfNamesLikeIt) {
    const std::vector<std::string> near = ObjectPaths(world).Near("menuboad/shpo", 8);
    ASSERT_FALSE(near.empty());
    EXPECT_EQ(near[0], "menuboad/shop") << "the active one first";
    EXPECT_NE(std::find(near.begin(), near.end(), "Canvas/shop (inactive)"), near.end());
    EXPECT_TRUE(ObjectPaths(world).Near("zzzzzz", 8).empty());
}

}  // namespace
}  // namespace madobe
