#pragma once

#include "match3/presentation/BasicAnimationExtension.h"
#include "match3/presentation/sprites/AnimationUtils.h"

namespace zovav {

/// What the plug-ins of blockers and special pieces share: bringing a look to life, and exchanging it for another.
class PieceAnimation : public BasicAnimationExtension {
protected:
    /// The widths of a kind's pictures and of its clips, in fruit widths.
    struct Scales {
        float picture = 1;
        float clip = 1;
    };

    /// So many fruit widths, in whole units.
    float toWidth(float scale) const;

    /// Sizes a new sprite for its look and starts it. A clip that plays once then gives way to its still picture.
    /// A picture NAME that has a twin NAME-blink closes its eyes now and then.
    void startLook(TableSprite& sprite, Scales scales, AnimationMode mode = AnimationMode::PlayClipOnce) const;

    void fadeIn(TableSprite& sprite, float duration) const;
    /// Shrinks a replaced look away in half of the duration. Null is allowed.
    void shrinkAway(TableSprite* sprite, float duration) const;

    /// A blast hits many pieces of a kind at once; they are heard as one.
    static void playSound(std::string_view sound);
};

} // namespace zovav
