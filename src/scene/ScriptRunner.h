#pragma once
#include <string>
#include <vector>

namespace tornelo {

class GameApp;

// Runs a QA script against the game, one command a line ('#' starts a
// comment):
//   frames N [DT]        N frames of DT seconds (default 1/60)
//   wait SECONDS         1/60 s frames until at least SECONDS have passed
//   click HANDLER [ARG]  press the visible, pressable control bound to HANDLER
//   tap X Y              a touch at pixel (X, Y) of the window
//   key back             the back key goes down in the next frame
//   app pause|resume|quit
//   screenshot FILE      the current frame as a PNG
//   dump FILE            the game's state as JSON
class ScriptRunner {
public:
    struct Command {
        int line;
        std::vector<std::string> words;
    };

    // Reads and checks the whole script before anything runs. False with
    // "FILE:LINE: message".
    bool Load(const std::string& path, std::string& error);
    bool Parse(const std::string& text, std::string& error);
    // Runs it. False with "FILE:LINE: message" at the first command that fails.
    bool Run(GameApp& app, std::string& error);

private:
    std::string path_ = "script";
    std::vector<Command> commands_;
};

}  // namespace tornelo
