#pragma once
#include "platform/Controller.h"

namespace tornelo {

// The clouds drifting behind the tower. (Stand-in until the sky is drawn.)
class Clouds : public Controller {
public:
    static Clouds* Instance;
    void Init(bool reward);
};

}  // namespace tornelo
