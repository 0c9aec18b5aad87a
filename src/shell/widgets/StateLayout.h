#pragma once

#include "framework/util/EnumName.h"
#include "stage/Component.h"

#include <optional>

namespace zovav {

/// Shows one of several named looks of an area. Code names the look; the template says what belongs to it:
///
///     <states id="mode" variants="Full Empty" state="Full">
///       <label when="Full" .../>
///       <data.change when="Empty" target="heart" position="0 40" sprite="ui/life-broken"/>
///     </states>
///
/// Nodes without `when` are never touched.
class StateLayout : public Component {
public:
    /// Shows a variant, or remembers it until the layout starts. Naming the active one does nothing; an unknown one
    /// is logged and changes nothing on screen.
    void setState(std::string_view newState);

    /// The variant named like the enumerator.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void setState(Enum value) { setState(enumName(value)); }

    const std::string& activeState() const { return activeState_; }
    const std::vector<std::string>& variants() const { return variants_; }

    /// Applies the active variant now, even before the start or a second time.
    void flush();

protected:
    /// Attributes: `variants`, `state`; children `<data.change when target [position] [size] [sprite]/>`.
    void configure(Attributes& attributes) override;
    void onStart() override { flush(); }

private:
    /// A node that some variants show or alter.
    struct Member {
        std::vector<std::string> when;
        Handle<Node> node;
        std::optional<glm::vec2> position;
        std::optional<glm::vec2> size;
        std::optional<std::string> sprite;
    };

    bool declares(const std::vector<std::string>& names) const;
    void readChange(Attributes& attributes);
    static void apply(const Member& change);

    std::vector<std::string> variants_;
    std::string activeState_;
    std::vector<Member> shown_;
    std::vector<Member> changes_;
};

/// What a `when` attribute adds to its node. It belongs to the nearest layout above that has those variants.
class StateLayoutNode : public Component {
public:
    /// A variant that the template does not show at first may never be shown: its pages wait until it is drawn.
    bool readsPicturesWhenShown() const override { return !shownAtFirst_; }

protected:
    void configure(Attributes& attributes) override;
    void onCreate() override;

private:
    friend class StateLayout;

    std::vector<std::string> when_;
    bool claimed_ = false;
    bool shownAtFirst_ = true;
};

} // namespace zovav
