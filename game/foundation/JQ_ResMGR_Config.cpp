// The settings file "Config.vorp": one text value a key, read once at start-up and
// written whole or key by key.

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/ListenerVolume.h"
#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/device/CommunitySite.h"
#include "engine/device/DeviceId.h"
#include "engine/device/Display.h"
#include "engine/device/SystemLanguage.h"
#include "engine/io/Files.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_MessageData.h"
#include "game/data/model/JQ_AutoPlayType.h"
#include "game/foundation/JQ_ExplanatinTYPE.h"
#include "game/foundation/JQ_FeedbackFlag.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_Log.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/inventory/JQ_ReinforceCostType.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopPriceType.h"
#include "game/shop/JQ_WebDownloadType.h"
#include "game/stage/JQ_TutorialData.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/stage/JQ_TutorialTYPE.h"

namespace {

// Keeps the game's settings in a file of keyed text values, with a last good copy beside it.
// LoadLocalConfig reads the tree once into the resource manager, the account, the shop manager and
// the tutorial flags, then applies display and sound. SaveLocalConfig overlays the current values
// on the stored tree, while the smaller Save methods read the file, change their own keys and
// write it back. The Settings table drives both directions, so a row there is loaded and saved
// alike. ReadConfig and WriteConfig carry the recovery: the file is tried first, then the copy,
// and the copy is renewed only after a whole save.
constexpr const char* kKorean = "한국어";
constexpr const char* kEnglish = "English";

// These keys are part of the file format, as are the ones in the tables below. A changed spelling,
// even a corrected one, makes values already stored read as missing.
constexpr const char* kKeyLanguage = "Language";
constexpr const char* kKeyAccountType = "Account Type";
constexpr const char* kKeyNickName = "Nick Name";
constexpr const char* kKeyAccountID = "Account ID";
constexpr const char* kKeySerialNO = "Serial No";
constexpr const char* kKeyIconMode = "IconMode";
constexpr const char* kKeyClassLevel = "ClassLevel";

// Indexed by JQ_TutorialTYPE.
constexpr std::array<const char*, JQ_ResMGR::kTutorialCount> kTutorialKEYs = {
    "JoinStage",      "PrepareStage",        "StageClear1_5",       "PrepareReinforce",
    "StartReinforce", "StageClear1_7",       "PrepareSkillup",      "StartSkillup",
    "StageClear1_12", "GotoNPC_Suppression", "Prepare_Suppression", "StageClear2_3",
    "GotoNPC_Daily",  "Prepare_Daily",       "StageClear3_5",       "GotoNPC_Raid",
    "Prepare_Raid",   "StageClear3_12",      "GotoNPC_Arena",       "Prepare_Arena",
    "StageClear5_12", "GotoNPC_Battlefield", "Prepare_Battlefield", "StageBasic1_2",
    "StageClear2_12", "GotoNPC_Guild",       "Prepare_Guild",       "Game_Intro",
};

// Indexed by JQ_ExplanatinTYPE.
constexpr std::array<const char*, 7> kExplanationKEYs = {
    "SuppressionExplanation", "BattlefieldExplanation", "RaidExplanation",  "KayaExplanation",
    "DailyExplanation",       "ArenaExplanation",       "GuildExplanation",
};

// Ties a key to the download type under which the shop manager holds that version. The values live
// there and not in JQ_ResMGR, which is why they form a KeyGroup and not plain settings.
struct WebVersionKey {
    const char* strKey;
    JQ_WebDownloadType eType;
};

// In the order the full save writes them.
constexpr std::array<WebVersionKey, 6> kWebVersionKEYs = {{
    {"Banner Version", JQ_WebDownloadType::banner},
    {"Package Version", JQ_WebDownloadType::package},
    {"Button Version", JQ_WebDownloadType::button_img},
    {"Localizaion Version", JQ_WebDownloadType::localization},
    {"Town Popup Version", JQ_WebDownloadType::town_popup},
    {"Town Package Version", JQ_WebDownloadType::town_package},
}};

// A setting reached through its property's getter and setter.
template <class T> struct Property {
    // The pair must agree on T exactly. T also selects how the text is parsed in GetValue and
    // formatted in ToConfigText.
    T (JQ_ResMGR::*fGet)() const;
    void (JQ_ResMGR::*fSet)(T);
};

// Keys written as a group of their own, in the place the marker takes in the table.
enum class KeyGroup : std::uint8_t { Tutorials, WebVersions, ClassLevels };

using SettingField = std::variant<Property<int>, Property<bool>, Property<std::uint8_t>, Property<double>,
                                  Property<engine::DateTime>, Property<JQ_AutoPlayType>,
                                  Property<JQ_ShopPriceType>, Property<JQ_FeedbackFlag>, KeyGroup>;

// One row of the table. A row holding a KeyGroup has an empty key and only marks a place; the load
// and save loops handle its keys themselves.
struct Setting {
    const char* strKey;
    SettingField vField;
    // Taken when the file exists but the key is missing or unreadable.
    int iLoadDefault;
};

// Getter and setter share one overloaded name. The pointer types in Property pick the right
// overload for each, so a T that differs from the accessors does not compile.
#define SETTING(T, name)                                                                                     \
    Property<T>                                                                                              \
    {                                                                                                        \
        &JQ_ResMGR::name, &JQ_ResMGR::name                                                                   \
    }

// The settings held by the resource manager, in the order the full save writes them
// after the bundle version, the language and the account keys.
const std::vector<Setting>& Settings()
{
    // Built at the first call and shared from then on. A new plain setting needs one row here to
    // be loaded and saved; if a missing key must not read as 0, the row has to say so, as
    // GameSoundVolume does with 100 and AutoSellCode with 255.
    static const std::vector<Setting> vSettings = {
        {"AutoExpeditionVibration", SETTING(int, a_AutoExpeditionVibration), 0},
        {"BgmVolume", SETTING(int, a_BackGroundMusicVolume), 0},
        {"Controller", SETTING(bool, a_ControllerFixed), 0},
        {"RealTimeDuelInvite", SETTING(bool, a_bRealtimeDuelInvite), 0},
        {"UpgradeSelectOneLevel", SETTING(bool, a_bSelectUpgradeOneLevel), 0},
        {"AutoCloseScreen", SETTING(int, a_AutoCloseScreen), 0},
        {"GraphicQuality", SETTING(int, a_GraphicQuality), 0},
        {"SuppressionAutoPotion", SETTING(double, a_SubjugateAutoUsePotion), 0},
        {"BattleAutoUsePotion", SETTING(double, a_BattleFieldAutoUsePotion), 0},
        {"EffectVolume", SETTING(int, a_EffectVolume), 0},
        {"HideHelmet", SETTING(int, a_HelmetHide), 0},
        {"Vibration", SETTING(int, a_Vibration), 0},
        {"AutoType", SETTING(JQ_AutoPlayType, a_eAutoPlayType), 0},
        {"PremiumType", SETTING(JQ_ShopPriceType, a_eArenaPremiumType), 0},
        {"ArenaMessageBox", SETTING(bool, a_bArenaDoNotSeeAgain), 0},
        {"SuprressionAutoUsePotionState", SETTING(int, a_iSubjugateAutoUsePotionState), 0},
        {"BattleFieldAutoUsePotionState", SETTING(int, a_iBattleFieldAutoUsePotionState), 0},
        {"UseGoldBoost", SETTING(int, a_iUseGoldBoost), 0},
        {"UseExpBoost", SETTING(int, a_iUseExpBoost), 0},
        {"UseItemBoost", SETTING(int, a_iUseItemBoost), 0},
        {kExplanationKEYs[0], SETTING(bool, a_CheckSuppressionExplanation), 0},
        {kExplanationKEYs[1], SETTING(bool, a_CheckBattlefieldExplanation), 0},
        {kExplanationKEYs[2], SETTING(bool, a_CheckRaidExplanation), 0},
        {kExplanationKEYs[3], SETTING(bool, a_CheckKayaExplanation), 0},
        {kExplanationKEYs[4], SETTING(bool, a_CheckDailyExplanation), 0},
        {kExplanationKEYs[5], SETTING(bool, a_CheckArenaExplanation), 0},
        {kExplanationKEYs[6], SETTING(bool, a_CheckGuildExplanation), 0},
        {"Reinforce_Normal", SETTING(std::uint8_t, a_btReinforce_Normal), 0},
        {"Reinforce_Premium", SETTING(std::uint8_t, a_btReinforce_Premium), 0},
        {"Reinforce_Back", SETTING(std::uint8_t, a_btReinforce_Back), 0},
        {"FBF", SETTING(JQ_FeedbackFlag, a_eFeedbackFlag), 0},
        {"FBAWS", SETTING(engine::DateTime, a_dtFeedbackAfterWardsSec), 0},
        {"FBSC3_7", SETTING(int, a_iFeedbackStageClear3_7), 0},
        {"BattlefieldInviteOption", SETTING(bool, a_BattleFieldInviteOption), 0},
        {"", KeyGroup::Tutorials, 0},
        {"", KeyGroup::WebVersions, 0},
        {"WorldServerID", SETTING(int, a_iWorldServerID), 0},
        {"NaverCafeApp", SETTING(int, a_iNaverCafeApp), 0},
        {"GameSoundVolume", SETTING(int, a_iGameSoundVolume), 100},
        {"", KeyGroup::ClassLevels, 0},
        {"UseCache", SETTING(bool, a_bUseCache), 0},
        {"AutoSellCode", SETTING(int, a_iSuppressionAutoSellCode), 255},
    };
    return vSettings;
}

#undef SETTING

const Setting& SettingOf(std::string_view strKey)
{
    for (const auto& vSetting : Settings()) {
        if (strKey == vSetting.strKey) {
            return vSetting;
        }
    }
    throw std::logic_error("no setting " + std::string(strKey));
}

std::string ToConfigText(int iValue)
{
    return engine::ToText(iValue);
}

std::string ToConfigText(bool bValue)
{
    // The form GetFlag reads back: "1" becomes true and "0" false.
    return bValue ? "1" : "0";
}

std::string ToConfigText(std::uint8_t btValue)
{
    return engine::ToText(btValue);
}

std::string ToConfigText(double dValue)
{
    return engine::ToText(dValue);
}

// The load parses this text with JQ_JSONCtrl::GetDateTime, so the two formats have to stay in
// step.
std::string ToConfigText(const engine::DateTime& dtValue)
{
    return dtValue.ToString();
}

template <class E>
    requires std::is_enum_v<E>
std::string ToConfigText(E eValue)
{
    // An enum is stored as its number, so renumbering its values changes the meaning of files
    // already written.
    return engine::ToText(static_cast<int>(eValue));
}

// Each value written goes through here. DropDamagedValues removes members that are not Base64
// text, so a plain string set on the tree directly could be gone at the next read.
void Put(engine::Json& vData, std::string_view strKey, const std::string& strValue)
{
    JQ_JSONCtrl::SetData(vData, strKey, strValue);
}

// "1" and "0", or any other integer (not 0 is true); the default otherwise.
bool GetFlag(const engine::Json& vData, std::string_view strKey, bool bDefault)
{
    const auto strText = JQ_JSONCtrl::GetData(vData, strKey);
    // Missing and unparsable text both end as no number: "7" gives true, "0" gives false, "yes"
    // gives the default.
    const auto iValue = strText ? engine::TryParseInt(*strText) : std::nullopt;
    return iValue ? *iValue != 0 : bDefault;
}

// Picks the reader that fits the setting's type, at compile time. iDefault comes from the table
// row and stands in for a missing or unreadable value.
template <class T> T GetValue(const engine::Json& vData, std::string_view strKey, int iDefault)
{
    if constexpr (std::is_same_v<T, int>) {
        return JQ_JSONCtrl::GetINT(vData, strKey, iDefault);
    } else if constexpr (std::is_same_v<T, bool>) {
        return GetFlag(vData, strKey, iDefault != 0);
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        return JQ_JSONCtrl::GetBYTE(vData, strKey, static_cast<std::uint8_t>(iDefault));
    } else if constexpr (std::is_same_v<T, double>) {
        return JQ_JSONCtrl::GetFLOAT(vData, strKey, static_cast<float>(iDefault));
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        // Dates have no default in the table; what a missing one reads as is up to GetDateTime.
        return JQ_JSONCtrl::GetDateTime(vData, strKey, false);
    } else {
        // The enums are bytes; a number outside them counts as unreadable.
        const int iValue = JQ_JSONCtrl::GetINT(vData, strKey, iDefault);
        // Checked before the cast, which would otherwise turn an out-of-range number into some
        // other value of a byte enum: 300 gives the default, 255 is kept.
        return static_cast<T>(iValue >= 0 && iValue <= 255 ? iValue : iDefault);
    }
}

// Hands one stored value to its property's setter. Rows that mark a key group do nothing here, so
// the caller has to deal with them.
void ReadSetting(JQ_ResMGR& vResMGR, const engine::Json& vData, const Setting& vSetting)
{
    std::visit(
        [&](const auto& vField) {
            using Field = std::decay_t<decltype(vField)>;
            // The test is made at compile time because a KeyGroup has no fGet or fSet; an ordinary
            // if would not compile for it. T is taken from the getter's result, so the parser
            // matches the property.
            if constexpr (!std::is_same_v<Field, KeyGroup>) {
                using T = std::decay_t<std::invoke_result_t<decltype(vField.fGet), JQ_ResMGR&>>;
                (vResMGR.*vField.fSet)(GetValue<T>(vData, vSetting.strKey, vSetting.iLoadDefault));
            }
        },
        vSetting.vField);
}

// The reverse of ReadSetting: it writes the property's current value, so a caller changes the
// property first and saves second.
void WriteSetting(const JQ_ResMGR& vResMGR, engine::Json& vData, const Setting& vSetting)
{
    std::visit(
        [&](const auto& vField) {
            using Field = std::decay_t<decltype(vField)>;
            if constexpr (!std::is_same_v<Field, KeyGroup>) {
                Put(vData, vSetting.strKey, ToConfigText((vResMGR.*vField.fGet)()));
            }
        },
        vSetting.vField);
}

// Index 0 gives "ClassLevel0". The number is the place in m_iClassLevel, so reordering that array
// would mix up stored levels.
std::string ClassLevelKey(std::size_t iIndex)
{
    return kKeyClassLevel + engine::ToText(iIndex);
}

// Drops members that are not Base64 text: such a value is damaged and reads as missing.
void DropDamagedValues(engine::Json& vData)
{
    // Keys are gathered first and removed afterwards, because removing a member during the loop
    // would disturb the iteration over the same tree.
    std::vector<std::string> vDamaged;
    for (const auto& [strKey, vValue] : vData.Members()) {
        if (!vValue.IsText() || !engine::Base64DecodeText(vValue.Text())) {
            vDamaged.push_back(strKey);
        }
    }
    for (const auto& strKey : vDamaged) {
        vData.Remove(strKey);
    }
}

// A damaged settings file is never lost to a save: the last good copy beside it is
// read instead, and the damaged bytes are kept aside.
constexpr const char* kLastGoodSuffix = ".bak";
constexpr const char* kDamagedSuffix = ".damaged";
// Settings take a few kilobytes; anything far larger is not a settings file.
constexpr std::uint64_t kMaxSettingsBytes = 1024 * 1024;

// Gives no tree when the file cannot be parsed, is larger than the limit or has something other
// than an object at its root. ReadConfig treats these alike and turns to the copy.
std::optional<engine::Json> ReadSettingsFile(const std::string& strPath)
{
    auto vRead = JQ_JSONCtrl::LoadFromFile(strPath, kMaxSettingsBytes);
    if (!vRead) {
        JQ_Log::Warning(JQ_ResMGR::StaticClass(), "the settings file is unreadable: " + vRead.Error());
        return std::nullopt;
    }
    if (!vRead.Value().IsObject()) {
        JQ_Log::Warning(JQ_ResMGR::StaticClass(), strPath + " holds no settings");
        return std::nullopt;
    }
    // A single damaged value does not condemn the file: only that key is dropped and then loads as
    // its default.
    DropDamagedValues(vRead.Value());
    return std::move(vRead).Value();
}

// The first free name beside the settings file for what stood in its place
// ("Config.vorp.damaged", then "-2" and up).
std::string FreeDamagedPath(const std::string& strPath)
{
    const std::string strBase = strPath + kDamagedSuffix;
    std::string strKept = strBase;
    std::error_code vError;
    // symlink_status looks at the link itself, so a link pointing nowhere also counts as taken.
    // With ".damaged" and ".damaged-2" present the result ends in "-3".
    for (int i = 2; std::filesystem::exists(std::filesystem::symlink_status(strKept, vError)); ++i) {
        strKept = strBase + "-" + engine::ToText(i);
    }
    return strKept;
}

// A damaged file is copied aside (the same bytes are kept once). What cannot be read
// as a settings file at all (a folder, which no save could replace, a pipe, a device,
// a file far too large) is moved aside whole without being read.
void KeepDamagedConfig(const std::string& strPath)
{
    std::error_code vError;
    // A missing file leaves nothing to keep, which is the ordinary case on a first run. The error
    // code overloads are used here so that a file system failure is logged or ignored but does not
    // throw during start-up.
    if (!std::filesystem::exists(std::filesystem::symlink_status(strPath, vError))) {
        return;
    }
    auto vBytes = engine::ReadRegularFile(strPath, kMaxSettingsBytes);
    if (!vBytes) {
        // Moving it away frees the name, so the next save can create a regular file there.
        std::filesystem::rename(strPath, FreeDamagedPath(strPath), vError);
        if (vError) {
            JQ_Log::Warning(JQ_ResMGR::StaticClass(),
                            "what stands in the place of the settings file stays there: " + vError.message());
        }
        return;
    }
    const std::string strKept = strPath + kDamagedSuffix;
    // ReadConfig runs again for each small save and would find the same damage until a save
    // replaces the file, so identical bytes are not written a second time. Different bytes under
    // this name are replaced by the newer ones.
    if (auto vKept = engine::ReadRegularFile(strKept, kMaxSettingsBytes);
        vKept && vKept.Value() == vBytes.Value()) {
        return;
    }
    if (auto vWritten = engine::WriteFileAtomic(strKept, vBytes.Value()); !vWritten) {
        JQ_Log::Warning(JQ_ResMGR::StaticClass(),
                        "the damaged settings file was not kept: " + vWritten.Error());
    }
}

// The settings tree; none when neither the file nor its last good copy can be read,
// which the load then takes for a first run. The copy stands in whenever the file is
// missing, a folder, unreadable or damaged, so a save never writes defaults over it.
std::optional<engine::Json> ReadConfig()
{
    const std::string strPath = JQ_ResMGR::a_strConfigPath();
    if (engine::FileExists(strPath)) {
        // A file that exists but does not read falls through to the recovery below, the same way
        // as a missing one.
        if (auto vData = ReadSettingsFile(strPath)) {
            return vData;
        }
    }
    // Done before returning any tree, because the caller may save next and overwrite the damaged
    // file.
    KeepDamagedConfig(strPath);
    const std::string strLastGood = strPath + kLastGoodSuffix;
    if (!engine::FileExists(strLastGood)) {
        return std::nullopt;
    }
    auto vData = ReadSettingsFile(strLastGood);
    if (vData) {
        JQ_Log::Warning(JQ_ResMGR::StaticClass(), "the settings come from their last good copy");
    }
    return vData;
}

// Writes the settings file and then its copy. The order matters: if the first save fails the copy
// is left as it was, and still holds the last settings known to be whole. Failures are logged and
// not returned, so callers cannot tell them from success.
void WriteConfig(const engine::Json& vData)
{
    const std::string strPath = JQ_ResMGR::a_strConfigPath();
    if (auto vSaved = JQ_JSONCtrl::SaveToFile(strPath, vData); !vSaved) {
        JQ_Log::Warning(JQ_ResMGR::StaticClass(), "the settings file was not saved: " + vSaved.Error());
        return;
    }
    // Written only after a whole save, so the copy is always one that reads.
    if (auto vCopied = JQ_JSONCtrl::SaveToFile(strPath + kLastGoodSuffix, vData); !vCopied) {
        JQ_Log::Warning(JQ_ResMGR::StaticClass(), "the settings copy was not saved: " + vCopied.Error());
    }
}

// The id the last guest signed in with, which is the device id of this device.
std::string StoredGuestAccountID()
{
    // Read from the file and not from the account object, since this may be called before
    // LoadLocalConfig has filled the account.
    auto vData = ReadConfig();
    // Any account type other than device gives empty text: the id of such an account is not a
    // device id and must not be taken for one.
    if (!vData ||
        JQ_JSONCtrl::GetINT(*vData, kKeyAccountType, -1) != static_cast<int>(JQ_AccountType::device)) {
        return {};
    }
    return JQ_JSONCtrl::GetData(*vData, kKeyAccountID).value_or("");
}

// Reads the file, applies the change and writes it back; false, with nothing done,
// when there is no readable file.
template <class Change> bool RewriteConfig(Change&& fChange)
{
    // Without a tree to start from nothing is created, so the single-key saves have no effect
    // until SaveLocalConfig has written a first file. The result tells whether a tree was read and
    // changed; a failed write is only logged.
    auto vData = ReadConfig();
    if (!vData) {
        return false;
    }
    fChange(*vData);
    WriteConfig(*vData);
    return true;
}

const char* DefaultLanguage()
{
    // Used when no language is stored. Any system language other than Korean gives English.
    return engine::SystemLanguage::Instance().Get() == engine::Language::Korean ? kKorean : kEnglish;
}

// The first row of a message that keeps a shown-once flag; none otherwise.
Shared<JQ_MessageData> FlaggedMessage(const std::vector<Shared<JQ_MessageData>>& vRows)
{
    // Only the first row of a message carries the flag, and an empty key means the message has
    // none.
    if (vRows.empty() || !vRows.front() || vRows.front()->a_strConfigKEY().empty()) {
        return nullptr;
    }
    return vRows.front();
}

} // namespace

