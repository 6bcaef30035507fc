#include "world/companions/bot_creator.h"

#include "world/companions/bot.h"

namespace gravewick {

void bot_creator::bring_companions() {
    const int party = game().in_mode(game_mode::challenge) ? 0 : game().choices.botti;
    const double spread = party > 1 ? 10 : 0;
    for (int number = 1; number <= party; ++number) {
        auto& companion = create<bot>(position + vec2{random().real(spread), 0});
        // The marker may stand on the floor, and nobody starts with his feet in that.
        companion.drop_to_contact(random().real(spread));
        companion.clothes = companion_outfit(game(), number);
        companion.name = companion_name(game(), number);
    }
    match().bots += party;
    remove();
}

}  // namespace gravewick
