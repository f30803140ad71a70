#include "stacking/BackgroundColor.h"

namespace tornelo {

BackgroundColor* BackgroundColor::Instance = nullptr;

void BackgroundColor::InitBackgroundColor() {}

}  // namespace tornelo
