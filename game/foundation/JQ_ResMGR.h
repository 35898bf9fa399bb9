#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/type_precision.hpp>
#include <glm/vec3.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/foundation/JQ_Asset.h"
#include "game/foundation/JQ_Managers.h"
#include "game/foundation/JQ_RightTopNotify.h"
#include "game/foundation/JQ_SingletonOBJ.h"
#include "game/units/JQ_RelationType.h"

namespace engine {
class Bundle;
class Json;
} // namespace engine

class JQ_BOT;
class JQ_GearItem;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_AncientForce;
class JQ_ItemIconCtrl;
class JQ_NetworkCtrl;
class JQ_WWW;
class JQ_WebDownData;
class JQ_TutorialData;

enum class JQ_ItemGradeType : std::uint8_t;
enum class JQ_ElementType : std::uint8_t;
enum class JQ_SellCondition : std::uint8_t;
enum class JQ_ExplanatinTYPE : std::uint8_t;
enum class JQ_TutorialTYPE : std::uint8_t;
enum class JQ_AutoPlayType : std::uint8_t;
enum class JQ_ShopPriceType : std::uint16_t;
enum class JQ_FeedbackFlag : std::uint8_t;
enum class JQ_ReinforceCostType : std::uint8_t;
enum class JQ_WebDownloadType : std::uint8_t;

// The process-wide resource manager: object templates and assets by resource path,
// asset bundles, scene changes, the settings file, web assets, local notifications
// and the network controller. It outlives every scene, so screens also hand small
// pieces of state to the next scene through it; none of that is saved.
class JQ_ResMGR : public JQ_SimpleMGR {
    ENGINE_CLASS(JQ_ResMGR, JQ_SimpleMGR)
public:
    // The global bundles; only those below TemplateTypeCount answer asset lookups.
    enum class BUNDLE_TYPE : std::uint8_t {
        Default = 0,
        Sound = 1,
        FX = 2,
        UI = 3,
        Base = 4,
        Atlas = 5,
        PatchUI = 6,
        TemplateTypeCount = 6,
        LoadUI = 7,
        Count = 8,
    };

    // Steps of one web-asset download; the retry box moves it by name.
    enum class REMOTE_ASSET_STEP : std::uint8_t { Download = 0, Wait = 1, Completed = 2 };

    static Ref<JQ_ResMGR> a_inst() { return m_vInstance.a_inst(); }

    // Named constants.
    static constexpr const char* m_strAssetBundleConfig = "/AssetBundleConfig.vorp";
    static constexpr const char* m_strKeyBundleVersion = "Bundle Version";
    static constexpr const char* m_strAssetBundleDir = "/Assets/";
    static constexpr int m_iTrialNO = 11;
    static constexpr float m_fCHART_RANGE = 0.3f;
    static constexpr float m_fBUNDLE_RANGE = 0.5f;
    static constexpr float m_fAliveTime = 5.0f;
    static constexpr int m_iLocalNoti24H = 0;
    static constexpr std::int64_t m_lLocalNotiTime24H = 86400;
    static constexpr const char* m_strLocalNoti24H = "text_key_local_noti_24h";
    static constexpr int m_iLocalNoti6H = 1;
    static constexpr std::int64_t m_lLocalNotiTime6H = 21600;
    static constexpr const char* m_strLocalNoti6H = "text_key_local_noti_6h";
    static constexpr int kTutorialCount = 28;
    static constexpr int kClassLevelCount = 3;
    // File names of the global bundles, by BUNDLE_TYPE.
    static constexpr std::array<const char*, 8> m_vGlobalAssetNames = {"default", "sound", "fx",    "ui",
                                                                       "base",    "atlas", "patch", "load"};

    // Reads the settings file and the store address. The start screen runs it before
    // anything reads a setting, and again on every return to the title.
    void Initialize();
    // Warms the global tables and makes the shared item icon; runs on this object.
    engine::Routine InitGlobalOBJs();

