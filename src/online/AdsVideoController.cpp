#include "online/AdsVideoController.h"

namespace tornelo {

AdsVideoController* AdsVideoController::Instance = nullptr;

}  // namespace tornelo
