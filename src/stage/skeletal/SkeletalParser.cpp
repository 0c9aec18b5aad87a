/*
 * Turns clip text into armatures made of bones, slots and timed keys. parseSkeletalData cuts the
 * text into statements, expands the `for` lines ahead of an armature's heading into rounds of
 * constants, and runs one ArmatureBuilder per round over the same body lines. The builder looks
 * parts up by name, so a part has to stand above the lines that refer to it, and a timeline or
 * burst goes into the clip opened last. Constants from `let` live in the parser and carry over
 * from one call to the next. A malformed line ends the whole parse with an error.
 */
#include "stage/skeletal/SkeletalParser.h"

#include "framework/util/Random.h"

#include <algorithm>
#include <numbers>
#include <numeric>
#include <span>

namespace zovav {
namespace {

// A full circle in radians, which takes cycles, or degrees / 360, to what std::sin and std::cos
// expect.
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// Keys that stand in for one particle's flight, and for one cycle of a wave.
constexpr int kFlightKeys = 8;
// Both numbers count intervals, not keys: a flight gets 9 keys and a wave of one cycle 17, since
// both loops include the last index.
constexpr int kWaveKeys = 16;

// One word may drive several channels. readTimeline makes keys for each channel listed, so "scale"
// writes one value to both axes, while "tint" splits a colour into three timelines.
const std::map<std::string, std::vector<Channel>> kChannels = {
    {"x", {Channel::X}},
    {"y", {Channel::Y}},
    {"rot", {Channel::Rotation}},
    {"sx", {Channel::ScaleX}},
    {"sy", {Channel::ScaleY}},
    {"scale", {Channel::ScaleX, Channel::ScaleY}},
    {"tint", {Channel::Red, Channel::Green, Channel::Blue}},
    {"alpha", {Channel::Alpha}},
    {"image", {Channel::Display}},
    {"z", {Channel::ZOrder}},
};

const std::map<std::string, KeyEasing> kEasings = {
    {"linear", KeyEasing::Linear}, {"in", KeyEasing::In},     {"out", KeyEasing::Out},
    {"inout", KeyEasing::InOut},   {"back", KeyEasing::Back}, {"step", KeyEasing::Step},
};

// The returned reference points into `table`. A missing name ends the parse with `kind` in the
// message, so callers use the result without a check.
template <class Value>
const Value& lookUp(const std::map<std::string, Value>& table, const std::string& name, const ClipLine& line,
                    const std::string& kind) {
    const auto found = table.find(name);
    if (found == table.end()) {
        line.fail("unknown " + kind + " \"" + name + '"');
    }
    return found->second;
}

/// Builds one armature from the lines below its heading.
class ArmatureBuilder {
public:
    // Bone 0 is the root, entered in `parts_` with no slot and a zero joint. It is the default
    // parent, and a part that calls itself "root" is refused as a duplicate. The builder keeps
    // only a reference to `spriteExists`, which has to outlive it.
    ArmatureBuilder(ClipLine heading, const SkeletalParser::SpriteTest& spriteExists) : spriteExists_(spriteExists) {
        heading.word("armature");
        data_.name = heading.word("the armature's name");
        data_.canvas = heading.pair("canvas", {0, 0});
        // A heading without a canvas comes out as 0 by 0 and is refused here too.
        if (data_.canvas.x <= 0 || data_.canvas.y <= 0) {
            heading.fail("an armature needs a canvas");
        }
        heading.finish();
        data_.sortedBones.push_back({"root"});
        parts_["root"] = {};
    }

    // Parts and clips may come at any point, but other statements need an open clip, because they
    // write to `animations.back()`. A first word that is no keyword counts as a list of part
    // names, so a misspelt "burst" ends up in readTimeline.
    void read(ClipLine line) {
        const std::string first = line.word("a statement");
        if (first == "part") {
            readPart(line);
        } else if (first == "clip") {
            readClip(line);
        } else if (data_.animations.empty()) {
            line.fail("expected \"part\" or \"clip\"");
        } else if (first == "burst") {
            readBurst(line);
        } else {
            readTimeline(first, line);
        }
        line.finish();
    }

    // Moves the result out, so the builder is spent after this call.
    ArmatureData finish() { return std::move(data_); }

private:
    // What later lines need to know of a named part: its indices into `sortedBones` and
    // `sortedSlots`. A slot of -1 means that it has no picture.
    struct Part {
        int bone = 0;
        int slot = -1;
        /// Where the bone lies from the picture's centre, from which children are placed.
        glm::vec2 joint{0, 0};
    };