    // Paths. The data folder has no trailing separator.
    static const std::string& a_strDataPath() { return m_strGameDataPath; }
    static std::string a_strDataURL();
    static const std::string& a_strStreamingAssetsURL() { return m_strStreamingAssetsPath; }
    static std::string a_strAssetsPath();
    static std::string a_strConfigPath();
    static std::string a_strReceiptPath();
    static std::string a_strShopBannerPath();
    static std::string a_strWebCachePath();
    static std::string a_strAssetBundleConfigPath();
    static std::string a_strAssetBundleConfigURL();
    static std::string a_strFirstAssetBundleConfigURL();
    static std::string a_strBaseAssetPath();
    static std::string a_strBaseAssetURL();
    static std::string a_strFirstBaseAssetURL();
    static std::string a_strFirstPatchUIAssetURL();

    // Versions.
    static int a_iTrialNO() { return m_iTrialNO; }
    static int a_iBundleVersion() { return m_iBundleVersion; }
    static int a_iMainVersion() { return m_iMainVersion; }
    static int a_iSubVersion() { return m_iSubVersion; }
    // "Ver main.sub.bundle".
    static std::string a_strAppVersion();
    static const std::string& a_strStoreURL() { return m_strStoreURL; }

    // Assets by resource path. Load looks in the global cache, then the scene cache,
    // then the bundle map, then the built-in resources; what it finds outside the
    // caches joins the scene cache. Nothing for an empty or unknown path, or when the
    // asset is of another kind.
    Shared<JQ_Asset> Load(const std::string& strPath, engine::AssetKind eKind);
    Ref<engine::Object> Load(const std::string& strPath);
    std::optional<std::string> LoadText(const std::string& strPath);
    // Load, kept until the global bundles are cleared; an empty result is kept too.
    Shared<JQ_Asset> LoadGlobalOBJ(const std::string& strPath, engine::AssetKind eKind);
    Ref<engine::Object> LoadGlobalOBJ(const std::string& strPath);
    // The template at strPath copied into the current scene, and its component of
    // kind T (the copy itself for engine::Object); nothing when either is missing.
    template <class T> Ref<T> Instantiate(const std::string& strPath);
    Ref<engine::Object> InstantiateObject(const std::string& strPath);
    // The asset from the bundle that the bundle map names for the path, opening that
    // bundle synchronously when needed.
    Shared<JQ_Asset> LoadAssetInAssetBundle(const std::string& strPath, engine::AssetKind eKind);

    Ref<JQ_ItemIconCtrl> a_vItemIconCtrl();
    Ref<JQ_ItemIconCtrl> GetItemIconCtrl();
    const Ref<JQ_NetworkCtrl>& a_vNetworkCtrl() const { return m_vNetworkCtrl; }
    const std::vector<std::string>& a_vENTRYLANGUAGEs() const { return m_vENTRYLANGUAGEs; }
    bool a_bIsLowDevice() const { return m_bIsLowDevice; }

    // Display tables.
    static std::string GetGradeName(JQ_ItemGradeType eGrade);
    static std::string GetSellConditionName(JQ_SellCondition eCondition);
    static glm::u8vec4 GetRatingColor(JQ_ItemGradeType eGrade);
    static std::string GetRatingColorHex(JQ_ItemGradeType eGrade);
    static glm::u8vec4 GetElementColor(JQ_ElementType eElement);
    static std::string GetElementColorHex(JQ_ElementType eElement);
    static std::string GetElementIconName(JQ_ElementType eElement);
    static std::string GetElementAP(JQ_ElementType eElement);
    static std::string GetElementDP(JQ_ElementType eElement);

    // Asset bundles and the bundle map.

