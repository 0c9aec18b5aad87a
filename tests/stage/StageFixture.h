#pragma once

#include "framework/core/EachSecond.h"
#include "platform/media/Image.h"
#include "stage/Stage.h"
#include "stage/draw/Atlas.h"
#include "stage/draw/Texture.h"
#include "stage/input/Input.h"
#include "stage/templates/Templates.h"
#include "support/AppTest.h"

#include <stdexcept>

namespace zovav {

/// A clean process whose frames also step a stage of 1920 by 1080 units.
class StageFixture : public AppTest {
public:
    static Stage& stage() { return Stage::Instance(); }
    static Input& input() { return stage().input(); }

    /// Puts a template, given as text, on the stage and lays it out.
    static Node& show(std::string_view xml) {
        Templates::Instance().define("shown", xml);
        Node* root = Templates::Instance().instantiate("shown", stage().root());
        if (!root) {
            throw std::runtime_error("The template was refused");
        }
        stage().finishFrame();
        return *root;
    }

    /// The `T` of that id anywhere on the stage.
    template <class T = Node>
    static T& get(std::string_view id) {
        T* found = stage().root().find<T>(id);
        if (!found) {
            throw std::runtime_error("Nothing fitting has the id " + std::string(id));
        }
        return *found;
    }

    /// Adds a sprite of that name on a page of its own, and returns the page.
    static std::shared_ptr<Texture> addPage(const char* name) {
        return Atlas::Instance().add({name, std::make_shared<Texture>(Image({1, 1})), {1, 1}}).texture;
    }

    static void tap(glm::vec2 position) {
        input().press(position);
        input().release(position);
    }

    /// Taps where the node is, which hits it only if nothing is in the way.
    static void tap(const Node& node) { tap(node.worldRect().center()); }

protected:
    void runFrame(float deltaTime) override {
        EachSecond::Instance().beginFrame(deltaTime);
        stage().step(deltaTime);
        EachSecond::Instance().step();
    }
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - static_cast<float>(x)) < 0.01f && std::abs(arg.y - static_cast<float>(y)) < 0.01f;
}

} // namespace zovav
