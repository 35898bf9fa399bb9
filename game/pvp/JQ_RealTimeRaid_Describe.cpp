// What the raid room's scene and templates reach of the real-time raid classes: their
// layout fields and every method called by name.
#include "engine/scene/Reflect.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/pvp/JQ_InviteRaidScreenCtrl.h"
#include "game/pvp/JQ_InviteUserData.h"
#include "game/pvp/JQ_RealTimeRaidInviteCtrl.h"
#include "game/pvp/JQ_RealTimeRaidInviteItemCtrl.h"
#include "game/pvp/JQ_RealTimeRaidPrepareSlot.h"
#include "game/pvp/JQ_RealTimeRaidReadyCtrl.h"
#include "game/pvp/JQ_RealTimeRaidStartCounterCtrl.h"
#include "game/pvp/JQ_RealTimeRaidUI.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/social/JQ_FriendInfo.h"
#include "game/units/JQ_CharacterCtrl.h"

// clang-format off
ENGINE_DESCRIBE(JQ_RealTimeRaidPrepareSlot,
    FIELD(m_CharSLOT), FIELD(m_Board), FIELD(m_LevelLabel), FIELD(m_NickNameLabel), FIELD(m_APValueLabel),
    FIELD(m_DPValueLabel), FIELD(m_HostSet), FIELD(m_AutoSet), FIELD(m_InviteSet)
    )

ENGINE_DESCRIBE(JQ_RealTimeRaidUI,
    FIELD(m_vUserInfoLayer), FIELD(m_vHostAuthority), FIELD(m_vCharSLOTs), FIELD(m_vStartCounterCtrl),
    METHOD(OnInvite), METHOD(ClosePopup), METHOD(RequestStartRaid), METHOD(RealTimeRaidStartREQ),
    METHOD(DoStartRaid), METHOD(OnPress), METHOD(OnDrag), METHOD(RequestDetailInfo),
    METHOD(DoUserInfomationBEGIN), METHOD(DoUserInfomationEnd), METHOD(UserInfoLayer)
    )

ENGINE_DESCRIBE(JQ_RealTimeRaidStartCounterCtrl,
    FIELD(m_vTimerCtrl), FIELD(m_vStartCountLabel), FIELD(m_vCountNumber), METHOD(ResetCTRL)
    )

ENGINE_DESCRIBE(JQ_RealTimeRaidReadyCtrl,
    FIELD(m_vWaitTimer), FIELD(m_vStartTimer), FIELD(m_vTITLE), FIELD(m_vTITLEKEYs),
    METHOD(ResetCTRL), METHOD(OnChangeMode), METHOD(OnRealTimeRaidStart)
    )

ENGINE_DESCRIBE(JQ_InviteRaidScreenCtrl,
    FIELD(m_vMsgLabel), FIELD(m_vStageLevelLabel), FIELD(m_vKeyCountLabel), METHOD(UpdateKeyCount)
    )

ENGINE_DESCRIBE(JQ_InviteUserData)

ENGINE_DESCRIBE(JQ_RealTimeRaidInviteCtrl,
    FIELD(m_vPanel), FIELD(m_vScrollView), FIELD(m_vGrid), FIELD(m_vTabBTNs), FIELD(m_vActiveTabBTNs),
    FIELD(m_vEmptyNote), METHOD(OnChangeTab), METHOD(OnPopupClose), METHOD(OnGuildMemberListReponse), METHOD(OnFriendListReponse),
    METHOD(DoRequestInvite)
    )

ENGINE_DESCRIBE(JQ_RealTimeRaidInviteItemCtrl,
    FIELD(m_vClassICON), FIELD(m_vNickName), FIELD(m_vItemCategory), METHOD(OnDetailInfo), METHOD(OnInvite)
    )
// clang-format on