    engine::Routine InitializeAssetBundle();
    engine::Routine InitBaseAsset(Shared<JQ_WWW> vWWW);
    engine::Routine InitPatchUIAsset(Shared<JQ_WWW> vWWW);
    engine::Routine InitGlobalAssetBundle(BUNDLE_TYPE eType);
    engine::Routine InitDefaultAsset();
    engine::Routine InitSoundAsset();
    engine::Routine InitFXAsset();
    engine::Routine InitUIAsset();
    engine::Routine InitAtlasAsset();
    engine::Routine InitLoadUIAsset();
    engine::Routine ReloadBaseAsset();
    // After the global loaders and the bundle map: every global bundle opened, the map
    // names the login scene and each bundle it names opens.
    bool HasGlobalAssetBundles() const;
    void ClearGlobalAssetBundles();
    void CachingDataClear(bool bUnloadAll);
    engine::Routine PreLoadSceneBundle(std::string strLoadScene);
    engine::Routine PreLoadOBJs(std::vector<std::string> vPATHs, float fMIN, float fRANGE);
    // The bundle file that holds an asset path; none when the map does not name it.
    std::optional<std::string> GetBundlePath(const std::string& strPath) const;

    // Settings file.

    void SaveLocalConfig(int iVersion);
    void SaveCheckExplanation(JQ_ExplanatinTYPE eTYPE);
    void SaveSuppresionAutoSellCode(int iCode);
    void SaveMessageReuse(int iMessageID);
    void SaveFeedbackRelation();
    void SaveTutorialGroup(JQ_TutorialTYPE eTutorialType);
    void SaveTutorial(JQ_TutorialTYPE eTutorialType);
    void SaveAutoHuntMode(JQ_AutoPlayType eTYPE);
    void SaveBattleFieldInviteFlag(int iState);
    void SaveNaverCafeApp();
    void SaveClassLevel();
    void SaveReinforceInfo(JQ_ReinforceCostType eType, std::uint8_t btEnable);
    void SaveRealtimeduelInvite();
    void SaveSelectUpgradeOneLevel();
    void SaveSuppressionAutoUsePotionValue(int iValue);
    void SaveBattleFieldAutoUsePotionValue(int iValue);
    void SaveUseCache();
    void LoadTutorial();
    void LoadMessageReuse();
    bool CheckReuseMsgSET(const std::vector<std::string>& strKEYs);

