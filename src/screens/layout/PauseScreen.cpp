#include "screens/layout/PauseScreen.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "screens/UIController.h"
#include "screens/layout/ScreenKit.h"

namespace tornelo {

void PauseScreen::Build(ScreenKit& kit) {
    UIController& ui = kit.UI();
    UIController* u = &ui;
    ui.pauseUI = kit.Screen("pauseUI", true);
    kit.GetScene().ShowsLater(ui.pauseUI);  // shown from a game
    SceneObject* safe = kit.Safe(ui.pauseUI);
    ui.pauseText = kit.Text(safe, "pauseText", {edge::Top, {0, -120}, {740, 170}}, 120, TextStyle::Title);

    SceneObject* resume = kit.AddButton(safe, "OnClickBack", -1, {edge::Top, {0, -340}, {720, 200}}, ButtonStyle::Primary,
                                        [u] { u->OnClickBack(); });
    ui.pauseResumeText = kit.Caption(resume, "pauseResumeText", 76);

    // The rest two by two, the way back into play first.
    struct Pair {
        const char* handler;
        void (UIController::*fn)();
        Label* UIController::*caption;
        const char* name;
    };
    const Pair rows[3][2] = {
        {{"OnClickRestart", &UIController::OnClickRestart, &UIController::pauseRestartText, "pauseRestartText"},
         {"OnClickMenu", &UIController::OnClickMenu, &UIController::pauseGoToMenuText, "pauseGoToMenuText"}},
        {{"OnClickSelectBuild", &UIController::OnClickSelectBuild, &UIController::pauseBuildingsText, "pauseBuildingsText"},
         {"OnClickQuizMenu", &UIController::OnClickQuizMenu, &UIController::pauseQuizzesText, "pauseQuizzesText"}},
        {{"OnClickHighscore", &UIController::OnClickHighscore, &UIController::pauseHighscoreText, "pauseHighscoreText"},
         {"OnClickAchievements", &UIController::OnClickAchievements, &UIController::pauseAchievementsText,
          "pauseAchievementsText"}},
    };
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c) {
            const Pair& p = rows[r][c];
            // The game services' row sits below the band where the mission
            // banner passes (930 to 1120 from the top), which may still be
            // showing the goal when play is paused at once.
            const float y = r < 2 ? -580.0f - r * 190.0f : -1150.0f;
            SceneObject* b = kit.AddButton(safe, p.handler, -1, {edge::Top, {c == 0 ? -185.0f : 185.0f, y}, {350, 160}},
                                           ButtonStyle::Secondary, [u, fn = p.fn] { (u->*fn)(); });
            ui.*p.caption = kit.Caption(b, p.name, 40);  // "ACHIEVEMENTS" fits at about 34
        }
    }
    // The game services' word stands by their two buttons.
    ui.GPSStatusText.push_back(kit.Text(safe, "pauseGPSStatusText", {edge::Top, {0, -1330}, {740, 80}}, 44, TextStyle::Title));
}

}  // namespace tornelo
