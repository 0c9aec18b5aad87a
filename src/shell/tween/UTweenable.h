#pragma once

#include "shell/tween/UTweenAction.h"
#include "stage/Component.h"

namespace zovav {

class UTweenManager;

/// Reads and writes the animatable properties of its node. A manager adds one to each node that it animates.
class UTweenable : public Component {
public:
    using Field = UTweenAction::Field;

    glm::vec2 getPosition() const { return node().position(); }
    void setPosition(glm::vec2 position) { node().setPosition(position); }
    glm::vec2 getScale() const { return node().scale(); }
    void setScale(glm::vec2 scale) { node().setScale(scale); }
    float getAlphaWidget() const { return node().alpha(); }
    void setAlphaWidget(float alpha) { node().setAlpha(alpha); }

    /// The first read brings the angle into 0..360; from then on turns add up beyond that.
    float getRotation();
    void setRotation(float degrees) { node().setRotation(degrees); }

    /// The alpha of the node's own picture. A node that only groups pictures uses its own.
    float getAlphaSprite() const;
    void setAlphaSprite(float alpha);
    /// The grey level of the node's own picture. A node that only groups pictures uses its tint.
    float getColorSprite() const;
    void setColorSprite(float level);

    float getProgressValue() const;
    void setProgressValue(float value);

    /// Any field; those of one number use x.
    glm::vec2 read(Field field);
    void write(Field field, glm::vec2 value);

    /// The manager that last ran a timed step on this node, or null.
    UTweenManager* manager() const;

private:
    friend class UTweenManager;

    Handle<Component> manager_;
    bool hasVirtualRotation_ = false;
};

} // namespace zovav