    const Part& part(const std::string& name, const ClipLine& line) const { return lookUp(parts_, name, line, "part"); }

    // Takes one word, a list with commas, and tests each name while the line is at hand, so that
    // an unknown sprite is reported where it is written.
    std::vector<std::string> readSprites(ClipLine& line) const {
        auto sprites = ClipLine::split(line.word("sprite names"), ",");
        for (const std::string& sprite : sprites) {
            if (!spriteExists_(sprite)) {
                line.fail("unknown sprite \"" + sprite + '"');
            }
        }
        return sprites;
    }

    // `x` and `y` place the picture's centre from the centre of the parent's picture, but a bone
    // lies at its joint, so the part's joint is added and the parent's taken off. With y 50, joint
    // (0, -20) and parent joint (0, 10) the bone gets 50 - 20 - 10 = 20, and the slot's offset of
    // +20 puts the picture back in place. A parent has to be read before its children, so its bone
    // index is the lower one, which addTimeline relies on.
    void readPart(ClipLine& line) {
        const std::string name = line.word("the part's name");
        const Part parent = part(line.option("parent").value_or("root"), line);
        Part added{static_cast<int>(data_.sortedBones.size()), -1, line.pair("joint", {0, 0})};
        const glm::vec2 centre{line.number("x", 0), line.number("y", 0)};
        data_.sortedBones.push_back({name, parent.bone, centre + added.joint - parent.joint, line.number("rot", 0),
                                     line.pair("scale", {1, 1})});
        // The flags are taken before hasWord() decides whether the part has a picture. Without one
        // it stays a bare bone.
        const bool hidden = line.flag("hidden");
        const bool additive = line.flag("add");
        if (line.hasWord()) {
            SlotData slot{added.bone, readSprites(line), hidden ? -1 : 0, -added.joint};
            slot.size = {line.number("width", 0), line.number("height", 0)};
            const auto [red, green, blue] = line.toColor(line.option("tint").value_or("#ffffff"));
            slot.colorMultiplier = {red, green, blue, line.number("alpha", 1)};
            slot.additive = additive;
            slot.zOrder = line.number("z", 0);
            // The part's own name is matched by hand, because it enters `parts_` only at the end
            // of this method.
            for (const std::string& bone : ClipLine::split(line.option("bend").value_or(""), ",")) {
                slot.weightBones.push_back(bone == name ? added.bone : part(bone, line).bone);
            }
            added.slot = static_cast<int>(data_.sortedSlots.size());
            data_.sortedSlots.push_back(std::move(slot));
        }
        if (!parts_.emplace(name, added).second) {
            line.fail("there already is a part \"" + name + '"');
        }
    }

    // Opens the clip that the following timelines and bursts fill, until the next clip. `pause` is
    // a range and stays 0 to 0 when absent.
    void readClip(ClipLine& line) {
        const std::string name = line.word("the clip's name");
        const float duration = line.toNumber(line.word("its length in seconds"));
        if (duration <= 0 || data_.findAnimation(name)) {
            line.fail("a clip needs a name of its own and a length above 0");
        }
        const glm::vec2 pause = line.range("pause", {0, 0});
        data_.animations.push_back({name, duration, pause.x, pause.y});
    }

    // Gives each named part the same keys, moved on by `stagger` once more per name: with 0.1, the
    // parts "a,b,c" start at 0, 0.1 and 0.2 seconds.
    void readTimeline(const std::string& partNames, ClipLine& line) {
        const auto& channels = lookUp(kChannels, line.word("a channel"), line, "channel");
        std::vector<std::string> words;
        while (line.hasWord()) {
            words.push_back(line.word("a key"));
        }
        const float stagger = line.number("stagger", 0);
        for (const Channel channel : channels) {
            // waveKeys takes its options off the line it is given, so each channel works on a
            // fresh copy; otherwise the second channel of "scale" would miss them. finish() then
            // checks the copy, and takeOptions() below clears the original for the finish() in
            // read().
            ClipLine options = line;
            const bool isWave = !words.empty() && words.front() == "wave";
            std::vector<Keyframe> keys = isWave ? waveKeys(channel, words, options) : plainKeys(channel, words, line);
            for (const std::string& name : ClipLine::split(partNames, ",")) {
                addTimeline(channel, name, keys, line);
                for (Keyframe& key : keys) {
                    key.time += stagger;
                }
            }
            options.finish();
        }
        line.takeOptions();
    }

