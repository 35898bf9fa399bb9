#include "game/foundation/JQ_ResMGR.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/device/LocalNotifications.h"
#include "engine/device/Settings.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateReader.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/inventory/JQ_ItemIconCtrl.h"
#include "game/inventory/JQ_SellCondition.h"
#include "game/net/JQ_NetworkCtrl.h"

ENGINE_DESCRIBE(JQ_ResMGR, METHOD(ResetRemoteAssetSTEP))

namespace {

constexpr const char* kItemIconTemplate = "Prefabs/UI/Common/ui_item_icon";

// The display tables, indexed by JQ_ItemGradeType and JQ_ElementType; a value past the
// end reads as the fallback after each table.
constexpr const char* m_strGradeName[] = {
    "text_key_rarity1", "text_key_rarity2", "text_key_rarity3", "text_key_rarity4",
    "text_key_rarity5", "text_key_rarity6", "text_key_rarity7", "text_key_rarity8",
};
constexpr glm::u8vec4 m_vRatingColor[] = {
    {88, 148, 160, 255}, {101, 255, 140, 255}, {24, 93, 255, 255}, {0, 255, 233, 255},
    {194, 53, 255, 255}, {255, 235, 0, 255},   {255, 121, 0, 255}, {255, 0, 0, 255},
};
constexpr glm::u8vec4 kNoRatingColor = {88, 148, 160, 255};

constexpr glm::u8vec4 m_vElementColor[] = {
    {255, 0, 0, 255}, {205, 235, 255, 255}, {47, 40, 255, 255}, {101, 255, 140, 150}, {194, 53, 255, 255},
};
constexpr glm::u8vec4 kNoElementColor = {180, 0, 0, 150};
constexpr const char* m_strElementIconName[] = {
    "element_fire", "element_ice", "element_electronic", "element_poison", "element_dark",
};
constexpr const char* m_strElementAPKEYs[] = {
    "text_key_item_elementAP_fire",   "text_key_item_elementAP_ice",  "text_key_item_elementAP_thunder",
    "text_key_item_elementAP_poison", "text_key_item_elementAP_dark",
};
constexpr const char* m_vElementDPKEYs[] = {
    "text_key_item_elementDP_fire",   "text_key_item_elementDP_ice",  "text_key_item_elementDP_thunder",
    "text_key_item_elementDP_poison", "text_key_item_elementDP_dark",
};

// Indexed by JQ_SellCondition; any other value reads as the first.
constexpr const char* m_strSellConditionKEYs[] = {
    "text_key_ui_key_no_use",
    "text_key_ui_under_3_option_del",
    "text_key_ui_under_2_option_del",
};

// The entry of a display table for an enum value, or the fallback past its end.
template <class T, std::size_t N, class E> T Lookup(const T (&vTable)[N], E eValue, T vFallback)
{
    const auto iIndex = static_cast<std::size_t>(eValue);
    return iIndex < N ? vTable[iIndex] : vFallback;
}

std::string ColorHex(glm::u8vec4 vColor)
{
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", vColor.x, vColor.y, vColor.z, vColor.w);
}

// The element's name in its own colour, as label markup.
std::string ColoredElementText(JQ_ElementType eElement, const char* strKey)
{
    if (*strKey == '\0') {
        return {};
    }
    return fmt::format("[{0}]{1}[-]", JQ_ResMGR::GetElementColorHex(eElement),
                       engine::Localization::Get(strKey));
}

// The part of a resource path after its last separator.
std::string FileNameOf(const std::string& strPath)
{
    const auto iSlash = strPath.find_last_of('/');
    return iSlash == std::string::npos ? strPath : strPath.substr(iSlash + 1);
}

// The cached asset as the kind asked for; none when it is another kind.
Shared<JQ_Asset> AsKind(const Shared<JQ_Asset>& vAsset, engine::AssetKind eKind)
{
    return vAsset && vAsset->eKind == eKind ? vAsset : nullptr;
}

// A template asset whose bundle was closed and its templates released since.
bool IsReleased(const Shared<JQ_Asset>& vAsset)
{
    return vAsset && vAsset->eKind == engine::AssetKind::Template && !vAsset->vTemplate;
}

} // namespace

void JQ_ResMGR::OnCreate()
{
    m_strGameDataPath = engine::Settings::DataFolder().string();
    // The package folder plays the part of the application's streaming assets; the
    // platform hands those out as an address.
    m_strStreamingAssetsPath =
        "file://" + std::filesystem::absolute(engine::Resources::PackageFolder()).string();
    JQ_SimpleMGR::OnCreate();
    if (!m_vNetworkCtrl) {
        m_vNetworkCtrl = InitCtrl<JQ_NetworkCtrl>();
    }
    // A low device is one below Android SDK level 22, which then gets the lowest
    // graphics tier. The desktop has no Android bridge and no SDK level: never low.
    m_bIsLowDevice = false;
    engine::LocalNotifications::Instance().Initialize();
    // Templates in one bundle may name templates of another; those go through the
    // same lookup as every screen's.
    engine::TemplateLookup::SetGlobal([](std::string_view strPath) -> Ref<engine::Object> {
        auto vResMGR = JQ_ResMGR::a_inst();
        return vResMGR ? vResMGR->Load(std::string(strPath)) : nullptr;
    });
}