// Start-up load, in an order that matters: recovery of the device id, the text table, the stored
// values, and last the device settings that depend on them. When no settings can be read, members
// keep the values they already have, apart from the language, graphic quality and bundle version
// set in the else branch.
void JQ_ResMGR::LoadLocalConfig()
{
    // Before the account controller asks for the device id: a lost id then comes back
    // from the guest account these settings name.
    engine::DeviceId::SetRecovery(&StoredGuestAccountID);
    // The table is loaded before SetLanguage is called below. A missing or bad table is survived:
    // the load goes on and the language list is whatever Localization then reports.
    if (auto strTable = LoadText(std::string(engine::Localization::kAssetName))) {
        if (auto vLoaded = engine::Localization::Load(*strTable); !vLoaded) {
            JQ_Log::Warning(this, vLoaded.Error());
        }
    }
    m_vENTRYLANGUAGEs = engine::Localization::Languages();

    if (auto vData = ReadConfig()) {
        const auto strLanguage = JQ_JSONCtrl::GetData(*vData, kKeyLanguage).value_or("");
        // Covers a key that is missing, dropped as damaged or stored empty.
        engine::Localization::SetLanguage(strLanguage.empty() ? DefaultLanguage() : strLanguage);
        m_iBundleVersion = JQ_JSONCtrl::GetINT(*vData, m_strKeyBundleVersion, m_iBundleVersion);
        // With no current account its keys are passed over; they remain in the file for the next
        // read. Type and icon mode fall back to what the account already holds, the name and id to
        // empty text.
        if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
            vAccount->a_eAccountType(JQ_AccountType{
                JQ_JSONCtrl::GetINT(*vData, kKeyAccountType, static_cast<int>(vAccount->a_eAccountType()))});
            vAccount->a_strNickName(JQ_JSONCtrl::GetData(*vData, kKeyNickName).value_or(""));
            vAccount->a_strAccountID(JQ_JSONCtrl::GetData(*vData, kKeyAccountID).value_or(""));
            vAccount->a_lSerialNO(JQ_JSONCtrl::GetLONG(*vData, kKeySerialNO, 0));
            vAccount->a_eInventoryIconType(JQ_InventoryIconType{JQ_JSONCtrl::GetBYTE(
                *vData, kKeyIconMode, static_cast<std::uint8_t>(vAccount->a_eInventoryIconType()))});
        }
        // May be null, in which case the web versions are read but handed to nobody.
        auto vShopMGR = JQ_ShopMGR::a_inst();
        for (const auto& vSetting : Settings()) {
            const auto* eGroup = std::get_if<KeyGroup>(&vSetting.vField);
            if (!eGroup) {
                // Plain rows go through their setters. The group rows are handled in the branches
                // that follow, since their values live in arrays or in another object.
                ReadSetting(*this, *vData, vSetting);
            } else if (*eGroup == KeyGroup::Tutorials) {
                for (std::size_t i = 0; i < kTutorialKEYs.size(); ++i) {
                    // A missing flag keeps its present value, unlike a missing class level or web
                    // version, which becomes 0.
                    m_iTutorialFLAGs[i] = JQ_JSONCtrl::GetINT(*vData, kTutorialKEYs[i], m_iTutorialFLAGs[i]);
                }
            } else if (*eGroup == KeyGroup::WebVersions) {
                for (const auto& vKey : kWebVersionKEYs) {
                    const int iVersion = JQ_JSONCtrl::GetINT(*vData, vKey.strKey, 0);
                    if (vShopMGR) {
                        vShopMGR->SetWebDownVER(vKey.eType, iVersion);
                    }
                }
            } else {
                for (std::size_t i = 0; i < m_iClassLevel.size(); ++i) {
                    m_iClassLevel[i] = JQ_JSONCtrl::GetINT(*vData, ClassLevelKey(i), 0);
                }
            }
        }
        // Placed after the loop because the volume is one of the rows just read. The stored value
        // is a percentage: 100 gives 1.0 and 50 gives 0.5.
        engine::SetListenerVolume(static_cast<float>(m_iGameSoundVolume) / 100.0f);
    } else {
        engine::Localization::SetLanguage(DefaultLanguage());
        m_iGraphicQuality = 2;
        // The first patch then takes every bundle for missing.
        m_iBundleVersion = 0;
    }

    // From here on both branches meet: the calls use members that were either just loaded or left
    // at their first-run values.
    engine::CommunitySite::Instance().SetWidgetShown(a_bUseCafeWidget());
    // A stored 0 keeps the screen awake; any other value leaves the decision to the system.
    engine::Display::Instance().SetScreenSleep(m_iAutoCloseScreen == 0 ? engine::ScreenSleep::Never
                                                                       : engine::ScreenSleep::SystemSetting);
    engine::Display::Instance().SetQualityLevel(m_iGraphicQuality, true);
    m_bOFFLINE = false;
}

