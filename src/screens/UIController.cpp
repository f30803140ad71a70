#include "screens/UIController.h"

#include <charconv>

#include "core/GameController.h"
#include "core/GamePreferences.h"
#include "core/Music.h"
#include "landmarks/SelectBuildController.h"
#include "online/AdsVideoController.h"
#include "online/FacebookController.h"
#include "online/FirebaseInviteController.h"
#include "online/OutsideLinks.h"
#include "online/PlayServicesController.h"
#include "online/TwitterController.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "platform/IApplication.h"
#include "platform/IInput.h"
#include "platform/IRandom.h"
#include "platform/IUrlOpener.h"
#include "engine/Image.h"
#include "engine/JsonWriter.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "quiz/ProgressQuestionSystem.h"
#include "quiz/Questions.h"
#include "screens/DayGiftController.h"
#include "screens/EgoController.h"
#include "screens/layout/QuizMenuScreen.h"
#include "screens/layout/ResultsScreen.h"
#include "stacking/Building.h"

namespace tornelo {

UIController* UIController::Instance = nullptr;
int32_t UIController::crossGameIndex = 0;

namespace {

constexpr int SOUND_CLICK = Music::SOUND_CLICK;
constexpr int SOUND_GIFT = Music::SOUND_GIFT;
constexpr int SOUND_RETURN_PART = Music::SOUND_RETURN_PART;
constexpr int SOUND_SLOWMOTION = Music::SOUND_SLOWMOTION_PART;

Music& Sounds() { return *Music::Instance; }
GameController& Game() { return *GameController::Instance; }
GamePreferences& Prefs() { return *GamePreferences::Instance; }

void SetText(Label* label, std::string_view text) {
    if (label) label->SetText(text);
}

void SetSprite(Image* image, Sprite sprite) {
    if (image && sprite) image->sprite = sprite;
}

}  // namespace

const std::array<UIController::ScreenRow, 12> UIController::kScreens{{
    {STATUS_MENU, &UIController::menuUI, "menuUI"},
    {STATUS_TUTORIAL, &UIController::tutorialUI, "tutorialUI"},
    {STATUS_GAME, &UIController::gameUI, "gameUI"},
    {STATUS_CONTINUE, &UIController::continueUI, "continueUI"},
    {STATUS_STATS, &UIController::statsUI, "statsUI"},
    {STATUS_PAUSE, &UIController::pauseUI, "pauseUI"},
    {STATUS_SETTINGS, &UIController::settingsUI, "settingsUI"},
    {STATUS_QUIT, &UIController::quitUI, "quitUI"},
    {STATUS_SELECT_BUILD, &UIController::selectBuildUI, "selectBuildUI"},
    {STATUS_QUIZ_MENU, &UIController::quizMenuUI, "quizMenuUI"},
    {STATUS_SELECT_QUIZ, &UIController::selectQuizUI, "selectQuizUI"},
    {STATUS_GIFT, &UIController::giftUI, "giftUI"},
}};

SceneObject* UIController::ScreenOf(int32_t status) const {
    for (const ScreenRow& row : kScreens)
        if (row.status == status) return this->*row.root;
    return nullptr;
}

const std::vector<UIController::LabelField>& UIController::LabelFields() {
    using U = UIController;
    static const std::vector<LabelField> fields = {
        {"menuPlayGameText", &U::menuPlayGameText, nullptr},
        {"gameReturnPartText", &U::gameReturnPartText, nullptr},
        {"gameSlowmotionPartText", &U::gameSlowmotionPartText, nullptr},
        {"pauseText", &U::pauseText, nullptr},
        {"pauseBuildingsText", &U::pauseBuildingsText, nullptr},
        {"pauseQuizzesText", &U::pauseQuizzesText, nullptr},
        {"pauseHighscoreText", &U::pauseHighscoreText, nullptr},
        {"pauseAchievementsText", &U::pauseAchievementsText, nullptr},
        {"pauseGoToMenuText", &U::pauseGoToMenuText, nullptr},
        {"pauseRestartText", &U::pauseRestartText, nullptr},
        {"pauseResumeText", &U::pauseResumeText, nullptr},
        {"continueText", &U::continueText, nullptr},
        {"nothanksText", &U::nothanksText, nullptr},
        {"statsShareScoreText", &U::statsShareScoreText, nullptr},
        {"statsInviteFriendText", &U::statsInviteFriendText, nullptr},
        {"statsRestartText", &U::statsRestartText, nullptr},
        {"statsGoToMenuText", &U::statsGoToMenuText, nullptr},
        {"settingsText", &U::settingsText, nullptr},
        {"settingsShareGameText", &U::settingsShareGameText, nullptr},
        {"settingsPlayMoreText", &U::settingsPlayMoreText, nullptr},
        {"quitCrossPromoText", &U::quitCrossPromoText, nullptr},
        {"quitText", &U::quitText, nullptr},
        {"quitRateText", &U::quitRateText, nullptr},
        {"quitQuitText", &U::quitQuitText, nullptr},
        {"quizmenuText", &U::quizmenuText, nullptr},
        {"quizmenuGetCoinsText", &U::quizmenuGetCoinsText, nullptr},
        {"quizmenuBuildsText", nullptr, &U::quizmenuBuildsText},
        {"quizYes", &U::quizYes, nullptr},
        {"quizNo", &U::quizNo, nullptr},
        {"resultScoreText", &U::resultScoreText, nullptr},
        {"tutorialGameText", &U::tutorialGameText, nullptr},
        {"soundText", &U::soundText, nullptr},
        {"musicText", &U::musicText, nullptr},
        {"tutorialText", &U::tutorialText, nullptr},
        {"languageText", &U::languageText, nullptr},
        {"rewardInnerTexts", nullptr, &U::rewardInnerTexts},
        {"rewardBonusTexts", nullptr, &U::rewardBonusTexts},
        {"bestScoreTexts", nullptr, &U::bestScoreTexts},
        {"gamesPlayedTexts", nullptr, &U::gamesPlayedTexts},
        {"coinsTexts", nullptr, &U::coinsTexts},
        {"GPSStatusText", nullptr, &U::GPSStatusText},
        {"scoreText", &U::scoreText, nullptr},
        {"coinUpText", &U::coinUpText, nullptr},
        {"giftRewardCoinText", &U::giftRewardCoinText, nullptr},
        {"egoText", &U::egoText, nullptr},
        {"missionText", &U::missionText, nullptr},
        {"quizProgress", &U::quizProgress, nullptr},
        {"quizQuestion", &U::quizQuestion, nullptr},
        {"newRecordText", &U::newRecordText, nullptr},
        {"crossGameText", &U::crossGameText, nullptr},
    };
    return fields;
}

std::vector<Label*> UIController::LabelsOf(std::string_view field) const {
    for (const LabelField& f : LabelFields()) {
        if (f.name != field) continue;
        if (f.one) return this->*f.one ? std::vector<Label*>{this->*f.one} : std::vector<Label*>{};
        return this->*f.group;
    }
    return {};
}

void UIController::Start() {
    // The builders have filled the fields: the language refresh finds its
    // labels by name once, not every time it runs.
    for (size_t i = 0; i < ScreenTexts::languageLabels.size(); ++i) {
        const std::vector<Label*> found = LabelsOf(ScreenTexts::languageLabels[i].field);
        languageLabels_[i] = found.empty() ? nullptr : found.front();
    }
    resolved_ = true;
    number_.reserve(64);
    // The rewarded video's offers are written now, not at the first game
    // over, so that the frame that offers them allocates nothing.
    ShowRewardTexts();
    CheckSound();
    CheckTutorial();
    CheckDayGift();
}

void UIController::Update() {
    if (input_.BackKeyDown()) BackButton();
    const int32_t status = Game().GameStatus();
    if (status == STATUS_MENU || status == STATUS_CONTINUE) ShowRewardAds();
}

void UIController::WriteNumber(Label* label, const ScreenTexts::NumberText& text, int32_t value) {
    if (!label) return;
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    number_.assign(PickText(Prefs().Language(), text.before));
    number_.append(digits, end);
    number_.append(text.after);
    label->SetText(number_);
}

void UIController::UpdateUI() {
    GameController& game = Game();
    GamePreferences& prefs = Prefs();
    const int32_t status = game.GameStatus();
    if (status == STATUS_STATS) {
        WriteNumber(resultScoreText, ScreenTexts::resultScoreText, game.Score());
        ResultsScreen::FitCard(newRecordText);
    }
    if (status == STATUS_QUIZ_MENU) UpdateQuizButtons();
    SetText(tutorialGameText, prefs.Tutorial() == 1 ? PickText(prefs.Language(), ScreenTexts::tutorialGameText.text)
                                                    : std::string_view{});
    UpdateGPSStatusText({});
    CheckSound();
    CheckMusic();
    CheckTutorial();
    CheckLanguage();
    CheckDayGift();
    for (const ScreenRow& row : kScreens)
        if (SceneObject* root = this->*row.root) root->SetActive(status == row.status);
    ShowMissions();
    UpdateBestScoreText();
    UpdateGamesPlayedText();
    UpdateCoinsText();
    WriteLanguageLabels();
}

// Only a known language rewrites these: a damaged code leaves them as they are.
void UIController::WriteLanguageLabels() {
    const int32_t language = Prefs().Language();
    if (language != 0 && language != 1) return;
    if (!resolved_) Start();
    for (size_t i = 0; i < languageLabels_.size(); ++i)
        SetText(languageLabels_[i], PickText(language, ScreenTexts::languageLabels[i].text));
    // The praise's words, laid out ahead as the praise first pops in.
    if (egoText) egoText->expectedTexts = language == 0 ? ScreenTexts::egoTextsENG : ScreenTexts::egoTextsSK;
    const auto& names = language == 0 ? ScreenTexts::quizmenuBuildNamesENG : ScreenTexts::quizmenuBuildNamesSK;
    for (size_t i = 0; i < quizmenuBuildsText.size() && i < names.size(); ++i) SetText(quizmenuBuildsText[i], names[i]);
}

void UIController::UpdateScore() { WriteNumber(scoreText, ScreenTexts::scoreText, Game().Score()); }

void UIController::UpdateEgoText() {
    if (!egoText) return;
    const auto& colours = ScreenTexts::slovakColors;
    egoText->SetColour(colours[static_cast<size_t>(random_.Range(0, static_cast<int>(colours.size())))]);
    egoText->SetText(EgoController::Instance->GetEgoText());
    if (egoTextAnimator) egoTextAnimator->Reset();
}

void UIController::UpdateMissionText(std::string_view text) { SetText(missionText, text); }

void UIController::UpdateBestScoreText() {
    for (Label* l : bestScoreTexts) WriteNumber(l, ScreenTexts::bestScoreTexts, Prefs().BestScore());
}

void UIController::UpdateGamesPlayedText() {
    for (Label* l : gamesPlayedTexts) WriteNumber(l, ScreenTexts::gamesPlayedTexts, Prefs().GamesPlayed());
}

void UIController::UpdateGPSStatusText(std::string_view text) {
    for (Label* l : GPSStatusText) SetText(l, text);
}

void UIController::UpdateCoinsText() {
    for (Label* l : coinsTexts) WriteNumber(l, ScreenTexts::coinsTexts, Prefs().Coins());
}

void UIController::UpdateCoinUpText(int32_t value) {
    WriteNumber(coinUpText, ScreenTexts::coinUpText, value);
    if (coinUpTextAnimator) {
        coinUpTextAnimator->Reset();
        coinUpTextAnimator->Play("Play");
    }
    UpdateCoinsText();
}

void UIController::UpdateGiftReward(int32_t value) {
    WriteNumber(giftRewardCoinText, ScreenTexts::giftRewardCoinText, value);
    if (giftRewardAnimator) {
        giftRewardAnimator->Reset();
        giftRewardAnimator->Play("Reward");
    }
}

void UIController::UpdateProgressText(std::string_view progress) { SetText(quizProgress, progress); }
void UIController::UpdateQuestionText(std::string_view question) { SetText(quizQuestion, question); }

void UIController::UpdateQuizButtons() {
    for (size_t id = 0; id < quizButtons.size(); ++id) {
        const int32_t state = Prefs().GetQuiz(static_cast<int32_t>(id));
        if (state < 0 || state > 2) continue;  // a damaged state leaves the button as it was
        if (id < quizButtonsImages.size()) SetSprite(quizButtonsImages[id], quizButtonSprites[static_cast<size_t>(state)]);
        if (quizButtons[id]) quizButtons[id]->interactable = state != 0;
        QuizMenuScreen::ShowTileState(quizButtons[id], id < quizmenuBuildsText.size() ? quizmenuBuildsText[id] : nullptr,
                                      state);
    }
}

void UIController::BackButton() {
    switch (Game().GameStatus()) {
        case STATUS_MENU: ShowQuitScene(); break;
        case STATUS_GAME: OnClickPause(); break;
        case STATUS_PAUSE:
        case STATUS_SETTINGS:
        case STATUS_QUIT:
        case STATUS_SELECT_BUILD:
        case STATUS_QUIZ_MENU:
        case STATUS_SELECT_QUIZ:
        case STATUS_GIFT: OnClickBack(); break;
        default: break;  // the tutorial, the continue offer, the results, unknown codes
    }
}

void UIController::Push() { Game().PreviousGameStatus(Game().GameStatus()); }

// After a game was laid out: the tutorial first when it is switched on.
void UIController::StartGameScreen() {
    Game().GameStatus(Prefs().Tutorial() == 1 ? STATUS_TUTORIAL : STATUS_GAME);
}

void UIController::OnClickPlay() {
    Sounds().PlaySound(SOUND_CLICK);
    GameController& game = Game();
    game.InitGame(false);
    if (Prefs().FirstGame() == 1) {
        StartGameScreen();
    } else {
        Push();
        game.GameStatus(STATUS_SELECT_BUILD);
    }
    game.GameOver(false);
    UpdateUI();
    // The chooser keeps the landmark and the panel it showed last, but its
    // texts follow a language changed since.
    if (game.GameStatus() == STATUS_SELECT_BUILD) SelectBuildController::Instance->UpdateSelectBuildUI();
}

void UIController::OnClickRestart() {
    Sounds().PlaySound(SOUND_CLICK);
    Game().InitGame(false);
    StartGameScreen();
    Game().GameOver(false);
    UpdateUI();
}

void UIController::OnClickMenu() {
    Sounds().PlaySound(SOUND_CLICK);
    Game().GameStatus(STATUS_MENU);
    UpdateUI();
}

void UIController::OnClickPause() {
    Sounds().PlaySound(SOUND_CLICK);
    Push();
    Game().GameStatus(STATUS_PAUSE);
    UpdateUI();
}

void UIController::OnClickBack() {
    Sounds().PlaySound(SOUND_CLICK);
    Game().GameStatus(Game().PreviousGameStatus());
    UpdateUI();
}

void UIController::OnClickSettings() {
    Sounds().PlaySound(SOUND_CLICK);
    Push();
    Game().GameStatus(STATUS_SETTINGS);
    UpdateUI();
}

void UIController::OnClickSelectBuild() {
    Sounds().PlaySound(SOUND_CLICK);
    Push();
    Game().GameStatus(STATUS_SELECT_BUILD);
    UpdateUI();
    SelectBuildController::Instance->InitSelectBuildUI();
}

void UIController::OnClickQuizMenu() {
    Sounds().PlaySound(SOUND_CLICK);
    Push();
    Game().GameStatus(STATUS_QUIZ_MENU);
    UpdateUI();
}

void UIController::OnClickSelectQuiz(int32_t index) {
    Sounds().PlaySound(SOUND_CLICK);
    Push();
    Questions::Instance->InitQuestionsAboutTowers(index);
    ProgressQuestionSystem::Instance->InitQuiz(index);
    Game().GameStatus(STATUS_SELECT_QUIZ);
    UpdateUI();
}

void UIController::OnClickDayGift() {
    Sounds().PlaySound(SOUND_CLICK);
    Sounds().PlaySound(SOUND_GIFT);
    if (dayGiftButton) dayGiftButton->SetActive(false);
    Push();
    Game().GameStatus(STATUS_GIFT);
    UpdateUI();
    DayGiftController::Instance->GenerateGift();
}

void UIController::OnClickTutorialGame() {
    Sounds().PlaySound(SOUND_CLICK);
    Game().GameStatus(STATUS_GAME);
    Prefs().Tutorial(0);
    UpdateUI();
}

void UIController::OnClickRewardStart() {
    Sounds().PlaySound(SOUND_CLICK);
    AdsVideoController::Instance->ShowRewardedVideo(true);
}

void UIController::OnClickRewardContinue() {
    Sounds().PlaySound(SOUND_CLICK);
    AdsVideoController::Instance->ShowRewardedVideo(false);
}

void UIController::OnClickSkipReward() {
    Sounds().PlaySound(SOUND_CLICK);
    Game().GoToStats();
}

void UIController::OnClickHighscore() {
    Sounds().PlaySound(SOUND_CLICK);
    PlayServicesController::Instance->OnClickShowHighscore();
}

void UIController::OnClickAchievements() {
    Sounds().PlaySound(SOUND_CLICK);
    PlayServicesController::Instance->OnClickShowAchievements();
}

void UIController::OnClickShareScore() { TwitterController::Instance->ShareScore(); }

void UIController::OnClickShareGame(int32_t media) {
    if (media == 0) FacebookController::Instance->ShareGame();
    else if (media == 1) TwitterController::Instance->ShareGame();
}

void UIController::OnClickInviteFriend() { FirebaseInviteController::Instance->SendInvite(); }

void UIController::OnClickRate() { urls_.Open(OutsideLinks::gameStorePage); }

void UIController::OnClickBrand() { urls_.Open(OutsideLinks::makerPage); }

void UIController::OnClickBrandMedia(int32_t media) {
    if (media >= 0 && media < static_cast<int32_t>(OutsideLinks::makerSocialPages.size()))
        urls_.Open(OutsideLinks::makerSocialPages[static_cast<size_t>(media)]);
}

void UIController::OnClickGameCrossPromotion() {
    const std::string_view page = OutsideLinks::CrossGameStorePage(crossGameIndex);
    if (!page.empty()) urls_.Open(page);
}

void UIController::OnClickQuitGame() {
    PlayServicesController::Instance->SaveGPServicesLogInStatus();
    app_.Quit();
}

void UIController::ShowMissions() {
    if (!missionsUI) return;
    missionsUI->SetActive(true);
    // The goal's banner belongs to play (and the pause over it) and to the
    // results: any other screen shown while it presents hides it at once,
    // so it never lies over the menu or the chooser for its last seconds.
    const int32_t status = Game().GameStatus();
    missionsUI->animColor.a = status == STATUS_GAME || status == STATUS_PAUSE || status == STATUS_STATS ? 1.0f : 0.0f;
}

void UIController::ShowQuitScene() {
    const int count = static_cast<int>(ScreenTexts::crossGameNames.size());
    crossGameIndex = random_.Range(0, count);
    if (crossGameIndex >= 0 && crossGameIndex < count) {
        SetText(crossGameText, ScreenTexts::crossGameNames[static_cast<size_t>(crossGameIndex)]);
        SetSprite(crossGameImage, crossGameSprites[static_cast<size_t>(crossGameIndex)]);
    }
    Push();
    Game().GameStatus(STATUS_QUIT);
    UpdateUI();
}

void UIController::ShowRewardAds() {
    const bool show = Prefs().FirstGame() == 1 && AdsVideoController::Instance->IsRewardedVideoReady();
    for (SceneObject* o : rewardObjects)
        if (o) o->SetActive(show);
    ShowRewardTexts();
}

void UIController::ShowRewardTexts() {
    const int32_t language = Prefs().Language();
    for (Label* l : rewardInnerTexts) SetText(l, PickText(language, ScreenTexts::rewardInnerTexts.text));
    if (rewardBonusTexts.size() > 0) SetText(rewardBonusTexts[0], PickText(language, ScreenTexts::rewardBonusStartText.text));
    if (rewardBonusTexts.size() > 1)
        SetText(rewardBonusTexts[1], PickText(language, ScreenTexts::rewardBonusContinueText.text));
}

void UIController::CheckSound() {
    const int32_t sound = Prefs().Sound();
    if (sound == 0 || sound == 1) SetSprite(soundImage, soundSprites[static_cast<size_t>(sound)]);
    SetText(soundText, PickText(Prefs().Language(), ScreenTexts::soundText.text));
}

void UIController::CheckMusic() {
    const int32_t music = Prefs().Music();
    if (music == 0 || music == 1) SetSprite(musicImage, musicSprites[static_cast<size_t>(music)]);
    SetText(musicText, PickText(Prefs().Language(), ScreenTexts::musicText.text));
}

void UIController::CheckTutorial() {
    const int32_t tutorial = Prefs().Tutorial();
    if (tutorial != 0 && tutorial != 1) return;
    SetSprite(tutorialImage, tutorialSprites[static_cast<size_t>(tutorial)]);
    const TextPair& text = tutorial == 1 ? ScreenTexts::tutorialTextOn.text : ScreenTexts::tutorialTextOff.text;
    SetText(tutorialText, PickText(Prefs().Language(), text));
}

void UIController::CheckLanguage() {
    const int32_t language = Prefs().Language();
    if (language != 0 && language != 1) return;
    SetText(languageText, PickText(language, ScreenTexts::languageText.text));
    SetSprite(languageImage, languageSprites[static_cast<size_t>(language)]);
}

void UIController::CheckDayGift() {
    if (dayGiftButton)
        dayGiftButton->SetActive(Game().GameStatus() == STATUS_MENU && DayGiftController::Instance &&
                                 DayGiftController::Instance->IsGift());
}

void UIController::OnClickSound() {
    GamePreferences& prefs = Prefs();
    if (prefs.Sound() == 0) {
        SetSprite(soundImage, soundSprites[1]);
        prefs.Sound(1);
    } else if (prefs.Sound() == 1) {
        SetSprite(soundImage, soundSprites[0]);
        prefs.Sound(0);
    }
    Sounds().PlaySound(SOUND_CLICK);
}

void UIController::OnClickMusic() {
    GamePreferences& prefs = Prefs();
    Music& music = Sounds();
    if (prefs.Music() == 0) {
        SetSprite(musicImage, musicSprites[1]);
        prefs.Music(1);
        music.UnPauseMusicClip();
    } else if (prefs.Music() == 1) {
        SetSprite(musicImage, musicSprites[0]);
        music.PauseMusicClip();
        prefs.Music(0);
    }
    music.PlaySound(SOUND_CLICK);
    music.PlayMusic();
}

void UIController::OnClickTutorial() {
    Sounds().PlaySound(SOUND_CLICK);
    GamePreferences& prefs = Prefs();
    if (prefs.Tutorial() == 0) {
        SetText(tutorialText, PickText(prefs.Language(), ScreenTexts::tutorialTextOn.text));
        SetSprite(tutorialImage, tutorialSprites[1]);
        prefs.Tutorial(1);
    } else if (prefs.Tutorial() == 1) {
        SetText(tutorialText, PickText(prefs.Language(), ScreenTexts::tutorialTextOff.text));
        SetSprite(tutorialImage, tutorialSprites[0]);
        prefs.Tutorial(0);
    }
}

void UIController::OnClickLanguage() {
    Sounds().PlaySound(SOUND_CLICK);
    GamePreferences& prefs = Prefs();
    if (prefs.Language() == 0) {
        SetText(languageText, ScreenTexts::languageText.text.sk);
        prefs.Language(1);
    } else if (prefs.Language() == 1) {
        SetText(languageText, ScreenTexts::languageText.text.eng);
        prefs.Language(0);
    }
    UpdateUI();
}

// The playing field: taps place parts only while a game runs.
void UIController::OnClickGameButton() {
    if (Game().GameStatus() == STATUS_GAME && !Game().GameOver()) Building::Instance->OnClickBuildPart();
}

void UIController::ShowGameReturnPartButton(bool active) {
    if (Game().GameStatus() != STATUS_GAME || Game().GameOver()) return;
    if (gameReturnPartButton) gameReturnPartButton->SetActive(active);
}

void UIController::ShowGameSlowmotionPartButton(bool active) {
    if (Game().GameStatus() != STATUS_GAME || Game().GameOver()) return;
    if (gameSlowmotionPartButton) gameSlowmotionPartButton->SetActive(active);
}

void UIController::OnClickGameReturnPartButton() {
    GamePreferences& prefs = Prefs();
    if (Game().Score() <= 0 || prefs.Coins() < GameController::RETURN_PART_COINS_VALUE) return;
    Building::Instance->OnClickReturnPart();
    Sounds().PlaySound(SOUND_RETURN_PART);
    prefs.Coins(prefs.Coins() - GameController::RETURN_PART_COINS_VALUE);
    UpdateCoinsText();
}

void UIController::OnClickGameSlowmotionPartButton() {
    GamePreferences& prefs = Prefs();
    if (Game().Score() <= 0 || prefs.Coins() < GameController::SLOWMOTION_PART_COINS_VALUE) return;
    Building::Instance->OnClickSlowmotionPart();
    Sounds().PlaySound(SOUND_SLOWMOTION);
    prefs.Coins(prefs.Coins() - GameController::SLOWMOTION_PART_COINS_VALUE);
    UpdateCoinsText();
}

void UIController::DumpScreens(JsonWriter& json) const {
    json.BeginArray("screens");
    for (const ScreenRow& row : kScreens)
        if (const SceneObject* root = this->*row.root; root && root->ActiveInHierarchy()) json.Value(row.name);
    if (missionsUI && missionsUI->ActiveInHierarchy()) json.Value("missionsUI");
    json.EndArray();
}

void UIController::DumpLabels(JsonWriter& json) const {
    json.BeginObject("labels");
    for (const LabelField& f : LabelFields()) {
        if (f.one) {
            if (const Label* l = this->*f.one) json.Member(f.name, l->Text());
            continue;
        }
        json.BeginArray(f.name);
        for (const Label* l : this->*f.group) json.Value(l ? l->Text() : std::string());
        json.EndArray();
    }
    json.EndObject();
}

}  // namespace tornelo
