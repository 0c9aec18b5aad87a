/*
 * Builds the one table that tells the animator which puppet motion plays each named state. The
 * text block is read word by word: a word ending in a colon sets the current motion, and the words
 * after it become states of that motion until the next colon. The result is built on the first
 * call and shared by all later ones.
 */
#include "world/map/heroes/HeroAnimatorStates.h"

#include <sstream>

namespace zovav {
namespace {

// Each line is a motion of the puppets, then the states that play it. The states keep the names that the actions,
// the task scripts and `isBusy` use; a character without the motion stands idle in it.
constexpr std::string_view kStates = R"(
cheer: applause delight laugh satisfied small_applause small_approve small_delight small_happy small_laugh
    small_laught small_suprised_good small_surprised stay_wave_tail wag_tail
dance: dance follow_tail play play_cello play_guitar small_play small_splashes_hands
    small_splashes_with_hands
hold: carry_ball champion_cup choose_dress draw_sketch gift_music_box gift_package give_cookbook
    give_present_book give_present_bouquet give_present_box hold_gift_box hold_map hold_papers
    hold_photo_album invite_guests put_game put_vinyl salver_in_hands show_alice_dress show_clock
    show_photo show_present take_photo teach_trick throw_toy
jump: jump jump_out jumpout stand_onlegs trick trick_apport
lie: bath lie sleep yawn
phone: phone phone_end phone_progress phone_start
read: evaluates hold_letter newspaper_read read read_book read_letter reading reading_textbook take_book
    with_book_open
sad: guilty shy small_amazed_sad small_hands_no small_hands_onbreast_scared small_head_no small_scared
    small_scold_hand small_shake_head
sit: applause_sit paint_sit play_with_cat_sit sit sit_sad sit_stroke_cat sitting sitting_drink
    sitting_drinking_tea sitting_idle sitting_read sitting_reading small_think_sit work_dig_sit
    work_hammer_sit work_with_mount_sit
talk: bark small_hands_crossed small_hands_explain small_hands_on_belt small_hands_onwaist small_hold_arms
think: listen_to_music small_cough small_don't_know small_finger_up small_scratch_head small_think
wave: wave_two_hands
work_high: dust_clean hunting light_in_hands mirror paint paint_stand painting_wall work_drill_stand
    work_hammer_stand work_hands_up work_net work_rake_hight work_restore_papers_stand work_screwdriver
    work_spray_bush
work_low: bend_over cooking cut drink_tea eat eat_pancakes eating find_dog_stand fireplace_bend_over
    make_statue rub_cello serve_table small_sniffing sniffing sweeping take_pot tasting turn_off_oven
    wash watering work_clean_fireplace work_dig_stand work_floor work_hammer_stand_low work_hands
    work_mop work_plant work_plants work_rake work_restore_plate work_tool_case work_with_hammer_restore
    work_with_rag work_with_rake
)";

/// Played once and held: the start and end of a call, the leap off a bench.
constexpr std::string_view kHeld[] = {"phone_start", "phone_end", "jump_out", "jumpout"};

} // namespace

// The static local is filled by the lambda once, on the first call, and the language makes other
// threads wait for that. Callers get a reference that stays good until the program ends.
const AnimatorStateTable& heroAnimatorStates() {
    static const AnimatorStateTable table = [] {
        AnimatorStateTable built;
        std::istringstream lines{std::string(kStates)};
        std::string word;
        std::string motion;
        // Extraction splits at any white space, so the line breaks and indents in the block carry
        // no meaning. A continued line stays with its motion because no new word with a colon has
        // come.
        while (lines >> word) {
            if (word.ends_with(':')) {
                // Drops the colon: "cheer:" makes the motion "cheer", and "applause" after it is
                // added as a state of "cheer". A state put before the first heading would get an
                // empty motion.
                motion = word.substr(0, word.size() - 1);
            } else {
                // The last argument is false just for the names in `kHeld`: "phone_start" gets
                // false, "phone_progress" true. The whole word is compared, so a new state that
                // should play once has to be listed there too.
                built.add(word, motion, std::ranges::find(kHeld, word) == std::end(kHeld));
            }
        }
        return built;
    }();
    return table;
}

} // namespace zovav
