/*
 * Plays a skeletal puppet by named states and draws it in one of four facings. Setting a puppet or
 * a look builds skins and armatures; `play` and `crossFade` choose the state, and `setHeading` the
 * wanted facing. `onUpdate` then advances time, fades and turns, calls the behaviours, blends the
 * clips into the armature being shown and places the hook, and `draw` paints the result. The
 * default state has no clip of its own: it mixes idle and walk by the walk speed.
 */
#include "shell/skeletal/Animator.h"

#include "framework/core/Callbacks.h"
#include "platform/Log.h"
#include "shell/skeletal/SkeletalFile.h"
#include "stage/draw/Atlas.h"
#include "stage/templates/Attributes.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace zovav {
namespace {

/// A change of facing narrows the picture to a sliver and widens it again, so that it reads as a turn.
constexpr float kTurnSeconds = 0.14f;
// Without this floor the width would reach zero in the middle of a turn.
constexpr float kNarrowest = 0.1f;
/// How far past the line between two facings the heading must swing before the facing follows.
constexpr float kFacingMargin = 0.08f;

bool isLeft(Animator::Facing facing) {
    return facing == Animator::Facing::FrontLeft || facing == Animator::Facing::BackLeft;
}

bool isBack(Animator::Facing facing) {
    return facing == Animator::Facing::BackRight || facing == Animator::Facing::BackLeft;
}

Animator::Facing facingOf(bool back, bool left) {
    if (back) {
        return left ? Animator::Facing::BackLeft : Animator::Facing::BackRight;
    }
    return left ? Animator::Facing::FrontLeft : Animator::Facing::FrontRight;
}

/// The next facing on the way from one to another. A half turn goes through the profile first, so that the
/// character keeps its side of the picture for a moment rather than spinning on the spot.
Animator::Facing stepTowards(Animator::Facing from, Animator::Facing to) {
    // From FrontRight to BackLeft the first turn gives BackRight and a second one BackLeft.
    if (isBack(from) != isBack(to)) {
        return facingOf(isBack(to), isLeft(from));
    }
    return to;
}

} // namespace

// Adding a state name again replaces its clip and loop flag.
void AnimatorStateTable::add(std::string state, std::string clip, bool loop) {
    states_[std::move(state)] = {std::move(clip), loop};
}

// Null for an unknown state. The pointer leads into the table and `Animator` keeps it while the
// state plays, so the entry must stay in place that long.
const AnimatorStateTable::Motion* AnimatorStateTable::find(std::string_view state) const {
    const auto found = states_.find(state);
    return found == states_.end() ? nullptr : &found->second;
}