    int a_AutoExpeditionVibration() const { return m_iAutoExpeditionVibration; }
    void a_AutoExpeditionVibration(int iValue) { m_iAutoExpeditionVibration = iValue; }
    int a_BackGroundMusicVolume() const { return m_iBackGroundMusicVolume; }
    void a_BackGroundMusicVolume(int iValue) { m_iBackGroundMusicVolume = iValue; }
    bool a_ControllerFixed() const { return m_isControllerFixed; }
    void a_ControllerFixed(bool bValue) { m_isControllerFixed = bValue; }
    bool a_bRealtimeDuelInvite() const { return m_bRealtimeDuelInvite; }
    void a_bRealtimeDuelInvite(bool bValue) { m_bRealtimeDuelInvite = bValue; }
    bool a_bSelectUpgradeOneLevel() const { return m_bSelectUpgradeOneLevel; }
    void a_bSelectUpgradeOneLevel(bool bValue) { m_bSelectUpgradeOneLevel = bValue; }
    int a_AutoCloseScreen() const { return m_iAutoCloseScreen; }
    void a_AutoCloseScreen(int iValue) { m_iAutoCloseScreen = iValue; }
    int a_GraphicQuality() const { return m_iGraphicQuality; }
    void a_GraphicQuality(int iValue) { m_iGraphicQuality = iValue; }
    double a_SubjugateAutoUsePotion() const { return m_dSubjugateAutoUsePotion; }
    void a_SubjugateAutoUsePotion(double dValue) { m_dSubjugateAutoUsePotion = dValue; }
    double a_BattleFieldAutoUsePotion() const { return m_dBattleFieldAutoUsePotion; }
    void a_BattleFieldAutoUsePotion(double dValue) { m_dBattleFieldAutoUsePotion = dValue; }
    int a_EffectVolume() const { return m_iEffectVolume; }
    void a_EffectVolume(int iValue) { m_iEffectVolume = iValue; }
    int a_HelmetHide() const { return m_iHelmetHide; }
    void a_HelmetHide(int iValue) { m_iHelmetHide = iValue; }
    int a_Vibration() const { return m_iVibration; }
    void a_Vibration(int iValue) { m_iVibration = iValue; }
    JQ_AutoPlayType a_eAutoPlayType() const { return m_eAutoPlayType; }
    void a_eAutoPlayType(JQ_AutoPlayType eValue) { m_eAutoPlayType = eValue; }
    JQ_ShopPriceType a_eArenaPremiumType() const { return m_eArenaPremiumType; }
    void a_eArenaPremiumType(JQ_ShopPriceType eValue) { m_eArenaPremiumType = eValue; }
    bool a_bArenaDoNotSeeAgain() const { return m_bArenaDoNotSeeAgain; }
    void a_bArenaDoNotSeeAgain(bool bValue) { m_bArenaDoNotSeeAgain = bValue; }
    int a_iSubjugateAutoUsePotionState() const { return m_iSubjugateAutoUsePotionState; }
    void a_iSubjugateAutoUsePotionState(int iValue) { m_iSubjugateAutoUsePotionState = iValue; }
    int a_iBattleFieldAutoUsePotionState() const { return m_iBattleFieldAutoUsePotionState; }
    void a_iBattleFieldAutoUsePotionState(int iValue) { m_iBattleFieldAutoUsePotionState = iValue; }
    int a_iUseGoldBoost() const { return m_iUseGoldBoost; }
    void a_iUseGoldBoost(int iValue) { m_iUseGoldBoost = iValue; }
    int a_iUseExpBoost() const { return m_iUseExpBoost; }
    void a_iUseExpBoost(int iValue) { m_iUseExpBoost = iValue; }
    int a_iUseItemBoost() const { return m_iUseItemBoost; }
    void a_iUseItemBoost(int iValue) { m_iUseItemBoost = iValue; }
    // The explanation flags read true when not 0 and store 1 or 0.
    bool a_CheckSuppressionExplanation() const { return m_iCheckSuppressionExplanation != 0; }
    void a_CheckSuppressionExplanation(bool bValue) { m_iCheckSuppressionExplanation = bValue ? 1 : 0; }
    bool a_CheckBattlefieldExplanation() const { return m_iCheckBattlefieldExplanation != 0; }
    void a_CheckBattlefieldExplanation(bool bValue) { m_iCheckBattlefieldExplanation = bValue ? 1 : 0; }
    bool a_CheckRaidExplanation() const { return m_iCheckRaidExplanation != 0; }
    void a_CheckRaidExplanation(bool bValue) { m_iCheckRaidExplanation = bValue ? 1 : 0; }
    bool a_CheckKayaExplanation() const { return m_iCheckKayaExplanation != 0; }
    void a_CheckKayaExplanation(bool bValue) { m_iCheckKayaExplanation = bValue ? 1 : 0; }
    bool a_CheckDailyExplanation() const { return m_iCheckDailyExplanation != 0; }
    void a_CheckDailyExplanation(bool bValue) { m_iCheckDailyExplanation = bValue ? 1 : 0; }
    bool a_CheckArenaExplanation() const { return m_iCheckArenaExplanation != 0; }
    void a_CheckArenaExplanation(bool bValue) { m_iCheckArenaExplanation = bValue ? 1 : 0; }
    bool a_CheckGuildExplanation() const { return m_iCheckGuildExplanation != 0; }
    void a_CheckGuildExplanation(bool bValue) { m_iCheckGuildExplanation = bValue ? 1 : 0; }
    std::uint8_t a_btReinforce_Normal() const { return m_btReinforce_Normal; }
    void a_btReinforce_Normal(std::uint8_t btValue) { m_btReinforce_Normal = btValue; }
    std::uint8_t a_btReinforce_Premium() const { return m_btReinforce_Premium; }
    void a_btReinforce_Premium(std::uint8_t btValue) { m_btReinforce_Premium = btValue; }
    std::uint8_t a_btReinforce_Back() const { return m_btReinforce_Back; }
    void a_btReinforce_Back(std::uint8_t btValue) { m_btReinforce_Back = btValue; }
    JQ_FeedbackFlag a_eFeedbackFlag() const { return m_eFeedbackFlag; }
    void a_eFeedbackFlag(JQ_FeedbackFlag eValue) { m_eFeedbackFlag = eValue; }
    engine::DateTime a_dtFeedbackAfterWardsSec() const { return m_dtFeedbackAfterWardsSec; }
    void a_dtFeedbackAfterWardsSec(engine::DateTime dtValue) { m_dtFeedbackAfterWardsSec = dtValue; }
    int a_iFeedbackStageClear3_7() const { return m_iFeedbackStageClear3_7; }
    void a_iFeedbackStageClear3_7(int iValue) { m_iFeedbackStageClear3_7 = iValue; }
    bool a_BattleFieldInviteOption() const { return m_iBattleFieldInviteOption != 0; }
    void a_BattleFieldInviteOption(bool bValue) { m_iBattleFieldInviteOption = bValue ? 1 : 0; }
    int a_iWorldServerID() const { return m_iWorldServerID; }
    void a_iWorldServerID(int iValue) { m_iWorldServerID = iValue; }
    int a_iNaverCafeApp() const { return m_iNaverCafeApp; }
    void a_iNaverCafeApp(int iValue) { m_iNaverCafeApp = iValue; }
    int a_iGameSoundVolume() const { return m_iGameSoundVolume; }
    void a_iGameSoundVolume(int iValue) { m_iGameSoundVolume = iValue; }
    const std::array<int, kClassLevelCount>& a_iClassLevel() const { return m_iClassLevel; }
    std::array<int, kClassLevelCount>& a_iClassLevel() { return m_iClassLevel; }
    bool a_bUseCache() const { return m_bUseCache; }
    void a_bUseCache(bool bValue) { m_bUseCache = bValue; }
    int a_iSuppressionAutoSellCode() const { return m_iSuppressionAutoSellCode; }
    void a_iSuppressionAutoSellCode(int iValue) { m_iSuppressionAutoSellCode = iValue; }
    const std::array<int, kTutorialCount>& a_iTutorialFLAGs() const { return m_iTutorialFLAGs; }
    std::array<int, kTutorialCount>& a_iTutorialFLAGs() { return m_iTutorialFLAGs; }
    // Not a low device, and the community widget is wanted.
    bool a_bUseCafeWidget() const;

