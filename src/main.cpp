// Tornelo: build the landmark storey by storey.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlMemory.h"
#include "scene/GameApp.h"
#include "scene/GameOptions.h"
#include "scene/ScriptRunner.h"

int main(int argc, char** argv) {
    using namespace tornelo;
    SdlMemory::Install();  // before SDL makes its first block
    std::vector<std::string> args(argv + 1, argv + argc);
    GameOptions options;
    std::string error;
    if (!GameOptions::Parse(args, options, error)) {
        std::fprintf(stderr, "tornelo: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(GameOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("tornelo %s\n", TORNELO_VERSION);
        return 0;
    }
    ScriptRunner script;
    if (!options.script.empty() && !script.Load(options.script, error)) {
        std::fprintf(stderr, "tornelo: %s\n", error.c_str());
        return 2;
    }
    if (!options.headless) {
        if (const std::string why = SdlBackend::NoDisplayReason(); !why.empty()) {
            std::fprintf(stderr, "tornelo: %s: use --headless or --script FILE to run without a window\n", why.c_str());
            return 2;
        }
    }
    SdlBackend backend;
    GameApp app(backend);
    if (!app.Init(options, error)) {
        std::fprintf(stderr, "tornelo: %s\n", error.c_str());
        return 1;
    }
    if (!options.script.empty()) {
        if (!script.Run(app, error)) {
            std::fprintf(stderr, "tornelo: %s\n", error.c_str());
            return 2;
        }
        return 0;
    }
    return app.RunInteractive();
}
