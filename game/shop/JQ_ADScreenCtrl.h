#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class Object;
class ScrollView;
} // namespace engine

class JQ_ADScreenItemDATA;

// The scroll views and grids of the banner popup.
enum class JQ_ADScreenScrollGridType : std::uint8_t { texture = 0, tab_point = 1, count = 2 };

// The hub's banner popup: a strip of downloaded banners that moves on by itself at a
// fixed interval and can be dragged, with one page dot per banner.
class JQ_ADScreenCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_ADScreenCtrl, JQ_Component)
public:
    // Link banners first (vip, then normal), the rest in a random order.
    void CreateADItem(std::vector<Shared<JQ_ADScreenItemDATA>> vDATAList);
    // One dot per banner of the strip, the row centred.
    void AddPackagePoint();
    // Adds one banner widget under vROOT; true means no more can be built.
    bool AddITEM(Ref<engine::Object> vROOT, Shared<JQ_ADScreenItemDATA> vITEM);
    // One banner on (wrapping to the first when bAuto) or one back, never past an end.
    void NextBanner(bool bAuto, bool bNext);
    // The banner at the strip's clip offset.
    int GetIndex();
    // Lights the dot of the current banner.
    void ResetPoint();
    // A drag pauses the strip; its end snaps to the next banner in its direction.
    void OnDragStart();
    void OnDragFinish();
    void ResetPackageIndex();
    Ref<engine::Grid> GetGrid(JQ_ADScreenScrollGridType eType);
    Ref<engine::ScrollView> GetScrollView(JQ_ADScreenScrollGridType eType);

    bool a_bBannerDrag() const { return m_bBannerDrag; }
    void a_bBannerDrag(bool bDrag) { m_bBannerDrag = bDrag; }
    int a_iCurrentPackageIndex() const { return m_iCurrentPackageIndex; }
    float a_fTime() const { return m_fTime; }

protected:
    void OnFrame() override;

private:
    float m_fTime = 0.0f;
    int m_iCurrentPackageIndex = 0;
    bool m_bBannerDrag = false;
    glm::vec2 m_vOriginOffSet{0.0f};
    float m_fRefreshTime = 4.0f;
    std::vector<Ref<engine::ScrollView>> m_vScrollView;
    std::vector<Ref<engine::Grid>> m_vGrid;
};