    // Scene changes.

    // Starts LoadLevel on this object and returns at once.
    void LoadScene(std::string strTargetScene, std::string strLoadingScene, std::string strChartData,
                   glm::vec3 vStartPOS, glm::vec3 vStartDIR);
    virtual engine::Routine LoadLevel(std::string strTargetScene, std::string strLoadingScene,
                                      std::string strChartData, glm::vec3 vStartPOS, glm::vec3 vStartDIR);
    const std::string& a_strPrevScene() const { return m_strPrevScene; }
    void a_strPrevScene(std::string strScene) { m_strPrevScene = std::move(strScene); }
    const std::string& a_strLastScene() const { return m_strLastScene; }
    void a_strLastScene(std::string strScene) { m_strLastScene = std::move(strScene); }

    // Web assets. vAssets is the caller's list; each routine appends at most one asset.

    static std::string GetRemoteAssetName(const std::string& strName, JQ_WebDownloadType eTYPE);
    engine::Routine LoadRemoteAssetFromLocal(Shared<std::vector<Shared<JQ_Asset>>> vAssets,
                                             Shared<JQ_WebDownData> vData);
    engine::Routine LoadRemoteAssetFromWWW(Shared<std::vector<Shared<JQ_Asset>>> vAssets,
                                           Shared<JQ_WebDownData> vData, Ref<engine::Object> vWaitUI);
    engine::Routine DoLoadRemoteAssetFromWWW(Shared<std::vector<Shared<JQ_Asset>>> vAssets,
                                             std::string strURL, std::string strAssetName);
    engine::Routine CheckAlive(Shared<JQ_WWW> vWWW);
    void ResetRemoteAssetSTEP(REMOTE_ASSET_STEP eSTEP) { m_eRemoteAssetSTEP = eSTEP; }
    REMOTE_ASSET_STEP a_eRemoteAssetSTEP() const { return m_eRemoteAssetSTEP; }

    // Local notifications.

