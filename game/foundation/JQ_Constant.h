/*
 * Gathers compile-time names and numbers as public static members, so code can read them without
 * an object. The strings are template paths, reply keys, parameter names, scene names and text
 * keys; after them come ids, limits, times and two flag masks. Each string member points to a
 * literal, so == between two of these pointers compares addresses and not text; compare through
 * std::string_view or std::strcmp. Nothing here enforces a limit: the code that reads one has to
 * apply it.
 */
#pragma once

#include "game/skills/JQ_AncientPartFlag.h"
#include "game/skills/JQ_AncientPassiveFlag.h"

// Names shared by the whole game. The values meet data (template paths, reply keys,
// scene names, text keys, chart row ids), so they must stay as they are.
class JQ_Constant {
public:
    // Reads a member declared near the end of the class, which works because member function
    // bodies are compiled as if the class were complete. The result, 2.0, can be used in constant
    // expressions outside the class.
    static constexpr float a_fDodgeDelay() { return m_fDodgeDelay; }
    // Returns the public member m_iDropRateMAX itself, so the accessor and the member cannot drift
    // apart when the value changes.
    static constexpr int a_iDropRateMAX() { return m_iDropRateMAX; }

    // Resource paths of object templates.
    static constexpr const char* m_strGamePanelUI = "Prefabs/UI/InGame/in_game_panel";
    // The path ends in in_game_stick, so searching the template paths for "joystick" does not lead
    // here.
    static constexpr const char* m_strJoystickUI = "Prefabs/UI/InGame/in_game_stick";
    // The members ending in FX point into the InGame UI folder, beside the panel and the stick, so
    // their templates are found among the UI and not in a folder of effects.
    static constexpr const char* m_strDamageFX = "Prefabs/UI/InGame/in_game_damage";
    // Prefabs/Base is a separate branch from Prefabs/UI. The wait popup, the message boxes, the
    // message controller and the update message are under it, and the folder matters wherever a
    // template is looked up by its whole path.
    static constexpr const char* m_strWaitUI = "Prefabs/Base/UI/Common/popup_wait";
    // ui_item is also the beginning of ui_item_small, ui_item_icon and several later names, so a
    // lookup has to match the whole last element. A prefix match could return one of the variants.
    static constexpr const char* m_strItemUI = "Prefabs/UI/Common/ui_item";
    static constexpr const char* m_strItemSmallUI = "Prefabs/UI/Common/ui_item_small";
    static constexpr const char* m_strItemIconUI = "Prefabs/UI/Common/ui_item_icon";
    static constexpr const char* m_strShopItemUI = "Prefabs/UI/Common/ui_shop_item";
    static constexpr const char* m_strFriendGetItemUI = "Prefabs/UI/Common/ui_friend_getitem";
    static constexpr const char* m_strOneButtonPopupUI = "Prefabs/UI/Common/popup_onebutton";
    static constexpr const char* m_strTwoButtonPopupUI = "Prefabs/UI/Common/popup_twobutton";
    static constexpr const char* m_strMessageBoxPopupUI = "Prefabs/Base/UI/Common/popup_msgbox";
    static constexpr const char* m_strMessageBoxPopupUI_IsYetReady =
        "Prefabs/Base/UI/Common/popup_msgbox_isyetready";
    static constexpr const char* m_strEditBoxPopupUI = "Prefabs/UI/Common/popup_editbox";
    static constexpr const char* m_strResultUI = "Prefabs/UI/Stage/result_window";
    static constexpr const char* m_strLetterBoxListItemUI = "Prefabs/UI/Common/ui_listitem_letter";
    static constexpr const char* m_strSettingMenuUI = "Prefabs/UI/Common/popup_setting_menu";
    static constexpr const char* m_strSettingPopupUI = "Prefabs/UI/Common/popup_setting";
    static constexpr const char* m_strArchivePopupUI = "Prefabs/UI/Common/popup_archive";
    static constexpr const char* m_strMissionPopupUI = "Prefabs/UI/Common/popup_mission";
    static constexpr const char* m_strChallengeMissionPopupUI = "Prefabs/UI/Common/popup_mission_challenge";
    static constexpr const char* m_strAttendPopupUI = "Prefabs/UI/Common/popup_attend";
    static constexpr const char* m_strMissionUI = "Prefabs/UI/Common/ui_mission";
    // The capital M is part of the path. Ordinary string comparison is case-sensitive, so
    // popup_message_ctrl would be a different name.
    static constexpr const char* m_strMessageCtrlUI = "Prefabs/Base/UI/Common/popup_Message_ctrl";
    static constexpr const char* m_strDynamicGaugeBaseFX = "Prefabs/UI/InGame/in_game_dynamic_gauge_base";
    static constexpr const char* m_strDynamicGaugeOnlynameFX = "Prefabs/UI/InGame/in_game_dynamic_only_name";
    static constexpr const char* m_strSpeechBubbleFX = "Prefabs/UI/InGame/in_game_speech_bubble";
    static constexpr const char* m_strPassiveSkillUI = "Prefabs/UI/Common/ui_listitem_passive";
    static constexpr const char* m_strStatusItemUI = "Prefabs/UI/Common/ui_item_status_item";
    static constexpr const char* m_strSubjugateMapItem = "Prefabs/UI/Common/ui_item_subjugate";
    static constexpr const char* m_strChatPopupUI = "Prefabs/UI/Common/popup_chat";
    static constexpr const char* m_strFieldPlayerListItem = "Prefabs/UI/Common/ui_item_field_playerlist";
    static constexpr const char* m_strMaterialsBox = "Prefabs/UI/Common/popup_materialsbox";
    static constexpr const char* m_strMaterialItem = "Prefabs/UI/Common/ui_material_item";
    static constexpr const char* m_strMaterialItemSmall = "Prefabs/UI/Common/ui_material_item_small";
    static constexpr const char* m_strArenaRankingItem = "Prefabs/UI/Common/ui_item_arena_rank";
    static constexpr const char* m_strLevelupNotice = "Prefabs/UI/Common/ui_warning_levelup_popup";
    static constexpr const char* m_strInAppWebView = "Prefabs/UI/Common/popup_inapp_webview";
    static constexpr const char* m_strAutoUpdateMsg = "Prefabs/Base/UI/Common/popup_autoupdate_msg";
    static constexpr const char* m_strChannelPopupUI = "Prefabs/UI/Common/popup_channel_list";
    static constexpr const char* m_strChannelPopupITEM = "Prefabs/UI/Common/ui_channel_item";
    static constexpr const char* m_strTotalRankingPopupUI = "Prefabs/UI/Common/popup_total_ranking";
    static constexpr const char* m_strTotalRankingITEM = "Prefabs/UI/Common/ui_item_total_ranking";
    // Leads to a cutscene and not to a window. The arena spawn call and the two frenzy calls
    // further down are in the same Prefabs/Cutscene folder.
    static constexpr const char* m_strBattleFieldCutScene =
        "Prefabs/Cutscene/Cutscene_move_cam_battlefield_call";
    static constexpr const char* m_strGuildSignUpStatePopupUI = "Prefabs/UI/Common/popup_guild_join_request";
    static constexpr const char* m_strServerItemUI = "Prefabs/UI/Common/ui_server_item";
    // The one path here under Prefabs/Atlas. Like its neighbours it is only a path, so something
    // has to load it before there is anything to draw with.
    static constexpr const char* m_strSkillGrayMtrl = "Prefabs/Atlas/UI/skill_gray";
    static constexpr const char* m_strSendItemToPlayerPopupUI = "Prefabs/UI/Common/popup_send_item_to_player";
    static constexpr const char* m_strReceiveItemToPlayerpopupUI =
        "Prefabs/UI/Common/popup_receive_item_to_player";
    static constexpr const char* m_strEntrancePopupUI = "Prefabs/UI/Common/popup_entrance";
    static constexpr const char* m_strMailPreviewPopupUI = "Prefabs/UI/Common/popup_mail_preview_msg";
    static constexpr const char* m_strDebuffDisplayPopupUI = "Prefabs/UI/Common/popup_gold_debuff_display";
    static constexpr const char* m_strBuffITEM = "Prefabs/UI/Common/ui_item_buff";
    // The value is popup_shop_result although the constant ends in ItemUI. The single shop entry
    // is m_strShopItemUI, with the path ui_shop_item.
    static constexpr const char* m_strShopResultItemUI = "Prefabs/UI/Common/popup_shop_result";
    static constexpr const char* m_strUserItemInfo = "Prefabs/UI/Common/popup_item_rank_user_item";
    static constexpr const char* m_strContentsmove = "Prefabs/UI/Common/popup_contents_move";
    static constexpr const char* m_strSculptureExplanPopupUI = "Prefabs/UI/Common/popup_sculpture_explan";
    // Holds ui_contents_item, while popup_contents_move belongs to m_strContentsmove above. The
    // two names are close, so choose between them by path.
    static constexpr const char* m_strContentsMovePopupUI = "Prefabs/UI/Common/ui_contents_item";
    static constexpr const char* m_strMysteryBoxPopupUI = "Prefabs/UI/Common/popup_mystery_box";
    static constexpr const char* m_strItemDungeonSmall = "Prefabs/UI/Common/ui_item_dungeon_small";
    // The material item path comes in a plain, a _small and a _kaya form, and this one is declared
    // well apart from the other two. Renaming the common stem means changing three constants.
    static constexpr const char* m_strItemMaterialKaya = "Prefabs/UI/Common/ui_material_item_kaya";
    static constexpr const char* m_strRewardInfoPopupUI = "Prefabs/UI/Common/popup_reward_info";
    static constexpr const char* m_strChatItem = "Prefabs/UI/Common/ui_chat_item";
    static constexpr const char* m_strContinuityResultInfoPopupUI =
        "Prefabs/UI/Common/popup_continuity_result_info";
    static constexpr const char* m_strFriendItem = "Prefabs/UI/Common/ui_friend_item";
    static constexpr const char* m_strKayaStageItem = "Prefabs/UI/Common/ui_kaya_stage_item";
    // The path is just popup_screen. popup_friendscreen and popup_ad_screen have constants of
    // their own, so a search for "screen" finds all three.
    static constexpr const char* m_strSelectAtlasScreenPopupUI = "Prefabs/UI/Common/popup_screen";
    static constexpr const char* m_strSelectAtlasAncinetCategoryPopupUI =
        "Prefabs/UI/Common/popup_select_item_ancient_category";
    static constexpr const char* m_strSelectAtlasCategoryPopupUI =
        "Prefabs/UI/Common/popup_select_item_category";
    static constexpr const char* m_strSelectAtlasItem = "Prefabs/UI/Common/ui_item_select_atlas";
    static constexpr const char* m_strLetterBoxPopupUI = "Prefabs/UI/Common/popup_letterbox";
    static constexpr const char* m_strFriendScreenPopupUI = "Prefabs/UI/Common/popup_friendscreen";
    static constexpr const char* m_strShiftItem = "Prefabs/UI/Common/popup_shiftitem";
    static constexpr const char* m_strTutorialbasePopupUI = "Prefabs/UI/Common/ui_tutorial_base";
    static constexpr const char* m_strRaidFriendItem = "Prefabs/UI/Common/ui_raid_friend_item";
    static constexpr const char* m_strChapterSelectItem = "Prefabs/UI/Common/ui_chapter_select_item";
    static constexpr const char* m_strRaidDifficultyItem = "Prefabs/UI/Common/ui_item_raid_difficulty";
    static constexpr const char* m_strRaidRewardItem = "Prefabs/UI/Common/ui_item_raid_reward";
    static constexpr const char* m_strGuildInfoPopupUI = "Prefabs/UI/Common/popup_guild_info";
    static constexpr const char* m_strSelectRankingTabPopupUI = "Prefabs/UI/Common/popup_select_ranking_tab";
    static constexpr const char* m_strGuildWarResultPopupUI = "Prefabs/UI/Common/popup_guild_war_result";
    static constexpr const char* m_strTerrirotyResultItem = "Prefabs/UI/Common/ui_item_territory_result";
    static constexpr const char* m_strPlunderResultItem = "Prefabs/UI/Common/ui_item_plunder_result";
    static constexpr const char* m_strGuildTerritoryAreaListItem =
        "Prefabs/UI/Guild/ui_guild_territory_area_item";
    // The same path as the entry above with a 2 at the end. Dropping the digit gives the path of
    // the other area item, so such a slip would not have to show up as a failed load.
    static constexpr const char* m_strGuildTerritoryAreaListItem2 =
        "Prefabs/UI/Guild/ui_guild_territory_area_item2";
    static constexpr const char* m_strGuildPlunderPopupUI = "Prefabs/UI/Guild/popup_guild_plunder";
    static constexpr const char* m_strGuildPlunderItem = "Prefabs/UI/Guild/ui_guild_plunder_item";
    static constexpr const char* m_strPlunderPresentItem = "Prefabs/UI/Guild/ui_guild_plunder_present_item";
    static constexpr const char* m_strGuildNoticeItem = "Prefabs/UI/Guild/ui_guild_notice_item";
    static constexpr const char* m_strChemiPackagePopupUI = "Prefabs/UI/Common/popup_chemipackage_result";
    static constexpr const char* m_strHallOfHnorItem = "Prefabs/UI/Common/ui_item_hall_of_honor";
    static constexpr const char* m_strSimpleMessageBoxUI = "Prefabs/Base/UI/Common/popup_simple_msgbox";
    static constexpr const char* m_strAnnounceItem = "Prefabs/UI/Common/ui_item_announce";
    static constexpr const char* m_strADScreenPopup = "Prefabs/UI/Common/popup_ad_screen";
    static constexpr const char* m_strADScreenItem = "Prefabs/UI/Common/ui_item_adscreen";
    static constexpr const char* m_strPackagePointItem = "Prefabs/UI/Common/ui_item_package_point";
    static constexpr const char* m_strPersonalRankItem = "Prefabs/UI/Common/ui_item_personal_rank";
    static constexpr const char* m_strCostumeItemUI = "Prefabs/UI/Common/ui_costume_item";
    static constexpr const char* m_strCostumeShopUI = "Prefabs/UI/Common/ui_costume_shop";
    static constexpr const char* m_strWhisperRoomUI = "Prefabs/UI/Common/ui_whisper_room_item";
    static constexpr const char* m_strDirectValuePopupUI = "Prefabs/UI/Common/popup_direct_value";
    static constexpr const char* m_strChannelWaitingPopupUI = "Prefabs/UI/Common/popup_channel_waiting";
    static constexpr const char* m_strArenaReadyPopupUI = "Prefabs/UI/Common/popup_arena_ready";
    // Named as a popup, but the path is Cutscene_arena_spawn_call in the cutscene folder, so it
    // belongs with the other calls.
    static constexpr const char* m_strArenaSpawnPopupUI = "Prefabs/Cutscene/Cutscene_arena_spawn_call";
    static constexpr const char* m_strCostumeSellPopupUI = "Prefabs/UI/Common/popup_costume_sell";
    static constexpr const char* m_strCostumeDetailInfoPopupUI =
        "Prefabs/UI/Common/popup_costume_detailinfo_item";
    static constexpr const char* m_strShopPotalItem = "Prefabs/UI/Common/ui_shop_potal_item";
    static constexpr const char* m_strCostumeModifyResultPopupUI =
        "Prefabs/UI/Common/popup_costume_modify_result";
    static constexpr const char* m_strCostumeReinforcePopupUI = "Prefabs/UI/Common/popup_costume_reinforce";
    static constexpr const char* m_strCostumeAdvencementPopupUI =
        "Prefabs/UI/Common/popup_costume_advancement";
    static constexpr const char* m_strCostumeRemodelingResultPopupUI =
        "Prefabs/UI/Common/popup_costume_remodeling_result";
    // This last element has neither a ui_ nor a popup_ prefix, so code that sorted templates by
    // those prefixes would put it in neither group.
    static constexpr const char* m_strCostumeReinforceEffect = "Prefabs/UI/Common/costume_reinforce_effect";
    static constexpr const char* m_strReinforceInfoPopupUI = "Prefabs/UI/Common/popup_reinforce_info";
    static constexpr const char* m_strReinforceDirectPopupUI = "Prefabs/UI/Common/popup_reinforce_direct";
    static constexpr const char* m_strReinforceRatePopupUI = "Prefabs/UI/Common/popup_reinforce_rate";
    // In the NPCMenu folder this name begins with popup_, while the prepare windows near the end
    // of the list end in _popup. A search pattern for one form misses the other.
    static constexpr const char* m_strRaidSelectPopupUI = "Prefabs/UI/NPCMenu/popup_raid_select";
    static constexpr const char* m_strInviteListPopupUI = "Prefabs/UI/Common/popup_invite_rt_raid";
    static constexpr const char* m_strInviteListItemUI = "Prefabs/UI/Common/ui_rtraid_invite_list_item";
    static constexpr const char* m_strReinforceGainListPopupUI =
        "Prefabs/UI/Common/popup_reinforce_gain_list";
    static constexpr const char* m_strReinforceGainItemUI = "Prefabs/UI/Common/ui_item_reinforce_gain_drop";
    static constexpr const char* m_strRealTimeRaidWaitingUI = "Prefabs/UI/Common/popup_realtimeraid_ready";
    static constexpr const char* m_strJackPotUI = "Prefabs/UI/Common/popup_jackpot_ui";
    // The mixed case of AncientForce belongs to the path. The popup in the next entry spells the
    // word in lower case, so neither path can be derived from the other.
    static constexpr const char* m_strSelectAncientForceitem =
        "Prefabs/UI/Common/ui_AncientForce_select_atlas";
    static constexpr const char* m_strAncientForcePopupUI = "Prefabs/UI/Common/popup_ancientforce_select";
    static constexpr const char* m_strUpgradeStoneSelectorPopupUI =
        "Prefabs/UI/Common/popup_upgrade_stone_selector";
    static constexpr const char* m_strUpgradeStoneItemUI = "Prefabs/UI/Common/ui_item_upgradestone";
    // The one path here under Prefabs/LocalUI; moving the shared UI folders would leave it where
    // it is.
    static constexpr const char* m_strGameRatingUI = "Prefabs/LocalUI/bg_game_rating";
    static constexpr const char* m_strAncientMaterialStoragePopupUI =
        "Prefabs/UI/Common/popup_ancient_material_storage";
    static constexpr const char* m_strAncientMaterialStorageITEM =
        "Prefabs/UI/Common/ui_ancient_material_item";
    // The constant carries the number 200 while its path names the guild war; the 500 entry below
    // leads to the battlefield call. Neither number appears in a path, so the link between number
    // and cutscene exists only in these names.
    static constexpr const char* m_strBattleField200Call = "Prefabs/Cutscene/Cutscene_guildwar_frenzy_call";
    static constexpr const char* m_strBattleField500Call =
        "Prefabs/Cutscene/Cutscene_battlefield_frenzy_call";
    static constexpr const char* m_strSetAutoSellPopuUI = "Prefabs/UI/Common/popup_set_autosell";
    static constexpr const char* m_strAutoSellGradeITEM = "Prefabs/UI/Common/ui_item_autosell";
    static constexpr const char* m_strLanguageListPopupUI = "Prefabs/UI/Common/popup_language_list";
    static constexpr const char* m_strOrganizeMaterialsPopupUI = "Prefabs/UI/Common/popup_organize_materials";
    static constexpr const char* m_strGuildListItem = "Prefabs/UI/Guild/ui_guild_list_item";
    static constexpr const char* m_strGuildTeamInfoPopupUI = "Prefabs/UI/Guild/popup_guild_team_info";
    static constexpr const char* m_strGuildWarStatePopupUI = "Prefabs/UI/Guild/popup_guild_war_state";
    static constexpr const char* m_strSubjugateionPreparePopup = "Prefabs/UI/NPCMenu/subjugate_prepare_popup";
    static constexpr const char* m_strBattlefieldPreparePopup =
        "Prefabs/UI/NPCMenu/battlefield_prepare_popup";
    static constexpr const char* m_strDayDungeonPreparePopup = "Prefabs/UI/NPCMenu/day_dungeon_prepare_popup";
    // The constant says Kaya but the path says tower_of_kaya, so these paths cannot be built by
    // pasting a mode's name in front of _prepare_popup.
    static constexpr const char* m_strKayaPreparePopup = "Prefabs/UI/NPCMenu/tower_of_kaya_prepare_popup";
    static constexpr const char* m_strRaidPreparePopup = "Prefabs/UI/NPCMenu/raid_prepare_popup";
    static constexpr const char* m_strArenaPreparePopup = "Prefabs/UI/NPCMenu/arena_prepare_popup";