    /// A part without a picture passes its colour timelines on to the pictures below it.
    void addTimeline(Channel channel, const std::string& name, const std::vector<Keyframe>& keys,
                     const ClipLine& line) {
        const Part& target = part(name, line);
        auto& timelines = data_.animations.back().timelines;
        if (isBoneChannel(channel) || target.slot >= 0) {
            timelines.push_back({channel, isBoneChannel(channel) ? target.bone : target.slot, keys});
            return;
        }
        // Climbs from each picture's bone towards the root while the index is above the target's.
        // As parents have lower indices, the climb either lands on the target or passes it: for
        // target 2, the chain 5, 3, 1 is a miss. Only pictures read so far are seen, burst
        // particles included, so a part declared further down does not get the timeline.
        for (int slot = 0; slot < std::ssize(data_.sortedSlots); ++slot) {
            int bone = data_.sortedSlots[slot].boneIndex;
            while (bone > target.bone) {
                bone = data_.sortedBones[bone].parentIndex;
            }
            if (bone == target.bone) {
                timelines.push_back({channel, slot, keys});
            }
        }
    }

    /// Words like "0.5:20"; an easing's name among them holds for the keys after it.
    static std::vector<Keyframe> plainKeys(Channel channel, const std::vector<std::string>& words,
                                           const ClipLine& line) {
        // These comparisons depend on the order of the enumerators: Red, Green and Blue have to
        // stay side by side in this order, and channels from Display on jump by default instead of
        // blending.
        const bool isTint = channel >= Channel::Red && channel <= Channel::Blue;
        KeyEasing easing = channel >= Channel::Display ? KeyEasing::Step : KeyEasing::Linear;
        std::vector<Keyframe> keys;
        for (const std::string& word : words) {
            // A word without exactly one colon has to be an easing. In "0:1 out 0.5:2 1:3" the
            // first key keeps the default and the other two get Out.
            const auto halves = ClipLine::split(word, ":");
            if (halves.size() != 2) {
                easing = lookUp(kEasings, word, line, "key or easing");
                continue;
            }
            const auto component = static_cast<int>(channel) - static_cast<int>(Channel::Red);
            const float value = isTint ? line.toColor(halves[1])[component] : line.toNumber(halves[1]);
            keys.push_back({line.toNumber(halves[0]), value, easing});
        }
        // Equal times pass; only a step back in time is refused. A line of easings without a key
        // fails as well.
        if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe::time)) {
            line.fail("expected keys like 0:1 0.5:2, in order of time");
        }
        return keys;
    }

    /// A sine of whole cycles over the clip, so that it loops.
    std::vector<Keyframe> waveKeys(Channel channel, const std::vector<std::string>& words, ClipLine& line) const {
        if (words.size() != 2) {
            line.fail("expected one amplitude after \"wave\"");
        }
        // Channels from ScaleX on count as factors and swing around 1 by default, the ones before
        // it around 0.
        const bool isFactor = channel >= Channel::ScaleX;
        const float centre = line.number("around", isFactor ? 1 : 0);
        const float amplitude = line.toNumber(words[1]);
        const float cycles = line.number("cycles", 1);
        const float phase = line.number("phase", 0);
        // At least one interval, so that the division below never meets zero. Two cycles give 32
        // intervals and 33 keys. In a clip of 2 seconds, one cycle with amplitude 10 peaks at key
        // 4, at 0.5 seconds, with 10 above the centre; a `phase` of 0.25 moves that peak to the
        // start.
        const int count = std::max(1, static_cast<int>(cycles * kWaveKeys));
        std::vector<Keyframe> keys;
        for (int index = 0; index <= count; ++index) {
            const float fraction = static_cast<float>(index) / count;
            keys.push_back({fraction * data_.animations.back().duration,
                            centre + amplitude * std::sin((fraction * cycles + phase) * kTurn)});
        }
        return keys;
    }

