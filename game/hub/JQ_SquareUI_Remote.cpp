// The hub's remote assets: the localization patch, the pictures of the event buttons
// and the banners of the town popup, each loaded from the banner cache while its
// version holds and downloaded otherwise; then the package-button pick and the
// free-pick countdown.

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/TextureWidget.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_MissionType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_Util.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/inventory/JQ_ShiftItemMGR.h"
#include "game/missions/JQ_MissionInfoCtrl.h"
#include "game/shop/JQ_ADScreenCtrl.h"
#include "game/shop/JQ_ADScreenItemDATA.h"
#include "game/shop/JQ_ShopBannerCtrl.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopPriceType.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/shop/JQ_WebAssetLoad.h"
#include "game/shop/JQ_WebDownData.h"
#include "game/shop/JQ_WebDownloadType.h"
#include "game/stage/JQ_TryNextStageMGR.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/ui/JQ_WebLinkDataType.h"

namespace {

using RemoteLoad = JQ_WebAssetLoad;

// Loads one record with the shop's loader, against the stored version as it stands.
engine::Routine LoadWebAsset(Shared<RemoteLoad> vLoad, Shared<JQ_WebDownData> vData,
                             JQ_WebDownloadType eGroup)
{
    // Without a shop manager the stored version counts as 0. The leading :: names the shop's
    // loader with four arguments rather than this wrapper of the same name.
    auto vShopMGR = JQ_ShopMGR::a_inst();
    co_await ::LoadWebAsset(vLoad, vData, eGroup, vShopMGR ? vShopMGR->GetWebDownVER(eGroup) : 0);
}

Shared<engine::Texture> FirstTexture(const RemoteLoad& vLoad)
{
    return FirstWebTexture(vLoad);
}

// Whether the selected character's class takes the link's class code (0 without one).
bool AcceptsClass(const Shared<JQ_CharacterDB>& vCharDB, const std::map<JQ_WebLinkDataType, int>& vLink)
{
    // The character must not be null; LoadRemoteAssets calls this only after checking it. A link
    // without a class entry is judged with code 0.
    const auto vFound = vLink.find(JQ_WebLinkDataType::class_code);
    return vCharDB->CheckClassCode(vFound == vLink.end() ? 0 : vFound->second);
}

} // namespace

void JQ_SquareUI::OnLoadButtonImgComplete()
{
    // The wait popup is handed to the routine, which destroys it once the loading steps are done.
    auto vWaitUI = BeginWaitUI("Prefabs/Base/UI/Common/popup_wait");
    StartRoutine(LoadRemoteAssets(vWaitUI));
}