// The full save, and the only one that can create the file: without a readable tree it starts from
// an empty object. iVersion becomes the current bundle version and is stored with the other
// values.
void JQ_ResMGR::SaveLocalConfig(int iVersion)
{
    // Keys this save does not know (the message flags) are kept.
    engine::Json vData = ReadConfig().value_or(engine::Json::Object());
    m_iBundleVersion = iVersion;
    Put(vData, m_strKeyBundleVersion, ToConfigText(m_iBundleVersion));
    Put(vData, kKeyLanguage, engine::Localization::Language());
    // With no current account the account keys already in the tree stay as they are, so saving
    // while signed out does not erase them.
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        Put(vData, kKeyAccountType, ToConfigText(vAccount->a_eAccountType()));
        Put(vData, kKeyNickName, vAccount->a_strNickName());
        Put(vData, kKeyAccountID, vAccount->a_strAccountID());
        Put(vData, kKeySerialNO, engine::ToText(vAccount->a_lSerialNO()));
        Put(vData, kKeyIconMode, ToConfigText(vAccount->a_eInventoryIconType()));
    }
    auto vShopMGR = JQ_ShopMGR::a_inst();
    for (const auto& vSetting : Settings()) {
        const auto* eGroup = std::get_if<KeyGroup>(&vSetting.vField);
        if (!eGroup) {
            // Follows the same table and the same group branches as LoadLocalConfig. A group added
            // to KeyGroup needs its branch in both loops, because the last else takes whatever is
            // not named before it.
            WriteSetting(*this, vData, vSetting);
        } else if (*eGroup == KeyGroup::Tutorials) {
            for (std::size_t i = 0; i < kTutorialKEYs.size(); ++i) {
                Put(vData, kTutorialKEYs[i], ToConfigText(m_iTutorialFLAGs[i]));
            }
        } else if (*eGroup == KeyGroup::WebVersions) {
            // Without the shop manager the versions in the file stay as they are.
            for (const auto& vKey : kWebVersionKEYs) {
                if (vShopMGR) {
                    Put(vData, vKey.strKey, ToConfigText(vShopMGR->GetWebDownVER(vKey.eType)));
                }
            }
        } else {
            for (std::size_t i = 0; i < m_iClassLevel.size(); ++i) {
                Put(vData, ClassLevelKey(i), ToConfigText(m_iClassLevel[i]));
            }
        }
    }
    WriteConfig(vData);
}

