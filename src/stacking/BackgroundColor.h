#pragma once
#include "platform/Controller.h"

namespace tornelo {

// The sky behind the tower. (Stand-in until the sky is drawn.)
class BackgroundColor : public Controller {
public:
    static BackgroundColor* Instance;
    void InitBackgroundColor();
};

}  // namespace tornelo
