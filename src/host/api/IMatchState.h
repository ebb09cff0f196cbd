#pragma once

#include <string>

namespace host {

// What the host keeps around a match that the game reads and sets: whether one runs, who
// stands up after it, the next dealer and how its end is shown.
class IMatchState {
  public:
    // Raised through the host's events when a match starts (setIsPlaying(true)): the host's
    // result dialog gives way then, and so does every result dialog of the game, so that the
    // own turn never runs under a dialog the player did not open.
    static constexpr const char* MATCH_STARTS = "matchStarts";

    virtual ~IMatchState();

    virtual bool isPlaying() const = 0;
    virtual void setIsPlaying(bool playing) = 0;
    // The local user stands up when the match ends.
    virtual bool isStandUpAfterPlaying() const = 0;
    virtual void setStandUpAfterPlaying(bool standUp) = 0;
    // Users the owner stands up when the match ends.
    virtual bool hasUsersWillBeStandUp() const = 0;
    virtual void clearUsersWillBeStandUp() = 0;
    // After a match: the stand-ups asked during it (the owner's of other players, the player's
    // own) are carried out.
    virtual void standUpWhoAsked() = 0;
    // The user the last end of match named to start the next one.
    virtual double dealerId() const = 0;
    virtual void setDealerId(double userId) = 0;
    virtual void updateDealerUser(double userId) = 0;
    // The owner asked, during the match, for the settings dialog after it.
    virtual bool isOpenSettingAfterMatch() const = 0;
    // The result dialog's "do not show again" box, and the text of a failed end.
    virtual bool matchResultNotShownAgain() const = 0;
    virtual std::string endMatchErrorMessage() const = 0;
};

}  // namespace host