    // Keys of server replies and records, and the positional parameter names of save calls.
    static constexpr const char* m_strNickNameKEY = "Nick Name";
    // "result" in lower case and "Result" in m_strResultKEY are two different keys. A lookup that
    // ignores case would merge them, and one that respects case misses the entry when given the
    // wrong one.
    static constexpr const char* m_strWWWResultKEY = "result";
    // The space is part of the key, as in "Nick Name" and "Game IP"; trimming or replacing it
    // makes a different key.
    static constexpr const char* m_strSerialKEY = "Serial No";
    static constexpr const char* m_strResultKEY = "Result";
    // Six numbered keys, counted from zero, so the third table is table2 and the last is table5.
    // The bare "table" after them is a key of its own and not another spelling of table0.
    static constexpr const char* m_strTable0KEY = "table0";
    static constexpr const char* m_strTable1KEY = "table1";
    static constexpr const char* m_strTable2KEY = "table2";
    static constexpr const char* m_strTable3KEY = "table3";
    static constexpr const char* m_strTable4KEY = "table4";
    static constexpr const char* m_strTable5KEY = "table5";
    static constexpr const char* m_strTableKEY = "table";
    static constexpr const char* m_strGameIPKEY = "Game IP";
    static constexpr const char* m_strPortKEY = "Port";
    static constexpr const char* m_strDataKEY = "DATA";
    static constexpr const char* m_strServerDateNowKEY = "Now";
    // The key ends in an s that the constant's name lacks, so take the text from here and do not
    // retype it from the name.
    static constexpr const char* m_strPassDayKEY = "PassDays";
    static constexpr const char* m_strVipKEY = "VIP";
    // The names run down from v21 to v2 and end in a plain v, which makes 21. There is no v1: code
    // that builds them from a counter has to write "v" for 1 and add the number only from 2 on, so
    // 5 gives v5.
    static constexpr const char* m_strV21 = "v21";
    static constexpr const char* m_strV20 = "v20";
    static constexpr const char* m_strV19 = "v19";
    static constexpr const char* m_strV18 = "v18";
    static constexpr const char* m_strV17 = "v17";
    static constexpr const char* m_strV16 = "v16";
    static constexpr const char* m_strV15 = "v15";
    static constexpr const char* m_strV14 = "v14";
    static constexpr const char* m_strV13 = "v13";
    static constexpr const char* m_strV12 = "v12";
    static constexpr const char* m_strV11 = "v11";
    static constexpr const char* m_strV10 = "v10";
    static constexpr const char* m_strV9 = "v9";
    static constexpr const char* m_strV8 = "v8";
    static constexpr const char* m_strV7 = "v7";
    static constexpr const char* m_strV6 = "v6";
    static constexpr const char* m_strV5 = "v5";
    static constexpr const char* m_strV4 = "v4";
    static constexpr const char* m_strV3 = "v3";
    static constexpr const char* m_strV2 = "v2";
    // Stands where v1 would be. It is also the first letter of every other name in the series, so
    // parameters have to be matched by their whole name.
    static constexpr const char* m_strV = "v";
    // This key and m_strSceneKEY hold the plural words Assets and Scenes. They are keys, unlike
    // the group below, whose values are the scene names themselves.
    static constexpr const char* m_strAssetKEY = "Assets";
    static constexpr const char* m_strSceneKEY = "Scenes";