engine::Routine JQ_SquareUI::LoadRemoteAssets(UIObject vWaitUI)
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    // One load record serves every download in turn, so each picture is taken from it before the
    // next load starts. Its bNeedSave flag is read once, after all of them.
    auto vLoad = Shared<RemoteLoad>::Make();
    vLoad->vWaitUI = vWaitUI;
    if (vShopMGR) {
        // 1. The localization patch.
        if (const auto& vPatch = vShopMGR->a_vLocalization()) {
            // Runs first so that the merged texts are in place before the button labels and the
            // countdown below look up their keys. Anything but a text asset is passed over.
            co_await LoadWebAsset(vLoad, vPatch, JQ_WebDownloadType::localization);
            if (!vLoad->vAssets->empty() && vLoad->vAssets->front() &&
                vLoad->vAssets->front()->eKind == engine::AssetKind::Text) {
                (void)engine::Localization::Merge(vLoad->vAssets->front()->strText);
            }
        }

        // 2. The enabled package rows and their button records.
        std::vector<int> vEnabledShopIDs;
        if (vShopMGR->a_dicShop().contains(JQ_ShopTabType::package)) {
            for (const auto& vRow : vShopMGR->a_dicShop().at(JQ_ShopTabType::package)) {
                const auto& vData = vRow ? vRow->a_vShopData() : nullptr;
                // A row counts only when it is enabled and has a product code; a row without data
                // is skipped.
                if (vData && vData->a_bEnable() && !vData->a_strSKU().empty()) {
                    vEnabledShopIDs.push_back(vData->a_iID());
                }
            }
        }
        // The list is captured by reference. Both it and the lambda live in the coroutine's frame,
        // so the reference holds across the co_await steps below.
        auto fEnabled = [&vEnabledShopIDs](int iShopID) {
            return std::find(vEnabledShopIDs.begin(), vEnabledShopIDs.end(), iShopID) !=
                   vEnabledShopIDs.end();
        };
        // Rebuilt from nothing on each run. When two records link to the same shop row, the later
        // one replaces the earlier.
        m_vEnablePackage.clear();
        // A copy of the list, so the loop that awaits downloads does not walk the manager's own
        // container while it is suspended.
        const auto vButtonImages = vShopMGR->a_vButtonImage();
        for (const auto& vRecord : vButtonImages) {
            if (vRecord && fEnabled(vRecord->a_iLinkIndex())) {
                m_vEnablePackage.insert_or_assign(vRecord->a_iLinkIndex(), vRecord);
            }
        }

        // 3. The event buttons, filled in list order; a record without a picture
        // leaves its button to the next one.
        std::size_t iFilled = 0;
        for (const auto& vRecord : vButtonImages) {
            if (!vRecord || !fEnabled(vRecord->a_iLinkIndex())) {
                continue;
            }
            // Stops before a further download once every button has had its turn.
            if (iFilled >= m_vEventBtnTexture.size()) {
                break;
            }
            co_await LoadWebAsset(vLoad, vRecord, JQ_WebDownloadType::button_img);
            auto vTexture = FirstTexture(*vLoad);
            // The counter moves only after a picture was found. With records A, B and C where B
            // has none, A fills button 0 and C fills button 1.
            if (!vTexture) {
                continue;
            }
            const auto& vButton = m_vEventBtnTexture[iFilled];
            if (vButton) {
                if (auto vBanner = vButton->GetObject()->GetComponent<JQ_ShopBannerCtrl>()) {
                    // The button remembers its shop row here. FilledPackageKeys and
                    // ResetPackageBtn later compare this index with the keys of m_vEnablePackage,
                    // so both have to use the link index.
                    vBanner->a_iBannerIndex(vRecord->a_iLinkIndex());
                }
                vButton->SetTexture(vTexture);
            }
            // The text list may be shorter than the button list or have gaps, so it is checked on
            // its own.
            if (iFilled < m_vEventBtnText.size() && m_vEventBtnText[iFilled]) {
                ResetLocalizeKEY(m_vEventBtnText[iFilled]->GetObject()->GetComponent<engine::Localize>(),
                                 vRecord->a_strLabelKey());
            }
            ++iFilled;
        }

        // 5. The town popup, once a process and never over a tutorial.
        auto vTutorialMGR = JQ_TutorialMGR::a_inst();
        // The first-start flag is cleared in ResetTownPopup, which runs only with a filled list.
        // If no banner could be loaded, the flag stays set and a later run tries again.
        if (m_bGameFirstStart && !(vTutorialMGR && vTutorialMGR->StartTutorial())) {
            std::vector<Shared<JQ_ADScreenItemDATA>> vPopupList;
            auto vChartMGR = JQ_GlobalChartMGR::a_inst();
            auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
            const auto vCharDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
            auto fAdd = [&vPopupList](const Shared<JQ_WebDownData>& vRecord, Shared<engine::Texture> vTexture,
                                      Shared<std::map<JQ_WebLinkDataType, int>> vDic,
                                      JQ_WebDownloadType eGroup) {
                auto vItem = Shared<JQ_ADScreenItemDATA>::Make();
                vItem->a_vDATA(vRecord);
                vItem->a_vTexture(std::move(vTexture));
                vItem->a_vDic(std::move(vDic));
                vItem->a_eType(eGroup);
                vPopupList.push_back(vItem);
            };
            // The class filter needs a character. Without one only this group is left out; the
            // three groups further down still load.
            if (vCharDB) {
                const auto vTownPopup = vShopMGR->a_vTownPopup();
                for (const auto& vRecord : vTownPopup) {
                    if (!vRecord) {
                        continue;
                    }
                    // The link data is kept in a shared map because the banner item holds on to it
                    // after this loop has moved on.
                    auto vLink = Shared<std::map<JQ_WebLinkDataType, int>>::Make(
                        GetWebLinkData(vRecord->a_iLinkIndex()));
                    // Judged before the download, so no picture is fetched for a class that does
                    // not match.
                    if (!AcceptsClass(vCharDB, *vLink)) {
                        continue;
                    }
                    co_await LoadWebAsset(vLoad, vRecord, JQ_WebDownloadType::town_popup);
                    if (auto vTexture = FirstTexture(*vLoad)) {
                        fAdd(vRecord, vTexture, vLink, JQ_WebDownloadType::town_popup);
                    }
                }
            }
            // The order of this array is the order of the banners, after those of the town popup.
            // The lists are held by value while the downloads are awaited.
            const std::pair<JQ_WebDownloadType, JQ_ShopMGR::WebList> vGroups[] = {
                {JQ_WebDownloadType::town_package, vShopMGR->a_vTownPackage()},
                {JQ_WebDownloadType::vip_url, vShopMGR->a_vVipURL()},
                {JQ_WebDownloadType::normal_url, vShopMGR->a_vNormalURL()},
            };
            for (const auto& [eGroup, vList] : vGroups) {
                for (const auto& vRecord : vList) {
                    if (!vRecord) {
                        continue;
                    }
                    co_await LoadWebAsset(vLoad, vRecord, eGroup);
                    if (auto vTexture = FirstTexture(*vLoad)) {
                        // These groups carry no link map, so whoever reads the item has to allow
                        // for a null one.
                        fAdd(vRecord, vTexture, nullptr, eGroup);
                    }
                }
            }
            if (!vPopupList.empty()) {
                ResetTownPopup(vPopupList);
            }
        }
    }

    // 6. Always.
    m_bArrivalNewsDecided = true;
    // The flag above is raised after ResetTownPopup, so the routines waiting for it already see an
    // open banner popup and hold back. The package pick comes after the buttons were filled, since
    // it reads their pictures.
    ResetPackageBtn();
    ResetFreePickTime();
    // Written once for all downloads together. The bundle version is passed back unchanged.
    if (vLoad->bNeedSave) {
        if (auto vResMGR = JQ_ResMGR::a_inst()) {
            vResMGR->SaveLocalConfig(vResMGR->a_iBundleVersion());
        }
    }
    // Closed before the hint below is awaited, because that wait lasts until the player has closed
    // the other windows.
    if (vWaitUI) {
        DestroyUI(vWaitUI);
    }

    // 7. The next-stage hint waits for the banner popup.
    if (!m_bCheckTutorialProceeding && JQ_FormulaData::IsShowNextStageMsg()) {
        co_await CheckCanClearNextStage();
    }
}

