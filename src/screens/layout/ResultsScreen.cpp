#include "screens/layout/ResultsScreen.h"

#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "screens/UIController.h"
#include "screens/layout/ScreenKit.h"

namespace tornelo {

namespace {

// The card's lines from its top edge; the record notice takes a 105 px band
// under the score that closes up when the game set no record.
constexpr float kCardH = 470, kRecordBand = 105;
constexpr float kBestY = -300, kGamesY = -380;

}  // namespace

void ResultsScreen::Build(ScreenKit& kit) {
    UIController& ui = kit.UI();
    UIController* u = &ui;
    ui.statsUI = kit.Screen("statsUI", true);
    kit.GetScene().ShowsLater(ui.statsUI);  // a game's end: ready before it first shows
    SceneObject* safe = kit.Safe(ui.statsUI);
    kit.CoinPill(safe, "statsCoins", {edge::TopLeft, {30, -24}, {260, 100}});

    // The card keeps to the top and the buttons to the bottom, so the band
    // between them (about 830 reference pixels, 44 % of a 9:16 screen) is
    // left to the whole tower the results show; only the mission banner
    // passes through it (930 to 1120 from the top) for its few seconds.
    SceneObject* card = kit.Card(safe, "statsCard", {edge::Top, {0, -150}, {760, kCardH}});
    ui.resultScoreText = kit.Text(card, "resultScoreText", {edge::Top, {0, -30}, {680, 150}}, 110, TextStyle::Heading);
    ui.newRecordText = kit.Text(card, "newRecordText", {edge::Top, {0, -185}, {680, 100}}, 72, TextStyle::Gold);
    ui.bestScoreTexts.push_back(kit.Text(card, "statsBestScoreText", {edge::Top, {0, kBestY}, {680, 70}}, 52, TextStyle::Body));
    ui.gamesPlayedTexts.push_back(
        kit.Text(card, "statsGamesPlayedText", {edge::Top, {0, kGamesY}, {680, 60}}, 44, TextStyle::Body));

    SceneObject* restart = kit.AddButton(safe, "OnClickRestart", -1, {edge::Bottom, {0, 200}, {760, 180}},
                                         ButtonStyle::Primary, [u] { u->OnClickRestart(); });
    ui.statsRestartText = kit.Caption(restart, "statsRestartText", 76);
    // The way out and the two shares side by side under it.
    SceneObject* menu = kit.AddButton(safe, "OnClickMenu", -1, {edge::Bottom, {-258, 20}, {244, 150}},
                                      ButtonStyle::Secondary, [u] { u->OnClickMenu(); });
    ui.statsGoToMenuText = kit.Caption(menu, "statsGoToMenuText", 40);
    SceneObject* share = kit.AddButton(safe, "OnClickShareScore", -1, {edge::Bottom, {0, 20}, {244, 150}},
                                       ButtonStyle::Secondary, [u] { u->OnClickShareScore(); });
    ui.statsShareScoreText = kit.Caption(share, "statsShareScoreText", 40);
    SceneObject* invite = kit.AddButton(safe, "OnClickInviteFriend", -1, {edge::Bottom, {258, 20}, {244, 150}},
                                        ButtonStyle::Secondary, [u] { u->OnClickInviteFriend(); });
    ui.statsInviteFriendText = kit.Caption(invite, "statsInviteFriendText", 40);
}

void ResultsScreen::FitCard(Label* newRecord) {
    if (!newRecord) return;
    SceneObject* card = newRecord->Owner().Parent();
    if (!card) return;
    const float lift = newRecord->Text().empty() ? kRecordBand : 0.0f;
    card->rect.size.y = kCardH - lift;
    for (SceneObject* line : card->Children()) {
        if (line->Name() == "statsBestScoreText") line->rect.position.y = kBestY + lift;
        if (line->Name() == "statsGamesPlayedText") line->rect.position.y = kGamesY + lift;
    }
}

}  // namespace tornelo