    // Scene names.
    static constexpr const char* m_strSceneChar = "ui_scene_character";
    // The town lacks the ui_scene_ prefix that the other scene names share, so a test for that
    // prefix leaves it out.
    static constexpr const char* m_strSceneTown = "ui_castle_town01";
    static constexpr const char* m_strSceneInven = "ui_scene_inventory";
    static constexpr const char* m_strSceneItemAtlas = "ui_scene_item_atlas";
    static constexpr const char* m_strSceneShop = "ui_scene_shop";
    static constexpr const char* m_strSceneStage = "ui_scene_stage";
    // ui_scene_load is the beginning of this name. Compare whole names, since a starts-with test
    // for the shorter one also accepts ui_scene_load_l.
    static constexpr const char* m_strSceneLoad_l = "ui_scene_load_l";
    static constexpr const char* m_strSceneLoad = "ui_scene_load";
    static constexpr const char* m_strScenePatch = "ui_scene_patch";
    static constexpr const char* m_strSceneStart = "ui_scene_start";
    static constexpr const char* m_strSceneLogin = "ui_scene_login";
    static constexpr const char* m_strSceneGuild = "ui_scene_guild";
    // The scene name has no RT in it, and the costume scene below has no "shop", so neither can be
    // worked out from its constant.
    static constexpr const char* m_strSceneRTRaid = "ui_scene_raid";
    static constexpr const char* m_strSceneCostumeShop = "ui_scene_costume";