void JQ_ResMGR::OnQuit()
{
    JQ_SimpleMGR::OnQuit();
    SetLocalNotification();
    engine::LocalNotifications::Instance().Release();
}

void JQ_ResMGR::Initialize()
{
    LoadLocalConfig();
    m_strStoreURL = engine::Localization::Get("text_key_url_google_store_global");
}

engine::Routine JQ_ResMGR::InitGlobalOBJs()
{
    if (auto vChartMGR = JQ_GlobalChartMGR::a_inst()) {
        co_await StartRoutine(vChartMGR->WarmingUP(0.0f, 1.0f));
    }
    InitItemICONs();
}

std::string JQ_ResMGR::a_strDataURL()
{
    return "file:///" + m_strGameDataPath;
}

std::string JQ_ResMGR::a_strAssetsPath()
{
    return m_strGameDataPath + m_strAssetBundleDir;
}

std::string JQ_ResMGR::a_strConfigPath()
{
    return m_strGameDataPath + "/Config.vorp";
}

std::string JQ_ResMGR::a_strReceiptPath()
{
    return m_strGameDataPath + "/Receipt.vorp";
}

std::string JQ_ResMGR::a_strShopBannerPath()
{
    return m_strGameDataPath + "/Banner/";
}

std::string JQ_ResMGR::a_strWebCachePath()
{
    return m_strGameDataPath + "/WebCache";
}

std::string JQ_ResMGR::a_strAssetBundleConfigPath()
{
    return m_strGameDataPath + m_strAssetBundleConfig;
}

std::string JQ_ResMGR::a_strAssetBundleConfigURL()
{
    return a_strDataURL() + m_strAssetBundleConfig;
}

std::string JQ_ResMGR::a_strFirstAssetBundleConfigURL()
{
    return m_strStreamingAssetsPath + m_strAssetBundleConfig;
}

std::string JQ_ResMGR::a_strBaseAssetPath()
{
    return a_strAssetsPath() + m_vGlobalAssetNames[static_cast<int>(BUNDLE_TYPE::Base)];
}

std::string JQ_ResMGR::a_strBaseAssetURL()
{
    return a_strDataURL() + m_strAssetBundleDir + m_vGlobalAssetNames[static_cast<int>(BUNDLE_TYPE::Base)];
}

std::string JQ_ResMGR::a_strFirstBaseAssetURL()
{
    return m_strStreamingAssetsPath + m_strAssetBundleDir +
           m_vGlobalAssetNames[static_cast<int>(BUNDLE_TYPE::Base)];
}

std::string JQ_ResMGR::a_strFirstPatchUIAssetURL()
{
    return m_strStreamingAssetsPath + m_strAssetBundleDir +
           m_vGlobalAssetNames[static_cast<int>(BUNDLE_TYPE::PatchUI)];
}

std::string JQ_ResMGR::a_strAppVersion()
{
    return fmt::format("Ver {0}.{1}.{2}", m_iMainVersion, m_iSubVersion, m_iBundleVersion);
}

Shared<JQ_Asset> JQ_ResMGR::Load(const std::string& strPath, engine::AssetKind eKind)
{
    if (strPath.empty()) {
        return nullptr;
    }
    // A cached template whose closed bundle has been released reads empty: it is
    // read again rather than answered as missing.
    if (auto vFound = m_dicGlobalCache.find(strPath); vFound != m_dicGlobalCache.end()) {
        if (!IsReleased(vFound->second)) {
            return AsKind(vFound->second, eKind);
        }
        m_dicGlobalCache.erase(vFound);
    }
    if (auto vFound = m_dicCache.find(strPath); vFound != m_dicCache.end()) {
        if (!IsReleased(vFound->second)) {
            return AsKind(vFound->second, eKind);
        }
        m_dicCache.erase(vFound);
    }
    auto vAsset = LoadAssetInAssetBundle(strPath, eKind);
    if (!vAsset) {
        vAsset = JQ_Asset::FromResources(strPath, eKind);
    }
    if (vAsset) {
        m_dicCache.insert_or_assign(strPath, vAsset);
    }
    return vAsset;
}

Ref<engine::Object> JQ_ResMGR::Load(const std::string& strPath)
{
    auto vAsset = Load(strPath, engine::AssetKind::Template);
    return vAsset ? vAsset->vTemplate : nullptr;
}

std::optional<std::string> JQ_ResMGR::LoadText(const std::string& strPath)
{
    auto vAsset = Load(strPath, engine::AssetKind::Text);
    return vAsset ? std::optional<std::string>(vAsset->strText) : std::nullopt;
}

