// The quiz screen as drawn: every statement of the bank, a 120-letter one and
// every end message fit the card at their full size on every phone shape and
// on a desktop window, and are never smaller than the screen's other labels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/Label.h"
#include "platform/sdl/SdlEngine.h"
#include "platform/sdl/SdlRenderer.h"
#include "screens/UIController.h"
#include "screens/texts/QuizTexts.h"
#include "HeadlessConfig.h"

namespace tornelo::testing {
namespace {

std::vector<std::string> EveryCardText() {
    std::vector<std::string> texts = {
        // 120 letters, with the longest words the bank's Slovak uses.
        "Najznámejším majiteľom hradu bol Matúš Čák Trenčiansky, ktorý ovládal územie Veľkomoravskej ríše v období vrcholného stredoveku.",
        "The statues of angels from the early sixteenth century come from the workshop of Master Paul of Levoča in the far north.",
    };
    for (const auto& quiz : quizStatements)
        for (const QuizStatement& s : quiz) texts.insert(texts.end(), {s.textENG, s.textSK});
    for (int lang = 0; lang < 2; ++lang) {
        texts.push_back(quizRunTexts.passed[lang]);
        for (int right = 0; right < 5; ++right)
            texts.push_back(quizRunTexts.failedBefore[lang] + std::to_string(right) +
                            (right == 1 ? quizRunTexts.failedAfterOne[lang] : quizRunTexts.failedAfterMany[lang]));
    }
    return texts;
}

TEST(QuizScreens, EveryStatementAndEndFitsTheCardUnshrunk) {
    const std::vector<std::string> texts = EveryCardText();
    for (const Vec2 shape : {Vec2{1080, 1920}, Vec2{1080, 2520}, Vec2{1920, 1080}}) {
        SCOPED_TRACE(::testing::Message() << shape.x << "x" << shape.y);
        TestWorld world;
        ASSERT_TRUE(world.Start()) << world.startError;
        SdlEngine engine;
        const EngineConfig config = HeadlessConfig(static_cast<int>(shape.x), static_cast<int>(shape.y));
        std::string error;
        ASSERT_TRUE(engine.Init(config, error)) << error;
        UIController& ui = world.scene->UI();
        Scene& scene = world.scene->GetScene();
        world.game().GameStatus(STATUS_SELECT_QUIZ);
        ui.UpdateUI();
        ui.UpdateProgressText("<b>5</b> of 5");
        engine.Render(scene);  // lays the canvas out for this shape
        world.Frame();
        auto wanted = [&](const Label& l) { return static_cast<int>(l.fontSize * scene.UiScale() + 0.5f); };
        for (const std::string& text : texts) {
            ui.UpdateQuestionText(text);
            engine.Render(scene);
            EXPECT_EQ(engine.Renderer().FittedFontPx(*ui.quizQuestion), wanted(*ui.quizQuestion)) << text;
        }
        EXPECT_EQ(engine.Renderer().FittedFontPx(*ui.quizProgress), wanted(*ui.quizProgress));
        EXPECT_GE(ui.quizQuestion->fontSize, ui.quizProgress->fontSize);
        engine.Shutdown();
    }
}

}  // namespace
}  // namespace tornelo::testing
