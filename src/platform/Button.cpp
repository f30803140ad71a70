#include "platform/Button.h"

#include "platform/SceneObject.h"

namespace tornelo {

bool Button::Pressable() const { return interactable && onClick && owner_.ActiveInHierarchy(); }

}  // namespace tornelo