engine::Routine JQ_SquareUI::CheckCanClearNextStage()
{
    // The offer comes last, after the banners, the attendance calendar and the better
    // gear offer have closed.
    auto vShiftMGR = JQ_ShiftItemMGR::a_inst();
    // Checked once a frame. The two waiting flags cover the time in which the calendar or the gear
    // offer is due but its window is not open yet; without them the hint could slip in between.
    while (a_vADScreenCTRL() || m_bAttendWaiting || IsAttendWindowOpen() || m_bShiftWaiting ||
           (vShiftMGR && vShiftMGR->a_vCtrl())) {
        co_await engine::NextFrame();
    }
    if (auto vNextStage = JQ_TryNextStageMGR::a_inst()) {
        vNextStage->CheckStage();
    }
}

engine::Routine JQ_SquareUI::OpenShiftAfterArrival()
{
    // The calendar's routine marks itself waiting before the news is decided.
    m_bShiftWaiting = true;
    // The order at arrival is banners, calendar, gear offer, next-stage hint. This routine
    // therefore waits for the news decision, the banner popup and both states of the calendar,
    // waiting and open.
    while (!m_bArrivalNewsDecided || a_vADScreenCTRL() || m_bAttendWaiting || IsAttendWindowOpen()) {
        co_await engine::NextFrame();
    }
    // No suspension lies between clearing the flag and opening the offer, so the polling of
    // CheckCanClearNextStage cannot run in between.
    m_bShiftWaiting = false;
    if (auto vShiftMGR = JQ_ShiftItemMGR::a_inst()) {
        vShiftMGR->DoOpenShiftCtrl(nullptr);
    }
}