// The 32-bit FNV-1a hash of the name, so the same name gives the same id in every run. The cast to
// unsigned char keeps bytes above 127 from being sign-extended, and the result may be negative.
int Animator::stateId(std::string_view state) {
    std::uint32_t hash = 2166136261u;
    for (const char c : state) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::configure(Attributes& attributes) {
    Widget::configure(attributes);
    // A template's `scale` is its node's already; read here as well, it would shrink the puppet twice.
    attributes.read("state", defaultState_);
    std::string front;
    std::string back;
    attributes.read("front", front);
    attributes.read("back", back);
    // `defaultState_` has to be read before this, because `setPuppet` enters it at once. A `back`
    // without a `front` is ignored.
    if (!front.empty()) {
        setPuppet(front, back);
    }
}

void Animator::setPuppet(std::string_view front, std::string_view back) {
    front_ = {};
    back_ = {};
    front_.file = UISkeletalManager::Instance().find(front);
    back_.file = back.empty() ? nullptr : UISkeletalManager::Instance().find(back);
    // With no front file `play` and `onUpdate` return early, so no state is entered.
    if (!front_.file) {
        Log::error("Animator: no puppet {}", front);
        return;
    }
    // A back that is missing or not found falls back to the front file, so all four facings have
    // something to show.
    if (!back_.file) {
        back_.file = front_.file;
    }
    rebuildSkins();
    // Clearing the name first keeps `enter` from reporting an exit from the former puppet's state.
    current_ = {};
    previous_.reset();
    fadeLength_ = 0;
    enter(defaultState_, 0);
}

Animator::Drawing& Animator::shownDrawing() {
    return const_cast<Drawing&>(std::as_const(*this).shownDrawing());
}

// A left facing uses its twin drawing only where `rebuildSkins` gave that twin an armature.
// Otherwise the right-hand drawing serves, and `draw` mirrors either one.
const Animator::Drawing& Animator::shownDrawing() const {
    if (isLeft(shown_)) {
        const Drawing& left = isBack(shown_) ? backLeft_ : frontLeft_;
        if (left.armature) {
            return left;
        }
    }
    return isBack(shown_) ? back_ : front_;
}

// An unknown clip falls back to idle. The result is still null when the drawing has no file or the
// file has no idle clip.
const AnimationData* Animator::animation(Drawing& drawing, std::string_view clip) const {
    if (!drawing.file) {
        return nullptr;
    }
    const ArmatureData& data = drawing.file->armatureData();
    const AnimationData* found = data.findAnimation(clip);
    return found ? found : data.findAnimation(IdleMotion);
}

// Stricter than `play`: the front file must really contain the state's clip, whereas `play`
// accepts any state in the table and shows idle in place of a missing clip.
bool Animator::hasState(std::string_view state) const {
    if (!front_.file) {
        return false;
    }
    if (state == defaultState_) {
        return true;
    }
    const AnimatorStateTable::Motion* motion = table_ ? table_->find(state) : nullptr;
    return motion && front_.file->armatureData().findAnimation(motion->clip);
}

void Animator::play(std::string_view state, float normalisedTime) {
    if (!front_.file) {
        return;
    }
    // An unknown state leaves the current one playing, with any fade still under way.
    if (state != defaultState_ && !(table_ && table_->find(state))) {
        Log::warning("Animator {}: no state {}", node().name(), state);
        return;
    }
    previous_.reset();
    fadeLength_ = 0;
    enter(state, normalisedTime);
}

void Animator::crossFade(std::string_view state, float seconds) {
    // With no fade time or no state to fade from, this is a plain `play` from the beginning.
    if (seconds <= 0 || !front_.file || current_.name.empty()) {
        play(state);
        return;
    }
    if (state != defaultState_ && !(table_ && table_->find(state))) {
        Log::warning("Animator {}: no state {}", node().name(), state);
        return;
    }
    // The old state is copied with its time, so it keeps moving while it fades out. A fade begun
    // during another starts from the current state and drops the older one.
    previous_ = current_;
    fadeLength_ = seconds;
    fadeDone_ = 0;
    enter(state, 0);
}

void Animator::enter(std::string_view state, float normalisedTime) {
    if (!current_.name.empty()) {
        // The name is copied because a behaviour may change the state while it is being called.
        const std::string left = current_.name;
        callBehaviours(left, [&](AnimatorBehaviour& behaviour) { behaviour.onStateExit(*this, left); });
    }
    current_.name = std::string(state);
    // A null motion marks the default state, even if the table has an entry of that name.
    current_.motion = state == defaultState_ || !table_ ? nullptr : table_->find(state);
    const AnimationData* shown =
        animation(front_, current_.motion ? std::string_view(current_.motion->clip) : IdleMotion);
    // The start is a share of the front drawing's clip: 0.5 of a 2 s clip starts at 1 s. Values
    // outside 0 to 1 are clamped.
    current_.time = shown ? std::clamp(normalisedTime, 0.0f, 1.0f) * shown->duration : 0;
    const std::string entered = current_.name;
    // This comes last, so that a behaviour already sees the new state and its time.
    callBehaviours(entered, [&](AnimatorBehaviour& behaviour) { behaviour.onStateEnter(*this, entered); });
}

// Time is not wrapped, so a looping 2 s clip gives 2.5 after 5 s, and a value of 1 or more means
// the clip has run through once. The default state is measured by the idle clip. A clip the front
// file lacks gives 0.
float Animator::normalisedTime() const {
    if (!front_.file) {
        return 0;
    }
    const ArmatureData& data = front_.file->armatureData();
    const AnimationData* shown = data.findAnimation(current_.motion ? current_.motion->clip : IdleMotion);
    return shown && shown->duration > 0 ? current_.time / shown->duration : 0;
}

void Animator::setFloat(std::string_view name, float value) {
    if (const auto found = floats_.find(name); found != floats_.end()) {
        found->second = value;
    } else {
        floats_.emplace(std::string(name), value);
    }
}

// A name that was not set reads as 0, so without a walk speed the default state is pure idle.
float Animator::getFloat(std::string_view name) const {
    const auto found = floats_.find(name);
    return found == floats_.end() ? 0 : found->second;
}

// Only the wanted facing changes here; `onUpdate` does the turning. A zero direction keeps the
// last facing.
void Animator::setHeading(glm::vec2 screenDirection) {
    const float length = std::hypot(screenDirection.x, screenDirection.y);
    if (length <= 0) {
        return;
    }
    const glm::vec2 unit = screenDirection / length;
    // Each axis decides on its own, and within the margin it keeps its earlier side. A heading of
    // (3, 0.1) has a unit y of about 0.03, so it faces right while front or back stays as it was.
    const bool left = std::abs(unit.x) > kFacingMargin ? unit.x < 0 : isLeft(wanted_);
    const bool back = std::abs(unit.y) > kFacingMargin ? unit.y > 0 : isBack(wanted_);
    wanted_ = facingOf(back, left);
}

Node& Animator::hook() {
    if (!hook_) {
        hook_ = &node().addChild("hook");
        // Placed at once, so that whatever is hung on it does not wait at the origin for the next
        // update.
        placeHook();
    }
    return *hook_;
}

void Animator::setLook(const std::string& layer, Look look) {
    // Setting a layer again moves it to the end of the list, so it is applied last and wins over
    // other layers that dress the same part. An empty look just removes the layer.
    std::erase_if(looks_, [&](const auto& entry) { return entry.first == layer; });
    if (!look.empty()) {
        looks_.emplace_back(layer, std::move(look));
    }
    rebuildSkins();
}

// Each skin starts from the file's own pictures, so looks taken off leave no trace. The looks go
// on before the armature is built and before twins are searched for, which lets pictures from a
// look have left-hand twins too.
void Animator::rebuildSkins() {
    for (Drawing* drawing : {&front_, &back_}) {
        Drawing& left = drawing == &front_ ? frontLeft_ : backLeft_;
        left = {};
        if (!drawing->file) {
            continue;
        }
        const ArmatureData& data = drawing->file->armatureData();
        drawing->skin = drawing->file->sprites();
        applyLooks(data, drawing->skin);
        drawing->armature = std::make_unique<Armature>(data, drawing->skin);
        drawing->handBone = drawing->armature->findBone(HandBone);

        // Mirrored, a parting or a strap would change sides; the twin drawn for the left keeps it on its side.
        // Only a drawing with a twin among its pictures gets an armature of its own.
        left.file = drawing->file;
        left.skin = drawing->skin;
        bool twinned = false;
        for (auto& displays : left.skin) {
            for (const Sprite*& picture : displays) {
                if (const Sprite* twin =
                        picture ? Atlas::Instance().find(picture->name + std::string(LeftTwin)) : nullptr) {
                    picture = twin;
                    twinned = true;
                }
            }
        }
        // With no twin found, `armature` stays null, which is how `shownDrawing` knows to use the
        // right-hand drawing.
        if (twinned) {
            left.armature = std::make_unique<Armature>(data, left.skin);
            left.handBone = left.armature->findBone(HandBone);
        }
    }
}

// A part is named by its bone, and every slot on that bone gets the part's whole list of pictures.
// `skin` is indexed in the order of `sortedSlots`. Where two layers name the same part, the later
// one replaces the earlier one's pictures.
void Animator::applyLooks(const ArmatureData& data, SkinData& skin) const {
    for (const auto& [layer, look] : looks_) {
        for (const auto& [part, pictures] : look) {
            for (std::size_t slot = 0; slot < data.sortedSlots.size(); ++slot) {
                const int bone = data.sortedSlots[slot].boneIndex;
                if (data.sortedBones[bone].name != part) {
                    continue;
                }
                auto& displays = skin[slot];
                displays.clear();
                for (const std::string& picture : pictures) {
                    displays.push_back(Atlas::Instance().get(picture));
                }
            }
        }
    }
}

const Sprite* Animator::partPicture(std::string_view part) const {
    const Drawing& drawing = shownDrawing();
    if (!drawing.file) {
        return nullptr;
    }
    const ArmatureData& data = drawing.file->armatureData();
    // The second bound covers a skin that has not been filled yet. Slots that a look has emptied
    // are passed over, and the first picture found on the part is returned.
    for (std::size_t slot = 0; slot < data.sortedSlots.size() && slot < drawing.skin.size(); ++slot) {
        if (data.sortedBones[data.sortedSlots[slot].boneIndex].name == part && !drawing.skin[slot].empty()) {
            return drawing.skin[slot].front();
        }
    }
    return nullptr;
}

// A state may have several behaviours, and `callBehaviours` calls each of them.
void Animator::addBehaviour(const std::string& state, std::shared_ptr<AnimatorBehaviour> behaviour) {
    behaviours_.emplace(state, std::move(behaviour));
}

void Animator::callBehaviours(std::string_view state, const std::function<void(AnimatorBehaviour&)>& call) {
    const auto [begin, end] = behaviours_.equal_range(state);
    if (begin == end) {
        return;
    }
    // A copy: a behaviour may add another.
    std::vector<std::shared_ptr<AnimatorBehaviour>> called;
    for (auto it = begin; it != end; ++it) {
        called.push_back(it->second);
    }
    for (const auto& behaviour : called) {
        guarded([&] { call(*behaviour); });
    }
}

// Adds one state's clips to the blend, sharing `weight` between them. In the default state, a
// weight of 0.5 at a walk speed of 0.4 gives idle 0.3 and walk 0.2.
void Animator::addLayers(Drawing& drawing, const Playing& playing, float weight) {
    const auto at = [](const AnimationData* shown, float time, bool loop) {
        if (!shown || shown->duration <= 0) {
            return 0.0f;
        }
        // At 5 s a looping 2 s clip is at 1 s, while one that does not loop holds its end at 2 s.
        return loop ? std::fmod(time, shown->duration) : std::min(time, shown->duration);
    };
    if (!playing.motion) {
        const float pace = std::clamp(getFloat(WalkSpeed), 0.0f, 1.0f);
        const AnimationData* idle = animation(drawing, IdleMotion);
        const AnimationData* walk = animation(drawing, WalkMotion);
        layers_.push_back({idle, at(idle, playing.time, true), weight * (1 - pace)});
        if (pace > 0) {
            layers_.push_back({walk, at(walk, playing.time, true), weight * pace});
        }
        return;
    }
    const AnimationData* shown = animation(drawing, playing.motion->clip);
    layers_.push_back({shown, at(shown, playing.time, playing.motion->loop), weight});
}

// The order matters: the turn and the behaviours may change the facing, state or look, so the
// drawing is chosen and blended after them, and the change shows in the same frame.
void Animator::onUpdate(float seconds) {
    if (!front_.file) {
        return;
    }
    current_.time += seconds;
    if (previous_) {
        previous_->time += seconds;
        fadeDone_ += seconds;
        if (fadeDone_ >= fadeLength_) {
            previous_.reset();
            fadeLength_ = 0;
        }
    }
    if (turnLeft_ > 0) {
        const float before = turnLeft_;
        turnLeft_ = std::max(0.0f, turnLeft_ - seconds);
        // The facing changes when the turn passes its middle, where the picture is narrowest.
        // Testing for the crossing also catches a long frame that jumps past the middle.
        if (before > kTurnSeconds / 2 && turnLeft_ <= kTurnSeconds / 2) {
            shown_ = stepTowards(shown_, wanted_);
        }
    } else if (wanted_ != shown_) {
        // The next update starts counting this down. A facing that still differs after one turn
        // starts another, which is how a half turn gets its second step.
        turnLeft_ = kTurnSeconds;
    }
    if (behaviours_.contains(current_.name)) {
        const std::string state = current_.name;
        callBehaviours(state, [&](AnimatorBehaviour& behaviour) { behaviour.onStateUpdate(*this, state, seconds); });
    }

    Drawing& drawing = shownDrawing();
    layers_.clear();
    // `fadeLength_` is above zero whenever `previous_` is set, so the division holds. A quarter of
    // the way through a fade, the old state weighs 0.75 and the new one 0.25.
    const float fade = previous_ ? std::clamp(fadeDone_ / fadeLength_, 0.0f, 1.0f) : 1.0f;
    if (previous_) {
        addLayers(drawing, *previous_, 1 - fade);
    }
    addLayers(drawing, current_, fade);
    if (drawing.armature) {
        drawing.armature->setBlend(layers_);
    }
    // The hook reads the hand bone, so it has to follow the new blend.
    placeHook();
}

// Repeats the squash and mirroring of `draw`, so the hook stays in the hand during a turn. A
// change to either formula must be made in both.
void Animator::placeHook() {
    Drawing& drawing = shownDrawing();
    if (!hook_ || !drawing.armature) {
        return;
    }
    const float progress = turnLeft_ > 0 ? 1 - turnLeft_ / kTurnSeconds : 0;
    // The cosine goes from 1 through 0 to -1 during a turn, so its absolute value narrows the
    // picture and widens it again. When no turn is running it is 1.
    const float squash = std::max(kNarrowest, std::abs(std::cos(progress * std::numbers::pi_v<float>)));
    const float mirror = isLeft(shown_) ? -1.0f : 1.0f;
    const Affine hand = drawing.armature->boneTransform(drawing.handBone);
    const float degrees = std::atan2(hand.xAxis.y, hand.xAxis.x) * 180 / std::numbers::pi_v<float>;
    // A hand at x 40 with a scale of 0.5 lies at 20 facing right and at -20 facing left. Only x is
    // squashed and mirrored.
    hook_->setPosition({hand.origin.x * scale * mirror * squash, hand.origin.y * scale});
    // Mirroring reverses the sense of rotation, so a hand at 90 degrees becomes -90 when facing
    // left.
    hook_->setRotation(degrees * mirror);
    hook_->setScale(glm::vec2{mirror * squash, 1});
    // Seen from the back, the hand and what it holds are behind the body.
    hook_->setDepth(isBack(shown_) ? -1 : 1);
}

// Uses the pose set by the last `onUpdate` and draws nothing before an armature exists. The squash
// and mirror act about the node's origin, so the character turns in place.
void Animator::draw(DrawList& list, const Affine& toWorld, Color tint) {
    Drawing& drawing = shownDrawing();
    if (!drawing.armature) {
        return;
    }
    const float progress = turnLeft_ > 0 ? 1 - turnLeft_ / kTurnSeconds : 0;
    const float squash = std::max(kNarrowest, std::abs(std::cos(progress * std::numbers::pi_v<float>)));
    const float mirror = isLeft(shown_) ? -1.0f : 1.0f;
    drawing.armature->draw(list, toWorld * Affine::from({0, 0}, 0, {scale * mirror * squash, scale}), tint * color());
}

void Animator::onDestroy() {
    // Behaviours may hold what the scene owns.
    behaviours_.clear();
}

} // namespace zovav
