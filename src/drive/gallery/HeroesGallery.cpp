/*
 * Registers one gallery entry for each hero, which fills a four by four sheet with that hero's
 * puppet. showCast spends the cells in a fixed order: four headings, four walking poses, the
 * motions from the table, and for pets three outfits. addCell makes each cell and hands back the
 * puppet's Animator, which showCast then turns, dresses and plays. A running index links them, so
 * the order of the calls is the order on the sheet.
 */
#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "drive/Script.h"
#include "drive/gallery/FilmStrip.h"
#include "shell/skeletal/Animator.h"
#include "stage/templates/Templates.h"
#include "world/map/heroes/HeroAnimatorStates.h"
#include "world/map/heroes/PetHeroes.h"
#include "world/map/heroes/Visitors.h"

#include <fmt/format.h>

namespace zovav {
namespace {

/// A motion to show, by the state that plays it, with the prop in the hand.
struct Shown {
    // Handed to Animator::play as it stands, and also the cell's caption.
    const char* state;
    // A template's name, or an empty string for a bare hand. It must not be null, as showCast
    // reads its first character.
    const char* prop;
};

struct Cast {
    // Ends the gallery entry's title and, for a pet, is the key by which lookOf finds the skin and
    // the cloth, so it can't be changed as a mere label.
    const char* name;
    const char* puppet;
    // The sheet has eight cells left after the headings and the walk, so a person has room for
    // eight motions and a pet, with its three outfits, for five.
    std::vector<Shown> motions;
    /// A pet's other skin and its cloth, each shown on its own and then together.
    const char* skin = nullptr;
    // Looked at only when a skin is set too, so a cloth alone would add no cells.
    const char* cloth = nullptr;
    /// Jacob's last motion is shown in his tunic.
    bool tunic = false;
};

// The list is static because the gallery entries keep references to its elements and use them long
// after addHeroesGallery has returned.
const std::vector<Cast>& cast() {
    static const std::vector<Cast> all{
        {"girl",
         "puppet-girl",
         {{"watering", "prop-watering-can"},
          {"sweeping", "prop-broom"},
          {"sitting_drinking_tea", "prop-tea-cup"},
          {"reading", "prop-book"},
          {"phone", "prop-phone"},
          {"work_rake_hight", "prop-rake"},
          {"take_photo", "prop-camera"},
          {"wave_two_hands", ""}}},
        {"granny",
         "puppet-granny",
         {{"watering", "prop-watering-can"},
          {"cooking", "prop-whisk"},
          {"read_book", "prop-yellow-book"},
          {"salver_in_hands", "prop-salver"},
          {"dust_clean", "prop-duster"},
          {"sitting_drinking_tea", "prop-tea-cup"},
          {"phone", "prop-phone"},
          {"dance", ""}}},
        {"grandpa",
         "puppet-grandpa",
         {{"work_hammer_stand", "prop-hammer"},
          {"newspaper_read", "prop-newspaper"},
          {"work_dig_stand", "prop-grandpa-shovel"},
          {"paint", "prop-brush"},
          {"sitting_drink", "prop-tea-cup"},
          {"phone", "prop-phone"},
          {"small_scratch_head", ""},
          {"laugh", ""}}},
        {"lin",
         "puppet-lin",
         {{"work_net", "prop-net"},
          {"work_plant", ""},
          {"small_happy", ""},
          {"small_don't_know", ""},
          {"applause", ""},
          {"small_amazed_sad", ""},
          {"small_hands_explain", ""},
          {"small_finger_up", ""}}},
        {"neighbour",
         "puppet-neighbour",
         {{"work_hammer_sit", "prop-hammer"},
          {"paint", "prop-spray"},
          {"give_present_bouquet", "prop-bouquet"},
          {"work_tool_case", "prop-tool-case"},
          {"put_game", "prop-board-game"},
          {"work_drill_stand", "prop-drill"},
          {"small_scratch_head", ""},
          {"play_guitar", "prop-guitar"}}},
        {"catowner",
         "puppet-catowner",
         {{"give_present_book", "prop-book-small"},
          {"small_shake_head", ""},
          {"small_hands_explain", ""},
          {"small_delight", ""},
          {"show_present", ""},
          {"small_splashes_with_hands", ""},
          {"small_think", ""},
          {"sit", ""}}},
        {"friedrich",
         "puppet-friedrich",
         {{"drink_tea", "prop-tea-cup"},
          {"read", "prop-book"},
          {"applause_sit", ""},
          {"make_statue", "prop-elephant-statue"},
          {"hold_gift_box", "prop-gift-box"},
          {"evaluates", "prop-paddle"},
          {"sit", ""},
          {"light_in_hands", "prop-lamp"}}},
        {"stylist",
         "puppet-stylist",
         {{"small_think", ""},
          {"small_hands_explain", ""},
          {"small_delight", ""},
          {"applause", ""},
          {"small_finger_up", ""},
          {"sit", ""},
          {"dance", ""},
          {"small_hands_crossed", ""}}},
        {"gardener",
         "puppet-gardener",
         {{"work_with_rake", "prop-rake"},
          {"give_present_box", "prop-parcel"},
          {"small_approve", ""},
          {"small_think", ""},
          {"small_splashes_hands", ""},
          {"small_laugh", ""},
          {"small_applause", ""},
          {"sit", ""}}},
        {"jacob",
         "puppet-jacob",
         {{"cut", "prop-knife"},
          {"take_pot", "prop-soup-pot"},
          {"champion_cup", "prop-champion-cup"},
          {"small_delight", ""},
          {"small_hands_explain", ""},
          {"small_surprised", ""},
          {"small_think", ""},
          {"sit", ""}},
         nullptr,
         nullptr,
         true},
        {"lucas",
         "puppet-lucas",
         {{"play_cello", "prop-bow"},
          {"gift_music_box", "prop-music-box"},
          {"small_hands_explain", ""},
          {"sit", ""},
          {"small_think", ""},
          {"applause", ""},
          {"small_delight", ""},
          {"dance", ""}}},
        {"mom",
         "puppet-mom",
         {{"small_hands_explain", ""},
          {"small_think", ""},
          {"small_delight", ""},
          {"applause", ""},
          {"small_finger_up", ""},
          {"sit", ""},
          {"phone", "prop-phone"},
          {"wave_two_hands", ""}}},
        {"orchid",
         "puppet-orchid",
         {{"eat_pancakes", "prop-pancakes"}, {"wag_tail", ""}, {"hunting", ""}, {"lie", ""}, {"jump_out", ""}},
         "tabby",
         "bandana"},
        {"martha",
         "puppet-martha",
         {{"carry_ball", "prop-pet-ball"},
          {"trick_apport", "prop-branch"},
          {"small_sniffing", ""},
          {"sit", ""},
          {"bark", ""}},
         "choc",
         "scarf"},
        {"peach",
         "puppet-peach",
         {{"yawn", ""}, {"trick", ""}, {"play", ""}, {"guilty", ""}, {"sleep", ""}},
         "spotty",
         "bowtie"},
    };
    return all;
}

// Sixteen cells, which each hero in the table fills exactly: 4 headings, 4 walking poses and 8
// motions, or 5 motions and 3 outfits. A seventeenth, index 16, would get row -1 and lie below the
// sheet.
constexpr glm::ivec2 kGrid{4, 4};
/// Screen units to a map unit.
constexpr float kZoom = 170;
constexpr Color kLawn = Color::rgb(0x8fcf6a);

// Stands a puppet in a new cell and gives it the hero states, which has to come before a caller
// plays one of them by name. The returned Animator belongs to the puppet under the cell's ground
// node.
Animator& addCell(Node& sheet, int index, const Cast& who, const std::string& caption) {
    Node& frame = FilmStrip::addFrame(sheet, index, kGrid, caption, kLawn);
    Node& ground = frame.addChild();
    // Sets the feet's level above the caption, which addFrame centres 16 units over the same edge.
    ground.setY(frame.rect().min.y + 34);
    // The scale sits on a node of its own, so the puppet and a prop in its hand grow together
    // while the frame and its caption keep to screen units.
    ground.setScale(kZoom);
    Node* made = Templates::Instance().instantiate(who.puppet, ground);
    // A template that can't be made and one without an Animator end alike, in the failure below,
    // so a wrong name stops the script rather than leaving an empty cell.
    Animator* puppet = made ? made->findFirst<Animator>() : nullptr;
    if (!puppet) {
        throw ScriptFailure(fmt::format("there is no puppet {}", who.puppet));
    }
    puppet->setStates(heroAnimatorStates());
    return *puppet;
}

void showCast(Driver& driver, const Cast& who) {
    Node& sheet = FilmStrip::coverScreen(driver);
    int index = 0;
    // Positive x heads right and negative y towards the viewer, as the captions tell.
    const std::pair<const char*, glm::vec2> facings[] = {
        {"front right", {1, -1}}, {"front left", {-1, -1}}, {"back right", {1, 1}}, {"back left", {-1, 1}}};
    for (const auto& [caption, heading] : facings) {
        addCell(sheet, index++, who, caption).setHeading(heading);
    }
    // Two cells for each of two opposite headings: steps 0 and 1 go front right, 2 and 3 back
    // left. Within a pair, play is given 0.05 and then 0.22, so the two don't show the same pose.
    for (int step = 0; step < kGrid.x; ++step) {
        Animator& walker = addCell(sheet, index++, who, fmt::format("walk {}", step + 1));
        // The walk has no state of its own in this table: it is the default state, played with the
        // walking speed set to 1.
        walker.setFloat(Animator::WalkSpeed, 1);
        walker.setHeading(step < 2 ? glm::vec2{1, -1} : glm::vec2{-1, 1});
        walker.play(walker.defaultState(), static_cast<float>(step % 2) * 0.17f + 0.05f);
    }
    for (const Shown& motion : who.motions) {
        // Compares addresses, not names, to find the last motion, so the loop must go over the
        // elements by reference; with copies it would never match.
        const bool dressed = who.tunic && &motion == &who.motions.back();
        Animator& actor = addCell(sheet, index++, who, dressed ? fmt::format("{} tunic", motion.state) : motion.state);
        if (dressed) {
            actor.setLook(std::string(JacobHero3D::kTunic.layer), JacobHero3D::kTunic.look(JacobHero3D::materialTunic));
        }
        actor.play(motion.state, 0.1f);
        if (*motion.prop) {
            // The prop becomes a child of the actor's hook, so it follows the hand and takes on
            // the cell's scale.
            Templates::Instance().instantiate(motion.prop, actor.hook());
        }
    }
    if (who.skin) {
        // Null stands for a part that is not worn. The caption leaves it blank and the loop below
        // skips it, so the puppet keeps its own look there.
        const std::pair<const char*, const char*> dressed[] = {
            {who.skin, nullptr}, {nullptr, who.cloth}, {who.skin, who.cloth}};
        for (const auto& [skin, cloth] : dressed) {
            Animator& pet = addCell(sheet, index++, who, fmt::format("{} {}", skin ? skin : "", cloth ? cloth : ""));
            // Skin and cloth lie on different layers, so the third outfit can set both on one pet
            // without the second replacing the first.
            for (const auto& [type, name] :
                 {std::pair{ModificationType::Skin, skin}, std::pair{ModificationType::Cloth, cloth}}) {
                if (name) {
                    pet.setLook(std::string(MetaGameHero3D::layerOf(type)),
                                MetaGameHero3D::lookOf(who.name, type, name));
                }
            }
            // addCell has already moved the index on. After five motions the outfits take cells 13
            // to 15 and see 14, 15 and 16 here, so they face right, left and right.
            pet.setHeading(index % 2 ? glm::vec2{-1, -1} : glm::vec2{1, -1});
        }
    }
}

} // namespace

// Nothing is built here: each entry holds a function that makes its sheet when it is run. It
// captures the hero by reference, which holds because cast() keeps its list for the whole run.
void addHeroesGallery(Gallery& gallery) {
    for (const Cast& who : cast()) {
        auto& entry =
            gallery.add(fmt::format("world/Heroes-{}", who.name), [&who](Driver& driver) { showCast(driver, who); });
        entry.seconds = 0.6f;
    }
}

} // namespace zovav
