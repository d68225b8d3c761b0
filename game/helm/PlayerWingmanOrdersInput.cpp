/*
 * Takes a wingman order from a key or an on-screen button, passes it on and has it answered in the
 * chat. InputUpdate and GiveOrder both end in Give, which finds the player's vehicle, hands the
 * order to the scene's WingmanOrders and picks the reply from the result. The order always goes
 * out before the reply is considered.
 */
#include "game/helm/PlayerWingmanOrdersInput.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Scene.h"
#include "game/ai/WingmanOrders.h"
#include "game/chat/ChatQueue.h"
#include "game/chat/ChatSpeaker.h"
#include "game/core/GameAgent.h"
#include "game/core/GameAgentManager.h"

using Ostra::Fleetline::GameAgent;
using Ostra::Fleetline::GameAgentManager;
using Ostra::Fleetline::Vehicle;

void PlayerWingmanOrdersInput::InputUpdate() {
    // At most one order is given per call, and the chain sets the priority: with F5 and F8 pressed
    // in the same frame, only the attack on the player's target is ordered.
    if (attackMyTargetInput.Down()) Give(WingmanOrder::AttackMyTarget);
    else if (coverMeInput.Down()) Give(WingmanOrder::CoverMe);
    else if (formOnMeInput.Down()) Give(WingmanOrder::FormOnMe);
    else if (breakAndAttackInput.Down()) Give(WingmanOrder::BreakAndAttack);
}

void PlayerWingmanOrdersInput::GiveOrder(int order) {
    // Relies on BreakAndAttack being the lowest value and FormOnMe the highest, so an order added
    // outside that range needs this check widened. As it stands, -1 and 4 are dropped before the
    // cast.
    if (order < static_cast<int>(WingmanOrder::BreakAndAttack) || order > static_cast<int>(WingmanOrder::FormOnMe))
        return;
    Give(static_cast<WingmanOrder>(order));
}

void PlayerWingmanOrdersInput::Give(WingmanOrder order) {
    const GameAgentManager* agents = GameAgentManager::Instance();
    const GameAgent* player = agents ? agents->FocusedGameAgent() : nullptr;
    // The manager, the focused agent or its vehicle may each be absent; all three cases end in a
    // null leader and no order.
    Vehicle* leader = player ? player->Vehicle() : nullptr;
    if (!leader) return;
    WingmanOrders& orders = scene()->services().Get<WingmanOrders>();
    // Done before the radio is looked up, so the order takes effect even without a chat queue.
    const bool given = orders.Give(order, leader);
    ChatQueue* radio = ChatQueue::Instance();
    if (!radio || orders.Wingmen().empty()) return;
    // A false result from the order service selects noTargetReply, whichever order was given.
    radio->AddChat(given ? ReplyTo(order) : noTargetReply, ChatSpeaker::FriendlyPilot, replySeconds, 0);
}

// Returns a reference to a member string, so it stays valid only as long as this component does.
const std::string& PlayerWingmanOrdersInput::ReplyTo(WingmanOrder order) const {
    switch (order) {
        case WingmanOrder::AttackMyTarget: return attackMyTargetReply;
        case WingmanOrder::CoverMe: return coverMeReply;
        case WingmanOrder::FormOnMe: return formOnMeReply;
        // Leaves the switch for the final return, which also serves any value without a case, so
        // there is always a string to refer to.
        case WingmanOrder::BreakAndAttack: break;
    }
    return breakAndAttackReply;
}

using Ostra::Fleetline::GeneralInput;

ENGINE_COMPONENT(PlayerWingmanOrdersInput, GeneralInput) {
    t.Method("GiveOrder", &PlayerWingmanOrdersInput::GiveOrder);
    t.Field("attackMyTargetInput", &PlayerWingmanOrdersInput::attackMyTargetInput);
    t.Field("coverMeInput", &PlayerWingmanOrdersInput::coverMeInput);
    t.Field("formOnMeInput", &PlayerWingmanOrdersInput::formOnMeInput);
    t.Field("breakAndAttackInput", &PlayerWingmanOrdersInput::breakAndAttackInput);
    t.Field("attackMyTargetReply", &PlayerWingmanOrdersInput::attackMyTargetReply);
    t.Field("coverMeReply", &PlayerWingmanOrdersInput::coverMeReply);
    t.Field("formOnMeReply", &PlayerWingmanOrdersInput::formOnMeReply);
    t.Field("breakAndAttackReply", &PlayerWingmanOrdersInput::breakAndAttackReply);
    t.Field("noTargetReply", &PlayerWingmanOrdersInput::noTargetReply);
    t.Field("replySeconds", &PlayerWingmanOrdersInput::replySeconds);
}