    // Localization keys of common buttons and messages, and the service-information address.
    static constexpr const char* m_strReconnectBT = "text_key_ui_reconnect";
    // Captions are stored as keys, so a label that skips the text lookup would show
    // text_key_ui_continue itself.
    static constexpr const char* m_strContinueBT = "text_key_ui_continue";
    static constexpr const char* m_strRetryBT = "text_key_ui_popup_retry";
    static constexpr const char* m_strGoogleBT = "text_key_ui_google";
    static constexpr const char* m_strGuestBT = "text_key_ui_guest";
    static constexpr const char* m_strQuitBT = "text_key_ui_quit";
    static constexpr const char* m_strSkipBT = "text_key_ui_skip";
    static constexpr const char* m_strIgnoreBT = "text_key_ui_ignore";
    static constexpr const char* m_strOKBT = "text_key_ui_ok";
    static constexpr const char* m_strCancelBT = "text_key_ui_cancel";
    // This key has no ui_ after text_key_, unlike the captions around it, so keys cannot be
    // composed from a fixed prefix and a word.
    static constexpr const char* m_strUpdateBT = "text_key_goto_app_update";
    static constexpr const char* m_strDetailBT = "text_key_ui_detail";
    static constexpr const char* m_strYesBT = "text_key_ui_yes";
    static constexpr const char* m_strNoBT = "text_key_ui_no";
    static constexpr const char* m_strAfterWordsBT = "text_key_ui_feedback_afterwards";
    static constexpr const char* m_strDoNotBT = "text_key_ui_feedback_donot";
    static constexpr const char* m_strCannotCancelTutorialMSG = "text_key_cannot_cancel_tutorial";
    // This key and the one in m_strServerClosedMSG differ only by net_, and both are valid keys.
    // Mixing them up would show the wrong message and not a missing one.
    static constexpr const char* m_strNetworkErrorMSG = "text_key_error_net_closed";
    static constexpr const char* m_strConnectErrorMSG = "text_key_error_connect";
    static constexpr const char* m_strServerClosedMSG = "text_key_error_closed";
    static constexpr const char* m_strMaintenanceMSG = "text_key_error_maintenance";
    // state2 belongs to this message and state1 to the one below, so the numbers run against the
    // order of declaration.
    static constexpr const char* m_strDataNetworkMSG = "text_key_ui_network_state2";
    static constexpr const char* m_strNoNetworkMSG = "text_key_ui_network_state1";
    static constexpr const char* m_strChangeDeviceMSG = "text_key_change_device";
    static constexpr const char* m_strChangeDeviceCautionMSG = "text_key_change_device_caution";
    static constexpr const char* m_strSyncErrorMSG = "text_key_error_dbsync";
    static constexpr const char* m_strNewNickNameMSG = "text_key_ui_newid_msg";
    static constexpr const char* m_strRetryNickNameMSG = "text_key_ui_retry_nick_msg";
    static constexpr const char* m_strOnFilterNickNameMSG = "text_key_ui_filter_nick_msg";
    static constexpr const char* m_strQuitGameMSG = "text_key_ui_quit_game";
    static constexpr const char* m_strPauseQuitMSG = "text_key_pause_exit";
    static constexpr const char* m_strConnectInstabilityMSG = "text_key_error_connect_instability";
    static constexpr const char* m_strMismatchAppversionMSG = "text_key_app_mismatch";
    // Holds inven_limit, while inven_full belongs to m_strInvenFullMoveMSG below. When starting
    // from a key in the text data, go by the value and not by the constant's name.
    static constexpr const char* m_strInvenFullMSG = "text_key_error_inven_limit";
    static constexpr const char* m_strInvenFullMoveMSG = "text_key_error_inven_full";
    static constexpr const char* m_strLoginErrorMSG = "text_key_ui_login_error";
    static constexpr const char* m_strLogoutMSG = "text_key_ui_logout_completed";
    // The key speaks of leaving the game, so searching the text data for "delete" or
    // "accountbreak" does not find this message.
    static constexpr const char* m_strDeleteAccountCheckMSG = "text_key_confirm_leave_game";
    static constexpr const char* m_strLogoutCheckMSG = "text_key_ui_logout_check";
    // Faulted and error are separate keys for logging out, logging in and breaking the account
    // alike, so a failure handler has to choose between two messages. A canceled key is defined
    // for the last two but not for logging out.
    static constexpr const char* m_strLogoutFaultMSG = "text_key_ui_logout_faulted";
    static constexpr const char* m_strLogoutErrorMSG = "text_key_ui_logout_error";
    static constexpr const char* m_strAccountBreakMSG = "text_key_ui_accountbreak_completed";
    static constexpr const char* m_strCancelLoginMSG = "text_key_ui_login_canceled";
    static constexpr const char* m_strLoginFaultMSG = "text_key_ui_login_faulted";
    static constexpr const char* m_strCancelAccBreakMSG = "text_key_ui_accountbreak_canceled";
    static constexpr const char* m_strAccBreakErrorMSG = "text_key_ui_accountbreak_error";
    static constexpr const char* m_strAccBreakFaultMSG = "text_key_ui_accountbreak_faulted";
    static constexpr const char* m_strLoginMSG = "text_key_ui_login_init";
    static constexpr const char* m_strGuestMSG = "text_key_ui_login_guest";
    // The value has the same text_key_ form as the messages. It is a key to look up and not an
    // address that can be opened directly.
    static constexpr const char* m_strMaintenanceURL = "text_key_url_service_info_global";
    // QuitApplication, btn_home and btn_back lack the text_key_ prefix. They are plain names and
    // not captions to translate.
    static constexpr const char* m_strQuitApplicationFN = "QuitApplication";
    static constexpr const char* m_strBtnHome = "btn_home";
    static constexpr const char* m_strBtnBack = "btn_back";

