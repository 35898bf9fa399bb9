#pragma once

#include <string>
#include <vector>

#include "game/ui/JQ_UIBase.h"

namespace engine {
class Atlas;
class Bundle;
class ProgressBar;
} // namespace engine

// The root screen of a loading scene: a bar and a percentage that follow the loading
// progress, and one tip picture drawn at random.
class JQ_LoadUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_LoadUI, JQ_UIBase)
public:
    // The progress shown runs 1.2 times the tracker's, so the bar is full a little
    // before the last step ends.
    static constexpr float m_fProgressScale = 1.2f;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    void ResetToolTip();
    // The atlas of the template at strPath, from its bundle when the bundle map names
    // one, else from the built-in resources; none for an empty path.
    Shared<engine::Atlas> LoadAtlas(const std::string& strPath);

    Ref<engine::ProgressBar> m_vProgressBar;
    Ref<engine::Label> m_vProgressNUM;
    Ref<engine::Sprite> m_vToolTipIMG;
    // One object, one atlas path and one sprite name per tip.
    std::vector<Ref<engine::Object>> m_vToolTipOBJ;
    std::vector<std::string> m_vAtlas;
    std::vector<std::string> m_vSprite;
    Shared<engine::Bundle> m_vAssetBundle;
};
