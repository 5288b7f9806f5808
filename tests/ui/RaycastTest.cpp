#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/HitTestFilter.hpp"
#include "platform/ui/RectUtility.hpp"
#include "platform/ui/Sprite.hpp"
#include "ui/UiFixture.hpp"

namespace madobe {
namespace {

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> out;
    for (const GameObject* o : objects) out.push_back(o->name);
    return out;
}

using RaycastTest = UiTest;

TEST_F(RaycastTest, TopMostInDrawOrderWins) {
    Image& back = MakeImage("back", {0, 0}, {400, 400});
    MakeImage("badge", {150, 0}, {100, 100}, &back.transform());  // a child draws over its parent
    Image& front = MakeImage("front", {100, 0}, {400, 400});

    EXPECT_EQ(Names(events().RaycastAll(Screen({150, 0}))),
              (std::vector<std::string>{"back", "badge", "front"}));
    EXPECT_EQ(TopName({150, 0}), "front");
    EXPECT_EQ(TopName({50, 0}), "front");
    EXPECT_EQ(TopName({-150, 0}), "back");
    EXPECT_EQ(TopName({400, 0}), "(none)");

    front.transform().SetAsFirstSibling();
    EXPECT_EQ(TopName({150, 0}), "badge");
    EXPECT_EQ(TopName({50, 0}), "back");
    EXPECT_EQ(TopName({250, 0}), "front");
}

// Every way a graphic stops being hittable lets the point reach the image behind it.
TEST_F(RaycastTest, SkipsGraphicsThatAreNotLiveTargets) {
    struct Case {
        const char* name;
        std::function<void(World&, GameObject& holder, Image& front)> apply;
    };
    const Case cases[] = {
        {"inactive object", [](World&, GameObject&, Image& f) { f.gameObject().SetActive(false); }},
        {"inactive parent", [](World&, GameObject& h, Image&) { h.SetActive(false); }},
        {"raycastTarget off", [](World&, GameObject&, Image& f) { f.raycastTarget = false; }},
        {"graphic disabled", [](World&, GameObject&, Image& f) { f.SetEnabled(false); }},
        {"graphic destroyed", [](World& w, GameObject&, Image& f) { w.Destroy(f); }},
        {"object destroyed this frame", [](World& w, GameObject&, Image& f) { w.Destroy(f.gameObject()); }},
        {"parent destroyed this frame", [](World& w, GameObject& h, Image&) { w.Destroy(h); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World local;
        local.camera().SetCanvas(world.camera().canvas());
        GameObject& backObj = local.CreateUIObject("back");
        backObj.AddComponent<Image>();
        GameObject& holder = local.CreateUIObject("holder");
        GameObject& frontObj = local.CreateUIObject("front", &holder.transform());
        Image& front = frontObj.AddComponent<Image>();
        EventSystem& es = local.System<EventSystem>();
        ASSERT_EQ(es.RaycastTop(Screen({0, 0})), &frontObj);

        c.apply(local, holder, front);
        EXPECT_EQ(es.RaycastTop(Screen({0, 0})), &backObj);
        EXPECT_EQ(Names(es.RaycastAll(Screen({0, 0}))), std::vector<std::string>{"back"});
    }
}

TEST_F(RaycastTest, FollowsRotatedAndScaledParents) {
    GameObject& parent = world.CreateUIObject("parent");
    parent.transform().localPosition = {200, 100, 0};
    parent.transform().localRotation = 90;
    parent.transform().localScale = {2, 2, 1};
    // 100 x 20 locally, so 40 wide and 200 tall on the canvas, centred at (200, 200)
    Image& bar = MakeImage("bar", {50, 0}, {100, 20}, &parent.transform());

    EXPECT_EQ(TopName({200, 290}), "bar");
    EXPECT_EQ(TopName({215, 200}), "bar");
    EXPECT_EQ(TopName({230, 200}), "(none)");
    EXPECT_EQ(TopName({200, 310}), "(none)");
    EXPECT_EQ(TopName({290, 100}), "(none)");  // where it would be without the rotation

    // A dialog popping in from scale 0 takes no taps, not even at its pivot.
    parent.transform().localScale = {0, 0, 1};
    EXPECT_EQ(TopName({200, 100}), "(none)");
    Vec2 local{1, 1};
    EXPECT_FALSE(
        ScreenPointToLocalPointInRectangle(*bar.rectTransform(), Screen({200, 100}), world.camera(), local));
}

TEST_F(RaycastTest, MapsWindowPixelsThroughTheLetterbox) {
    // 540 x 1200: half scale, the canvas 960 tall with 120 px bars above and below
    world.camera().SetWindowSize(540, 1200);
    MakeImage("centre", {0, 0}, {100, 100});
    MakeImage("top", {0, 900}, {100, 100});
    const auto nameAt = [&](Vec2 screen) -> std::string {
        GameObject* top = events().RaycastTop(screen);
        return top ? top->name : "(none)";
    };
    EXPECT_EQ(nameAt({270, 600}), "centre");
    EXPECT_EQ(nameAt({294, 600}), "centre");  // canvas x 48
    EXPECT_EQ(nameAt({296, 600}), "(none)");  // canvas x 52
    EXPECT_EQ(nameAt({270, 150}), "top");     // canvas y 900
    EXPECT_EQ(nameAt({270, 100}), "(none)");  // in the bar above the canvas
}

// ----------------------------------------------------------------------------- hit-test filter

// Hittable only where the image's sprite is opaque, mapped as a simple (stretched) image.
// What a mask saw, kept outside it since a mask may remove itself.
struct MaskProbe {
    int queries = 0;
    const Camera* camera = nullptr;
};

class AlphaMask : public Component, public HitTestFilter {
public:
    explicit AlphaMask(MaskProbe& probe) : probe_(probe) {}
    bool removeSelf = false;

    bool IsRaycastLocationValid(Vec2 screen, const Camera& camera) override {
        ++probe_.queries;
        probe_.camera = &camera;
        if (removeSelf) {
            // as a mask does when its texture cannot be read
            World::Current().Destroy(*this);
            return false;
        }
        const Image* image = gameObject().GetComponent<Image>();
        const auto& rect = static_cast<const RectTransform&>(transform());
        Vec2 local;
        ScreenPointToLocalPointInRectangle(rect, screen, camera, local);
        const Vec2 size = rect.size();
        const Vec2 p{local.x + rect.pivot.x * size.x, local.y + rect.pivot.y * size.y};
        const SpriteRect& s = image->sprite->rect;
        const int x = static_cast<int>(std::floor(s.x + s.width * p.x / size.x));
        const int y = static_cast<int>(std::floor(s.y + s.height * p.y / size.y));
        return image->sprite->GetPixel(x, y).a > 0;
    }

private:
    MaskProbe& probe_;
};

class HitTestFilterTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        MakeImage("back", {0, 0}, {400, 400});
        front = &MakeImage("front", {0, 0}, {200, 200});
        // 2 x 1 texels: the left one opaque, the right one clear
        front->sprite = Sprite::FromPixels(2, 1, {255, 255, 255, 255, 255, 255, 255, 0});
        mask = front->gameObject().AddComponent<AlphaMask>(probe);
    }
    MaskProbe probe;
    Ref<Image> front;
    Ref<AlphaMask> mask;
};

TEST_F(HitTestFilterTest, RejectedPointsPassThroughToTheImageBehind) {
    EXPECT_EQ(TopName({-50, 0}), "front");
    EXPECT_EQ(TopName({50, 0}), "back");
    EXPECT_EQ(probe.camera, &world.camera());

    // asked only inside the rect
    probe.queries = 0;
    EXPECT_EQ(TopName({150, 0}), "back");
    EXPECT_EQ(probe.queries, 0);

    // a tap on the clear half lands on the image behind
    std::vector<std::string> log;
    front->gameObject().AddComponent<PointerRecorder>("front", log);
    world.FindByName("back")->AddComponent<PointerRecorder>("back", log);
    Tap({50, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"back.enter", "back.down", "back.up", "back.click"}));
}

TEST_F(HitTestFilterTest, DisabledOrRemovedFiltersStopFiltering) {
    mask->SetEnabled(false);
    EXPECT_EQ(TopName({50, 0}), "front");
    mask->SetEnabled(true);
    EXPECT_EQ(TopName({50, 0}), "back");

    world.Destroy(*mask);  // takes effect for hit tests at once, not only after the frame
    EXPECT_EQ(TopName({50, 0}), "front");
    Step();
    EXPECT_EQ(TopName({50, 0}), "front");
}

TEST_F(HitTestFilterTest, FilterThatRemovesItselfMissesOnceThenNoLongerFilters) {
    mask->removeSelf = true;
    EXPECT_EQ(TopName({-50, 0}), "back");
    EXPECT_EQ(probe.queries, 1);
    EXPECT_EQ(TopName({-50, 0}), "front");
    EXPECT_EQ(TopName({50, 0}), "front");
    EXPECT_EQ(front->gameObject().GetComponent<AlphaMask>(), nullptr);
}

}  // namespace
}  // namespace madobe