    // Fixed ids, limits and times.
    static constexpr int m_iReinforce = 10500;
    static constexpr int m_iSkillUP = 10700;
    static constexpr int m_iSuppression = 11200;
    static constexpr int m_iDaily = 20300;
    static constexpr int m_iGuild = 21200;
    // 41200 is above 32767, the most a signed 16-bit field can hold, so ids like this need a wider
    // type when stored or sent.
    static constexpr int m_iBattlefield = 41200;
    static constexpr int m_iArenaMapID = 31200;
    static constexpr int m_iRaid = 30500;
    static constexpr int m_iBasicStageID = 10200;
    static constexpr int m_iIntroStageID = 10100;
    // Four consecutive numbers, 3 to 6, for active, linked, passive and inventory. Give a new kind
    // a number outside that run; inserting one in the middle would renumber those after it.
    static constexpr int m_iMessageActiveSkill = 3;
    static constexpr int m_iMessageLinkedSkill = 4;
    static constexpr int m_iMessagePassiveSkill = 5;
    static constexpr int m_iMessageInventory = 6;
    static constexpr float m_fDodgeDelay = 2.0f;
    static constexpr int m_iDropRateMAX = 10000;
    // Several ids in this block are larger than this one: 41200 for the battlefield, 10030100 and
    // 12000000. A plain comparison against 40100 puts them above the limit.
    static constexpr int m_iMissionMaxStageID = 40100;
    static constexpr float m_fRevivalDefaultSec = 10.0f;
    static constexpr float m_fWWW_RANGE = 0.5f;
    // Suits only small values. From 1.0 upward neighbouring floats are at least about 1.19e-7
    // apart, so a difference below 1e-7 there means the two are exactly equal. Larger numbers need
    // a wider tolerance.
    static constexpr float m_fEPSILON = 1e-7f;
    static constexpr int m_iRevivalDefaultCost = 20;
    static constexpr int m_iArenaBotMaximum = 2;
    // As a zero-based index, 1 picks the second entry, so the container read with it needs at
    // least two elements.
    static constexpr int m_iArenaUseBotDataIndex = 1;
    // The four key limits are independent constants. The raid and Kaya limits are both 3, but
    // changing one does not change the other.
    static constexpr int m_iArenaMaximumKey = 5;
    static constexpr int m_iDayliMaximumKey = 1;
    static constexpr int m_iRaidMaximumKey = 3;
    static constexpr int m_iKayaMaximumKey = 3;
    static constexpr int m_iBattlefieldTeamMaximum = 4;
    static constexpr int m_iSubjugateMaximum = 15;
    static constexpr int m_iPlunderMaximum = 10;
    static constexpr int m_iLobbyMaximum = 30;
    // An int product with this factor overflows early: 2147 times a million still fits in 32 bits,
    // 2148 times does not. Widen to 64 bits before multiplying.
    static constexpr int m_iMillion = 1000000;
    // Seconds in an hour. Integer division drops the rest: 5400 / 3600 gives 1 hour, and the
    // remainder 1800 divided by m_iOneMinute gives 30 minutes.
    static constexpr int m_iOnehour = 3600;
    static constexpr int m_iOneMinute = 60;
    static constexpr int m_iMissionTimerLimit = 5;
    static constexpr int m_iSceneUnitID = 20001;
    // Eight digits long, like m_iREALTIMERAIDSTAGE below, while the other stage ids here have
    // five. Code that reads digits by position cannot treat both lengths alike.
    static constexpr int m_iRTDuelStageID = 10030100;
    static constexpr int m_iMaxChapterStageCount = 12;
    static constexpr int m_iMONTHLY_PACKAGE_ID = 6001;
    static constexpr int m_iCONSUMER_PACKAGE_ID = 6711;
    // The consumer package and its buff have separate ids, 6711 and 6714, so the one cannot be
    // passed where the other is expected.
    static constexpr int m_iCONSUMER_PACKAGE_BUFF_ID = 6714;
    static constexpr int m_iDEMAGE_BUFF_ID = 400001;
    // The digit in the name is one less than the last digit of the value: RTR1 is 400002 and RTR4
    // is 400005, because 400001 is taken by the entry above. An id computed from n is therefore
    // 400001 + n.
    static constexpr int m_iRTR1_BUFF_ID = 400002;
    static constexpr int m_iRTR2_BUFF_ID = 400003;
    static constexpr int m_iRTR3_BUFF_ID = 400004;
    static constexpr int m_iRTR4_BUFF_ID = 400005;
    static constexpr int MODULAR_CHANNEL_NUM = 100000;
    static constexpr int m_iMysteryBoxFreeID = 301001;
    // Differs from the free box above by one, so the pair stays distinct only while both ids are
    // compared in full.
    static constexpr int m_iMysteryBoxZiroID = 301002;
    static constexpr int m_iFeedbackShowStage = 30700;
    // Three times m_iOnehour, so three hours when counted in seconds.
    static constexpr int m_iFeedbackAfterWardsTime = 10800;
    // 24 times 3600 seconds. In a 32-bit int 24855 days still fit and 24856 overflow, so longer
    // spans need 64 bits.
    static constexpr int m_iOneday = 86400;
    static constexpr int m_iSaveChatCount = 45;
    // Smaller than the 45 of m_iSaveChatCount, but a chat that has just begun may hold fewer than
    // 3 lines, so a preview has to allow for a short list.
    static constexpr int m_iShowChatPreview = 3;
    static constexpr float m_fSaveMaxTime = 60.0f;
    // Three times m_fSaveMaxTime. Both are floats, so comparing them with an elapsed float time
    // needs no conversion.
    static constexpr float m_fRefreshBannerTime = 180.0f;
    static constexpr int m_iNEWBIETERM = 7;
    static constexpr int m_iMaxADChatCount = 2;
    // The two room kinds are 1 and 2, so an integer left at 0 names neither of them.
    static constexpr int m_iREALTIMERAIDROOM_AUTO = 1;
    static constexpr int m_iREALTIMERAIDROOM_INVITE = 2;
    static constexpr int m_iREALTIMERAIDSTAGE = 12000000;
    static constexpr int m_iMAXJACKPOTDATACOUNT = 20;
    static constexpr int m_iBATTLEFIELDKILLCOUNT = 5;
    // 1023 is 2 to the power 10 minus 1, which sets the ten lowest bits. To test for a full set,
    // mask with it and compare the result with the mask; a test for non-zero is already true with
    // a single bit. A flag worth 1024 would not be covered until the mask became 2047.
    static constexpr JQ_AncientPartFlag m_eAncientFullPartFlag = static_cast<JQ_AncientPartFlag>(1023);
    // 15 is 1 + 2 + 4 + 8, the four lowest bits. With 7 set, masking gives 7 and not 15, so the
    // set is incomplete. A fifth flag, worth 16, would need 31 here.
    static constexpr JQ_AncientPassiveFlag m_eAncinetFullPassive = static_cast<JQ_AncientPassiveFlag>(15);
    // Unlike the room kinds above, these two start at 0, so an integer left at its zero value
    // already means m_iSELL_GRADE and cannot stand for "not chosen".
    static constexpr int m_iSELL_GRADE = 0;
    static constexpr int m_iSELL_CONDITION = 1;
};
