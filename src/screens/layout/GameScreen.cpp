#include "screens/layout/GameScreen.h"

#include <string>

#include "core/GameController.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "screens/UIController.h"
#include "screens/layout/ScreenAnimations.h"
#include "screens/layout/ScreenKit.h"

namespace tornelo {

void GameScreen::Build(ScreenKit& kit) {
    UIController& ui = kit.UI();
    UIController* u = &ui;
    Scene& scene = kit.GetScene();
    ui.gameUI = kit.Screen("gameUI", false);
    // The words of play are learnt before the first game (SDL_ttf draws a
    // word first seen in a game).
    scene.ShowsLater(ui.gameUI);
    // The tap area of the playing field lies under everything else of the screen.
    kit.AddButton(ui.gameUI, "OnClickGameButton", -1, {}, ButtonStyle::Plain, [u] { u->OnClickGameButton(); });
    SceneObject* safe = kit.Safe(ui.gameUI);

    ui.scoreText = kit.Text(safe, "scoreText", {edge::Top, {0, -20}, {300, 160}}, 140, TextStyle::Number);
    ui.egoText = kit.Text(safe, "egoText", {edge::Top, {0, -260}, {740, 120}}, 84, TextStyle::Number);
    ui.egoTextAnimator = &scene.AddAnimator(&ui.egoText->Owner());
    ui.egoTextAnimator->AddClip(ScreenAnimations::PraisePop());
    ui.egoTextAnimator->SetInitialState("Pop");

    kit.CoinPill(safe, "gameCoins", {edge::TopLeft, {24, -24}, {230, 100}});
    ui.coinUpText = kit.Text(safe, "coinUpText", {edge::TopLeft, {24, -136}, {230, 90}}, 64, TextStyle::Gold);
    ui.coinUpTextAnimator = &scene.AddAnimator(&ui.coinUpText->Owner());
    ui.coinUpTextAnimator->AddClip(ScreenAnimations::CoinUp());

    SceneObject* pause = kit.AddButton(safe, "OnClickPause", -1, {edge::TopRight, {-24, -24}, {150, 150}},
                                       ButtonStyle::Round, [u] { u->OnClickPause(); });
    kit.Icon(pause, "icon_pause", 90);

    // The two boosts, in the bottom corners, each with its price in coins. The
    // playing field shows them when they can be used.
    auto boost = [&](const char* handler, const char* textName, const char* icon, int32_t price, Vec2 corner, float x,
                     void (UIController::*fn)(), Label*& caption) {
        SceneObject* b = kit.AddButton(safe, handler, -1, {corner, {x, 40}, {340, 200}}, ButtonStyle::Primary,
                                       [u, fn] { (u->*fn)(); });
        kit.Icon(b, icon, 80, {-110, 30});
        caption = kit.Text(b, textName, {edge::Centre, {40, 34}, {230, 90}}, 56, TextStyle::OnButton);
        kit.Picture(b, std::string(textName) + "Coin", {edge::Centre, {-40, -50}, {56, 56}}, "icon_coin",
                    {0.96f, 0.74f, 0.26f, 1.0f})
            ->cornerRadius = 28;
        Label* p = kit.Text(b, std::string(textName) + "Price", {edge::Centre, {50, -50}, {120, 64}}, 50, TextStyle::OnButton,
                            std::to_string(price));
        p->align = TextAlign::Left;
        b->SetActive(false);
        return b;
    };
    ui.gameReturnPartButton = boost("OnClickGameReturnPartButton", "gameReturnPartText", "icon_return_part",
                                    GameController::RETURN_PART_COINS_VALUE, edge::BottomLeft, 30,
                                    &UIController::OnClickGameReturnPartButton, ui.gameReturnPartText);
    ui.gameSlowmotionPartButton = boost("OnClickGameSlowmotionPartButton", "gameSlowmotionPartText", "icon_slowmotion",
                                        GameController::SLOWMOTION_PART_COINS_VALUE, edge::BottomRight, -30,
                                        &UIController::OnClickGameSlowmotionPartButton, ui.gameSlowmotionPartText);
}

}  // namespace tornelo
