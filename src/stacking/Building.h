#pragma once
#include "platform/Controller.h"

namespace tornelo {

// The playing field of the stacking game. (Stand-in: lays out nothing yet;
// the game core calls it at the start and the continue of a game.)
class Building : public Controller {
public:
    static Building* Instance;
    void InitGame(bool reward);
    void ContinueGame();
    bool isEnd = false;
};

}  // namespace tornelo
