/*
 * Fills a notice line and the sub-lines below it. A caller sets the main line with ResetCTRL, then
 * adds lines with AddSubNotice, which creates them from a prefab under m_vSubTable through
 * AddSubLine. Both classes offer the same pair of forms, a format key with arguments or a plain
 * localization key.
 */
#include "game/guild/JQ_GuildPersonalRankNoticeItemCtrl.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Table.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_GuildPersonalRankNoticeItemCtrl, FIELD(m_vNoticeLabel), FIELD(m_vSubTable))
ENGINE_DESCRIBE(JQ_GuildPersonalRankNoticeSubItemCtrl, FIELD(m_vNoticeLabel))

namespace {

// Adds a Localize component when the label has none, so the prefab need not carry one.
void SetLocalizedKey(JQ_OBJBase& vOwner, const Ref<engine::Label>& vLabel, const std::string& strKEY)
{
    if (vLabel) {
        vOwner.ResetLocalizeKEY(vLabel->GetObject()->GetOrAddComponent<engine::Localize>(), strKEY);
    }
}

// Returns null when there is no screen, no table or no usable prefab, so callers must check the
// result before filling the line.
Ref<JQ_GuildPersonalRankNoticeSubItemCtrl> AddSubLine(const Ref<engine::Table>& vTable)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || !vTable) {
        return nullptr;
    }
    auto vObj = vUI->AddDynamicUI(JQ_GuildPersonalRankNoticeItemCtrl::m_strSubITEM, vTable->GetObject());
    if (!vObj) {
        return nullptr;
    }
    auto vSub = vObj->GetComponent<JQ_GuildPersonalRankNoticeSubItemCtrl>();
    if (!vSub) {
        // An object without the sub-line component could never be filled, so it is removed; vSub
        // is null and tells the caller that nothing was added.
        vUI->DestroyUI(vObj);
    }
    return vSub;
}

} // namespace

void JQ_GuildPersonalRankNoticeItemCtrl::ResetCTRL(const std::string& strKEY,
                                                   const std::vector<engine::FormatArg>& vPARAMs)
{
    // Changes the main line alone; existing sub-lines stay, unlike with the overload without
    // arguments.
    ResetFormatKEY(m_vNoticeLabel, strKEY, vPARAMs);
}

void JQ_GuildPersonalRankNoticeItemCtrl::ResetCTRL(const std::string& strKEY)
{
    SetLocalizedKey(*this, m_vNoticeLabel, strKEY);
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || !m_vSubTable) {
        return;
    }
    // Call this before AddSubNotice, not after it, or the new sub-lines go as well.
    for (const auto& vChild : m_vSubTable->GetObject()->Children()) {
        vUI->DestroyUI(vChild);
    }
}

void JQ_GuildPersonalRankNoticeItemCtrl::AddSubNotice(const std::string& strKEY,
                                                      const std::vector<engine::FormatArg>& vPARAMs)
{
    if (auto vSub = AddSubLine(m_vSubTable)) {
        vSub->ResetCTRL(strKEY, vPARAMs);
        // The table is laid out again so that the new line gets its place below the others.
        m_vSubTable->Reposition();
    }
}

void JQ_GuildPersonalRankNoticeItemCtrl::AddSubNotice(const std::string& strKEY)
{
    if (auto vSub = AddSubLine(m_vSubTable)) {
        vSub->ResetCTRL(strKEY);
    }
}

void JQ_GuildPersonalRankNoticeSubItemCtrl::ResetCTRL(const std::string& strKEY,
                                                      const std::vector<engine::FormatArg>& vPARAMs)
{
    ResetFormatKEY(m_vNoticeLabel, strKEY, vPARAMs);
}

void JQ_GuildPersonalRankNoticeSubItemCtrl::ResetCTRL(const std::string& strKEY)
{
    SetLocalizedKey(*this, m_vNoticeLabel, strKEY);
}