// Needs both a device that is not marked low and a stored setting above 0. LoadLocalConfig asks
// only after the settings are read, since one of the two values comes from them.
bool JQ_ResMGR::a_bUseCafeWidget() const
{
    return !m_bIsLowDevice && m_iNaverCafeApp > 0;
}

void JQ_ResMGR::SaveCheckExplanation(JQ_ExplanatinTYPE eTYPE)
{
    const auto iIndex = static_cast<std::size_t>(eTYPE);
    // A type with no key in the table is ignored. The cast to an unsigned type makes a negative
    // value large, so this one comparison covers both ends.
    if (iIndex >= kExplanationKEYs.size()) {
        return;
    }
    const Setting& vSetting = SettingOf(kExplanationKEYs[iIndex]);
    // Stores the flag's current value, so the caller sets the property before calling.
    RewriteConfig([&](engine::Json& vData) { WriteSetting(*this, vData, vSetting); });
}

void JQ_ResMGR::SaveSuppresionAutoSellCode(int iCode)
{
    // An unchanged code returns here and spares reading and rewriting the file.
    if (iCode == m_iSuppressionAutoSellCode) {
        return;
    }
    // The member changes even when there is no file to rewrite; the next full save then stores it.
    m_iSuppressionAutoSellCode = iCode;
    RewriteConfig([&](engine::Json& vData) { Put(vData, "AutoSellCode", ToConfigText(iCode)); });
}

