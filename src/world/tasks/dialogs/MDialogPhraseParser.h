#pragma once

#include "world/tasks/dialogs/SerAllDialogs.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zovav {

/// A dialog phrase cut into coloured parts, with the wait before each visible character. The book's markup:
/// `*N*` switches to colour N, `**` back to colour 0, `|` pauses before the next character, and `{name}` and `{dog}`
/// stand for the player's and the pet's names, which are shown as they are.
class MDialogPhraseParser {
public:
    enum class Mode {
        Widgetry = 0, ///< The label's colour codes, for the game's viewers.
        Engine = 1,   ///< Rich-text tags with the pauses shown, for previews.
    };

    struct PhrasePart {
        std::string prefix;
        std::u32string text;
        std::string suffix;
        int min = 0; ///< Visible characters before the part.
        int max = 0; ///< Visible characters up to its end.
    };

    static constexpr std::string_view NAME_PLACEHOLDER = "{name}";
    static constexpr std::string_view DOG_PLACEHOLDER = "{dog}";

    MDialogPhraseParser(const SerDialogPhrase& phrase, Mode mode);
    /// Parses `text` as it stands, without translating it.
    MDialogPhraseParser(std::string_view text, Mode mode);

    int getLength() const { return length_; }
    /// The text with its first `visibleLength` visible characters; every colour opened is closed.
    std::string getFormattedPhrase(int visibleLength) const;
    std::string getFullPhrase() const { return getFormattedPhrase(length_); }
    /// Whether the character numbered from 1 costs a letter's wait: false for white space and out of range.
    bool getWaitLetter(int length) const;
    /// The pause marks just before the character numbered from 1.
    int getPause(int length) const;
    const std::vector<PhrasePart>& parts() const { return parts_; }

    /// What stands for the names where the phrase has their placeholders.
    static std::string playerName();
    static std::string dogName();

private:
    struct Letter {
        char32_t character;
        bool literal; ///< Part of a name, never markup.
    };

    void readPhrase(std::string_view phraseText);
    void addPause(int id) { ++pauses_[id]; }
    void closeGroup(PhrasePart part);
    PhrasePart openGroup(int color) const;
    std::string getColorOpening(int id) const;
    std::string getColorClosing() const;
    std::string render(std::u32string_view text) const;

    Mode mode_;
    int length_ = 0;
    std::vector<PhrasePart> parts_;
    std::vector<bool> waitLetter_;
    std::map<int, int> pauses_;
};

} // namespace zovav
