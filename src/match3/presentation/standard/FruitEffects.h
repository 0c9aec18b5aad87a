#pragma once

#include "match3/presentation/BasicAnimationExtension.h"

namespace zovav {

class FruitSprites;

/// The half of the standard pieces' plug-in that decides how they look, and how they come and go.
class FruitEffects : public BasicAnimationExtension {
public:
    void init() override;
    std::vector<FruitSound> getCreateFruitSounds() override;
    std::vector<FruitSpriteCreator> getFruitCreators() override;
    std::vector<GetFruitColor> getFruitColors() override;

protected:
    const FruitSprites& assets() const { return *fruitSprites_; }

    /// Makes the sprite of a fruit that takes a cell over, and lets it appear in the manner of its type.
    TableSprite* showFruit(const Fruit& fruit, Point point);
    /// Shrinks, fades and removes the sprite.
    void runHideAnimation(TableSprite& sprite);
    /// Lets the sprite pulse until it goes.
    void higlightFruit(TableSprite& sprite);

    /// A cell-sized sprite of a clip among the fruits, not yet playing.
    TableSprite& createSpriteFromClip(const SkeletalClip& clip, glm::vec2 position, int depth);
    /// Plays a clip once on a cell, twice as fast if accelerated.
    TableSprite& showBlink(const SkeletalClip& clip, Point point, int depth, bool accelerated = false);

private:
    TableSprite& createTableSprite(const Fruit& fruit, Point point, DrawZone zone);
    void startIdleAnimation(TableSprite& sprite);
    std::string getCreateFruitSound(const Fruit& fruit) const;
    void runShowBombAnimation(Node& node);
    void runShowLineOrSuperAnimation(Node& node);
    void runShowAnimation(Node& node);

    const FruitSprites* fruitSprites_ = nullptr;
};

} // namespace zovav
