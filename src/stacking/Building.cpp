#include "stacking/Building.h"

namespace tornelo {

Building* Building::Instance = nullptr;

void Building::InitGame(bool) { isEnd = false; }
void Building::ContinueGame() { isEnd = false; }

}  // namespace tornelo