// Marks a message as one not to be shown again. Its key comes from the message chart and not from
// the Settings table, so SaveLocalConfig does not write it but carries it over from the tree it
// read.
void JQ_ResMGR::SaveMessageReuse(int iMessageID)
{
    const auto& dicMessages = JQ_MessageData::a_dicMessageDATA();
    const auto vFound = dicMessages.find(iMessageID);
    if (vFound == dicMessages.end()) {
        return;
    }
    auto vRow = FlaggedMessage(vFound->second);
    if (!vRow) {
        return;
    }
    const bool bSaved = RewriteConfig([&](engine::Json& vData) { Put(vData, vRow->a_strConfigKEY(), "1"); });
    // The row is marked only when a settings tree was there to change; otherwise the message stays
    // unflagged for this run too.
    if (bSaved) {
        vRow->a_iReuse(1);
    }
}

void JQ_ResMGR::SaveFeedbackRelation()
{
    // The three feedback keys go out in one rewrite, so the file does not hold a new flag beside
    // an old time.
    RewriteConfig([&](engine::Json& vData) {
        for (const char* strKey : {"FBF", "FBAWS", "FBSC3_7"}) {
            WriteSetting(*this, vData, SettingOf(strKey));
        }
    });
}

// Marks one tutorial as done in the chart row, the flag array and the given tree, but does not
// write the file. The caller does that once, after as many calls as it needs. True means the tree
// has changed.
bool JQ_ResMGR::SaveTutorial(JQ_TutorialTYPE eTutorialType, engine::Json* vData)
{
    const auto& dicTutorial = JQ_TutorialData::a_dicTutorial();
    const auto vFound = dicTutorial.find(eTutorialType);
    if (vFound == dicTutorial.end() || vFound->second.empty() || !vFound->second.front()) {
        return false;
    }
    const auto& vRow = vFound->second.front();
    const auto iIndex = static_cast<std::size_t>(eTutorialType);
    // Nothing is touched for a tutorial that is not to be saved, has no tree or no slot, or is
    // already marked 1. Returning false for the last case spares the caller a needless write.
    if (!vRow->a_UseSave() || !vData || iIndex >= m_iTutorialFLAGs.size() || m_iTutorialFLAGs[iIndex] == 1) {
        return false;
    }
    vRow->a_USE(true);
    m_iTutorialFLAGs[iIndex] = 1;
    Put(*vData, kTutorialKEYs[iIndex], "1");
    return true;
}

