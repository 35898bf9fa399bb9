/*
 * Drives the loading screen from three hooks. Creation sets the bar and the percentage to zero and
 * shows one random tip, each frame copies the scaled loading progress into the bar and the text,
 * and destruction closes the bundle that the tip's atlas came from. The bundle stays open in
 * m_vAssetBundle while the screen lives, because the atlas in use was loaded from it. Widgets that
 * are not set are skipped, so a layout may leave some of them out.
 */
#include "game/foundation/JQ_LoadUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/JQ_Log.h"
#include "game/foundation/JQ_Progress.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_Util.h"

ENGINE_DESCRIBE(JQ_LoadUI, FIELD(m_vProgressBar), FIELD(m_vProgressNUM), FIELD(m_vToolTipIMG),
                FIELD(m_vToolTipOBJ), FIELD(m_vAtlas), FIELD(m_vSprite))

namespace {

// The atlas that a template's picture draws with.
Shared<engine::Atlas> AtlasOf(const Ref<engine::Object>& vTemplate)
{
    // A missing template and a template with no sprite on it both give a null atlas, which is what
    // lets LoadAtlas fall through to its next source.
    auto vSprite = vTemplate ? vTemplate->GetComponent<engine::Sprite>() : nullptr;
    return vSprite ? vSprite->GetAtlas() : nullptr;
}

} // namespace

void JQ_LoadUI::OnCreate()
{
    JQ_UIBase::OnCreate();
    if (m_vProgressBar) {
        m_vProgressBar->SetValue(0.0f);
    }
    if (m_vProgressNUM) {
        m_vProgressNUM->SetText("0%");
    }
    ResetToolTip();
}

void JQ_LoadUI::OnDestroy()
{
    // The bundle is released while the base part of the screen is still intact, so the base
    // teardown comes last.
    if (m_vAssetBundle) {
        m_vAssetBundle->Close(true);
        m_vAssetBundle = nullptr;
    }
    JQ_UIBase::OnDestroy();
}

void JQ_LoadUI::OnFrame()
{
    JQ_UIBase::OnFrame();
    if (!m_vProgressBar) {
        return;
    }
    // Scaling can pass the end of the bar, hence the clamp: a tracker value of 0.5 shows as 0.6,
    // while 0.9 gives 1.08 and is held at 1.
    const float fValue = std::clamp(JQ_Progress::a_inst()->a_fValue() * m_fProgressScale, 0.0f, 1.0f);
    // An unchanged value ends the frame here, so no text is formatted while loading stands still.
    if (fValue == m_vProgressBar->Value()) {
        return;
    }
    if (m_vProgressNUM) {
        // Truncated, not rounded: 0.999 shows 99%, and 100% appears once the bar is full.
        m_vProgressNUM->SetText(fmt::format("{0}%", engine::TruncToInt(fValue * 100.0f)));
    }
    m_vProgressBar->SetValue(fValue);
}

void JQ_LoadUI::ResetToolTip()
{
    if (!m_vToolTipIMG) {
        return;
    }
    // The three lists are parallel, so the shortest one sets the range. With 5 objects, 4 atlas
    // paths and 4 sprite names, the draw is among the first 4 tips.
    const std::size_t iCount = std::min({m_vToolTipOBJ.size(), m_vAtlas.size(), m_vSprite.size()});
    if (iCount == 0) {
        return;
    }
    // The index must lie between 0 and iCount - 1, since the lists below are read with no bounds
    // check.
    const auto iTip = static_cast<std::size_t>(JQ_Util::Random(static_cast<int>(iCount)));
    m_vToolTipIMG->SetAtlas(LoadAtlas(m_vAtlas[iTip]));
    m_vToolTipIMG->SetSpriteName(m_vSprite[iTip]);
    if (m_vToolTipOBJ[iTip]) {
        m_vToolTipOBJ[iTip]->SetActive(true);
    }
}

Shared<engine::Atlas> JQ_LoadUI::LoadAtlas(const std::string& strPath)
{
    if (strPath.empty()) {
        return nullptr;
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    // No bundle path, or no resource manager, sends the lookup straight to the built-in resources.
    if (auto strBundlePath = vResMGR ? vResMGR->GetBundlePath(strPath) : std::nullopt) {
        // One bundle is held at a time, so the earlier one is closed before its handle is
        // overwritten.
        if (m_vAssetBundle) {
            m_vAssetBundle->Close(true);
        }
        auto vOpened = engine::Bundle::Open(*strBundlePath);
        m_vAssetBundle = vOpened ? vOpened.Value() : nullptr;
        if (!vOpened) {
            JQ_Log::Warning(this, vOpened.Error());
        }
        // A bundle that fails to open, or whose template gives no atlas, does not end the search:
        // the same path is then tried in the built-in resources.
        if (m_vAssetBundle) {
            if (auto vAtlas = AtlasOf(m_vAssetBundle->LoadTemplate(engine::FileNamePart(strPath)))) {
                return vAtlas;
            }
        }
    }
    if (auto vAtlas = AtlasOf(engine::Resources::LoadTemplate(strPath))) {
        return vAtlas;
    }
    // The last resort exists for the skin path alone; for another path the caller gets null.
    return strPath == engine::Atlas::kSkinPath ? engine::Atlas::Default() : nullptr;
}
