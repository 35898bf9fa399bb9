#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Components.h"
#include "game/net/packets/SHOW_ACTION_TYPE.h"
#include "game/shop/JQ_CardCurrentState.h"
#include "game/shop/JQ_RewardType.h"
#include "game/shop/JQ_ShopResultItemType.h"

namespace engine {
class AudioSource;
class Label;
class Material;
} // namespace engine

class JQ_ItemBase;
class JQ_ItemCtrl;
class JQ_LetterBoxCtrl;
class JQ_MissionCtrl;

// The card-turning popup of items just received: one card or up to ten face down, which
// fly in, show their grade band on the back and turn one at a time or all at once.
// Closing gives the screen its menus and sky back and runs the follow-up of the source.
class JQ_ShopResultItemCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_ShopResultItemCtrl, JQ_Component)
public:
    static constexpr int m_iCardMAX = 10;
    // The single card's index in the per-card arrays.
    static constexpr int m_iOneCardIndex = 10;
    static constexpr int m_iMinDepth = 107;
    static constexpr int m_iMaxDepth = 115;

    // Lays out iCardCount cards (at most ten) of the source eRewardType face down.
    void ResetShopResultItem(JQ_ShopResultItemType eCardType, JQ_RewardType eRewardType,
                             SHOW_ACTION_TYPE eShowOffType, int iCardCount);
    // A tap on a card.
    void PickCard(Ref<engine::Object> vObj);
    void OnRotationStart(Ref<engine::Object> vObj);
    // The end of a card's turn: the face is shown and the item announced.
    void OnRotationFinished(Ref<engine::Object> vObj);
    // The end of the last card's flight.
    void OnLastItemTweenFinished();
    // Advances the state by one step.
    void ResetCurrentCardState();
    void OnAllOpenBtnClicked();
    // Gives the menus and the sky back; the close control ends the popup.
    void OnCloseBtnClicked();
    // The back key's handling of the open popup.
    void CheckShowPopup();
    // The follow-up of the source.
    void OnMessageBox();
    void OnHideMenu(bool bActive);
    void HideBackSprite(Ref<engine::Object> vObj);
    void ResetHighlight(bool bActive, int iIndex);
    // A shown effect is never hidden.
    void ResetItemShow(bool bActive, int iIndex);
    void ChangeSkyBox(bool bActive);
    void OnSettingParticleLayer();
    // Sets the layer on the object and on every descendant.
    void ChangeLayer(Ref<engine::Object> vObj, const std::string& strLayer, bool bOneCheck);

    const Ref<JQ_MissionCtrl>& a_vCompleteMissionCtrl() const { return m_vCompleteMissionCtrl; }
    void a_vCompleteMissionCtrl(Ref<JQ_MissionCtrl> vCtrl) { m_vCompleteMissionCtrl = std::move(vCtrl); }
    const Ref<JQ_LetterBoxCtrl>& a_vMailCtrl() const { return m_vMailCtrl; }
    void a_vMailCtrl(Ref<JQ_LetterBoxCtrl> vCtrl) { m_vMailCtrl = std::move(vCtrl); }
    JQ_CardCurrentState a_eCurrentCardState() const { return m_eCurrentCardState; }
    void a_eCurrentCardState(JQ_CardCurrentState eState) { m_eCurrentCardState = eState; }
    JQ_ShopResultItemType a_eCurrentType() const { return m_eCurrentType; }
    JQ_RewardType a_eCurrentRewardType() const { return m_eCurrentRewardType; }
    int a_iCurrentCardCount() const { return m_iCurrentCardCount; }
    int a_iCurrentOpenCount() const { return m_iCurrentOpenCount; }
    // The items a stage result shows on its cards.
    void a_vResultItem(std::vector<Shared<JQ_ItemBase>> vItems) { m_vResultItem = std::move(vItems); }

protected:
    void OnFrame() override;

private:
    void EnableItemCtrl(Ref<engine::Object> vObj, int iIndex, bool bActive);
    void ResetBackSprite(Ref<engine::Object> vObj);
    void EnableTweenSet(Ref<engine::Object> vObj, bool bEnable);
    void ShowOpenButton(bool bShow);
    void ShowCloseButton(bool bShow);
    bool IsNotItemCard(int iIndex) const;
    void MarkNotItemCard(int iIndex);
    // The card's index in m_vCards, or -1.
    int CardIndex(const Ref<engine::Object>& vObj) const;
    Ref<engine::Object> Card(int iIndex) const;
    bool LayoutShown(JQ_ShopResultItemType eType) const;
    // False when the highlight is hidden; its timing then starts again.
    bool UpdateHighlightDepth(int iIndex, float fTime);
    // The random resources of a mission reward; other sources have none.
    bool HasRandResource() const;
    void ClearRandResource();
    void ClosePopup();

    JQ_CardCurrentState m_eCurrentCardState = JQ_CardCurrentState::ing;
    SHOW_ACTION_TYPE m_eShowOffType = SHOW_ACTION_TYPE::Pick;
    JQ_ShopResultItemType m_eCurrentType = JQ_ShopResultItemType::None;
    bool m_bResultTween = false;
    std::vector<int> m_vIndexList;
    JQ_RewardType m_eCurrentRewardType = JQ_RewardType::Count;
    bool m_bNotItemCheck = false;
    // Which cards show no item; each card is judged on its own.
    std::vector<bool> m_vNotItemCards = std::vector<bool>(m_iOneCardIndex + 1, false);
    float m_fTenTime = 0.0f;
    float m_fOneTime = 0.0f;
    int m_iCurrentCardCount = 0;
    int m_iCurrentOpenCount = 0;
    Shared<engine::Material> m_vSaveSkyBox;
    bool m_bSkySaved = false;
    Ref<JQ_MissionCtrl> m_vCompleteMissionCtrl;
    Ref<JQ_LetterBoxCtrl> m_vMailCtrl;
    std::vector<Shared<JQ_ItemBase>> m_vResultItem;
    Ref<engine::Object> m_vBackGround;
    std::vector<Ref<engine::Object>> m_vResultCardType;
    std::vector<Ref<JQ_ItemCtrl>> m_vCards;
    Ref<engine::Object> m_vAllOpenButton;
    Ref<engine::Object> m_vCloseButton;
    JQ_ItemGradeType m_eNormalGradeType = JQ_ItemGradeType::none;
    JQ_ItemGradeType m_eRareGradeType = JQ_ItemGradeType::none;
    JQ_ItemGradeType m_eSpecialGradeType = JQ_ItemGradeType::none;
    Ref<engine::Object> m_vParticleBackGround;
    std::vector<Ref<engine::Object>> m_vParticle;
    std::vector<Ref<engine::Object>> m_vFrontParticle;
    std::vector<Ref<engine::Object>> m_vItemShow;
    std::vector<Ref<engine::Object>> m_vHighlights;
    Ref<engine::Label> m_vOpenButtonText;
    Shared<engine::Material> m_vSkyBoxMaterial;
    std::vector<Ref<engine::AudioSource>> m_vAudioSource;
};
