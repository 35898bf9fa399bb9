// The names template data may write for the game's enum fields that content sets.

#include "engine/scene/EnumNames.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_MissionType.h"
#include "game/data/model/JQ_AutoPlayType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/hub/E_ExploreButtonType.h"
#include "game/hub/JQ_ConsumItemCtrl.h"
#include "game/inventory/JQ_CallLocaleType.h"
#include "game/stage/JQ_CutsceneActorType.h"
#include "game/stage/JQ_CutsceneCtrl.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/units/JQ_AreaType.h"
#include "game/units/JQ_Grip.h"
#include "game/units/JQ_PushDIR.h"
#include "game/units/JQ_RelationType.h"

ENGINE_ENUM_NAMES(JQ_ResourceType, item, cash, gold, ziro, friendship, fame, fire_halcon, ice_halcon,
                  thunder_halcon, poison_halcon, dark_halcon, magicstone, ori_ingot, mithril_ingot,
                  thorium_ingot, costume_stone, upgradestone_bundle, gold_boost, exp_boost, item_boost,
                  suppress_boost, adv_point, supp_point, daily_key, arena_key, raid_key, kaya_key,
                  Territory_key, Plunder_key, RealTimeRaid_key, hp_potion, mysterybox_key, ticket_C, ticket_B,
                  ticket_P, ancient_bless, ancient_wreckage, ancient_soul, ancient_token, ancient_force,
                  ancient_crystal, ancient_change_ticket, count)
ENGINE_ENUM_NAMES(JQ_AutoPlayType, none, useactive, onlybasic)
ENGINE_ENUM_NAMES(JQ_BoostType, Gold, Exp, Item, Suppression, count, none)
ENGINE_ENUM_NAMES(JQ_PushDIR, None, Attacker, Defender, Radiate, Count)
ENGINE_ENUM_NAMES(JQ_RelationType, alliance, enemy, all, none)
ENGINE_ENUM_NAMES(JQ_AreaType, None, Fall, Wall, Count)
ENGINE_ENUM_NAMES(JQ_ConsumItemCtrl::JQ_Consum, None, Health, Attck, Defense)
ENGINE_ENUM_NAMES(JQ_CutsceneActorType, Character, CameraHandle, Camera, Unit, GamePanel, Joystick, Bot, none)
ENGINE_ENUM_NAMES(JQ_CutsceneCtrl::PARENT_TYPE, None, MainCamera, MainChar, Unit, Root3D, Object)
ENGINE_ENUM_NAMES(E_ExploreButtonType, Explore_Continuing, Explore_Basic, count)
ENGINE_ENUM_NAMES(JQ_GripType, Throw, Mount)
ENGINE_ENUM_NAMES(JQ_MissionType, daily, weekly, monthly, loop, advloop, challenge, attend, newbie_attend,
                  count)
ENGINE_ENUM_NAMES(JQ_ItemGradeType, normal, advanced, rare, hero, ancient, legend, mythology, imperishability,
                  count, none)
ENGINE_ENUM_NAMES(JQ_CallLocaleType, Prepare, Result)
ENGINE_ENUM_NAMES(JQ_MenuStyle, Inventory, Skill, Shop, StageSelect, StagePrepare, Lobby, Book, UserInfo,
                  Friend, FriendInfoClose, DaliyDungeonPrepare, KayaPrepare, RaidDungeonPrepare,
                  RaidDungeonClose, ArenaPrepare, ArenaUserDetialInfo, SubjugatePrepare, BattlefieldPrepare,
                  Guild, GuildUserInfo, RankingInfoPrepare, RankingInfoClose, ChemiPackage, HallOfHonor,
                  PersonalRank, RealTimeRaid, RealTimeRaidUserInfo, CostumeShop, AncientForce, None)
