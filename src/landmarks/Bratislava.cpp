#include "landmarks/Bratislava.h"

#include "landmarks/LandmarkManifest.h"
#include "landmarks/ProviderDraws.h"

namespace tornelo {

Bratislava* Bratislava::Instance = nullptr;

Bratislava::Bratislava(IRandom& random) : random_(random) {}

void Bratislava::InitBuild() { isTop = false; }

Sprite Bratislava::GetSprite(Vec2 scale) {
    const float width = scale.x;
    if (width > 3.75f) {
        int a = 0;
        if (isTop) {
            isTop = false;
            a = random_.Range(0, 3);
        } else {
            a = RandomIndex(random_, baseParts);
        }
        if (a >= 3) isTop = true;
        return baseParts[a];
    }
    if (width > 2.5f) {
        int a = 0;
        if (isTop) {
            isTop = false;
            a = random_.Range(0, 2);
        } else {
            a = RandomIndex(random_, secondBaseParts);
        }
        if (a >= 3) isTop = true;
        return secondBaseParts[a];
    }
    if (width > 1.25f) return upParts[RandomIndex(random_, upParts)];
    return towerParts[RandomIndex(random_, towerParts)];
}

Sprite Bratislava::GetSpriteCombo(Vec2 scale, int32_t index) {
    if (scale.x > 1.25f && scale.x < 2.5f) return comboParts[index];
    return GetSprite(scale);
}

Sprite Bratislava::GetSpriteSpawn(Vec2 scale) {
    const float width = scale.x;
    if (width > 3.75f) return baseParts[0];
    if (width > 2.5f) return secondBaseParts[0];
    if (width > 1.25f) return upParts[0];
    return towerParts[0];
}

Sprite Bratislava::GetRubble(Vec2 scale) {
    const float width = scale.x;
    if (width > 3.75f) return rubble[0];
    if (width > 2.5f) return rubble[1];
    if (width > 1.25f) return rubble[2];
    return rubble[3];
}

Sprite Bratislava::GetFlag() { return flags[RandomIndex(random_, flags)]; }

bool Bratislava::LoadContent(AssetLibrary& assets, std::string& error) {
    LandmarkManifest manifest;
    if (!manifest.Load(assets, LandmarkManifest::LandmarkFolder(2), error)) return false;
    Sprite newTop = nullptr, newMainBase = nullptr;
    std::vector<Sprite> newRubble, newBaseParts, newSecondBaseParts, newUpParts, newTowerParts, newComboParts,
        newFlags;
    if (!manifest.TakeOne("top", newTop, error) || !manifest.TakeOne("mainBase", newMainBase, error) ||
        !manifest.Take("rubble", 4, newRubble, error) || !manifest.Take("baseParts", 3, newBaseParts, error) ||
        !manifest.Take("secondBaseParts", 2, newSecondBaseParts, error) ||
        !manifest.Take("upParts", 1, newUpParts, error) || !manifest.Take("towerParts", 1, newTowerParts, error) ||
        !manifest.Take("comboParts", 4, newComboParts, error) || !manifest.Take("flags", 1, newFlags, error))
        return false;
    top = newTop;
    mainBase = newMainBase;
    rubble = std::move(newRubble);
    baseParts = std::move(newBaseParts);
    secondBaseParts = std::move(newSecondBaseParts);
    upParts = std::move(newUpParts);
    towerParts = std::move(newTowerParts);
    comboParts = std::move(newComboParts);
    flags = std::move(newFlags);
    return true;
}

}  // namespace tornelo
