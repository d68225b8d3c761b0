#pragma once
// The player's orders to the wingmen (F5 attack my target, F6 cover me, F7 form on me, F8 break and
// attack; pad buttons set in data). The first binding that went down this frame gives its order to
// the scene's WingmanOrders, led by the focused agent's vehicle, and a wingman answers on the radio
// with the order's reply; an attack order while the player has no target is refused with
// noTargetReply and the standing order stays. With no wingman listening nobody answers, though the
// order still stands for those who join. Without a focused vehicle nothing happens.
#include <string>

#include "game/ai/WingmanOrder.h"
#include "game/controls/CustomInput.h"
#include "game/core/GeneralInput.h"

class PlayerWingmanOrdersInput : public Ostra::Fleetline::GeneralInput {
public:
    Ostra::Fleetline::CustomInput attackMyTargetInput{"Wingman Orders", "Attack My Target", engine::KeyCode::F5};
    Ostra::Fleetline::CustomInput coverMeInput{"Wingman Orders", "Cover Me", engine::KeyCode::F6};
    Ostra::Fleetline::CustomInput formOnMeInput{"Wingman Orders", "Form On Me", engine::KeyCode::F7};
    Ostra::Fleetline::CustomInput breakAndAttackInput{"Wingman Orders", "Break And Attack", engine::KeyCode::F8};
    std::string attackMyTargetReply = "Roger that! Going after your target.";
    std::string coverMeReply = "Got your back! Anyone shooting at you is ours.";
    std::string formOnMeReply = "Forming up on you, leader.";
    std::string breakAndAttackReply = "Breaking! Weapons free, picking our own fights.";
    std::string noTargetReply = "Uh, what target? Lock one up first!";
    // Seconds each reply stays in the chat window.
    int replySeconds = 3;

    void InputUpdate() override;
    // For on-screen buttons: 0 break and attack, 1 attack my target, 2 cover me, 3 form on me;
    // other numbers do nothing.
    void GiveOrder(int order);

    void Give(WingmanOrder order);

private:
    const std::string& ReplyTo(WingmanOrder order) const;
};