engine::Routine JQ_SquareUI::OpenAttendAfterNews()
{
    // Set before the first co_await, so the gear offer and the hint know of the calendar from the
    // moment this routine runs.
    m_bAttendWaiting = true;
    while (!m_bArrivalNewsDecided || a_vADScreenCTRL()) {
        co_await engine::NextFrame();
    }
    m_bAttendWaiting = false;
    OpenAttendPopup();
}

bool JQ_SquareUI::IsAttendWindowOpen() const
{
    const auto& vMission = a_vMissionCTRL();
    if (!vMission) {
        return false;
    }
    // The calendar has no flag of its own: it is open when a mission controller exists and shows
    // one of the two attendance types.
    const auto eType = vMission->a_eMissionType();
    return eType == JQ_MissionType::attend || eType == JQ_MissionType::newbie_attend;
}

void JQ_SquareUI::ResetTownPopup(std::vector<Shared<JQ_ADScreenItemDATA>> vDATA)
{
    // Cleared before the popup is created, so a prefab that fails to load is not tried again.
    m_bGameFirstStart = false;
    // A banner popup that is still open is destroyed first, which leaves one at a time.
    if (auto vOpen = a_vADScreenCTRL().TryLock()) {
        DestroyUI(vOpen->GetObject());
    }
    auto vPopup = AddDynamicUI("Prefabs/UI/Common/popup_ad_screen", PopupParent());
    if (!vPopup) {
        return;
    }
    auto vCtrl = vPopup->GetComponent<JQ_ADScreenCtrl>();
    // The controller is registered only after this check. A popup without one is destroyed and
    // does not keep the waiting routines from going on.
    if (!vCtrl) {
        DestroyUI(vPopup);
        return;
    }
    a_vADScreenCTRL(vCtrl);
    vCtrl->CreateADItem(std::move(vDATA));
    vCtrl->AddPackagePoint();
}

engine::Routine JQ_SquareUI::ResetBanner()
{
    float fTime = 0.0f;
    // Runs until the routine is stopped from outside and picks a new package button each time 180
    // seconds of frame time have added up.
    while (true) {
        co_await engine::NextFrame();
        fTime += engine::Time::Delta();
        if (fTime >= 180.0f) {
            fTime = 0.0f;
            ResetPackageBtn();
        }
    }
}

std::vector<int>
JQ_SquareUI::FilledPackageKeys(const std::vector<Ref<engine::TextureWidget>>& vButtons,
                               const engine::OrderedMap<int, Shared<JQ_WebDownData>>& vEnabled)
{
    // Each button is judged by the row it shows, not by its place among the records, so
    // a button that failed to fill takes no other's turn.
    std::vector<int> vKeys;
    for (const auto& vButton : vButtons) {
        auto vBanner = vButton ? vButton->GetObject()->GetComponent<JQ_ShopBannerCtrl>() : nullptr;
        // A button counts when it has a banner controller, a picture and an enabled row. With rows
        // 11, 12 and 13 and no picture on 12, the result is 11 and 13.
        if (vBanner && vButton->GetTexture() && vEnabled.contains(vBanner->a_iBannerIndex())) {
            vKeys.push_back(vBanner->a_iBannerIndex());
        }
    }
    return vKeys;
}

void JQ_SquareUI::ResetPackageBtn()
{
    const std::vector<int> vKeys = FilledPackageKeys(m_vEventBtnTexture, m_vEnablePackage);
    // The random number is used as an index, so it has to lie between 0 and the size less one.
    // With no filled button the pick is -1.
    const int iPick =
        vKeys.empty() ? -1 : vKeys[static_cast<std::size_t>(JQ_Util::Random(static_cast<int>(vKeys.size())))];
    for (const auto& vButton : m_vEventBtnTexture) {
        auto vBanner = vButton ? vButton->GetObject()->GetComponent<JQ_ShopBannerCtrl>() : nullptr;
        if (!vBanner) {
            continue;
        }
        // The test for empty keys matters because a banner whose index is -1 would otherwise match
        // the pick of -1.
        const bool bShow = vBanner->a_iBannerIndex() == iPick && !vKeys.empty();
        // Two objects follow the pick: the first child of the button and the parent of the banner
        // object. For every button but the picked one both are hidden.
        const auto vChildren = vButton->GetObject()->Children();
        if (!vChildren.empty() && vChildren.front()) {
            vChildren.front()->SetActive(bShow);
        }
        if (auto vParent = vBanner->GetObject()->Parent()) {
            vParent->SetActive(bShow);
        }
    }
}

