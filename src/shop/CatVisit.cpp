/*
 * Moves the cat between its home place and a point beside it, fading as it goes. Come and Go share
 * one walk: each notes the home place first and kills the walk under way before starting its own,
 * so two never pull at the cat together. Go hides the object at the end and resets it.
 */
#include "shop/CatVisit.hpp"

#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/tween/TweenService.hpp"
#include "platform/ui/Fade.hpp"
#include "platform/ui/Image.hpp"

namespace madobe {

// The place the scene gave the cat, taken before any walk has moved it.
void CatVisit::Home() {
    // Noted once only: a later call could come in the middle of a walk and take a halfway point
    // for home.
    if (homeKnown_) return;
    home_ = transform().localPosition;
    homeKnown_ = true;
}

void CatVisit::Come() {
    Home();
    walk_.Kill();
    GameObject& cat = gameObject();
    // Read before the cat is switched on. A hidden cat starts at home plus away, 180 to the side;
    // one still leaving turns round from where it is, without a jump.
    const bool wasThere = cat.activeSelf();
    cat.SetActive(true);
    Image* image = cat.GetComponent<Image>();
    if (!wasThere) {
        transform().localPosition = home_ + away;
        if (image) image->color.a = 0;
    }
    TweenService& tweens = TweenService::Get();
    walk_ = tweens.Sequence().Append(tweens.MoveLocal(transform(), home_, seconds));
    if (image) walk_.Join(Fade::Alpha(*image, 1, seconds));
    walk_.SetOwner(cat.id());
}

void CatVisit::Go() {
    Home();
    walk_.Kill();
    GameObject& cat = gameObject();
    // A hidden cat has no way to go.
    if (!cat.activeSelf()) return;
    TweenService& tweens = TweenService::Get();
    Image* image = cat.GetComponent<Image>();
    walk_ = tweens.Sequence().Append(tweens.MoveLocal(transform(), home_ + away, seconds).SetEase(Ease::InQuad));
    if (image) walk_.Join(Fade::Alpha(*image, 0, seconds).SetEase(Ease::InQuad));
    const Ref<CatVisit> self(this);
    walk_.OnComplete([self] {
        CatVisit* visit = self.Get();
        if (!visit) return;
        // gone from the sill, and ready to come back as it was
        visit->gameObject().SetActive(false);
        visit->transform().localPosition = visit->home_;
        if (Image* img = visit->gameObject().GetComponent<Image>()) img->color.a = 1;
    });
    walk_.SetOwner(cat.id());
}

}  // namespace madobe
