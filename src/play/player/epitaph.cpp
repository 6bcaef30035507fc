/*
 * Builds the death text from the round reached and one random remark, with ten remarks to draw
 * from in the first round and three more in later ones.
 */
#include "play/player/epitaph.h"

#include <vector>

#include "engine/text.h"

namespace gravewick {

std::string choose_epitaph(game& game) {
    const bool first_round = game.match.level == 1;
    const std::string round = std::to_string(game.match.level);
    std::vector<std::string> remarks{
        "YOU ARE DEAD",
        "YOU FAILED",
        first_round ? "OMNOMNOMNOMN#-ZOMBIE" : "\"OMNOMNOMNOMN\"#-ZOMBIE",
        "THERE'S OUR HERO!?",
        "YOU CAN DO BETTER",
        "GET UP!",
        "ALL IS GOOD",
        "WHAT IF I TOLD YOU..#THAT YOU DON'T#HAVE TO DIE IN ROUND " + round,
        "BAD LUCK " + verbatim(game.profile.rank_name),
        "YOLO?",
    };
    if (first_round) return "YOU SURVIVED 1 ROUND!?#" + game.random().pick(remarks);

    // Added after the first round has returned, so these cannot turn up there. Round 7 reads "7
    // ROUNDS..." above the remark.
    remarks.insert(remarks.end(), {"Died?#Ain't nobody got#time fo dat!", "round " + round + "?#So much win!",
                                   "And I'm not even mad"});
    return "YOU SURVIVED FOR:#" + round + " ROUNDS...#" + game.random().pick(remarks);
}

}  // namespace gravewick
