#include "online/PlayServicesController.h"

#include "core/GamePreferences.h"

namespace tornelo {

PlayServicesController* PlayServicesController::Instance = nullptr;

void PlayServicesController::CheckAndUpdateBestScoreData() { ++bestScoreChecks; }

void PlayServicesController::SaveGPServicesLogInStatus() {
    GamePreferences::Instance->GooglePlayServicesLogIn(signedIn ? 1 : 0);
}

}  // namespace tornelo
