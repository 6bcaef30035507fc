#pragma once

#include "frame/game_object.h"

/// The four buttons of the social room.
namespace gravewick {

/// Sinks in while it is pressed, and acts when the pointer is let go over it.
class social_button : public game_object {
public:
    static constexpr kind_of<social_button, game_object> kind{"social_button"};

protected:
    explicit social_button(sprite_id picture);

    virtual void run_action() = 0;
    /// Whether it has nothing left to give.
    virtual bool spent() const { return false; }
    /// Whether a release runs its action. The network's buttons wait for its settings, and for a reward not yet taken.
    virtual bool ready() const { return game().config.social_network && !spent(); }
    void draw(canvas& canvas) override;

private:
    void on_input() override;
};

/// Recommends the game on the player's feed, for a reward, once in a profile.
class advertiseus_facebook final : public social_button {
public:
    static constexpr kind_of<advertiseus_facebook, social_button> kind{"advertiseus_facebook"};
    advertiseus_facebook();

private:
    void run_action() override;
    bool spent() const override { return profile().pointsgiven; }
};

/// Opens our page, for a reward, once in a profile. It needs no login.
class likeus_facebook final : public social_button {
public:
    static constexpr kind_of<likeus_facebook, social_button> kind{"likeus_facebook"};
    likeus_facebook();

private:
    void run_action() override;
    bool spent() const override { return profile().likeus; }
    bool ready() const override { return social_button::ready() && !game().config.social_page_url.empty(); }
};

class logout_facebook final : public social_button {
public:
    static constexpr kind_of<logout_facebook, social_button> kind{"logout_facebook"};
    logout_facebook();

private:
    void run_action() override;
};

class back_facebook final : public social_button {
public:
    static constexpr kind_of<back_facebook, social_button> kind{"back_facebook"};
    back_facebook();

private:
    void run_action() override;
    bool ready() const override { return true; }
    void draw(canvas& canvas) override;
};

}  // namespace gravewick
