/*
 * Replays each background sound on its own countdown while sound is on and the map's state group
 * allows it. The sound switch reaches setSoundOn through a signal, onUpdate runs the countdowns,
 * and isGroupInState gates them each frame.
 */
#include "world/map/MapBackgroundSound.h"

#include "shell/resources/SoundManager.h"
#include "stage/Stage.h"
#include "stage/audio/Audio.h"
#include "stage/templates/Attributes.h"
#include "world/map/WorldRenderer.h"

#include <algorithm>

namespace zovav {
namespace {

/// A sound that cannot say how long it is comes round again after this.
constexpr float kShortestRound = 0.5f;

} // namespace

void MapBackgroundSound::configure(Attributes& attributes) {
    attributes.read("sounds", sounds);
    attributes.read("group", group);
    attributes.read("states", states);
}

void MapBackgroundSound::onStart() {
    SoundManager::Instance().signalOnSoundChanged.add(this, [this] { setSoundOn(SoundManager::isSoundOn()); });
    setSoundOn(SoundManager::isSoundOn());
}

void MapBackgroundSound::onDisable() {
    SoundManager::Instance().signalOnSoundChanged.remove(this);
}

void MapBackgroundSound::setSoundOn(bool val) {
    if (val == is_playing_) {
        return;
    }
    is_playing_ = val;
    if (val) {
        // Starts at the sources already made, so switching on again adds no duplicates and keeps
        // their countdowns. A new source has 0 left and plays on the next update that passes the
        // gate.
        for (size_t i = sources_.size(); i < sounds.size(); ++i) {
            sources_.push_back({sounds[i], std::max(Audio::Instance().effectSeconds(sounds[i]), kShortestRound), 0});
        }
    }
}

void MapBackgroundSound::onUpdate(float seconds) {
    if (!is_playing_ || !isGroupInState()) {
        return;
    }
    for (Source& source : sources_) {
        source.left -= seconds;
        if (source.left <= 0) {
            SoundManager::playEffect(source.sound);
            // Restarts from the full length and drops any overshoot, so one long frame plays a
            // sound once, not several times.
            source.left = source.seconds;
        }
    }
}

bool MapBackgroundSound::isGroupInState() {
    if (group.empty()) {
        return true;
    }
    // Looked up again on each call until a renderer is found; until then a set group counts as not
    // in state.
    if (!renderer_) {
        renderer_ = Stage::Instance().root().findFirst<WorldRenderer>();
    }
    const SerWorld* world = renderer_ ? renderer_->world() : nullptr;
    const SerGroup* stateGroup = world ? world->getStateGroup(group) : nullptr;
    return stateGroup && std::ranges::find(states, stateGroup->currentState) != states.end();
}

} // namespace zovav
