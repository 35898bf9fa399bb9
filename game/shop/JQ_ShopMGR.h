#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "game/foundation/JQ_Managers.h"
#include "game/foundation/JQ_SingletonOBJ.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/shop/JQ_WebDownloadType.h"

class JQ_DayliShopData;
class JQ_RandomResourceItem;
class JQ_ShopBase;
class JQ_ShopData;
class JQ_ShopTabData;
class JQ_WebDownData;

enum class JQ_StageType : std::uint8_t;

// The server's shop catalogue for the whole run: the entries by tab with the account's
// state for each, the draw amounts, the daily-dungeon entry costs, the tab list, what
// the last purchase or mission reward brought, where the shop screen opens, and the
// web-download records with their cached versions.
class JQ_ShopMGR : public JQ_Manager {
    ENGINE_CLASS(JQ_ShopMGR, JQ_Manager)
public:
    using ShopList = std::vector<Shared<JQ_ShopBase>>;
    using WebList = std::vector<Shared<JQ_WebDownData>>;

    static constexpr int m_iPlusClubPackageID = 6711;
    static constexpr int m_iPlusClubBonusID = 6714;

    // Config keys of the cached web-download versions.
    static constexpr const char* m_strBannerVersionKEY = "Banner Version";
    static constexpr const char* m_strPackageVersionKEY = "Package Version";
    static constexpr const char* m_strButtonVersionKEY = "Button Version";
    static constexpr const char* m_strLocalizationVersionKEY = "Localizaion Version";
    static constexpr const char* m_strTownPopupVersionKEY = "Town Popup Version";
    static constexpr const char* m_strTownPackageVersionKEY = "Town Package Version";

    static Ref<JQ_ShopMGR> a_inst();

    // Refiles every entry from the shop rows. False, with the map as it was, for a
    // missing array; false at once, keeping what was filed, for a row that makes none.
    virtual bool LoadShopData(const engine::Json& vRows);
    // Hands each instance row to every entry of its id, in every tab.
    virtual void LoadShopInst(const engine::Json& vRows);
    // Gives each gamble row's draw amounts to the rows of its tab and gamble group.
    virtual void LoadShopGambleData(const engine::Json& vRows);
    // Replaces the daily-dungeon entry costs.
    virtual void LoadShopDayliInsertCost(const engine::Json& vRows);
    // Replaces the tab list; false, keeping it, for a missing array.
    virtual bool LoadShopTabData(const engine::Json& vRows);

    // The first entry of that id, tabs in map order; none when nothing matches.
    Shared<JQ_ShopData> GetShopData(int iShopID) const;
    Shared<JQ_ShopBase> GetShopItem(int iShopID) const;
    // Percent of the running subjugation gold buff that the package rows grant.
    float GetMonthlyPackagePercent() const;
    // The shop's gold bonus for a stage kind, in percent.
    float ShopBoostTypeGoodsGoldValue(JQ_StageType eType) const;
    // The plus-club bonus row once the plus-club package has been bought; else none.
    Shared<JQ_ShopData> GetPlusConsumer() const;

    // Files the banner and package-picture records of a banner-load reply.
    void LoadBannerData(const engine::Json& vRows);
    // Files the button, popup, package, link and localization records.
    void LoadButtonImgData(const engine::Json& vRows);
    // The cached version of a kind; 0 when none is stored.
    int GetWebDownVER(JQ_WebDownloadType eType) const;
    void SetWebDownVER(JQ_WebDownloadType eType, int iValue);

    const engine::OrderedMap<JQ_ShopTabType, ShopList>& a_dicShop() const { return m_dicShop; }
    std::vector<std::int64_t>& a_vPurchaseGearGUID() { return m_vPurchaseGearGUID; }
    // The Halcons the last purchase brought, by resource type, with how many of each
    // arrived: a bundle or a random row names only what it may hold.
    std::vector<std::pair<int, std::int64_t>>& a_vPurchaseHalcons() { return m_vPurchaseHalcons; }
    std::vector<Shared<JQ_RandomResourceItem>>& a_vRandResourceItem() { return m_vRandResourceItem; }
    JQ_ShopTabType a_eShopCallTabType() const { return m_eShopCallTabType; }
    void a_eShopCallTabType(JQ_ShopTabType eType) { m_eShopCallTabType = eType; }
    int a_iShopPakegeIndex() const { return m_iShopPakegeIndex; }
    void a_iShopPakegeIndex(int iIndex) { m_iShopPakegeIndex = iIndex; }
    const std::vector<Shared<JQ_DayliShopData>>& a_vDayliShopData() const { return m_vDayliShopData; }
    const std::vector<Shared<JQ_ShopTabData>>& a_vShopTabData() const { return m_vShopTabData; }

    const WebList& a_vShopBannerData() const { return m_vShopBannerData; }
    const engine::OrderedMap<std::string, Shared<JQ_WebDownData>>& a_dicPackageImage() const
    {
        return m_dicPackageImage;
    }
    const WebList& a_vButtonImage() const { return m_vButtonImage; }
    const WebList& a_vTownPopup() const { return m_vTownPopup; }
    const WebList& a_vTownPackage() const { return m_vTownPackage; }
    const WebList& a_vVipURL() const { return m_vVipURL; }
    const WebList& a_vNormalURL() const { return m_vNormalURL; }
    const Shared<JQ_WebDownData>& a_vLocalization() const { return m_vLocalization; }

private:
    static inline JQ_SingletonOBJ<JQ_ShopMGR> m_vInstance;

    engine::OrderedMap<JQ_ShopTabType, ShopList> m_dicShop;
    std::vector<std::int64_t> m_vPurchaseGearGUID;
    std::vector<std::pair<int, std::int64_t>> m_vPurchaseHalcons;
    std::vector<Shared<JQ_RandomResourceItem>> m_vRandResourceItem;
    JQ_ShopTabType m_eShopCallTabType = JQ_ShopTabType::count;
    int m_iShopPakegeIndex = -1;
    std::vector<Shared<JQ_DayliShopData>> m_vDayliShopData;
    std::vector<Shared<JQ_ShopTabData>> m_vShopTabData;

    WebList m_vShopBannerData;
    engine::OrderedMap<std::string, Shared<JQ_WebDownData>> m_dicPackageImage;
    WebList m_vButtonImage;
    WebList m_vTownPopup;
    WebList m_vTownPackage;
    WebList m_vVipURL;
    WebList m_vNormalURL;
    Shared<JQ_WebDownData> m_vLocalization;
    engine::OrderedMap<JQ_WebDownloadType, int> m_dicWebDownVer;
};
