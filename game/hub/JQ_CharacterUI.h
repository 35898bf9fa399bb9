#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/ui/JQ_UIBaseEx.h"

namespace engine {
class Sprite;
class UIForwardEvent;
} // namespace engine

class JQ_AccountCtrl;
class JQ_CharacterCtrl;
class JQ_CharacterDB;
class JQ_StageCtrl;

enum class JQ_ElementType : std::uint8_t;
enum class JQ_InfluenceType : std::uint8_t;

// The character select and create screen: the account's three characters sit on three
// seats; the selected one walks forward, can be turned by dragging and has its
// information shown beside it. Start (or the back key) selects or creates it on the
// server and enters the town, or the intro stage while the intro is not cleared.
//
// A screen slot is a seat (0 to 2); a character index is the account's slot. The slot
// maps of the scene translate between the two.
class JQ_CharacterUI : public JQ_UIBaseEx {
    ENGINE_CLASS(JQ_CharacterUI, JQ_UIBaseEx)
public:
    enum class UIs : std::uint8_t {
        button_set = 0,
        prev_btn = 1,
        next_btn = 2,
        character_info = 3,
        count = 4
    };
    enum class CharacterInfo_Type : std::uint8_t {
        name = 0,
        detail = 1,
        lv = 2,
        exp = 3,
        expbar = 4,
        ap = 5,
        dp = 6,
        hp = 7,
        statset = 8,
        diagram = 9,
        sel_ancientforce = 10,
        ancientforce_title = 11,
        ancientforce_ap = 12,
        ancientforce_dp = 13,
        ancientforce_stat1 = 14,
        ancientforce_stat2 = 15,
        ancientforce_notice = 16,
        count = 17
    };

    static constexpr int m_iSlotCount = 3;

    JQ_CharacterUI();

    // None when the array is missing or too short.
    virtual Ref<engine::Object> GetUI(UIs eUI);
    virtual Ref<engine::Object> GetCharInfos(CharacterInfo_Type eType);
    // The mapped index, or the index itself when the map is missing or too short.
    virtual std::uint8_t SlotToChar(std::uint8_t btSlotIndex);
    virtual std::uint8_t CharToSlot(std::uint8_t btCharIndex);
    virtual void UpdateMainAction();
    virtual void UpdateSitAction();
    virtual void UpdateCamera();
    virtual void InitCamera3D();
    virtual void InitCHARs();
    virtual void ResetCharPOS(Ref<JQ_CharacterCtrl> vCHAR, Ref<engine::Object> vPOS);
    virtual void EnterCHAR();
    virtual void ExitCHAR(std::uint8_t btEnterSLOT);
    virtual void InActiveDrag();
    // The model of the last pressed seat turns about its vertical axis by -x degrees.
    virtual void OnDrag(float fDeltaX, float fDeltaY);
    // The selected character's enter animation ended.
    virtual void OnEnterCHAR();
    // A character's exit animation ended.
    virtual void OnExitCHAR(Ref<JQ_CharacterCtrl> vCharCtrl);

    // The start button and the back key: selects or creates the selected character,
    // then leaves the scene.
    void UpdateAccountAndLoadScene();
    // Draws another ancient-force group for the selected new character.
    void DoChangeAncientForce();
    // Completions of the server calls: the wait window and whether the selection changed.
    void DoLoadData(Ref<engine::Object> vUI, bool bActive);
    void OnAccountCreate(Ref<engine::Object> vUI, bool bACtive);
    void OnAPIComplete(Ref<engine::Object> vUI, bool bACtive);
    // Touches of a seat, through its forwarder.
    void OnPress(Ref<engine::Object> vTouchedObj);
    void OnClick(Ref<engine::Object> vTouchedObj);

    void EnableINPUT(bool bEnable) override;
    void OnTouchBackButton() override;

    // One group id drawn for the character's class: an influence 1 to 4 and an
    // element, the first matching item-group row; 0 when none matches.
    static int GetAncientForceGroupID(const Shared<JQ_CharacterDB>& vCHAR);

    // While set, the back key does nothing on this screen.
    bool a_bBackBtnCheck() const { return m_bBackBtnCheck; }
    void a_bBackBtnCheck(bool bValue) { m_bBackBtnCheck = bValue; }
    Ref<JQ_AccountCtrl> a_vAccountCtrl() const;
    // The model on the selected seat.
    Ref<JQ_CharacterCtrl> a_vCHAR() const;
    std::uint8_t a_btSlotIndex() const { return m_btSlotIndex; }
    std::uint8_t a_btVirualIndex() const { return m_btVirualIndex; }
    int a_iGroupIdByCharacter(std::uint8_t btSlot) const;
    float a_fCamTime() const { return m_fCamTime; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void ResetCharInfo();
    void ResetAncientForceInfo(const Shared<JQ_CharacterDB>& vDB);
    void SetCharColliderPOS();
    // The wait window closes and the back key works again: a road that stops here
    // leaves the player on this screen.
    void AbortStart(Ref<engine::Object> vUI);
    // A group other than the current one, among those the class can draw; the current
    // one when there is no other.
    int DrawOtherGroupID(const Shared<JQ_CharacterDB>& vDB, int iCurrentID);
    // The record of the character on the selected seat.
    Shared<JQ_CharacterDB> SelectedDB();
    // The select and create calls; a call that ends without its completion closes the
    // wait window.
    engine::Routine SelectRoad(std::uint8_t btChar, Ref<engine::Object> vUI, bool bChanged);
    engine::Routine CreateRoad(std::uint8_t btChar, JQ_InfluenceType eInfluence, JQ_ElementType eElement,
                               Ref<engine::Object> vUI, bool bChanged);
    engine::Routine CallAPIs(Ref<engine::Object> vUI, bool bActive);
    engine::Routine SaveAncientForce();

    std::vector<Ref<engine::Object>> m_vCharSLOTs;
    std::vector<Ref<engine::Object>> m_vEnterPOSs;
    std::vector<Ref<engine::Object>> m_vUIs;
    float m_fMainActionInterval = 1.0f;
    float m_fSitActionInterval = 1.0f;
    float m_fCamSpeed = 0.3f;
    std::vector<std::uint8_t> m_vSlotToChar;
    std::vector<std::uint8_t> m_vCharToSlot;
    int m_iMainActionRate = 0;
    int m_iSitActionRate = 0;
    std::vector<int> m_vMainBlends;
    std::vector<int> m_vSitBlends;
    std::vector<Ref<engine::Object>> m_vCharInfos;
    std::vector<Ref<engine::Object>> m_vColliderSet;
    std::vector<Ref<engine::UIForwardEvent>> m_vUIForwardEventSet;
    Ref<JQ_StageCtrl> m_vStageCTRL;
    Ref<engine::Sprite> m_vAncientChangeBTN;
    Ref<engine::Object> m_vAncientChangeLock;
    float m_fMainActionTime = 0.0f;
    float m_fSitActionTime = 0.0f;
    float m_fCamTime = 0.0f;
    std::array<Ref<JQ_CharacterCtrl>, m_iSlotCount> m_vCHARs;
    std::uint8_t m_btSlotIndex = 0;
    std::uint8_t m_btVirualIndex = 0;
    bool m_bBackBtnCheck = false;
    // The completion of the call under way ran.
    bool m_bRoadAnswered = false;
    std::array<int, m_iSlotCount> m_iGroupIdByCharacter{};
};
