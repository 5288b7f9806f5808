#pragma once

#include <memory>
#include <vector>

#include "core/GameNumbers.hpp"
#include "core/HowTo.hpp"
#include "core/SingletonComponent.hpp"
#include "core/Texts.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/ui/Text.hpp"

namespace madobe {

class GamePlay;

// The how-to panel: nine pages of a title, a text and a picture, stepped through with the
// page buttons. The page survives closing, so reopening shows where the player left off.
class Howto : public SingletonComponent<Howto> {
public:
    static constexpr int kLastPage = kPages - 1;

    // set by the scene
    Ref<Text> tittle;
    Ref<Text> text;
    Ref<GameObject> menu;              // the panel the close button hides
    std::vector<Ref<GameObject>> Pic;  // one picture object per page
    std::shared_ptr<const HowTo> how;
    Ref<GamePlay> play;  // plays the page sound

    // bound to the page buttons with the step each button carries (+1 next, -1 back)
    void Page(int i);
    void Toziru();

    int page() const { return page_; }

protected:
    void Start() override;

private:
    void PlaySound() const;
    void Print();
    void Words();  // the page's title and text in the language in use

    Texts::Hook hook_;

    int page_ = 0;
};

}  // namespace madobe