    static void SetAlarm(const std::string& strTextKey, int iMessageID, std::int64_t lTime);
    static void CancelAlarm(int iMessageID);
    static void CancelAlarm();
    // Replaces the pending reminders with the 24-hour and the 6-hour one.
    void SetLocalNotification();

    // Shared run-time state.

    int a_iCurrentStageID() const { return m_iCurrentStageID; }
    void a_iCurrentStageID(int iCurrentStageID) { m_iCurrentStageID = iCurrentStageID; }

    // Appends one bot for the next stage; screens clear the roster before they fill it.
    void AddBOT(std::vector<Shared<JQ_GearItem>> vBotITEMs, std::vector<Shared<JQ_CharSkillBase>> vBOTSKILLs,
                std::vector<Shared<JQ_CostumeItem>> vBOTCOSTUMEs,
                std::vector<Shared<JQ_AncientForce>> vANCIENT, std::int64_t lExp, JQ_GearSetType eGearSet,
                JQ_ClassType eClassType, std::string strNicName, glm::vec3 vPos, glm::vec3 vRot,
                JQ_RelationType eRelationType, float fRange, std::string strGuildName, int iGuildSymbolID);
    void ClearBOTs();
    // A copy of the roster in the order added; empty when there are no bots.
    std::vector<Shared<JQ_BOT>> a_vBOTs() const;

    // The value given at the last set plus the whole seconds since then; 0 before any set.
    int a_iMyGuildCoreTime() const;
    void a_iMyGuildCoreTime(int iWaiting);

    static JQ_RightTopNotify a_eRightTopNotify() { return m_eRightTopNotify; }
    static void a_eRightTopNotify(JQ_RightTopNotify eNotify) { m_eRightTopNotify = eNotify; }
    // Ancient forces are built, computed and shown only while this holds.
    static bool a_UsingAncientForce() { return m_UsingAncientForce; }

    bool a_bArenaPremiumStart() const { return m_bArenaPremiumStart; }
    void a_bArenaPremiumStart(bool bArenaPremiumStart) { m_bArenaPremiumStart = bArenaPremiumStart; }
    bool a_bKickState() const { return m_bKickState; }
    void a_bKickState(bool bKickState) { m_bKickState = bKickState; }
    // While set, the call roads and socket start-ups skip all server work.
    bool a_bOFFLINE() const { return m_bOFFLINE; }
    void a_bOFFLINE(bool bOFFLINE) { m_bOFFLINE = bOFFLINE; }

    // The hub opens the community page once per run while this is set, and clears it.
    bool m_bCafeOpenCheck = true;

protected:
    void OnCreate() override;
    void OnQuit() override;
    void OnPause(bool bPaused) override;

private:
    using BundleMap = engine::OrderedMap<std::string, Shared<engine::Bundle>>;
    using AssetMap = engine::OrderedMap<std::string, Shared<JQ_Asset>>;

    void LoadLocalConfig();
    // Flags one tutorial in an already read settings tree; false when nothing changed.
    bool SaveTutorial(JQ_TutorialTYPE eTutorialType, engine::Json* vData);
    void InitItemICONs();
    // Opens a bundle under "/Assets/" now; none when it cannot be opened.
    Shared<engine::Bundle> OpenAssetBundle(const std::string& strName) const;
    engine::Routine PreLoadAssetBundle(Shared<BundleMap> dicBUNDLEs, std::string strBundleName);
    void PreLoadAsset(Shared<engine::Bundle> vBundle, const std::string& strPath);

    static inline JQ_SingletonOBJ<JQ_ResMGR> m_vInstance;

    static inline std::string m_strStreamingAssetsPath;
    static inline std::string m_strGameDataPath;
    static inline std::string m_strStoreURL;
    static inline JQ_RightTopNotify m_eRightTopNotify = JQ_RightTopNotify::none;
    static constexpr bool m_UsingAncientForce = true;
    static inline int m_iBundleVersion = 77;
    static constexpr int m_iMainVersion = 1;
    static constexpr int m_iSubVersion = 86;

