#include "core/GamePreferences.h"

#include <cstdio>

#include "online/PlayServicesController.h"
#include "platform/IKeyValueStore.h"

namespace tornelo {

GamePreferences* GamePreferences::Instance = nullptr;

namespace {

struct FirstRunValue {
    const char* key;
    int32_t value;
};

// In the order they are checked; "giftdate" (a text) follows "firstgame".
constexpr FirstRunValue kFirstIntegers[] = {
    {"bestscore", 0}, {"gamesplayed", 0}, {"coins", 0},    {"sound", 1},        {"music", 1},
    {"tutorial", 1},  {"language", 0},    {"googleplayserviceslogin", 1}, {"missionindex", 0}, {"firstgame", 0},
};
constexpr FirstRunValue kBuildAndQuiz[] = {
    {"buildindex", 0}, {"build0", 1}, {"build1", 0}, {"build2", 0}, {"build3", 0}, {"build4", 0},
    {"build5", 0},     {"build6", 0}, {"build7", 0}, {"quiz0", 1},  {"quiz1", 0},  {"quiz2", 0},
    {"quiz3", 0},      {"quiz4", 0},  {"quiz5", 0},  {"quiz6", 0},  {"quiz7", 0},
};

}  // namespace

void GamePreferences::Awake() {
    for (const FirstRunValue& v : kFirstIntegers)
        if (!store_.HasKey(v.key)) store_.SetInt(v.key, v.value);
    if (!store_.HasKey("giftdate")) store_.SetString("giftdate", "");
    for (const FirstRunValue& v : kBuildAndQuiz)
        if (!store_.HasKey(v.key)) store_.SetInt(v.key, v.value);
}

void GamePreferences::OnApplicationPause(bool paused) {
    if (!paused) return;
    if (PlayServicesController::Instance) PlayServicesController::Instance->SaveGPServicesLogInStatus();
    store_.Flush();
}

void GamePreferences::OnApplicationQuit() {
    if (PlayServicesController::Instance) PlayServicesController::Instance->SaveGPServicesLogInStatus();
    store_.Flush();
}

int32_t GamePreferences::Get(std::string_view key) const { return store_.GetInt(key); }
void GamePreferences::Set(std::string_view key, int32_t v) { store_.SetInt(key, v); }

const std::string& GamePreferences::GiftDate() const { return store_.GetString("giftdate"); }
void GamePreferences::GiftDate(std::string_view v) { store_.SetString("giftdate", v); }

int32_t GamePreferences::GetQuiz(int32_t id) const {
    char key[24];
    std::snprintf(key, sizeof key, "quiz%d", id);
    return store_.GetInt(key);
}

void GamePreferences::SetQuiz(int32_t id, int32_t value) {
    char key[24];
    std::snprintf(key, sizeof key, "quiz%d", id);
    store_.SetInt(key, value);
}

}  // namespace tornelo
