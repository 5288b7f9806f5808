/*
 * Runs the job on delayed calls: Start shows 3, 2, 1 and GO at seconds 1 to 4 and begins play at
 * second 5, then Update counts the time down to End. Play lays out a round; tapping its rare
 * cactus calls Cria, which pays the find, clears the round after 0.5 s and calls Play again after
 * 1 s. Callbacks hold a Ref and test it, since the job may be gone by then. The running count
 * writes coins step by step, so coinTarget_ is what the player has really earned.
 */
#include "job/Arubaito.hpp"

#include <algorithm>
#include "core/Texts.hpp"
#include <cmath>
#include <string>

#include "core/GameNumbers.hpp"
#include "job/ArubaitoSabo.hpp"
#include "mainscreen/GamePlay.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/random/Random.hpp"
#include "platform/tween/TweenService.hpp"

namespace madobe {

namespace {

void SetScale(const Ref<GameObject>& obj, float s) {
    if (GameObject* o = obj.Get()) o->transform().localScale = {s, s, 0};
}

void ScaleTo(const Ref<GameObject>& obj, float s, float seconds, float delay = 0) {
    if (GameObject* o = obj.Get())
        TweenService::Get().Scale(o->transform(), {s, s, 0}, seconds).SetDelay(delay);
}

}  // namespace

void Arubaito::ShowMoney(int value) {
    if (Text* label = money.Get()) label->text = Texts::Format("job.money", {{"n", GamePlay::N0(value)}});
}

void Arubaito::Start() {
    bite = true;
    audios = Ref<AudioSource>(gameObject().GetComponent<AudioSource>());
    // coins outlives the scene, so the total of an earlier job has to be cleared here.
    coins = 0;
    coinTarget_ = 0;
    ShowMoney(coins);
    time = kPlaySeconds;
    SetScale(maru, 0);
    SetScale(maru_, 0);

    TweenService& tweens = TweenService::Get();
    const Ref<Arubaito> self(this);
    const ObjectId owner = gameObject().id();
    const char* texts[] = {"3", "2", "1", "GO"};
    for (int i = 0; i < 4; ++i) {
        // Points at a string literal, so the callback can keep the bare pointer after this array
        // is gone.
        const char* text = texts[i];
        tweens.DelayedCall(
            static_cast<float>(i + 1),
            [self, text] {
                if (self) self->Countdown(text);
            },
            owner);
    }
    tweens.DelayedCall(
        5.0f,
        [self] {
            if (!self) return;
            self->start = true;
            if (AudioSource* player = self->audios.Get()) player->Play();
            self->Play();
        },
        owner);
    if (AdController* adverts = ads.Get()) adverts->RequestBanner();
}

// one count: the circle pops up and away within the second; "3" also brings the rays and the
// count sound, "GO" sends the rays off
void Arubaito::Countdown(const char* text) {
    const std::string t = text;
    if (Text* label = count.Get()) label->text = t == "GO" ? Texts::Get("job.go") : t;
    if (t == "3") {
        if (AudioSource* player = audios.Get()) player->PlayOneShot(counts);
        ScaleTo(maru_, 1, 0.3f);
    } else if (t == "GO") {
        // Waits 0.8 s and shrinks for 0.2 s, so the rays vanish together with the circle (0.3 +
        // 0.5 + 0.2 s), just as the first round begins.
        ScaleTo(maru_, 0, 0.2f, 0.8f);
    }
    if (GameObject* circle = maru.Get()) {
        TweenService& tweens = TweenService::Get();
        Transform& c = circle->transform();
        tweens.Sequence()
            .Append(tweens.Scale(c, {1, 1, 0}, 0.3f))
            .AppendInterval(0.5f)
            .Append(tweens.Scale(c, {0, 0, 0}, 0.2f))
            .SetOwner(circle->id());
    }
}

void Arubaito::Update() {
    if (!start) return;
    time -= World::Current().clock().deltaTime();
    // half-seconds round away from zero; the last frame shows 0, never "-0"
    const long shown = std::lround(time);
    if (Text* label = timer.Get()) label->text = std::to_string(shown < 0 ? 0 : shown);
    // End clears `start`, so the test at the top keeps this from firing again. With 0.4 s left the
    // label already shows 0 while play goes on.
    if (time <= 0) End();
}

void Arubaito::End() {
    if (AudioSource* player = audios.Get()) player->PlayOneShot(end);
    start = false;
    SetScale(maru, 0);
    SetScale(maru_, 0);
    const Ref<Arubaito> self(this);
    TweenService::Get().DelayedCall(
        1.0f,
        [self] {
            if (!self) return;
            if (Text* label = self->count.Get()) label->text = Texts::Get("job.end");
            ScaleTo(self->maru_, 1, 0.3f);
            ScaleTo(self->maru, 1, 0.3f);
            if (GameObject* veil = self->black.Get()) veil->SetActive(true);
            // the interstitial leads home: when it is over the advert controller finds bite set,
            // clears it and loads the sill
            if (AdController* adverts = self->ads.Get()) {
                adverts->BannerClear();
                adverts->Int();
            }
        },
        gameObject().id());
}

void Arubaito::Play() {
    if (AudioSource* player = audios.Get()) player->PlayOneShot(up);
    const int kind = Random::Range(0, kKinds);
    // The first round has 3 look-alikes and the rare one, 4 cacti in all; each find adds one more.
    for (int i = 0; i < game; ++i) Criate(kind, false);
    Criate(kind, true);

    // lower cacti are drawn over higher ones
    std::sort(SaboList.begin(), SaboList.end(), [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
        const GameObject* oa = a.Get();
        const GameObject* ob = b.Get();
        // Cacti that are gone sort to the front, and two of them count as equal, which keeps the
        // ordering valid for std::sort. Among the rest y 200 comes before y -280, so the lowest
        // gets the highest sibling index.
        if (!oa || !ob) return ob != nullptr && oa == nullptr;
        return oa->transform().localPosition.y > ob->transform().localPosition.y;
    });
    for (std::size_t i = 0; i < SaboList.size(); ++i) {
        if (GameObject* o = SaboList[i].Get()) o->transform().SetSiblingIndex(i);
    }

    // The bodies get 0.3 s before they turn kinematic and physics forces stop moving them. A
    // cactus tapped in the meantime has left SaboList and is passed over.
    const Ref<Arubaito> self(this);
    TweenService::Get().DelayedCall(
        0.3f,
        [self] {
            if (!self) return;
            for (const Ref<GameObject>& cactus : self->SaboList) {
                GameObject* o = cactus.Get();
                Rigidbody2D* body = o ? o->GetComponent<Rigidbody2D>() : nullptr;
                if (body) body->SetKinematic(true);
            }
        },
        gameObject().id());
}

void Arubaito::Criate(int num, bool rea) {
    GameObject* area = space.Get();
    if (!area || !saboten) return;
    GameObject& cactus = World::Current().Instantiate(saboten, &area->transform());
    Transform& t = cactus.transform();
    const float x = Random::Range(-450.0f, 450.0f);
    const float y = Random::Range(-280.0f, 200.0f);
    t.localPosition = {x, y, 0};
    t.localScale = {0.7f, 0.7f, 0};
    if (ArubaitoSabo* sabo = cactus.GetComponent<ArubaitoSabo>()) {
        // The cactus picks its picture from these three in its own Start, so they must be set
        // before that runs.
        sabo->num = num;
        sabo->rea = rea;
        sabo->job = *this;
    }
    SaboList.emplace_back(cactus);
}

void Arubaito::Cria() {
    if (GameObject* mark = maruOK.Get()) {
        // Switched off first, so that a mark still active from the last find is activated afresh.
        mark->SetActive(false);
        mark->SetActive(true);
    }
    if (AudioSource* player = audios.Get()) {
        player->PlayOneShot(ok);
        player->PlayOneShot(chari);
    }
    // Each find counts on from where the label stands to everything found so far, so a find
    // while a count still runs loses nothing.
    coinTarget_ = std::max(coinTarget_, coins) + 10;
    // The old count has to stop first, or two counts would write coins at once. A find while the
    // label stands at 4 on its way to 10 makes the target 20, and the new count runs from 4 to 20
    // in one second.
    coinCount_.Kill();
    const Ref<Arubaito> self(this);
    coinCount_ = TweenService::Get().Int([] { return coins; },
                                         [self](int v) {
                                             coins = v;
                                             if (self) self->ShowMoney(v);
                                         },
                                         coinTarget_, 1.0f, gameObject().id());
    game += 1;

    TweenService& tweens = TweenService::Get();
    // Clears what is left of the round, the look-alikes nobody tapped. The list must be empty
    // before Play runs at 1 s, or the old cacti would be sorted in with the new ones.
    tweens.DelayedCall(
        0.5f,
        [self] {
            if (!self) return;
            for (const Ref<GameObject>& cactus : self->SaboList) {
                GameObject* o = cactus.Get();
                if (ArubaitoSabo* sabo = o ? o->GetComponent<ArubaitoSabo>() : nullptr) sabo->Deth();
            }
            self->SaboList.clear();
        },
        gameObject().id());
    tweens.DelayedCall(
        1.0f,
        [self] {
            if (self) self->Play();
        },
        gameObject().id());
}

// Left at 14 on the way to 20, coins becomes 20; after a finished count the two are equal and
// nothing changes.
void Arubaito::OnDestroy() {
    // leaving the scene mid-count still pays every find in full
    if (coins < coinTarget_) coins = coinTarget_;
}

}  // namespace madobe
