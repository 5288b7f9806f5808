#pragma once

#include <string>

#include "platform/object/Component.hpp"
#include "platform/object/Ref.hpp"
#include "platform/store/SaveTrouble.hpp"

namespace madobe {

class Message;

// Tells the player, in the message dialog, what happened to their save: that progress cannot
// be saved and why (once per outage), that saving works again, or that the sill came back from
// the backup (or could not, and a new one began). It waits for the dialog to be free so that no other notice covers its own.
class SaveNotice : public Component {
public:
    Ref<Message> message;  // set by the scene: the dialog it speaks through

    // the texts, for the dialog and for tests
    static std::string TroubleTitle();
    static std::string TroubleText(SaveTrouble trouble, bool unread);
    static std::string SavedAgainTitle();
    static std::string SavedAgainText();
    static std::string RestoredTitle();
    static std::string RestoredText(double ageSeconds);
    static std::string StartedOverTitle();
    static std::string StartedOverText();

    static constexpr float kQuietStart = 1.5f;  // the start-up's own notices come first

protected:
    void Start() override;
    void Update() override;

private:
    bool DialogFree() const;

    float sinceStart_ = 0;
    SaveTrouble told_ = SaveTrouble::None;  // the outage the player has heard of
    bool restoredPending_ = false;
    bool startedOverPending_ = false;
    bool troublePending_ = false;
    bool againPending_ = false;
};

}  // namespace madobe
