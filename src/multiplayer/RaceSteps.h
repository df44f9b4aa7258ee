#pragma once
// What the current room has seen of the start handshake, in its order. Each
// step is taken once; a message for a step already taken, or for one whose
// turn has not come, is dropped. Cleared whenever the room changes.
struct RaceSteps {
    bool askedJoin = false;   // the joiner's name: sent (joiner) or taken (master)
    bool names = false;       // the name list: sent (master) or taken (joiner)
    bool avatar = false;      // the other player's avatar message taken
    bool syncServer = false;  // master: sent; joiner: taken
    bool syncClient = false;  // joiner: sent; master: taken
    bool started = false;     // the race started in this room
    bool serverView = false;  // the master's live-view copy made here
    bool clientView = false;  // the second player's live-view copy made here
};