// The tree is read first and its absence ends the call, so without a settings file the tutorial is
// not marked in memory either.
void JQ_ResMGR::SaveTutorial(JQ_TutorialTYPE eTutorialType)
{
    auto vData = ReadConfig();
    if (vData && SaveTutorial(eTutorialType, &*vData)) {
        WriteConfig(*vData);
    }
}

// Marks the tutorials of one group over a single tree and writes at most once, instead of one read
// and write for each.
void JQ_ResMGR::SaveTutorialGroup(JQ_TutorialTYPE eTutorialType)
{
    auto vTutorialMGR = JQ_TutorialMGR::a_inst();
    if (!vTutorialMGR) {
        return;
    }
    const auto& dicGroups = vTutorialMGR->a_vStageGroups();
    const auto vGroup = dicGroups.find(eTutorialType);
    if (vGroup == dicGroups.end()) {
        return;
    }
    auto vData = ReadConfig();
    if (!vData) {
        return;
    }
    bool bChanged = false;
    for (const auto eType : vGroup->second) {
        // The call stands before the || on purpose: with bChanged first, the short circuit would
        // skip the remaining tutorials after the first change.
        bChanged = SaveTutorial(eType, &*vData) || bChanged;
    }
    if (bChanged) {
        WriteConfig(*vData);
    }
}

