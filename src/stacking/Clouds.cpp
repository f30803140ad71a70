#include "stacking/Clouds.h"

namespace tornelo {

Clouds* Clouds::Instance = nullptr;

void Clouds::Init(bool) {}

}  // namespace tornelo
