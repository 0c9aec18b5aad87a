#pragma once

#include "framework/core/Signal.h"
#include "stage/Component.h"

namespace zovav {

/// A template on its way onto the stage's root, beside what is there. It never arrives inside the call that asked.
class TemplateLoad : public Object {
public:
    enum class Activation { Allowed, HeldBack };

    /// The stage keeps the load going whether or not the caller keeps the result.
    static std::shared_ptr<TemplateLoad> start(std::string name, Activation activation = Activation::Allowed);

    /// From 0 to 1; it waits at 0.9 while activation is held back.
    float progress() const { return progress_; }
    void allowActivation() { activation_ = Activation::Allowed; }
    /// It has arrived or failed.
    bool isDone() const { return done_; }
    /// The template was missing or wrong, which has been logged.
    bool hasFailed() const { return failed_; }

    /// Raised once, after the `onCreate` calls, with the new root; with null if the load failed.
    Signal<Node*> signalOnDone;

    TemplateLoad(std::string name, Activation activation) : name_(std::move(name)), activation_(activation) {}

private:
    friend class Stage;

    void advance(Node& root);

    std::string name_;
    Activation activation_;
    std::unique_ptr<Node> built_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

} // namespace zovav
