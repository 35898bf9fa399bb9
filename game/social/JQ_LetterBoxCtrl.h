#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Object.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class Label;
class Localize;
class Panel;
} // namespace engine

class JQ_GameObjCtrl;
class JQ_Mail;

// The mailbox popup: files the mail manager's mails into six tabs, lists the current
// tab's mails as rows, receives a whole tab at once, shows each reward's result and
// opens the send-gold window.
class JQ_LetterBoxCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_LetterBoxCtrl, JQ_SimpleComp)
public:
    enum class eLetterTabType : std::int32_t {
        Letter_TabBegin = 0,
        Letter_Present = 0,
        Letter_Mineral = 1,
        Letter_Tickets = 2,
        Letter_Coupon = 3,
        Letter_Summons = 4,
        Letter_Exchange = 5,
        Letter_TabEnd = 6,
    };

    // One tab: its button, its selected mark and its mark that it holds mail.
    struct LetterTab {
        ENGINE_STRUCT(LetterTab)
    public:
        const Ref<engine::Object>& a_Tab() const { return m_Tab; }
        void Select(bool bShow) const;
        void New(bool bShow) const;

        Ref<engine::Object> m_Tab;
        Ref<engine::Object> m_Select;
        Ref<engine::Object> m_NewMark;
    };

    static constexpr const char* m_strLetterItem = "Prefabs/UI/Common/ui_listitem_letter";

    // The tab a mail is filed under; Letter_TabEnd for none.
    static eLetterTabType GetMailTab(const JQ_Mail& vMail);

    virtual void Initialize();
    // Bound to the tab buttons: vSelect is the pressed tab's button.
    virtual void SelectTab(Ref<engine::Object> vSelect);
    virtual void ResetLetterCount(int iCount);

    void TabSelect(eLetterTabType eIndex, bool bSelect);
    void NewLetter(eLetterTabType eIndex, bool bShow);
    // Rebuilds the list of the current tab from the mail manager.
    void InitGrid();
    // The receive-all button: every row of the current tab.
    void GetAllMailReward();
    // Shows the result of a reward call and rebuilds the list.
    void OnGetMailRewardComplete();
    void OnSendGold(Ref<JQ_GameObjCtrl> vLetterCTRL);
    void OnCloseSendGoldCTRL(Ref<JQ_GameObjCtrl> vLetterCTRL);
    // The gift confirmation closed; a GUID above 0 names the mail it decided.
    void DoRecevieGoldInfoPopupClose(std::int64_t lGUID);
    // The back key: its inner popups close first, else the letter box.
    void CloseLetterbox();

    eLetterTabType a_eTabType() const { return m_eTabType; }
    int a_iLetterMaxCount() const { return m_iLetterMaxCount; }

protected:
    void OnCreate() override;

private:
    const LetterTab* Tab(eLetterTabType eIndex) const;

    eLetterTabType m_eTabType = eLetterTabType::Letter_TabEnd;
    int m_iLetterMaxCount = 300;
    Ref<engine::Label> m_LetterCountLabel;
    Ref<engine::Object> m_vAllGetButton;
    Ref<engine::Panel> m_vPanel;
    Ref<engine::Grid> m_vGrid;
    // What an empty tab says: no mail there, or that the mail could not be loaded.
    Ref<engine::Localize> m_vEmptyNote;
    std::vector<LetterTab> m_vTabs;
};
