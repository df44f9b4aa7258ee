#pragma once
// Numbers written into the texts when the tables are built. The game's record
// shows them among its own fields (Modules::coinBonusInvite is this one).
struct TextParameters {
    static inline int coinBonusInvite = 300;  // the coins each invited friend brings, quoted by menuNoteInvite
};