    /// Particles are baked into hidden parts of their own, so a burst costs nothing beyond its bones.
    void readBurst(ClipLine& line) {
        // Each particle becomes a bone and a slot without an entry in `parts_`, so later lines
        // cannot name it. The random draws happen here, while parsing, and what is stored are
        // fixed keys.
        const bool additive = line.flag("add");
        const bool aligned = line.flag("align");
        const auto sprites = readSprites(line);
        const auto tints = ClipLine::split(line.option("tint").value_or("#ffffff"), ",");
        const Part parent = part(line.option("parent").value_or("root"), line);
        const int count = static_cast<int>(line.number("count", 8));
        // As in readPart, `x` and `y` count from the centre of the parent's picture, so its joint
        // is taken off.
        const glm::vec2 origin = glm::vec2(line.number("x", 0), line.number("y", 0)) - parent.joint;
        const glm::vec2 sweep{line.number("dx", 0), line.number("dy", 0)};
        const glm::vec2 at = line.range("at", {0, 0});
        // By default a particle lives for what the clip has left after the latest start, so `at`
        // has to be read first. If `at` reaches the clip's end, that leaves 0 and is refused
        // below.
        const glm::vec2 life = line.range("life", glm::vec2(data_.animations.back().duration - at.y));
        const glm::vec2 angle = line.range("angle", {0, 360});
        const glm::vec2 radius = line.range("radius", {0, 0});
        const glm::vec2 reach = line.range("reach", {60, 110});
        const glm::vec2 width = line.range("width", {0, 0});
        const glm::vec2 spin = line.range("spin", {0, 0});
        const glm::vec2 scale = line.pair("scale", {1, 0.4f});
        const float fall = line.number("fall", 0);
        const float fade = line.number("fade", 0.6f);
        const float alpha = line.number("alpha", 1);
        const float zOrder = line.number("z", 0);
        if (sprites.empty() || tints.empty() || life.x <= 0 || life.y <= 0) {
            line.fail("a burst needs a sprite, a tint and a life above 0");
        }

        // Directions are spread evenly but visited out of order, so that a burst over time does not spiral.
        std::vector<int> sectors(std::max(count, 0));
        std::iota(sectors.begin(), sectors.end(), 0);
        random_.shuffle(sectors);
        const auto draw = [this](glm::vec2 range) { return random_.range(range.x, range.y); };
        for (int index = 0; index < count; ++index) {
            // Runs from 0 for the first particle to 1 for the last, and spreads both the starts
            // over `at` and the positions along the sweep. A lone particle gets 0, which avoids a
            // division by zero. With 5 particles and `at` from 0 to 1, index 2 starts at 0.5.
            const float order = count > 1 ? static_cast<float>(index) / (count - 1) : 0;
            const float start = std::lerp(at.x, at.y, order);
            const float length = draw(life);
            const float end = start + length;
            // Splits the angle range into `count` sectors and draws from the middle 70 percent of
            // one, which keeps neighbours apart. With 8 particles over 0 to 360 degrees, sector 2
            // gives between 96.75 and 128.25.
            const float degrees = std::lerp(angle.x, angle.y, (sectors[index] + draw({0.15f, 0.85f})) / count);
            const glm::vec2 heading{std::cos(degrees / 360 * kTurn), std::sin(degrees / 360 * kTurn)};
            const glm::vec2 flight = heading * draw(reach);
            // Both indices are the list sizes before the pushes below, so they have to be taken
            // first.
            const int bone = static_cast<int>(data_.sortedBones.size());
            const int slot = static_cast<int>(data_.sortedSlots.size());
            const auto [red, green, blue] = line.toColor(tints[index % tints.size()]);
            data_.sortedBones.push_back(
                {"", parent.bone, origin + sweep * order + heading * draw(radius), aligned ? degrees : 0});
            data_.sortedSlots.push_back({bone,
                                         {sprites[index % sprites.size()]},
                                         -1,
                                         {0, 0},
                                         {draw(width), 0},
                                         {red, green, blue, alpha},
                                         additive});

            std::vector<Keyframe> height;
            // Rise and fall follow different curves, so Y is sampled rather than eased between two
            // keys. The rise, t * (2 - t), slows towards the end, while the fall grows with t
            // squared. With flight.y 100 and fall 40, halfway gives 75 - 10 = 65 and the end 100 -
            // 40 = 60.
            for (int key = 0; key <= kFlightKeys; ++key) {
                const float t = static_cast<float>(key) / kFlightKeys;
                height.push_back({start + length * t, flight.y * t * (2 - t) - fall * t * t});
            }
            const auto add = [this](Channel channel, int target, std::vector<Keyframe> keys) {
                data_.animations.back().timelines.push_back({channel, target, std::move(keys)});
            };
            add(Channel::X, bone, {{start, 0}, {end, flight.x, KeyEasing::Out}});
            add(Channel::Y, bone, std::move(height));
            add(Channel::Rotation, bone, {{start, 0}, {end, draw(spin)}});
            add(Channel::ScaleX, bone, {{start, scale.x}, {end, scale.y}});
            add(Channel::ScaleY, bone, {{start, scale.x}, {end, scale.y}});
            // The fade begins once the share `fade` of the life is over: start 1, length 2 and
            // fade 0.6 give 2.2 to 3 seconds.
            add(Channel::Alpha, slot, {{start + length * fade, 1}, {end, 0}});
            // The key at -1 lies before the clip, so the particle is hidden from time 0 until its
            // sprite, index 0, appears at `start`.
            add(Channel::Display, slot, {{-1, -1}, {start, 0, KeyEasing::Step}});
            if (zOrder != 0) {
                add(Channel::ZOrder, slot, {{0, zOrder}});
            }
        }
    }

