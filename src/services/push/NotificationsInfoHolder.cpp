/*
 * Holds the fixed table of push kinds, each with its timing, its night rule and its wordings, and
 * finds one by its id. The table is built on the first lookup and is not changed afterwards, so
 * callers get a reference into it rather than a copy. Nothing is translated or scheduled at this
 * stage: PushNotificationsManager fetches an entry, takes its timing unless its own caller brought
 * one, and turns the wordings into the contents of a plan.
 */
#include "services/push/NotificationsInfoHolder.h"

#include "framework/text/Translation.h"

#include <algorithm>

namespace zovav {
namespace {

using enum PushNotification::NightMode;

// The times are 64-bit milliseconds, and the catalogue needs that width: 30 days are 30 *
// 86,400,000 = 2,592,000,000 ms, which is more than a 32-bit int can hold.
constexpr int64_t kHour = TimeUtilsMS::kHour;
constexpr int64_t kDay = TimeUtilsMS::kDay;

// Builds the timing of a reminder that comes more than once: `first` counts from the moment of
// planning, `every` is the gap between repeats, and the server may move a repeat by up to 3 hours.
// For example, repeating(4 * kDay, 2, 2 * kDay) starts after 4 days with repeats 2 days apart, so
// its last push comes on day 8 at the latest.
constexpr PushInfoParams repeating(int64_t first, int times, int64_t every) {
    return {.interval = first, .repeatTimes = times, .pushInterval = every, .repeatDiff = 3 * kHour};
}

// Being a local static, the table is created once, on the first call, and lives until the program
// ends. That is what lets `get` hand out references that stay valid. The entries must keep their
// fields in the order in which PushInfo declares them, as designated initializers require.
const std::vector<PushInfo>& catalogue() {
    // The series of reminders are spaced so that each has run out before the next begins: day1
    // ends by day 3, day4 by day 8 and day10 by day 26. Keep this in mind when changing a count or
    // a gap. Entries without timing are zero throughout and would be due at once, so whoever plans
    // them must pass a timing. A variant's id is its place in its list, so inserting or reordering
    // wordings gives the later ones new ids, while appending leaves the old ids alone. The
    // unlimited lives push is cancelled at night because its "one hour left" would be untrue by
    // morning.
    static const std::vector<PushInfo> kinds{
        {.id = PushId::PUSH_ID_PLANNED_REMINDER_0,
         .pushInfoParams = {.interval = 2 * kHour},
         .unnamedVariants = {{TRANSLATABLE("The kettle is on, and the next level is ready.")},
                             {TRANSLATABLE("Those cubes won't pop themselves!"), TRANSLATABLE("Time for a break?")},
                             {TRANSLATABLE("One more star, and the garden gets a little prettier.")},
                             {TRANSLATABLE("Granny has found something in the attic."), TRANSLATABLE("Come and see!")},
                             {TRANSLATABLE("A quick level before the tea gets cold?")}},
         .namedVariants = {{TRANSLATABLE("{name}, the next level is waiting for you!")},
                           {TRANSLATABLE("Your {dog} is sitting at the gate and listening for your steps.")},
                           {TRANSLATABLE("Grandpa needs a hand in the garden."),
                            TRANSLATABLE("Got a minute, {name}?")}}},
        {.id = PushId::PUSH_ID_PLANNED_REMINDER_1,
         .pushInfoParams = repeating(kDay, 2, kDay),
         .unnamedVariants = {{TRANSLATABLE("The sun is up over the garden. Shall we get started?")},
                             {TRANSLATABLE("Your lives are full and the cubes are rested."),
                              TRANSLATABLE("A new day!")},
                             {TRANSLATABLE("Granny has baked a pie, and saved you the biggest slice.")},
                             {TRANSLATABLE("There is still so much to do around the house!")},
                             {TRANSLATABLE("Today feels like a lucky day for a tricky level.")}},
         .namedVariants = {{TRANSLATABLE("The garden has missed you."), TRANSLATABLE("Hello, {name}!")},
                           {TRANSLATABLE("{name}, your {dog} has buried something under the roses again!")},
                           {TRANSLATABLE("{name}, there are stars to be won today.")}}},
        {.id = PushId::PUSH_ID_PLANNED_REMINDER_4,
         .pushInfoParams = repeating(4 * kDay, 2, 2 * kDay),
         .unnamedVariants = {{TRANSLATABLE("The weeds are winning. Come and show them who is in charge!")},
                             {TRANSLATABLE("Free unlimited lives are waiting for you."), TRANSLATABLE("Come back!")}},
         .namedVariants = {{TRANSLATABLE("{name}, the house is much too quiet without you.")},
                           {TRANSLATABLE("Your {dog} keeps bringing the ball, and nobody throws it.")}}},
        {.id = PushId::PUSH_ID_PLANNED_REMINDER_10,
         .pushInfoParams = repeating(10 * kDay, 4, 4 * kDay),
         .unnamedVariants = {{TRANSLATABLE("Grandpa has tried to mend the roof himself. Please hurry.")},
                             {TRANSLATABLE("Everything is just as you left it."), TRANSLATABLE("We miss you!")}},
         .namedVariants = {{TRANSLATABLE("{name}, Granny asks about you every day.")}}},
        {.id = PushId::PUSH_ID_PLANNED_REMINDER_30,
         .pushInfoParams = repeating(30 * kDay, 16, 4 * kDay),
         .unnamedVariants = {{TRANSLATABLE("The gate is always open for you.")},
                             {TRANSLATABLE("The garden is in bloom again."), TRANSLATABLE("It has been a while!")}},
         .namedVariants = {{TRANSLATABLE("{name}, do you remember the old house on the hill?")},
                           {TRANSLATABLE("Your {dog} still waits for you on the porch, {name}.")}}},
        {.id = PushId::PUSH_ID_CONSTRUCTION_1,
         .unnamedVariants = {{TRANSLATABLE("The builders have finished their first job. Come and look!")}}},
        {.id = PushId::PUSH_ID_CONSTRUCTION_2,
         .unnamedVariants = {{TRANSLATABLE("The paint is dry, and it looks wonderful.")}}},
        {.id = PushId::PUSH_ID_CONSTRUCTION_3,
         .unnamedVariants = {{TRANSLATABLE("The last nail is in. Time to cut the ribbon!")}}},
        {.id = PushId::PUSH_ID_CONSTRUCTION_X,
         .unnamedVariants = {{TRANSLATABLE("Come and see how it has turned out."), TRANSLATABLE("The work is done!")}}},
        {.id = PushId::PUSH_ID_FULL_LIVES,
         .unnamedVariants = {{TRANSLATABLE("Five hearts, ready to go."), TRANSLATABLE("Your lives are full!")},
                             {TRANSLATABLE("All your lives are back. That level has no chance now!")},
                             {TRANSLATABLE("Well rested? Your lives certainly are.")}},
         .namedVariants = {{TRANSLATABLE("{name}, your lives are full again!")},
                           {TRANSLATABLE("Your {dog} has fetched all five lives back for you.")},
                           {TRANSLATABLE("You have five fresh lives."), TRANSLATABLE("Another try, {name}?")}}},
        {.id = PushId::PUSH_ID_UNLIMITED_LIVES,
         .nightMode = cancel,
         .unnamedVariants = {{TRANSLATABLE("Your unlimited lives end in an hour. Make the most of them!")},
                             {TRANSLATABLE("Play as much as you like while you can."), TRANSLATABLE("One hour left!")},
                             {TRANSLATABLE("One more hour in which losing costs nothing.")}}},
        {.id = PushId::PUSH_ID_DAILY_BONUS,
         .pushInfoParams = {.interval = NotificationsInfoHolder::DAILY_BONUS_USAGE_INTERVAL},
         .nightMode = deliver,
         .unnamedVariants = {{TRANSLATABLE("Give it a spin and see what you win."),
                              TRANSLATABLE("The wheel is ready!")},
                             {TRANSLATABLE("Today's prize is still on the wheel.")},
                             {TRANSLATABLE("Coins or boosters? Only the wheel knows.")},
                             {TRANSLATABLE("Grandpa has oiled the wheel for your daily spin.")}},
         .namedVariants = {{TRANSLATABLE("{name}, your daily spin is waiting!")},
                           {TRANSLATABLE("The wheel is ready to spin."), TRANSLATABLE("Feeling lucky, {name}?")},
                           {TRANSLATABLE("Your {dog} is guarding today's prize for you.")},
                           {TRANSLATABLE("Spin the wheel, {name}, before your {dog} does!")}}},
        {.id = PushId::PUSH_ID_COINS_POPUP_REWARDED,
         .pushInfoParams = {.interval = NotificationsInfoHolder::COINS_POPUP_REWARDED_USAGE_INTERVAL},
         .nightMode = deliver,
         .unnamedVariants = {{TRANSLATABLE("A new video is waiting in the shop."), TRANSLATABLE("Free coins!")}}},
    };
    // Callers share this one table, so it is handed out as const.
    return kinds;
}

} // namespace

// The reference points into the static table, so it may be kept for as long as the program runs.
const PushInfo& NotificationsInfoHolder::get(std::string_view pushId) {
    // A linear search that compares only the `id` field of each entry. The first match wins, so an
    // id must appear once in the table; a second entry with the same id would never be found.
    const auto found = std::ranges::find(catalogue(), pushId, &PushInfo::id);
    if (found == catalogue().end()) {
        // An unknown id is a programming error and not a state to recover from: a new constant in
        // `PushId` needs an entry in the table before anyone plans it.
        throw std::invalid_argument("There is no push named " + std::string(pushId));
    }
    return *found;
}

} // namespace zovav
