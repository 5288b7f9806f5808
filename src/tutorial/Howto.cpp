/*
 * Steps through the how-to pages and shows the one that page_ selects. Page moves the index and
 * Print does the rest: the tap sound, the texts from the table, and the one matching picture.
 * Opening on Start goes through Print too, so it also sounds.
 */
#include "tutorial/Howto.hpp"

#include <string>

#include "core/GameNumbers.hpp"
#include "core/SceneRefs.hpp"
#include "mainscreen/GamePlay.hpp"
#include "platform/log/Log.hpp"

namespace madobe {

void Howto::PlaySound() const {
    if (GamePlay* screen = play.Get()) screen->SE(SoundEffect::kTap);
}

// The hook calls Words alone, so refreshing the texts neither plays the sound nor touches the
// picture.
void Howto::Start() {
    Print();
    hook_.Listen([this] { Words(); });
}

// With 8 as the last page, +1 from 8 gives 9 and wraps to 0, while -1 from 0 gives -1 and wraps to
// 8.
void Howto::Page(int i) {
    int n = page_ + i;
    // stepping back wraps below page 1, so the backward round is 8 -> 1 -> 8
    if (n < 1) {
        n = kLastPage;
    } else if (n > kLastPage) {
        n = 0;
    }
    page_ = n;
    Print();
}

void Howto::Toziru() {
    SetActive(menu, false);
    PlaySound();
}

void Howto::Words() {
    const HowTo::Param* row = nullptr;
    if (how && !how->sheets.empty() && page_ < static_cast<int>(how->sheets[0].list.size()))
        row = &how->sheets[0].list[static_cast<std::size_t>(page_)];
    if (row) {
        const std::string where = "howto.json row " + std::to_string(page_);
        SetText(tittle, Texts::Column(row->tit, row->tit_en, where + " tit"));
        SetText(text, Texts::Column(row->mess, row->mess_en, where + " mess"));
    } else {
        // The title and text of the page before stay on screen in this case.
        Log::Error("the how-to table has no row " + std::to_string(page_));
    }
}

void Howto::Print() {
    PlaySound();
    Words();
    // All pictures go off first, so a page without a picture of its own shows none rather than the
    // last one.
    for (const Ref<GameObject>& pic : Pic) SetActive(pic, false);
    if (page_ < static_cast<int>(Pic.size())) SetActive(Pic[static_cast<std::size_t>(page_)], true);
}

}  // namespace madobe
