#include "screens/MissionController.h"

namespace tornelo {

MissionController* MissionController::Instance = nullptr;

void MissionController::InitGame() { ++gamesInitialised; }

}  // namespace tornelo
