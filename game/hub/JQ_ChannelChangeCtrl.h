#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class CenterOnChild;
class Label;
class ScrollView;
class WrapList;
} // namespace engine

class CS_GAMEROOMLIST_ACK;
class JQ_SceneLoader;

// One channel of the channel list: its number, both team counts, whether it can be
// entered, and the selection mark.
class JQ_ChannelItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ChannelItemCtrl, JQ_SimpleComp)
public:
    enum class JQ_ChannelItemLabelType : std::int32_t { channel_number = 0, count = 1 };

    void ResetITEM(int iChannelNumber, int iTeam1, int iTeam2, bool bCanEnter, int CurrentChannelID,
                   Shared<Callback> vSelectDelegate);
    void ResetChannelINFO();
    // The row's button: hands the row to the list's select callback.
    void OnSelectITEM();
    // The row's change button: in a battlefield after a countdown, elsewhere at once.
    void AddWaitingUI(Ref<JQ_SceneLoader> vSceneLoader);
    void OnChangeChannel(Ref<JQ_SceneLoader> vSceneLoader);
    void DoSelectITEM(bool isSelect);
    // None when the array is missing or too short.
    Ref<engine::Label> GetItemLabel(JQ_ChannelItemLabelType eTYPE);

    int a_iChannelNumber() const { return m_iChannelNumber; }
    bool a_bCanEnter() const { return m_bCanEnter; }
    void a_iCurrentChannelID(int iChannelID) { m_iCurrentChannelID = iChannelID; }
    void a_iChannelNumber(int iChannelNumber) { m_iChannelNumber = iChannelNumber; }
    void a_iTeam1Count(int iCount) { m_iTeam1Count = iCount; }
    void a_iTeam2Count(int iCount) { m_iTeam2Count = iCount; }
    void a_bCanEnter(bool bCanEnter) { m_bCanEnter = bCanEnter; }
    void a_vOnSelectDelegate(Shared<Callback> vDelegate) { m_vOnSelectDelegate = std::move(vDelegate); }

private:
    int m_iCurrentChannelID = -1;
    int m_iChannelNumber = -1;
    int m_iTeam1Count = 0;
    int m_iTeam2Count = 0;
    bool m_bCanEnter = true;
    Shared<Callback> m_vOnSelectDelegate;
    std::vector<Ref<engine::Label>> m_vItemLabels;
    Ref<engine::Object> m_vSelect;
};

// The channel list popup: the channels of the current map with their team counts, the
// current one marked; its change button moves the player to the selected channel.
class JQ_ChannelChangeCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ChannelChangeCtrl, JQ_SimpleComp)
public:
    // Fills the list, marking the current channel.
    void ResetChannelCtrl(Shared<CS_GAMEROOMLIST_ACK> vMSG, int iCurrentChannelId);
    void AddITEM(int iIndex, int iChannelID, int iTeam1, int iTeam2, bool bCanEnter);
    void OnSelectITEM(Ref<JQ_ChannelItemCtrl> vSelectITEM);
    // Sends the change to the selected channel; the loader only gates it.
    void OnChangeChannel(Ref<JQ_SceneLoader> vSceneLoader);
    void OnDestroyCTRL();

    int a_iCurrentChannelID() const { return m_iCurrentChannelID; }
    const Ref<JQ_ChannelItemCtrl>& a_vSelectChannel() const { return m_vSelectChannel; }
    // The rows under the list, in order.
    std::vector<Ref<JQ_ChannelItemCtrl>> GetRows() const;

private:
    // Once the list has wrapped its rows: marks and centres the current channel.
    engine::Routine UpdateList(int iCurrentChannelID);

    int m_iCurrentChannelID = -1;
    Ref<JQ_ChannelItemCtrl> m_vSelectChannel;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::WrapList> m_vWrapContent;
    Ref<engine::CenterOnChild> m_vCenterOnChild;
};