Shared<JQ_Asset> JQ_ResMGR::LoadGlobalOBJ(const std::string& strPath, engine::AssetKind eKind)
{
    if (strPath.empty()) {
        return nullptr;
    }
    auto vAsset = Load(strPath, eKind);
    // An empty result is kept as well, so a missing asset is not searched again until
    // the global bundles are cleared.
    m_dicGlobalCache.try_emplace(strPath, vAsset);
    return vAsset;
}

Ref<engine::Object> JQ_ResMGR::LoadGlobalOBJ(const std::string& strPath)
{
    auto vAsset = LoadGlobalOBJ(strPath, engine::AssetKind::Template);
    return vAsset ? vAsset->vTemplate : nullptr;
}

Ref<engine::Object> JQ_ResMGR::InstantiateObject(const std::string& strPath)
{
    auto vTemplate = Load(strPath);
    return vTemplate ? engine::Object::Instantiate(vTemplate) : nullptr;
}

Shared<JQ_Asset> JQ_ResMGR::LoadAssetInAssetBundle(const std::string& strPath, engine::AssetKind eKind)
{
    // The map holds lower-case paths; the bundle is asked for the name as given.
    const std::string strAssetName = FileNameOf(strPath);
    auto vDir = m_dicAssetBundleDir.find(engine::ToLowerAscii(strPath));
    if (vDir == m_dicAssetBundleDir.end()) {
        return nullptr;
    }
    const std::string& strBundleName = vDir->second;
    Shared<engine::Bundle> vBundle;
    for (int i = 0; i < static_cast<int>(BUNDLE_TYPE::TemplateTypeCount); ++i) {
        if (strBundleName == m_vGlobalAssetNames[i]) {
            if (!m_vGlobalAssets[i]) {
                m_vGlobalAssets[i] = OpenAssetBundle(strBundleName);
            }
            vBundle = m_vGlobalAssets[i];
            return JQ_Asset::FromBundle(vBundle, strAssetName, eKind);
        }
    }
    if (auto vCached = m_dicAssetBundleCache.find(strBundleName); vCached != m_dicAssetBundleCache.end()) {
        vBundle = vCached->second;
    } else {
        vBundle = OpenAssetBundle(strBundleName);
        if (vBundle) {
            m_dicAssetBundleCache.insert_or_assign(strBundleName, vBundle);
        }
    }
    return JQ_Asset::FromBundle(vBundle, strAssetName, eKind);
}

Shared<engine::Bundle> JQ_ResMGR::OpenAssetBundle(const std::string& strName) const
{
    auto vOpened = engine::Bundle::Open(a_strAssetsPath() + strName);
    if (!vOpened) {
        engine::Log::Warning("JQ_ResMGR", vOpened.Error());
        return nullptr;
    }
    return vOpened.Value();
}

Ref<JQ_ItemIconCtrl> JQ_ResMGR::a_vItemIconCtrl()
{
    InitItemICONs();
    return m_vItemIconCtrl;
}

Ref<JQ_ItemIconCtrl> JQ_ResMGR::GetItemIconCtrl()
{
    InitItemICONs();
    return m_vItemIconCtrl;
}

void JQ_ResMGR::InitItemICONs()
{
    if (m_vItemIconCtrl) {
        return;
    }
    // The template's own component serves; nothing is copied into a scene.
    if (auto vTemplate = LoadGlobalOBJ(kItemIconTemplate)) {
        m_vItemIconCtrl = vTemplate->GetComponent<JQ_ItemIconCtrl>();
    }
}

std::string JQ_ResMGR::GetGradeName(JQ_ItemGradeType eGrade)
{
    return Lookup(m_strGradeName, eGrade, "");
}

std::string JQ_ResMGR::GetSellConditionName(JQ_SellCondition eCondition)
{
    return engine::Localization::Get(Lookup(m_strSellConditionKEYs, eCondition, m_strSellConditionKEYs[0]));
}

glm::u8vec4 JQ_ResMGR::GetRatingColor(JQ_ItemGradeType eGrade)
{
    return Lookup(m_vRatingColor, eGrade, kNoRatingColor);
}

std::string JQ_ResMGR::GetRatingColorHex(JQ_ItemGradeType eGrade)
{
    return ColorHex(GetRatingColor(eGrade));
}

glm::u8vec4 JQ_ResMGR::GetElementColor(JQ_ElementType eElement)
{
    return Lookup(m_vElementColor, eElement, kNoElementColor);
}

std::string JQ_ResMGR::GetElementColorHex(JQ_ElementType eElement)
{
    return ColorHex(GetElementColor(eElement));
}

std::string JQ_ResMGR::GetElementIconName(JQ_ElementType eElement)
{
    return Lookup(m_strElementIconName, eElement, "");
}

std::string JQ_ResMGR::GetElementAP(JQ_ElementType eElement)
{
    return ColoredElementText(eElement, Lookup(m_strElementAPKEYs, eElement, ""));
}

std::string JQ_ResMGR::GetElementDP(JQ_ElementType eElement)
{
    return ColoredElementText(eElement, Lookup(m_vElementDPKEYs, eElement, ""));
}
