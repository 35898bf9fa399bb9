#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class CapsuleCollider;
class Json;
struct Ray;
} // namespace engine

class JQ_CameraCtrl;
class JQ_CharacterCtrl;
class JQ_CharacterDB;
class JQ_GearItem;
class JQ_TopMenuCtrl;

// The hub's statue of the current arena champion: a dressed copy of the champion's
// character that looks the champion up again when the server's refresh time runs out,
// and sells a damage buff when touched.
class JQ_ChampionSculptureCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_ChampionSculptureCtrl, JQ_Component)
public:
    // The statue's buff in the shop.
    static constexpr int m_iSculptureBuffShopID = 400001;

    static constexpr const char* m_strGameDBKEY = "GameDB";
    static constexpr const char* m_strCharNoKEY = "Char No";
    static constexpr const char* m_strRefreshTimeKEY = "Rank Second";
    static constexpr const char* m_strNameKEY = "NickName";
    static constexpr const char* m_strGuildNameKEY = "Guild Name";
    static constexpr const char* m_strGuildSymbolKEY = "Guild Symbol";
    static constexpr const char* m_strClassIDKEY = "CLASS ID";
    static constexpr const char* m_strExpKEY = "EXP";

    // The champion call's first row: who the champion is and when to look again.
    void ParseHeader(const engine::Json& vDATA);
    // The champion information reply: experience, class, guild and worn gear; false
    // when it lacks the character row or the gear rows.
    bool ParseRemain(const engine::Json& vDATA);
    // Keeps the hub's camera and top menu; the statue takes no touch until dressed.
    void ResetSculpture(Ref<JQ_CameraCtrl> vCamera, Ref<JQ_TopMenuCtrl> vTopMenu, bool bUse);
    bool UseChampionCtrl() const { return m_bUseChampion; }
    void a_bSculptureColliderEnable(bool bEnable);
    // The last header named a different champion, whose details are to be loaded.
    bool canParseRemain() const { return m_bCanParseRemain; }
    std::uint8_t a_btGameDB() const { return m_btGameDB; }
    int a_iGuildSymbol() const { return m_iGuildSymbol; }
    float a_fRefreshTime() const { return m_fRefreshTime; }
    std::int64_t a_lCharNo() const { return m_lCharNo; }
    std::int64_t a_lEXP() const { return m_lEXP; }
    const std::string& a_strName() const { return m_strName; }
    const std::string& a_strGuildName() const { return m_strGuildName; }
    JQ_ClassType a_eClassType() const { return m_eClassType; }
    const std::vector<Shared<JQ_GearItem>>& a_vGEARs() const { return m_vGEARs; }
    bool a_bRefreshFlag() const { return m_bRefreshFlag; }
    const Ref<JQ_CharacterCtrl>& a_vChampionCtrl() const { return m_vChampionCtrl; }
    // Dresses the statue's figure in the champion's gear, at that scale and name-plate
    // height; the record is not needed. A former figure goes first.
    void ResetChampionSculture(Ref<JQ_CharacterCtrl> vUnit, Shared<JQ_CharacterDB> vCharDB, float fScale,
                               float fOffset);
    // A tap's ray hit the statue, which then opens its explanation.
    bool HitTest(const engine::Ray& vRay);
    // The explanation popup's apply action: buys the buff.
    void TryCallAPI();
    // Counts down to the next look-up and starts it.
    void UpdateRefreshTime(float fDelta);

protected:
    void OnFrame() override;

private:
    engine::Routine DoRefresh();
    engine::Routine DoCallAPI();

    bool m_bRefreshFlag = true;
    Ref<JQ_CharacterCtrl> m_vChampionCtrl;
    Ref<JQ_TopMenuCtrl> m_vTopMenu;
    Ref<JQ_CameraCtrl> m_vCamera3D;
    bool m_bUseChampion = true;
    Ref<engine::CapsuleCollider> m_vSculptureCapsuleCollider;
    std::uint8_t m_btGameDB = 0;
    int m_iGuildSymbol = -1;
    float m_fRefreshTime = 0.0f;
    std::int64_t m_lCharNo = 0;
    std::int64_t m_lEXP = 0;
    std::string m_strName;
    std::string m_strGuildName;
    JQ_ClassType m_eClassType = JQ_ClassType::none;
    std::vector<Shared<JQ_GearItem>> m_vGEARs;
    bool m_bCanParseRemain = false;
};
