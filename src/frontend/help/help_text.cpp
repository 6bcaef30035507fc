/*
 * Holds the words of the help page and hands them out with the height at which each text starts.
 * The control texts come in three versions, of which the platform picks one; the rest is shared.
 * Lines are broken by hand with `#` and indented with spaces, and the heights are fixed, so a text
 * that grows does not push the next one down: the heights below and those of the pictures in
 * `help` have to be changed with it.
 */
#include "frontend/help/help_text.h"

#include <string_view>

namespace gravewick {
namespace {

// The legend is joined to the shared one, while the summary becomes a passage of its own.
struct control_help {
    std::string_view legend;  ///< The marks of the picture that are controls.
    std::string_view summary;
};

// The numbers go on at 6, since the shared legend stops at 5. The last lines of the summary
// describe the two stick schemes and the layout editor, so they have to change with those screens.
constexpr control_help touch_help{
    "6. Weapons. Tap one to draw it, and again to reload.#"
    "      The katana and the grenades have buttons of their own.#"
    "7. The moving pad.#"
    "      Slide left or right to walk, and up to jump.#"
    "8. The crosshair shows where your bullets will go.#"
    "9. The buy/use button.#"
    "      It shows up when you stand at something. Tap it.#"
    "10. The shooting and aiming pad.#"
    "      Touch it to aim, and pull out of its ring to fire.",

    "CONTROLS#"
    "      Left thumb: walk and jump.#"
    "      Right thumb: aim; pull further out to fire.#"
    "      Grenade: tap its button, aim, and lift your thumb.#"
    "      Meat: tap its button to drop the bait.#"
    "      Backpack: set up turrets, barricades and mines.#"
    "      Top right corner: pause.##"
    "In OPTIONS you can choose between pads that stay put and#"
    "pads that appear under your thumbs, and with CHANGE HUD#"
    "move the buttons to wherever you like them.",
};

// Marks 7 and 10 belong to touch screens, yet they keep their entries: the same marked picture is
// drawn on every platform, and a number on it without a line here would go unexplained.
constexpr control_help desktop_help{
    "6. Weapons. Change with 1, 2 or the wheel; R reloads.#"
    "      3 draws the katana, the right button throws a grenade.#"
    "7. The moving pad is for touch screens.#"
    "      Walk with A and D, and jump with W.#"
    "8. The crosshair follows your mouse.#"
    "9. The buy/use button.#"
    "      It shows up when you stand at something. Press E.#"
    "10. The shooting and aiming pad is for touch screens too.#"
    "      Aim with the mouse, and fire with its left button.",

    "CONTROLS#"
    "      A, D: walk.   W: jump.#"
    "      Mouse: aim.   Left button: fire.#"
    "      Right button: throw a grenade.#"
    "      1, 2, wheel: change gun.   3: katana.   R: reload.#"
    "      E: buy, open, use.#"
    "      Q: drop rotten meat.   G: lay a land mine.#"
    "      I: the backpack, with your turrets and barricades.#"
    "      H: quick save, and carry on in OUTDOOR ACTIVITY.#"
    "      Esc: pause.#"
    "      Backspace: back, in the menus.",
};

// The legend has nine lines, as in the other two versions, so it ends at the same height on each
// platform. The summary is two lines shorter than theirs, which only leaves more space below it.
constexpr control_help console_help{
    "6. Weapons. Y changes gun and X reloads.#"
    "      B draws the katana, LB throws a grenade.#"
    "7. The moving pad is your left stick.#"
    "      Push it left or right to walk, and up to jump.#"
    "8. The crosshair shows where your bullets will go.#"
    "9. The buy/use button.#"
    "      It shows up when you stand at something. Press A.#"
    "10. The shooting and aiming pad is your right stick.#"
    "      Aim with it, and fire with RB.",

    "CONTROLS#"
    "      Left stick: walk; push up to jump.#"
    "      Right stick: aim; click it to drop rotten meat.#"
    "      RB: fire.#"
    "      LB: hold to ready a grenade, let go to throw it.#"
    "      Y: change gun.   B: katana.   X: reload.#"
    "      A: buy, open, use.#"
    "      SELECT: the backpack, with turrets and barricades.#"
    "      START: pause.",
};

// Ends without a `#`, because `help_text` puts one between this and the platform's legend. Six
// lines here and nine there make 15, which have to fit between 320 and the rule at 780.
constexpr std::string_view legend =
    "1. Zombies left in this round.#"
    "      Kill them all and the next round begins.#"
    "2. Your score, your XP or your next cup, by game mode.#"
    "3. Bullets: in the magazine / in your pockets.#"
    "4. Cash. Walk over what the dead drop to collect it.#"
    "5. The current round. Each is worse than the last.";

// The prices, 300$ and 1500$, are plain words that nothing here ties to the game's own values, so
// a new price has to be written here as well.
constexpr std::string_view introduction =
    "The dead got up, and nobody told them to lie down again.#"
    "The police are gone, the lights are going, and all you have#"
    "is a weapon and a little cash.#"
    "A hint: nobody leaves Gravewick. You only stay longer.##"
    "The idea is simple. Kill zombies, earn cash, survive as long#"
    "as you can. They come in rounds, and every round brings more#"
    "of them, and tougher. Aim for the head. A pistol and a#"
    "katana will see you through the first few; after that they#"
    "are not enough.##"
    "Cash buys firepower. Walk up to a gun on a wall to buy it:#"
    "you can carry two. Cash also opens doors, to better guns and#"
    "more room to run, and switches on the jump pads.#"
    "The cursed fridge takes 300$ and gives you a weapon, or a#"
    "piece of rotten meat, which zombies like even more than you.#"
    "The upgrade machine makes the gun in your hand far meaner,#"
    "for 1500$.##"
    "Now and then a zombie drops a power-up: health, ammo, cash,#"
    "adrenaline or a harder hit. Be quick, they do not last.";

// The three maps with a phone agree with the three entries of `map_bot` in the profile. Level 20
// and the rounds of the cups are plain words, to be kept in step by hand.
constexpr std::string_view modes =
    "SURVIVAL#"
    "      Just you and your score. When you die it goes on the#"
    "      online highscore list of that map. Beat everyone.##"
    "WWZ (Weekend With Zombies)#"
    "      The only mode that earns XP. Level up, finish the daily#"
    "      mission, and unlock maps and other content.##"
    "CHALLENGE#"
    "      Opens at level 20, and you go in alone. Reach rounds#"
    "      10, 15, 25 and 30 to win the four cups of each map.##"
    "BOTS#"
    "      Old mobile phones are hidden in three of the maps.#"
    "      Each one you find lets you call one more companion.#"
    "      When one of you goes down, the others can revive him.";

// Taking one perk along matches the single `perk_selected` beside the array of owned ones. Under
// an entry the wrapped lines carry twelve spaces, six more than the entry itself, so that its name
// stands out.
constexpr std::string_view player_menu =
    "Beside the modes is your record: rank, level, XP, kills,#"
    "accuracy, and how much of your life you have wasted here.#"
    "Drag it to read on.##"
    "The PLAYER button at the top left leads to your own room:##"
    "      SKILLS: every level gives a point to spend on them;#"
    "            they count in WWZ alone.#"
    "      WEAPONRY: unlock more guns for the fridge to give.#"
    "      ACCESSORIES: turrets, barricades, mines and other#"
    "            supplies, which a match uses up (CHALLENGE#"
    "            takes none along).#"
    "      PERKS: buy as many as you like, then choose the one#"
    "            that you take along.#"
    "      CLOTHES: dress and name yourself and your companions.#"
    "      TROPHIES: what you have done, and what is left to do.##"
    "Everything is saved as soon as it happens.";

// Starts at 3125, and the next headline stands at 3270, which leaves 145 for these four lines. A
// much longer text would run into that headline.
constexpr std::string_view vok_points =
    "You earn VOK-Points by levelling up, with trophies, with#"
    "daily missions and with CHALLENGE cups.#"
    "Spend them on perks, maps, clothing, weapons and supplies.#"
    "Unlike cash, they are still yours when you die.";

// This text and the four after it open with a title of their own and start 55 below their picture:
// 3320 in `specimens`, 3375 here.
constexpr std::string_view normal_zombies =
    "THE NORMAL ONES#"
    "Your neighbours, as were. One is no trouble. Twenty are.#"
    "      Speed: normal#"
    "      Health: normal#"
    "      Special: none";

// The one who spits is described here because the page has five pictures for five zombie texts,
// and no separate place for him.
constexpr std::string_view runners =
    "THE CRAZY ONES#"
    "Half out of their shirts and wholly out of their minds.#"
    "From round 10 on. They run, and they jump: standing on a#"
    "crate will not save you. Shoot them first.#"
    "      Speed: fast#"
    "      Health: weak#"
    "      Special: jumping##"
    "From round 13 on they bring a friend who spits. He is as#"
    "frail as he looks, so do not give him the time to aim.";

// Comes before the fat ones although round 20 is later than 15. The heights decide the order on
// the page, so exchanging the two means exchanging their pictures' heights in `specimens` as well.
constexpr std::string_view mummies =
    "THE MUMMIES#"
    "From round 20 on. Buried with their gold and still not#"
    "satisfied: every hit knocks 10$ off you. They come apart#"
    "easily, as long as you keep them at arm's length.#"
    "      Speed: fast#"
    "      Health: weak#"
    "      Special: stealing##"
    "If you are carrying a fortune by then, you are doing it#"
    "wrong. Spend it: upgrade your guns, open the way to a place#"
    "with two exits, and keep some meat for when both are full.";

constexpr std::string_view fat_zombies =
    "THE FAT ONES#"
    "From round 15 on. They soak up bullets, head shots mean#"
    "nothing to them, and they make a mess when they go.#"
    "      Speed: slow#"
    "      Health: good#"
    "      Special: crouching";

// The doctor and the closing warning follow in the same passage, since the last picture, at 4845,
// belongs to the first part.
constexpr std::string_view elite =
    "S.W.A.T.#"
    "From round 25 on. Helmet, armour and a shield. Once the#"
    "shield is gone there is nothing to slow them down.#"
    "      Speed: fast#"
    "      Health: very good#"
    "      Special: elite##"
    "THE DOCTOR#"
    "Still in his grave, for now. Should he make a house call,#"
    "do not let him touch you: his bill is all that you have.##"
    "And if the music changes, something big is on its way.";

// Used twice, at 780 below the legend and at 5240 to close the page. With the page scrolled to its
// end, at -5000, the second one stands at 240 in the view.
constexpr std::string_view rule = "====================================================";

const control_help& help_for(platform_kind platform) {
    if (platform == platform_kind::touch) return touch_help;
    // Console is what remains after the other two, so a platform added later would get its words
    // until it has a case here.
    return platform == platform_kind::desktop ? desktop_help : console_help;
}

}  // namespace

std::vector<help_passage> help_text(platform_kind platform) {
    const control_help& controls = help_for(platform);
    // The numbers are heights from the top of the page, on the same scale as `headlines` and
    // `specimens`: the headline at 2045 has its text at 2095. `help` draws each passage at its own
    // height, so the place in this list does not matter for the screen.
    return {
        {320, std::string(legend) + "#" + std::string(controls.legend)},
        {780, std::string(rule)},
        {975, std::string(introduction)},
        {1600, std::string(controls.summary)},
        {2095, std::string(modes)},
        {2610, std::string(player_menu)},
        {3125, std::string(vok_points)},
        {3375, std::string(normal_zombies)},
        {3655, std::string(runners)},
        {4095, std::string(mummies)},
        {4570, std::string(fat_zombies)},
        {4900, std::string(elite)},
        {5240, std::string(rule)},
    };
}

}  // namespace gravewick
