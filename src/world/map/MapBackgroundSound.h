#pragma once

#include "stage/Component.h"

#include <string>
#include <vector>

namespace zovav {

class WorldRenderer;

/// The map's background sounds, each played over again as it ends, following the player's sound switch. Switched
/// off and on, each goes on from where its round had got to. With `group` set, they sound only while the drawn
/// map's state group of that id is in one of `states`: the fountain once it runs.
class MapBackgroundSound : public Component {
public:
    std::vector<std::string> sounds;
    std::string group;
    std::vector<std::string> states;

    void setSoundOn(bool val);
    bool isPlaying() const { return is_playing_; }
    /// One a sound, made the first time sound is on.
    size_t sourceCount() const { return sources_.size(); }

protected:
    /// Attributes: `sounds`, `group`, `states`.
    void configure(Attributes& attributes) override;
    void onStart() override;
    void onUpdate(float seconds) override;
    void onDisable() override;

private:
    struct Source {
        std::string sound;
        float seconds = 0;
        float left = 0;
    };

    bool isGroupInState();

    std::vector<Source> sources_;
    bool is_playing_ = false;
    Handle<WorldRenderer> renderer_;
};

} // namespace zovav