void JQ_SquareUI::ResetFreePickTime()
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (!vShopMGR || !vShopMGR->a_dicShop().contains(JQ_ShopTabType::gear)) {
        return;
    }
    const auto& vRows = vShopMGR->a_dicShop().at(JQ_ShopTabType::gear);
    if (vRows.empty()) {
        return;
    }
    // The largest date is the neutral start for the minimum: the first free row replaces it, and
    // later rows only do so with an earlier time.
    engine::DateTime dtEarliest = engine::DateTime::MaxValue();
    for (const auto& vRow : vRows) {
        const auto& vData = vRow ? vRow->a_vShopData() : nullptr;
        // A price type of none marks the free rows; priced and disabled rows do not affect the
        // time.
        if (vData && vData->a_bEnable() && vData->a_ePriceType() == JQ_ShopPriceType::none) {
            dtEarliest = std::min(dtEarliest, vRow->a_dtEnableBuyTime());
        }
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    if (!vAccount) {
        return;
    }
    // Once the earliest time is reached the label shows the free ticket text and no countdown is
    // started. Before that, UpdateFreeItemTime takes over the label.
    if (vAccount->GetServerDateNow() >= dtEarliest) {
        if (const auto vLabelObj = GetSquareUIObject(JQ_SquareUIGroupType::Free_label)) {
            if (auto vLabel = vLabelObj->GetComponent<engine::Label>()) {
                vLabel->SetText(engine::Localization::Get("text_key_ui_free_item_ticket"));
            }
        }
        return;
    }
    StartRoutine(UpdateFreeItemTime(dtEarliest));
}

std::string JQ_SquareUI::FormatRemainTime(engine::TimeSpan vSpan)
{
    // Each part but the seconds ends in a blank; some texts carry it already.
    auto fPart = [](const char* strKey, int iValue) {
        return engine::Format(engine::Localization::Get(strKey), {engine::FormatArg(iValue)});
    };
    // Adds a blank only where the text does not end in one, so parts never run together or get a
    // double gap.
    auto fBlank = [](std::string strText) { return strText.ends_with(' ') ? strText : strText + " "; };
    std::string strText;
    if (vSpan.Days() > 0) {
        strText += fBlank(fPart("text_key_days", vSpan.Days()));
    }
    if (vSpan.Hours() > 0) {
        strText += fBlank(fPart("text_key_hours", vSpan.Hours()));
    }
    if (vSpan.Minutes() > 0) {
        strText += fBlank(fPart("text_key_minutes", vSpan.Minutes()));
    }
    // Seconds appear only when the hours part is 0. Two hours, 5 minutes and 30 seconds give hours
    // and minutes; 5 minutes and 30 seconds give both parts. Zero seconds are still written, so a
    // span under one second does not give an empty text.
    if (vSpan.Seconds() >= 0 && vSpan.Hours() < 1) {
        strText += fPart("text_key_seconds", vSpan.Seconds());
    }
    return strText;
}

engine::Routine JQ_SquareUI::UpdateFreeItemTime(engine::DateTime vTime)
{
    // Starts at the threshold so that the label is filled at once and not after the first second.
    float fTime = 1.0f;
    while (true) {
        if (fTime >= 1.0f) {
            fTime = 0.0f;
            auto vChartMGR = JQ_GlobalChartMGR::a_inst();
            auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
            if (!vAccount) {
                co_return;
            }
            const engine::TimeSpan vSpan = vTime - vAccount->GetServerDateNow();
            // When the time is up, ResetFreePickTime decides anew between the free text and
            // another countdown. This routine then ends, so it does not go on writing to the label
            // beside a new one.
            if (vSpan.TotalSeconds() <= 0.0) {
                ResetFreePickTime();
                co_return;
            }
            if (const auto vLabelObj = GetSquareUIObject(JQ_SquareUIGroupType::Free_label)) {
                ResetFormatKEY(vLabelObj->GetComponent<engine::Label>(), "text_key_remain_time",
                               {FormatRemainTime(vSpan)});
            }
        }
        co_await engine::NextFrame();
        // The frame time is added after the wait, so the label is rewritten about once a second
        // rather than every frame.
        fTime += engine::Time::Delta();
    }
}