    const SkeletalParser::SpriteTest& spriteExists_;
    ArmatureData data_;
    std::map<std::string, Part> parts_;
    Random random_;
};

// `text` is a view into the string given to parseSkeletalData. `number` counts from 1 and includes
// the blank and comment lines that statementsOf drops.
struct SourceLine {
    int number;
    std::string_view text;

    bool startsWith(std::string_view word) const { return text.starts_with(word); }
};

/// The lines that say something, without their indentation and comments.
std::vector<SourceLine> statementsOf(std::string_view text) {
    std::vector<SourceLine> lines;
    for (int number = 1; !text.empty(); ++number) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // A comment needs the space after its "#", so a colour such as #ff0000 survives. Without a
        // match, find() gives npos and the line is kept whole.
        line = line.substr(0, line.find("# "));
        if (const auto first = line.find_first_not_of(" #"); first != std::string_view::npos) {
            lines.push_back({number, line.substr(first)});
        }
    }
    return lines;
}

/// The constants of each round of a loop such as "for side,turn=left:90,right:-90", on top of each of `outer`.
std::vector<ClipConstants> expandLoop(const SourceLine& source, const std::vector<ClipConstants>& outer) {
    // Loops multiply: two outer rounds and three values here give six rounds, with this loop
    // running fastest. In the example above, the first round sets side to left and turn to 90. A
    // name that an outer round has set is overwritten.
    std::vector<ClipConstants> rounds;
    for (const ClipConstants& constants : outer) {
        ClipLine line(source.number, source.text, constants);
        line.word("for");
        const ClipConstants loops = line.takeOptions();
        line.finish();
        if (loops.size() != 1) {
            line.fail("expected one list, as in: for colour=red,blue");
        }
        const auto names = ClipLine::split(loops.begin()->first, ",");
        for (const std::string& round : ClipLine::split(loops.begin()->second, ",")) {
            const auto values = ClipLine::split(round, ":");
            if (values.size() != names.size()) {
                line.fail('"' + round + "\" needs one value for each name");
            }
            rounds.push_back(constants);
            for (std::size_t index = 0; index < names.size(); ++index) {
                rounds.back()[names[index]] = values[index];
            }
        }
    }
    return rounds;
}

} // namespace

// An armature's body runs to the next line that starts with "armature ", "for " or "let ". A `let`
// between two parts would therefore end the armature, and the second part would fail for want of a
// heading.
std::vector<ArmatureData> SkeletalParser::parseSkeletalData(std::string_view text) {
    const std::vector<SourceLine> lines = statementsOf(text);
    const auto startsBlock = [](const SourceLine& line) {
        return line.startsWith("armature ") || line.startsWith("for ") || line.startsWith("let ");
    };
    std::vector<ArmatureData> armatures;
    for (auto line = lines.begin(); line != lines.end();) {
        if (line->startsWith("let ")) {
            for (auto& [name, value] : ClipLine(line->number, line->text, constants_).takeOptions()) {
                constants_[name] = std::move(value);
            }
            ++line;
            continue;
        }
        // The rounds start from a copy, so loop names do not leak into `constants_`. Without a
        // `for` there is exactly one round. The loop stops at the last line, so a `for` with
        // nothing after it is reported as a missing armature.
        std::vector<ClipConstants> rounds{constants_};
        for (; line->startsWith("for ") && line + 1 != lines.end(); ++line) {
            rounds = expandLoop(*line, rounds);
        }
        if (!line->startsWith("armature ")) {
            throw ClipError(line->number, "expected \"armature\"");
        }
        const std::span body(line + 1, std::find_if(line + 1, lines.end(), startsBlock));
        // The body is read again for each round, because the constants differ between rounds.
        for (const ClipConstants& constants : rounds) {
            ArmatureBuilder builder({line->number, line->text, constants}, spriteExists_);
            for (const SourceLine& statement : body) {
                builder.read({statement.number, statement.text, constants});
            }
            armatures.push_back(builder.finish());
            if (armatures.back().animations.empty()) {
                throw ClipError(line->number, "an armature needs a clip");
            }
        }
        line += 1 + std::ssize(body);
    }
    return armatures;
}

} // namespace zovav
