/*
 * Starts the social service and follows its status with a timer that re-arms itself until login is
 * settled, keeping the outcome in the shared online state.
 */
#include "frontend/online/Facebook_Init.h"

namespace gravewick {
namespace {

constexpr int poll_interval = 30;

}  // namespace

void Facebook_Init::on_create() {
    game().ports().social.initialise();
    arm(poll, 1);
}

void Facebook_Init::on_timer(int /*slot*/) {
    social_port& social = game().ports().social;
    online_state& online = game().online;
    const std::string status = social.status();
    game().device().debug_log("facebook status: " + status);

    if (status == "AUTHORISED") {
        online.Auth = true;
        return remove();
    }
    // A refusal counts only after a login was asked for; before that, DENIED leads to a request
    // just as IDLE does.
    if (status == "DENIED" && online.AskedForLogin) return remove();
    if (status == "IDLE" || status == "FAILED" || status == "DENIED") {
        social.log_in({"publish_stream"});
        online.AskedForLogin = true;
    }
    arm(poll, poll_interval);
}

}  // namespace gravewick