    // Assets and bundles.
    engine::OrderedMap<std::string, Shared<engine::Bundle>> m_dicAssetBundleCache;
    AssetMap m_dicGlobalCache;
    AssetMap m_dicCache;
    engine::OrderedMap<std::string, std::string> m_dicSceneBundleDir;
    engine::OrderedMap<std::string, std::string> m_dicAssetBundleDir;
    std::vector<std::string> m_vENTRYLANGUAGEs;
    std::array<Shared<engine::Bundle>, 8> m_vGlobalAssets;
    Shared<engine::Bundle> m_vSceneAsset;
    std::string m_strSceneAsset;
    Ref<JQ_ItemIconCtrl> m_vItemIconCtrl;
    Ref<JQ_NetworkCtrl> m_vNetworkCtrl;
    bool m_bIsLowDevice = false;

    // Settings.
    int m_iAutoExpeditionVibration = 1;
    int m_iBackGroundMusicVolume = 4;
    bool m_isControllerFixed = false;
    bool m_bRealtimeDuelInvite = false;
    bool m_bSelectUpgradeOneLevel = true;
    int m_iAutoCloseScreen = 0;
    int m_iGraphicQuality = 2;
    double m_dSubjugateAutoUsePotion = 33.0;
    double m_dBattleFieldAutoUsePotion = 33.0;
    int m_iEffectVolume = 4;
    int m_iHelmetHide = 0;
    int m_iVibration = 1;
    JQ_AutoPlayType m_eAutoPlayType{0};
    JQ_ShopPriceType m_eArenaPremiumType{6};
    bool m_bArenaDoNotSeeAgain = false;
    int m_iSubjugateAutoUsePotionState = 0;
    int m_iBattleFieldAutoUsePotionState = 0;
    int m_iUseGoldBoost = 0;
    int m_iUseExpBoost = 0;
    int m_iUseItemBoost = 0;
    int m_iCheckSuppressionExplanation = 0;
    int m_iCheckBattlefieldExplanation = 0;
    int m_iCheckRaidExplanation = 0;
    int m_iCheckKayaExplanation = 0;
    int m_iCheckDailyExplanation = 0;
    int m_iCheckArenaExplanation = 0;
    int m_iCheckGuildExplanation = 0;
    // 0 until the player ticks the box's do-not-see-again mark: the first full save writes
    // these, so starting at 1 would skip every reinforce question on a fresh install.
    std::uint8_t m_btReinforce_Normal = 0;
    std::uint8_t m_btReinforce_Premium = 0;
    std::uint8_t m_btReinforce_Back = 0;
    JQ_FeedbackFlag m_eFeedbackFlag{0};
    engine::DateTime m_dtFeedbackAfterWardsSec = engine::DateTime::MinValue();
    int m_iFeedbackStageClear3_7 = 0;
    int m_iBattleFieldInviteOption = 1;
    std::array<int, kTutorialCount> m_iTutorialFLAGs{};
    int m_iWorldServerID = 0;
    int m_iNaverCafeApp = 0;
    int m_iGameSoundVolume = 100;
    std::array<int, kClassLevelCount> m_iClassLevel{};
    bool m_bUseCache = false;
    int m_iSuppressionAutoSellCode = 255;

    // Scene history.
    std::string m_strCurrentScene;
    std::string m_strPrevScene;
    std::string m_strLastScene;

    // Web assets.
    REMOTE_ASSET_STEP m_eRemoteAssetSTEP = REMOTE_ASSET_STEP::Download;

    // Run-time state.
    int m_iCurrentStageID = 0;
    std::vector<Shared<JQ_BOT>> m_vBOT;
    engine::DateTime m_dtPlunderMyGuildCoreTime = engine::DateTime::MinValue();
    int m_iPlunderMyGuildCoreWaiting = 0;
    bool m_bArenaPremiumStart = false;
    bool m_bKickState = false;
    bool m_bOFFLINE = false;
};

template <class T> Ref<T> JQ_ResMGR::Instantiate(const std::string& strPath)
{
    auto vCopy = InstantiateObject(strPath);
    if constexpr (std::is_same_v<T, engine::Object>) {
        return vCopy;
    } else {
        return vCopy ? vCopy->template GetComponent<T>() : Ref<T>();
    }
}
