/*
 * Holds the short lines the characters say, grouped under list ids, and turns a randomly drawn one
 * into a dialog. The constructor fills the lists with untranslated keys. A caller gets a list from
 * `getDialogs` and asks it for a dialog; only then is a line picked, translated and cut at each
 * "/" into bubbles.
 */
#include "world/map/heroes/ShortPhrasesHolder.h"

#include "framework/text/Translation.h"
#include "framework/util/Random.h"
#include "platform/Log.h"

namespace zovav {

// The empty list is answered first because the random pick needs at least one element to choose
// from.
std::optional<SerDialog> ShortPhraseList::getDialog() const {
    if (list.empty()) {
        return std::nullopt;
    }
    return dialogOf(URandom::getArrayRandomElement(list));
}

// The number of phrases is the number of slashes plus one: "Say cheese!" gives one, "Hi again!/The
// garden missed you." gives two. Even an empty text gives one phrase, with nothing in it.
SerDialog ShortPhraseList::dialogOf(std::string_view line) {
    // A translation marks its bubbles with "/" as its key does; pieces keep their blanks.
    const std::string text = Translation::_(line);
    SerDialog dialog;
    // `rest` is only a view into `text`, which therefore has to live until the loop ends. Each
    // phrase copies its piece, so the returned dialog does not depend on either.
    std::string_view rest = text;
    while (true) {
        const std::size_t cut = rest.find('/');
        SerDialogPhrase& phrase = dialog.phrases.emplace_back();
        // Without a further slash `cut` is `npos`, and `substr` then takes all that is left, so
        // the last piece needs no case of its own.
        phrase.text = std::string(rest.substr(0, cut));
        // The piece is already in the player's language and is no longer a key, so the flag has to
        // go with it.
        phrase.isTranslated = true;
        if (cut == std::string_view::npos) {
            break;
        }
        // Steps over the slash as well. In "A bee!/Hello, little bee." the cut is at 6, so the
        // rest starts at 7 with "Hello"; without the extra 1 the next search would find the same
        // slash again and the loop would not end.
        rest.remove_prefix(cut + 1);
    }
    return dialog;
}

// Each string is both the English wording and the key that `Translation::_` is given later, so
// rewording a line here also changes the key. The order of the calls is the order of `ids_`.
ShortPhrasesHolder::ShortPhrasesHolder() {
    // The first line makes three bubbles: the greeting, the house, and the love it needs. A slash
    // belongs in a line only where a new bubble should begin.
    addList(Hero_Welcome_Day1, {TRANSLATABLE("Hi, {name}!/This is Granny and Grandpa's house./It needs a little love."),
                                TRANSLATABLE("Welcome, {name}!/I'm spending the whole summer here."),
                                TRANSLATABLE("Look at this garden!/Together we can make it bloom again."),
                                TRANSLATABLE("Hello, {name}!/Granny says you're a great helper."),
                                TRANSLATABLE("So many weeds!/Let's win some stars and tidy up.")});
    addList(Hero_Welcome,
            {TRANSLATABLE("Welcome back, {name}!"), TRANSLATABLE("There you are, {name}!/I saved you a cookie."),
             TRANSLATABLE("Hi again!/The garden missed you."), TRANSLATABLE("{name}! Granny just made pancakes."),
             TRANSLATABLE("Good to see you!/Shall we fix something today?"),
             TRANSLATABLE("Hello, {name}!/Grandpa has a new plan. Again."),
             TRANSLATABLE("You're back!/Look how the garden has grown."),
             TRANSLATABLE("I was hoping you'd come today!"), TRANSLATABLE("Hi, {name}!/Ready for a busy day?"),
             TRANSLATABLE("Hooray, you're here!/Let's get to work."),
             TRANSLATABLE("Hello again!/The birds have been singing all morning.")});
    addList(Hero_Watering,
            {TRANSLATABLE("Drink up, little plants!"), TRANSLATABLE("A splash for you, and a splash for you."),
             TRANSLATABLE("Grow big and strong!"), TRANSLATABLE("The sun is hot today./They need lots of water."),
             TRANSLATABLE("Oops, that was my shoe!")});
    addList(Hero_PlayTablet, {TRANSLATABLE("Just one more level!"), TRANSLATABLE("Ooh, a rocket!"),
                              TRANSLATABLE("Look, {name}!/I got three stars!"),
                              TRANSLATABLE("Which cube should I tap?"), TRANSLATABLE("Grandpa wants a turn too."),
                              TRANSLATABLE("Shh, I'm concentrating!"), TRANSLATABLE("This level is tricky!")});
    // Dots do not split a line, only slashes do: "With the flowers behind me..." keeps its dots
    // and "Perfect!" follows in a second bubble.
    addList(Hero_MakeSelfie,
            {TRANSLATABLE("Say cheese!"), TRANSLATABLE("One for my friends back home!"), TRANSLATABLE("Smile, {name}!"),
             TRANSLATABLE("Wait, my hair is a mess!"), TRANSLATABLE("With the flowers behind me.../Perfect!"),
             TRANSLATABLE("Let's pull a silly face!"), TRANSLATABLE("That one is going on the fridge.")});
    addList(Hero_BushesTrees,
            {TRANSLATABLE("This bush looks much happier now."),
             TRANSLATABLE("Grandpa planted this tree when he was a boy."), TRANSLATABLE("I can hear a bird in there!"),
             TRANSLATABLE("Maybe we'll have apples by the end of summer.")});
    addList(Hero_Flowers,
            {TRANSLATABLE("They smell so sweet!"), TRANSLATABLE("Granny's favourite colour!"),
             TRANSLATABLE("Hello, flowers!/Did you sleep well?"), TRANSLATABLE("A bee!/Hello, little bee."),
             TRANSLATABLE("I'll pick one for Granny./Just one!"), TRANSLATABLE("These weren't here yesterday!"),
             TRANSLATABLE("Look, {name}, a new bud!")});
    addList(Hero_Book, {TRANSLATABLE("Just one more chapter..."), TRANSLATABLE("The dragon is about to wake up!"),
                        TRANSLATABLE("I love this part!"), TRANSLATABLE("Granny read me this book when I was little."),
                        TRANSLATABLE("Shh, the story is getting exciting!")});
    // A line is drawn whole, so its bubbles stay together and in order: the wish is always
    // followed by the refusal to tell it.
    addList(Hero_Fountains, {TRANSLATABLE("I can see coins at the bottom!"), TRANSLATABLE("Splash! It tickles."),
                             TRANSLATABLE("I'll make a wish./But I won't tell you what it is!")});
    addList(Hero_Bench,
            {TRANSLATABLE("What a lovely spot for a rest."), TRANSLATABLE("Tea in the garden is the best."),
             TRANSLATABLE("From here I can see the whole garden."), TRANSLATABLE("Sit with me for a minute, {name}.")});
    addList(Hero_Phoning,
            {TRANSLATABLE("Hi, Mum!/Yes, I'm eating my vegetables."),
             TRANSLATABLE("Guess what?/The garden looks better every day!"), TRANSLATABLE("Granny says hello!"),
             TRANSLATABLE("I can't talk long./There's so much to do here!")});
    addList(Hero_Sofas,
            {TRANSLATABLE("So soft!/I could nap right here."), TRANSLATABLE("This sofa is older than Grandpa's jokes."),
             TRANSLATABLE("I found a button under the cushion!"), TRANSLATABLE("Comfy, comfy, comfy."),
             TRANSLATABLE("Let's read a story here tonight."),
             TRANSLATABLE("No jumping on the sofa./That's Granny's rule.")});
    addList(Hero_Photos, {TRANSLATABLE("Is that Granny when she was my age?"),
                          TRANSLATABLE("Grandpa had so much hair!"), TRANSLATABLE("Look, that's me as a baby!"),
                          TRANSLATABLE("This picture was taken right here in the garden."),
                          TRANSLATABLE("Let's take a new one together!")});
    addList(Hero_Clocks,
            {TRANSLATABLE("Tick, tock, tick, tock."), TRANSLATABLE("Is it teatime yet?"),
             TRANSLATABLE("This clock belonged to Grandpa's grandpa."), TRANSLATABLE("It's always five minutes fast."),
             TRANSLATABLE("Oh no, is it that late already?"), TRANSLATABLE("I wonder what's inside it.")});
    addList(Hero_Table,
            {TRANSLATABLE("Something smells delicious!"), TRANSLATABLE("I'll set the plates."),
             TRANSLATABLE("Granny's pie is the best in the world."), TRANSLATABLE("Who left crumbs here?/Not me!"),
             TRANSLATABLE("Let's have dinner outside tonight!")});
}

// The pointer is to the list kept in this holder, so the caller does not own it. Null comes back
// both for an empty id, which is logged, and for an unknown one, which is not, so the result has
// to be checked before use.
const ShortPhraseList* ShortPhrasesHolder::getDialogs(std::string_view id) const {
    if (id.empty()) {
        Log::warning("Trying to access dialog with NULL id");
        return nullptr;
    }
    const auto found = dialogs.find(id);
    return found == dialogs.end() ? nullptr : &found->second;
}

void ShortPhrasesHolder::addList(std::string_view id, std::vector<std::string> lines) {
    // Has to be asked before the insert below, after which the id would always be found. Adding an
    // id a second time replaces its lines but leaves a single entry in `ids_`, at its first place.
    if (!dialogs.contains(id)) {
        ids_.emplace_back(id);
    }
    dialogs.insert_or_assign(std::string(id), ShortPhraseList(std::move(lines)));
}

} // namespace zovav
