/*
 * Describes the house adverts as prefabs, each a name with a function that fills in a root object
 * when it is run. FullScreen serves both the plain and the rewarded card; the rewarded one gains a
 * skip button and a line beside the countdown. The AdCard on the root is given the parts it has to
 * change, while the buttons reach it through a Ref that is checked at each tap.
 */
#include "scenes/AdvertCard.hpp"

#include <cmath>

#include "platform/ads/AdCard.hpp"
#include "platform/object/Ref.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CancelButton.hpp"
#include "platform/ui/EventTrigger.hpp"
#include "platform/ui/Sprites.hpp"
#include "scenes/SceneKit.hpp"

namespace madobe {

namespace {

const Color kPaper = Color::Hex("#fffaf0");
const Color kWood = Color::Hex("#8c6240");
constexpr int kRingDots = 12;
// Keeps a 320 to 50 shape across the full 1080: 168.75. The float literal comes first so that the
// fraction survives.
constexpr float kBannerHeight = 1080.0f * 50 / 320;

// Card and action are copied into the listener, which may run long after the builder has returned;
// if the card is gone by then, the tap does nothing.
template <class F>
void OnCard(GameObject& control, const Ref<AdCard>& card, F action) {
    control.AddComponent<Button>().onClick.AddListener([card, action] {
        if (AdCard* c = card.Get()) action(*c);
    });
}

// the round countdown at the board's top right: the seconds in a paper disc, a ring of dots
void Countdown(AdCard& card, Transform* board, bool rewarded) {
    GameObject& countdown = SceneKit::Node("countdown", board, {330, 588}, {230, 230});
    SceneKit::Picture("disc", &countdown.transform(), "sprites/ads/countdown.svg", {0, 0}, {150, 150})
        .raycastTarget = false;
    card.seconds = SceneKit::Label("seconds", &countdown.transform(), "", 58, {0, 8}, {120, 90});
    // Steps of 30 degrees: dot 0 lands at {0, 104}, dot 3 at {98, 6} on the right, dot 6 at {0,
    // -92}.
    for (int i = 0; i < kRingDots; ++i) {
        // from the top, clockwise, as a clock hand would sweep
        const float a = static_cast<float>(M_PI / 2 - 2 * M_PI * i / kRingDots);
        // The ring's centre is 6 above the node's, at 594 on the board, the height where
        // FullScreen puts the close control.
        Image& dot = SceneKit::Picture("dot", &countdown.transform(), "sprites/ads/ring_dot.svg",
                                       {98 * std::cos(a), 6 + 98 * std::sin(a)}, {28, 28});
        dot.raycastTarget = false;
        // Kept in clockwise order, with the top dot at index 0.
        card.ring.emplace_back(&dot);
    }
    // The words span -380 to -120, just clear of the ring, whose leftmost dot reaches -112.
    if (rewarded) {
        SceneKit::Words("until", &countdown.transform(), "advert.until", 34, {-250, 6}, {260, 60},
                        TextAlignment::MiddleCenter, kWood);
    }
    // Disc, ring, seconds and words hang under this one node, so a single switch hides them
    // together.
    card.countdown = countdown;
}

Prefab FullScreen(const char* name, bool rewarded) {
    // rewarded is captured by value because the function runs after FullScreen has returned.
    return Prefab{name, [rewarded](GameObject& root) {
                      SceneKit::Rect(root).sizeDelta = {1080, 1920};
                      // The card comes before its controls, since Countdown fills its fields and
                      // the tap handlers need a Ref to it.
                      AdCard& card = root.AddComponent<AdCard>();
                      const Ref<AdCard> cardRef(card);
                      Transform* t = &root.transform();
                      // the veil takes every tap meant for the game below
                      SceneKit::Picture("shade", t, "sprites/ui/shade.svg", {0, 0}, {1080, 1920}).raycastTarget = true;
                      Image& board = SceneKit::Panel("board", t, "sprites/ui/board.svg", {0, 0}, {960, 1480}, 0);
                      board.sprite->border = {60, 60, 60, 70};
                      Transform* b = &board.transform();
                      Image& tag = SceneKit::Picture("tag", b, "sprites/ads/ad_tag.svg", {-366, 650}, {150, 70});
                      tag.raycastTarget = false;
                      SceneKit::Words("tag_text", &tag.transform(), "advert.tag", 32, {0, 4}, {130, 60});
                      Image& picture = SceneKit::Picture("picture", b, "sprites/ads/ad_sill.svg", {0, 80}, {770, 660});
                      // Of the board's contents only the picture follows the advert; the name and
                      // copy get no Button.
                      OnCard(picture.gameObject(), cardRef, [](AdCard& c) { c.Follow(); });
                      SceneKit::Words("name", b, "game.name", 96, {0, -330}, {800, 130});
                      SceneKit::Words("copy", b, AdvertCard::kCopy, 50, {0, -445}, {860, 80});
                      SceneKit::Words("note", b, "advert.note", 34, {0, -520}, {860, 60},
                                      TextAlignment::MiddleCenter, kWood);
                      Countdown(card, b, rewarded);
                      Image& close = SceneKit::Picture("close", b, "sprites/ui/close.svg", {330, 594}, {140, 140});
                      OnCard(close.gameObject(), cardRef, [](AdCard& c) { c.Close(); });
                      close.gameObject().AddComponent<CancelButton>();
                      // The card needs this handle because the control starts hidden and has to be
                      // shown later.
                      card.closeControl = close.gameObject();
                      close.gameObject().SetActive(false);
                      if (rewarded) {
                          // a rewarded advert may be left early, for nothing
                          Image& skip = SceneKit::Panel("skip", b, "sprites/ui/button_wood.svg", {0, -628}, {500, 110}, 0);
                          skip.sprite->border = {50, 46, 50, 56};
                          SceneKit::Words("label", &skip.transform(), "advert.skip", 36, {0, 6}, {460, 80});
                          OnCard(skip.gameObject(), cardRef, [](AdCard& c) { c.Close(); });
                          skip.gameObject().AddComponent<CancelButton>();
                          // Set for a rewarded card only, so code using skipControl must allow for
                          // a plain card without one. Unlike close, skip starts visible.
                          card.skipControl = skip.gameObject();
                      }
                  }};
}

Prefab Banner() {
    return Prefab{"banner", [](GameObject& root) {
                      RectTransform& rect = SceneKit::Rect(root);
                      rect.sizeDelta = {1080, kBannerHeight};
                      // -960 is the bottom of a 1920 tall screen centred on 0; adding half the
                      // height puts the strip's centre at -875.625 and its lower edge on the
                      // screen's.
                      rect.localPosition = {0, -960 + kBannerHeight / 2, 0};
                      Image& strip = root.AddComponent<Image>();
                      strip.SetSprite(Sprites::Load("sprites/ads/banner.svg"));
                      strip.raycastTarget = true;  // a tap on the strip is the advert's, not the game's
                      Transform* t = &root.transform();
                      // The copy's box ends at x 260 and the play label's begins at 295, so a
                      // longer line has little room to grow.
                      SceneKit::Words("copy", t, AdvertCard::kCopy, 40, {-50, -8}, {620, 70}, TextAlignment::MiddleLeft);
                      SceneKit::Words("ad", t, "advert.tag", 26, {-350, 40}, {80, 36}, TextAlignment::MiddleCenter, kWood);
                      SceneKit::Words("play", t, "advert.play", 40, {395, -4}, {200, 70}, TextAlignment::MiddleCenter, kPaper);
                  }};
}

}  // namespace

LocalAdService::Cards AdvertCard::Cards() {
    // The order matters: plain card, rewarded card, banner. All are Prefabs and the first two
    // share the name "ads", so a swap would be easy to miss.
    return {FullScreen("ads", false), FullScreen("ads", true), Banner()};
}

}  // namespace madobe
