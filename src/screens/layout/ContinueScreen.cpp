#include "screens/layout/ContinueScreen.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "screens/UIController.h"
#include "screens/layout/ScreenKit.h"

namespace tornelo {

void ContinueScreen::Build(ScreenKit& kit) {
    UIController& ui = kit.UI();
    UIController* u = &ui;
    ui.continueUI = kit.Screen("continueUI", true);
    // Shown in the middle of a game: ready before it first is.
    kit.GetScene().ShowsLater(ui.continueUI);
    SceneObject* safe = kit.Safe(ui.continueUI);
    ui.continueText = kit.Text(safe, "continueText", {edge::Top, {0, -260}, {740, 170}}, 120, TextStyle::Title);

    // The second chance for a video: shown only when one is loaded.
    SceneObject* offer = kit.Node(safe, "continueRewardOffer", {edge::Centre, {0, 60}, {740, 340}});
    SceneObject* reward = kit.AddButton(offer, "OnClickRewardContinue", -1, {edge::Top, {0, 0}, {600, 200}},
                                        ButtonStyle::Primary, [u] { u->OnClickRewardContinue(); });
    kit.Icon(reward, "icon_video", 110, {-200, 0});
    ui.rewardInnerTexts.push_back(kit.Text(reward, "continueRewardInnerText", {edge::Centre, {60, 4}, {380, 130}}, 72,
                                           TextStyle::OnButton));
    ui.rewardBonusTexts.push_back(
        kit.Text(offer, "continueRewardBonusText", {edge::Bottom, {0, 20}, {740, 100}}, 52, TextStyle::Gold));
    ui.rewardObjects.push_back(offer);
    offer->SetActive(false);

    SceneObject* skip = kit.AddButton(safe, "OnClickSkipReward", -1, {edge::Bottom, {0, 220}, {560, 160}},
                                      ButtonStyle::Secondary, [u] { u->OnClickSkipReward(); });
    ui.nothanksText = kit.Caption(skip, "nothanksText", 56);
}

}  // namespace tornelo
