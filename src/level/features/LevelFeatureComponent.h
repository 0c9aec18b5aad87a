#pragma once

#include "stage/Component.h"

namespace zovav {

/// A part of a level screen's template that belongs to one level feature.
class LevelFeatureComponent : public Component {
public:
    /// Called once when the screen is set up, before any decorator. It usually hides itself until one asks for it.
    virtual void onRegisteredOnScene() = 0;
};

/// The feature components in one screen's template, in document order.
class LevelFeatureComponentsHolder {
public:
    explicit LevelFeatureComponentsHolder(const Component& screen) : screen_(screen) {}

    void onRegisteredOnScene() const;
    /// Asks for the pages of the components that wait to be shown and that the decorators have shown.
    void readShownPicturesAhead() const;

    /// The first of that class, or null.
    template <class T>
    T* getComponent() const {
        return screen_.node().findFirst<T>();
    }

private:
    const Component& screen_;
};

/// A screen that carries feature components.
class ILevelFeatureScene {
public:
    virtual LevelFeatureComponentsHolder featureComponents() const = 0;

protected:
    ~ILevelFeatureScene() = default;
};

} // namespace zovav