// Stores the mode passed in; the property itself is not changed here. The key is the one the
// Settings table loads a_eAutoPlayType from.
void JQ_ResMGR::SaveAutoHuntMode(JQ_AutoPlayType eTYPE)
{
    RewriteConfig([&](engine::Json& vData) { Put(vData, "AutoType", ToConfigText(eTYPE)); });
}

void JQ_ResMGR::SaveBattleFieldInviteFlag(int iState)
{
    // The state is written as an integer but loaded into a bool property, where any number other
    // than 0 reads as true.
    RewriteConfig([&](engine::Json& vData) { Put(vData, "BattlefieldInviteOption", ToConfigText(iState)); });
}

void JQ_ResMGR::SaveNaverCafeApp()
{
    RewriteConfig([&](engine::Json& vData) { WriteSetting(*this, vData, SettingOf("NaverCafeApp")); });
}

// Stores the whole array under the keys LoadLocalConfig reads, in one rewrite. The levels are
// taken from m_iClassLevel, so they must be up to date before the call.
void JQ_ResMGR::SaveClassLevel()
{
    RewriteConfig([&](engine::Json& vData) {
        for (std::size_t i = 0; i < m_iClassLevel.size(); ++i) {
            Put(vData, ClassLevelKey(i), ToConfigText(m_iClassLevel[i]));
        }
    });
}

