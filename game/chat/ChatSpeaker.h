#pragma once
// Who speaks on the radio. The number also picks the text colour, the figure's materials and its
// head attachment, so every per-speaker table of the chat window holds at least three entries.
struct ChatSpeaker {
    static constexpr int Commander = 0;
    static constexpr int FriendlyPilot = 1;
    static constexpr int EnemyPilot = 2;
};
