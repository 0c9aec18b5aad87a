/*
 * Checks how icons, textures, dictionaries and sounds are loaded and looked up. What is missing is
 * reported and answered with null or an empty string, so that one bad name doesn't stop the rest;
 * only rebuilding a malformed dictionary throws. The sound tests count effects and read the
 * current music from the shared Audio instance.
 */
#include "shell/ShellFixture.h"
#include "shell/resources/GlobalIconStorage.h"
#include "shell/resources/LoadPrefabFromFile.h"
#include "shell/resources/PrefabDictionary.h"
#include "shell/resources/ResourceHolder.h"
#include "shell/resources/SoundManager.h"
#include "stage/audio/Audio.h"
#include "stage/draw/Sprite.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ResourcesTest = ShellFixture;

TEST_F(ResourcesTest, StartUpLoadsTheIconTables) {
    // The first name can't be loaded, yet the second must still arrive as the only child of the
    // root.
    finish(LoadPrefabFromFile::createLoadMultiple({"toast", "prefabs/GlobalIconStorageHolder"}));
    EXPECT_EQ(takeErrors("Can't load toast"), 1);
    ASSERT_EQ(stage().root().children().size(), 1);

    GlobalIconStorage& storage = GlobalIconStorage::Instance();
    EXPECT_EQ(&storage.node(), stage().root().children().front());
    EXPECT_EQ(storage.boosterIcons->getIcon("Bomb")->name, "ui/booster-hammer");
    EXPECT_EQ(storage.boosterIcons->getIcon("Spade"), nullptr);
    EXPECT_THAT(logText(), HasSubstr("Texture missing Spade"));
    // A missing prefab gives an empty string and an error, whereas the missing icon above gave
    // null and a line in the log.
    EXPECT_EQ(storage.saleButtons->getExtensionPrefabObject("Nothing"), "");
    EXPECT_EQ(takeErrors("Feature prefab not found: Nothing"), 1);

    EXPECT_EQ(storage.getDefaultAvatar(2)->name, "people/avatar-2");
    // An index below or beyond the list falls back to the first avatar. Once the list is empty
    // there is nothing to fall back to, so the result is null.
    EXPECT_EQ(storage.getDefaultAvatar(-1)->name, "people/avatar-0");
    EXPECT_EQ(storage.getDefaultAvatar(static_cast<int>(storage.avatars.size()))->name, "people/avatar-0");
    storage.avatars.clear();
    EXPECT_EQ(storage.getDefaultAvatar(0), nullptr);
    EXPECT_EQ(takeErrors("no avatars"), 1);
}

TEST_F(ResourcesTest, AHolderLoadsWhatThereIsAndUnloads) {
    ResourceHolder holder;
    holder.addFile("backgrounds/level-1.old.png");
    holder.addFile("backgrounds/nothing");
    std::vector<int> reports;
    LoadingTaskExecutor::execute(holder.getLoadTask(), [&reports](int percents) { reports.push_back(percents); }, {});
    // Two files make steps of 50 percent. The one that fails counts as well, or the progress would
    // stop at half, and a last 100 ends the run.
    EXPECT_THAT(reports, ElementsAre(50, 100, 100));
    EXPECT_EQ(takeErrors("Can't load texture=backgrounds/nothing"), 1);
    // The lookup takes the path exactly as it was added, while the texture's own name ends before
    // the first dot.
    EXPECT_EQ(holder.getTexture("backgrounds/level-1.old.png")->name, "backgrounds/level-1");
    holder.unload();
    EXPECT_EQ(holder.getTexture("backgrounds/level-1.old.png"), nullptr);
}

TEST_F(ResourcesTest, DictionariesRefuseUnevenListsAndRepeatedKeys) {
    // Three keys against two values are refused. A third value evens the lists, but "a" is still
    // there twice. Flattening keeps its first value, 1, and drops the 3.
    DictionaryStringInt numbers{.keys = {"a", "b", "a"}, .values = {1, 2}};
    EXPECT_THROW(numbers.rebuild(), std::invalid_argument);
    numbers.values.push_back(3);
    EXPECT_THROW(numbers.rebuild(), std::invalid_argument);
    numbers.flatten();
    EXPECT_THAT(numbers.values, ElementsAre(1, 2));

    const Node& sounds = show(R"(<PrefabDictionaryBuilder_AudioClip>
                                   <data.entry key="door" sound="click"/>
                                 </PrefabDictionaryBuilder_AudioClip>)");
    EXPECT_EQ(sounds.component<PrefabDictionaryBuilder_AudioClip>()->dictionary.dictionary.at("door"), "click");
}

TEST_F(ResourcesTest, EffectsAreThrottledAndObeyTheirSwitch) {
    int played = 0;
    Audio::Instance().signalOnEffect.add(nullptr, [&played] { ++played; });
    // The waits add up: an effect at 0 plays, one at 100 is still too early, and one at 101 plays.
    // The interval has to be exceeded, not just reached.
    for (const auto& [wait, expected] : {std::pair{0, 1}, {100, 1}, {1, 2}}) {
        advanceClock(wait);
        SoundManager::playEffectOnce("coin", 100);
        EXPECT_EQ(played, expected);
    }
    SoundManager::setSoundOn(false);
    SoundManager::playEffect("coin");
    EXPECT_EQ(played, 2);
    // The switch must outlive a restart, and turning the effects off must not touch the music.
    restart();
    EXPECT_FALSE(SoundManager::isSoundOn());
    EXPECT_TRUE(SoundManager::isMusicOn());
}

TEST_F(ResourcesTest, MusicAskedForWhileOffStartsWhenSwitchedOn) {
    SoundManager::playBackgroundMusic("hub");
    SoundManager::setMusicOn(false);
    // The request made while the music is off is silent but remembered. Switching it on must start
    // this latest track and not the one that was playing before.
    SoundManager::playBackgroundMusic("level");
    EXPECT_EQ(Audio::Instance().music(), "");
    SoundManager::setMusicOn(true);
    EXPECT_EQ(Audio::Instance().music(), "level");
    SoundManager::pauseBackgroundMusic();
    EXPECT_EQ(Audio::Instance().music(), "");
}

} // namespace
} // namespace zovav