void JQ_ResMGR::SaveReinforceInfo(JQ_ReinforceCostType eType, std::uint8_t btEnable)
{
    // The switch only picks the key and the field to go with it. Both stay null for a type it does
    // not list, and the two tests below depend on that.
    const char* strKey = nullptr;
    std::uint8_t* btField = nullptr;
    switch (eType) {
    case JQ_ReinforceCostType::normal:
        strKey = "Reinforce_Normal";
        btField = &m_btReinforce_Normal;
        break;
    case JQ_ReinforceCostType::premium:
        strKey = "Reinforce_Premium";
        btField = &m_btReinforce_Premium;
        break;
    case JQ_ReinforceCostType::back:
        strKey = "Reinforce_Back";
        btField = &m_btReinforce_Back;
        break;
    }
    // Another type writes no key, but the file is rewritten all the same.
    const bool bSaved = RewriteConfig([&](engine::Json& vData) {
        if (strKey) {
            Put(vData, strKey, ToConfigText(btEnable));
        }
    });
    // The field follows the file: it takes the new value only after a settings tree was found and
    // changed, so without one the old value stays in memory.
    if (bSaved && btField) {
        *btField = btEnable;
    }
}

void JQ_ResMGR::SaveRealtimeduelInvite()
{
    // Writes the property's present value, as do SaveSelectUpgradeOneLevel, SaveNaverCafeApp and
    // SaveUseCache; the caller sets it beforehand.
    RewriteConfig([&](engine::Json& vData) { WriteSetting(*this, vData, SettingOf("RealTimeDuelInvite")); });
}

void JQ_ResMGR::SaveSelectUpgradeOneLevel()
{
    RewriteConfig(
        [&](engine::Json& vData) { WriteSetting(*this, vData, SettingOf("UpgradeSelectOneLevel")); });
}

// Stores the passed number without touching the property. The table loads this key as a double,
// which reads the integer text just as well; SaveBattleFieldAutoUsePotionValue works the same way
// for its own key.
void JQ_ResMGR::SaveSuppressionAutoUsePotionValue(int iValue)
{
    RewriteConfig([&](engine::Json& vData) { Put(vData, "SuppressionAutoPotion", ToConfigText(iValue)); });
}

void JQ_ResMGR::SaveBattleFieldAutoUsePotionValue(int iValue)
{
    RewriteConfig([&](engine::Json& vData) { Put(vData, "BattleAutoUsePotion", ToConfigText(iValue)); });
}

void JQ_ResMGR::SaveUseCache()
{
    RewriteConfig([&](engine::Json& vData) { WriteSetting(*this, vData, SettingOf("UseCache")); });
}

// Copies the flags from m_iTutorialFLAGs into the tutorial chart. It needs the flags read by
// LoadLocalConfig and the chart rows in place, so it comes after both.
void JQ_ResMGR::LoadTutorial()
{
    for (const auto& [eType, vRows] : JQ_TutorialData::a_dicTutorial()) {
        if (vRows.empty() || !vRows.front()) {
            continue;
        }
        const auto iIndex = static_cast<std::size_t>(eType);
        // Any flag other than 0 counts as done. A type beyond the array has no stored flag and is
        // set to not done.
        vRows.front()->a_USE(iIndex < m_iTutorialFLAGs.size() && m_iTutorialFLAGs[iIndex] != 0);
    }
}

// Fills the shown-once flags from the file. It is separate from LoadLocalConfig because the keys
// are named by the message chart, whose rows must exist first. A missing key gives 0; with no
// readable settings the rows keep their values.
void JQ_ResMGR::LoadMessageReuse()
{
    auto vData = ReadConfig();
    if (!vData) {
        return;
    }
    for (const auto& [iMessageID, vRows] : JQ_MessageData::a_dicMessageDATA()) {
        if (auto vRow = FlaggedMessage(vRows)) {
            vRow->a_iReuse(JQ_JSONCtrl::GetINT(*vData, vRow->a_strConfigKEY(), 0));
        }
    }
}

// Tells whether the messages behind the given keys have all been flagged. One unflagged message is
// enough for false. A key that no message uses is ignored, so an empty list or a list of unknown
// keys gives true.
bool JQ_ResMGR::CheckReuseMsgSET(const std::vector<std::string>& strKEYs)
{
    const auto& dicMessages = JQ_MessageData::a_dicMessageDATA();
    for (const auto& strKey : strKEYs) {
        for (const auto& [iMessageID, vRows] : dicMessages) {
            const auto vRow =
                std::find_if(vRows.begin(), vRows.end(), [&](const Shared<JQ_MessageData>& vRow) {
                    return vRow && vRow->a_strConfigKEY() == strKey;
                });
            if (vRow == vRows.end()) {
                continue;
            }
            if ((*vRow)->a_iReuse() == 0) {
                return false;
            }
            // The first message found for a key decides, and the search goes on with the next key.
            break;
        }
    }
    return true;
}
