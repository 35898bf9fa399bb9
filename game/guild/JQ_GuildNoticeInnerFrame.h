#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/guild/JQ_GuildNoticeType.h"
#include "game/guild/JQ_GuildViewInnerFrameBase.h"

namespace engine {
class TouchCollider;
class Panel;
class ScrollView;
class Sprite;
class Table;
class TextInput;
} // namespace engine

class JQ_GameObjCtrl;
class JQ_GuildNotice;

// The notice board of the member view: a paged list of the guild's notices, a writing
// panel and a delete button on the notices the player may remove.
class JQ_GuildNoticeInnerFrame : public JQ_GuildViewInnerFrameBase {
    ENGINE_CLASS(JQ_GuildNoticeInnerFrame, JQ_GuildViewInnerFrameBase)
public:
    // The request number of the first page.
    static constexpr int kFirstPageNo = std::numeric_limits<int>::max();
    static constexpr int kOnePageMaxItem = 7;
    // Pages listed while on the first page.
    static constexpr std::size_t kFirstPage = 1;
    static constexpr const char* m_strNoticeItem = "Prefabs/UI/Guild/ui_guild_notice_item";

    // A visited page: the request that shows the page before it, and the one of the
    // page after it (the last normal notice on it; 0 until its notices came).
    struct JQ_GuildNoticePage {
        explicit JQ_GuildNoticePage(int iPrevNo) : m_iPrevNo(iPrevNo) {}
        int m_iPrevNo = 0;
        int m_iNextNo = 0;
    };

    void ResetInnerFrame(Ref<JQ_GuildBaseView> vParentView) override;
    void EndInnerFrame() override;

    void RequestNoticeList(int iRequestNo);
    void OnResponseNoticeList(int iSeqNo, std::vector<Shared<JQ_GuildNotice>> vNOTICEs);
    // Also the callback of every save, which answers with the first page.
    void DoResponseEntry(std::vector<Shared<JQ_GuildNotice>> vNOTICEs);
    engine::Routine UpdateLIST(std::vector<Shared<JQ_GuildNotice>> vNOTICEs);
    void OnNoticeListClear();
    void DoResetListPosition();
    // Bound to the button that opens the writing panel.
    void ResetEntryType(Ref<JQ_GameObjCtrl> vCTRL, Ref<engine::Sprite> vMARK);
    // Bound to the announcement check box.
    void DoNoticeTypeSwitch(Ref<engine::Sprite> vCheck);
    // Bound to the writing panel's confirm button.
    void OnClickNoticeEntry(Ref<JQ_GameObjCtrl> vCTRL);
    void DoNoticeDelete(Shared<JQ_GuildNotice> vNOTICE);
    void OnNoticeDeleteResponse(int iSeqNo);
    void DoTryPrevPage();
    void DoTryNextPage();

    int a_iCurrentPageNo() const { return m_iCurrentPageNo; }
    const std::vector<JQ_GuildNoticePage>& a_vPage() const { return m_vPage; }
    JQ_GuildNoticeType a_eNoticeType() const { return m_eNoticeType; }

private:
    void ResetPaging();
    void ShowPagingMessage(const char* strKEY);
    std::size_t RowCount() const;

    int m_iCurrentPageNo = kFirstPageNo;
    std::vector<JQ_GuildNoticePage> m_vPage;
    JQ_GuildNoticeType m_eNoticeType = JQ_GuildNoticeType::Normal;
    Ref<engine::ScrollView> m_vNoticeScrollView;
    Ref<engine::Panel> m_vNoticePanel;
    Ref<engine::Table> m_vNoticeTable;
    Ref<engine::Sprite> m_vEntryTypeCheckBox;
    Ref<engine::TouchCollider> m_vEntryCollider;
    Ref<engine::TextInput> m_vTitleInput;
    Ref<engine::TextInput> m_vBodyInput;
    // The line the board shows when the guild has no notice.
    Ref<engine::Object> m_vEmptyNote;
};
