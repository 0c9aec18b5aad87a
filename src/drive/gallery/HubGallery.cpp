/*
 * Fills the gallery with the hub's screens, pop-ups and tutorials, each under a name such as
 * hub/SettingsPopUp. An entry is either a script of driver commands or a function that gets the
 * driver and builds its state in code. Some scripts begin by opening another entry by name, so
 * entries form chains, and a renamed entry breaks those that lead through it. What add returns is
 * the entry itself, on which the profile and the seconds are then set.
 */
#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "hub/consent/TermsOfService.h"
#include "hub/prompts/Prompts.h"
#include "hub/prompts/SaveTroubleNotice.h"
#include "hub/scene/ChooseLevelScene.h"
#include "hub/settings/ResetProgressRoute.h"
#include "tutorials/hub/Tutorial_DailyBonus.h"
#include "tutorials/hub/Tutorial_Friends.h"
#include "tutorials/hub/Tutorial_MetaGame.h"

namespace zovav {

void addHubGallery(Gallery& gallery) {
    gallery.add("hub/TermsOfServicePopUp", "expect-screen TermsOfServicePopUp").profile = "";
    gallery.add("hub/TermsOfServicePopUp-reconsider", "tap buttonReject").profile = "";
    gallery.add("hub/ChooseLevelScene", "wait-loaded");
    // Levels are passed before the restart, so the scene loads anew with that progress. Whatever
    // then comes up is dismissed until ChooseLevelScene is reached.
    gallery
        .add("hub/ChooseLevelScene-busy",
             "pass-levels 18\nrestart\nwait-loaded\nwait 2\ndismiss-until ChooseLevelScene")
        .profile = "everything";
    gallery.add("hub/SettingsPopUp", "tap settingsButton");
    // Goes through the settings entry, whose own tap on settingsButton therefore has to keep
    // working for this one.
    gallery.add("hub/LanguageSettingPopUp", "open hub/SettingsPopUp\ntap languageButton");
    // Offline, the notice comes over the settings.
    gallery.add("hub/SettingsPopUp-resetOffline", "open hub/SettingsPopUp\ntap resetProgressButton");
    // No script leads here: the pop-up is created directly over the driver's current scene, with
    // empty values for its other arguments.
    gallery.add("hub/ResetProgressConfirmationPopUp",
                [](Driver& driver) { ResetProgressConfirmationPopUp::create(driver.scene(), {}, {}); });
    gallery.add("hub/EditProfilePopUp", "open hub/SettingsPopUp\ntap editProfileButton");
    // Three entries deep: the settings are opened, then the profile, and only then is
    // playerNameButton tapped.
    gallery.add("hub/ChangePlayerNamePopUp", "open hub/EditProfilePopUp\ntap playerNameButton");
    gallery.add("hub/ChangePlayerNamePopUp-dog", "open hub/EditProfilePopUp\ntap dogNameButton");
    gallery.add("hub/StarsPopUp", "tap starsButton").seconds = 5;
    gallery.add("hub/RateGamePopUp", [](Driver& driver) { RateGamePopUp::create(driver.scene(), {}, {}); });
    gallery.add("hub/LikeGamePopUp", [](Driver& driver) { LikeGamePopUp::create(driver.scene(), {}, {}); });
    gallery.add("hub/UpdateGamePopUp", [](Driver& driver) { UpdateGamePopUp::create(driver.scene(), {}, {}); });
    gallery.add("hub/SaveDamagedPopUp", [](Driver& driver) {
        SaveDamagedPopUp::create(driver.scene(), "/home/sam/.local/share/zovav/preferences.db.damaged-1");
    });
    gallery.add("hub/SaveDamagedPopUp-record", [](Driver& driver) {
        // The two literals join into one argument, a path with a name in brackets, so the pop-up
        // has to fit a much longer text than in the entry before.
        SaveDamagedPopUp::create(driver.scene(), "/home/sam/.local/share/zovav/preferences.db "
                                                 "(vantrel-zovav.2jmj7l5rSw0yVb/vlWAYkK/YBwk=.damaged-1)");
    });
    gallery.add("hub/SaveOpensAgainPopUp", [](Driver& driver) {
        SaveOpensAgainPopUp::create(driver.scene(), "/home/sam/.local/share/zovav/preferences.db");
    });
    gallery.add("hub/SaveHeldBackPopUp", [](Driver& driver) {
        SaveHeldBackPopUp::create(driver.scene(), "/home/sam/.local/share/zovav/preferences.db");
    });

    gallery.add("tutorials/BoardStep", "play-level 6\nwait-board");
    // Nine columns, which leave the guide no room beside the board but over the boosters.
    gallery.add("tutorials/BoardStep-wide", "play-level 3\nwait-board");
    gallery.add("tutorials/BoosterStep-cells", "play-level 13\nwait-board\ntap tractor/button");
    gallery.add("tutorials/AimsStep", "play-level 1\ntap-best\nwait-board");
    gallery.add("tutorials/SpecialFruitStep", "play-level 3\ntap-best\nwait-board");
    gallery.add("tutorials/BoosterStep", "play-level 10\nwait-board");
    // The given number and the tapped button belong together: 1 goes with the tractor here, 0 with
    // the hammer below. Change them as a pair.
    gallery.add("tutorials/BoosterUsage", "give 1 2\nplay-level 12\nwait-board\ntap tractor/button");
    gallery.add("tutorials/BoosterUsage-hammer", "give 0 2\nplay-level 12\nwait-board\ntap hammer/button");

    // The hub's, at the levels where they come.
    // The regular player is past level 2's, so these start from the first launch.
    Gallery::Entry& tasks = gallery.add("tutorials/LevelClick-tasks",
                                        "expect-screen GameStoryPopUp\npass-levels 1\nrestart\nexpect tutorialContent");
    // The reference is used up before the next add, so it is not held while the gallery grows.
    tasks.profile = "consenting";
    tasks.seconds = 1;
    // The profile is set here too, although the script opens an entry that has the same one.
    gallery.add("tutorials/LevelClick-popUp", "open tutorials/LevelClick-tasks\ntap tasks-button").profile =
        "consenting";
    Gallery::Entry& play =
        gallery.add("tutorials/LevelClick-play", "open tutorials/LevelClick-tasks\ntap tutorialContent/skipButton");
    play.profile = "consenting";
    play.seconds = 1;
    gallery
        .add("tutorials/StartingBooster",
             "pass-levels 15\ngive 3 2\nrestart\ndismiss-until ChooseLevelScene\ntap playButton")
        .seconds = 1;
    // Neither the wheel's nor the starter pack's is due with the modes and sales there are, so they are started here.
    gallery.add("tutorials/DailyBonus", [](Driver& driver) {
        // The daily bonus pop-up is closed first, so that the tutorial starts over the bare scene.
        driver.run("server\nadverts\npass-levels 9\nrestart\ntap DailyBonusPopUp/closeButton\nwait 1");
        // The flag belongs to the class, so it can still be set from earlier in the same process.
        // It is cleared before the start.
        Tutorial_DailyBonus::AlreadyShown = false;
        // The cast is to a reference and throws std::bad_cast if the current scene is another one,
        // so the script above has to end in ChooseLevelScene.
        Tutorial_DailyBonus::startTutorial(dynamic_cast<ChooseLevelScene&>(driver.scene()), {});
    });
    gallery.add("tutorials/StarterPack", [](Driver& driver) {
        driver.run("pass-levels 23\nrestart\ntap StarterPackPopUp/closeButton\nwait 1");
        Tutorial_StarterPack::AlreadyShown = false;
        Tutorial_StarterPack::startTutorial(dynamic_cast<ChooseLevelScene&>(driver.scene()), {});
    });
    gallery.add("tutorials/Friends", [](Driver& driver) {
        // The neighbour's device gets its profile before the player's does, and the script stays
        // on the player's device for the taps that follow.
        driver.run("server\ndevice neighbour\nprofile regular\ndevice player\nprofile regular\ntap friends-button\n"
                   "tap WendrickFriendsPopUp/closeButton\nwait 1");
        Tutorial_Friends::startTutorial({});
        // The expect after the skip checks that the tutorial still has content to show.
        // Friends-popUp goes on from this state.
        driver.run("tap buttonSkip\nexpect tutorialContent");
    });
    gallery.add("tutorials/Friends-popUp",
                "open tutorials/Friends\ntap friends-button\nexpect-screen WendrickFriendsPopUp");
    gallery.add("tutorials/Pets", [](Driver& driver) {
        driver.run("finish-tasks 18\nrestart\nwait-loaded\nwait 1");
        Tutorial_MetaGame::startTutorial({});
        driver.run("expect tutorialContent\nwait 1");
    });
}

} // namespace zovav
