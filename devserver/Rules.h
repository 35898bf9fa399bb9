#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/Battlefield.h"
#include "devserver/Charts.h"
#include "devserver/Guilds.h"
#include "devserver/HttpServer.h"
#include "devserver/Patch.h"
#include "devserver/Reply.h"
#include "devserver/StateJournal.h"
#include "devserver/War.h"
#include "engine/core/Random.h"
#include "engine/core/Result.h"

namespace devserver {

// One world server of the server list; calls reach it under "/world<ID>/".
struct World {
    int id = 1;
    int statusCode = 1;
    int rate = 10;
};

// A call as its handler sees it: the query and the world it was sent to (0 for the
// address of the service status, which belongs to no world).
struct CallContext {
    const HttpRequest& request;
    std::string call;
    int world = 0;

    std::string Text(const std::string& name) const;
    std::optional<std::int64_t> Long(const std::string& name) const;
};

// The game's side of the stand-in: its accounts, content and clock, and one
// handler per call. Every handler runs under one lock.
class Rules {
public:
    using Handler = Reply (Rules::*)(const CallContext&);

    struct Setup {
        std::filesystem::path state;
        std::filesystem::path package;
        engine::ByteVector salt;
        // "http://127.0.0.1:PORT", the address the replies hand out.
        std::string baseAddress;
        int socketPort = 0;
    };

    engine::Status Load(Setup setup);
    // Paints the banner pictures into the state folder's "web" folder for the file host.
    engine::Status PrepareWebBanners();

    // The handler of a call name; none for a name the server does not answer.
    static Handler Find(const std::string& call);
    // The calls that belong to no world.
    static bool IsWorldless(const std::string& call);
    Reply Run(Handler handler, const CallContext& context);
    // A call's saves wait for its end: CommitCall writes all that it changed in one
    // step, with the resend memory when it changed too (a serial-checked request).
    void BeginCall();
    void CommitCall(const std::optional<engine::Json>& resend);
    // The resend memory of the last run, as it was written.
    engine::Json Resend();

    // The chat channel's side, for the socket rooms: who is on it, and the whispers.
    void SetOnChatChannel(std::int64_t account, bool online);
    // A stage save names the potions left to the character's account: drinks spend them,
    // and a save never adds any.
    void KeepPotionsLeft(std::int64_t character, std::int64_t potions);
    // An item a character won in a game-room stage joins its items as the stage saved
    // it; its new GUID, or 0 for an unknown character or item.
    std::int64_t KeepStageItem(std::int64_t character, const engine::Json& item);
    // Keeps a whisper in the two accounts' conversation, also when the target is not
    // on; false when either account is unknown.
    bool KeepWhisper(std::int64_t sender, std::int64_t target, const std::string& text);
    // The room an account has open (0: none): its side stays read while open.
    void ViewWhisperRoom(std::int64_t account, std::int64_t partner);
    void DeleteWhisperRoom(std::int64_t account, std::int64_t partner);

    // The guild a guild notice from sender is for when the guilds file agrees with it
    // (GuildNotices.cpp); 0 drops it. A join or a removal also names the account whose
    // chat channel hears it or who leaves the guild's room.
    GuildNoticeRoute RouteGuildNotice(std::int64_t sender, int action, std::int64_t target, int value);
    // Whether the account is a member of the guild (the guild chat's logins).
    bool IsGuildMember(std::int64_t account, int guild);

    // The guild war's side of the socket rooms (WarPlunder.cpp).
    // The phase now: forced by the war control, else by the server clock.
    WarPhase CurrentWarPhase();
    // The phase when it differs from the one last taken: the chat channel hears it.
    std::optional<WarPhase> TakeWarPhaseChange();
    // Seats a plunder request, credits a plunder's end, names a plunder side (War.h).
    PlunderSeat SeatPlunder(std::int64_t account, int mapId, int guildNo);
    std::pair<int, int> CreditPlunder(const PlunderReport& report);
    PlunderSide DescribePlunderSide(int side);
    // Forces the phase (none: it follows the clock again).
    void ForceWarPhase(std::optional<WarPhase> phase);

    // The battlefield's side of the socket rooms (BattlefieldRules.cpp): the status and
    // bosses left now, and a boss's fall in a room of a battlefield stage.
    BattlefieldReport BattlefieldNow();
    void BattlefieldBossDown(int stageId);
    // The test controls: the status held there (none: the clock's again), and every
    // difficulty's bosses left in the opening that runs or comes next.
    void ForceBattlefield(std::optional<BattleStatus> status);
    void SetBattlefieldBosses(int count);

    // The arena's side of the socket rooms (ArenaCalls.cpp): who has a game room up,
    // whether the account's character still has that match with the opponent's account,
    // and the server clock.
    void SetInGameRoom(std::int64_t account, bool online);
    bool ArenaMatchStands(std::int64_t account, std::int64_t opponent, std::int32_t serial);
    std::int64_t ClockTicks();

    // Test controls.
    engine::Result<std::int64_t> PrepareAccount(const engine::Json& description);
    // Adds a guild, or replaces the one of the same name (the guild control of DevServer.h);
    // its number.
    engine::Result<int> PrepareGuild(const engine::Json& description);
    // The guilds file as it stands.
    engine::Json GuildsFile();
    // The clock runs on from `ticks`, or stands there when `frozen`, so that a test's
    // times do not depend on how fast the machine plays it.
    void SetClock(std::int64_t ticks, bool frozen = false);
    // Every draw of the rules comes from one sequence made from seed, so that a test can
    // repeat them on any build; without a seed they follow the clock.
    void SetSeed(std::int32_t seed);
    engine::Status SetWorldCount(int count);
    bool HasWorld(int id);
    void AddPatchEntry(const std::string& remote, const std::string& local);
    void ClearPatchEntries();
    // A reply given instead of the rules to the next times calls of call (0: until
    // cleared); reply is a plain tree ("result" and tables) whose texts are encoded
    // when it is sent. An empty reply clears the script of that call.
    void SetScript(const std::string& call, const engine::Json& reply, int times);
    // The scripted reply of a call, used up by one; none when the call has none.
    std::optional<engine::Json> TakeScript(const std::string& call);
    void ClearScripts();

    // The "btType" of a stage row, -1 when the stage has no row. Charts do not change
    // once loaded, so this needs no lock.
    int StageType(int stageId) const;

    // A content file for the patch, none when the path is not one.
    const PatchFile* PatchFileAt(const std::string& path) const;

private:
    // What a play-mode run pays when cleared: a count of a shop goods kind.
    struct PveReward {
        int goods = 0;
        std::int64_t count = 0;
    };
    // Start-up calls.
    Reply ServiceStatus(const CallContext& context);
    Reply PatchList(const CallContext& context);
    Reply ServerList(const CallContext& context);
    Reply CheckAppVersion(const CallContext& context);
    Reply Login(const CallContext& context);
    Reply LoadNickname(const CallContext& context);
    Reply SaveNickname(const CallContext& context);
    Reply LoadAccount(const CallContext& context);
    Reply ChangeDevice(const CallContext& context);
    Reply LoadData(const CallContext& context);
    Reply BeginUpdate(const CallContext& context);

    // Loads that finish the login.
    Reply LoadGuild(const CallContext& context);
    Reply LoadShop(const CallContext& context);
    Reply LoadCostumes(const CallContext& context);

    // Characters and their ancient forces (CharacterCalls.cpp).
    Reply CreateCharacter(const CallContext& context);
    Reply SelectCharacter(const CallContext& context);
    Reply SaveCharacterAncient(const CallContext& context);
    // Whether the item group is an ancient force (category 1 to 4) of the character's class.
    bool IsForceOfClass(int group, const engine::Json& character) const;
    // The ancient forces of one category that the character's class may take, in chart order.
    std::vector<int> ForcesOfCategory(int category, const engine::Json& character) const;

    // Skills (SkillCalls.cpp): learning, equipping and raising one stat by a level.
    Reply LearnSkill(const CallContext& context);
    Reply EquipSkill(const CallContext& context);
    Reply RaiseSkillStat(const CallContext& context);
    // The character row whose serial the call names under serialName, when it is the
    // character of the account's selected slot; none otherwise.
    engine::Json* SelectedCharacter(Account& account, const CallContext& context,
                                    const std::string& serialName);
    // The level a character's experience reaches in the level chart.
    int CharacterLevel(const engine::Json& character) const;
    // The level rows of a skill in level order: row L prices the raise from level L.
    std::vector<const engine::Json*> SkillLevelRows(int skillId) const;
    // The highest level a stat of the character's skill may reach: its level rows, and
    // for ancient skills the cap their passives set.
    int SkillLevelCap(Account& account, const engine::Json& character, const engine::Json& skillRow) const;
    // Parameter index of a formula row, fallback when the row has no more than least
    // parameters or not that one (the client's reading of the same row).
    double FormulaParam(int rowId, int index, int least, double fallback) const;
    // Marks a skill of the character learned, its account row made at level 1 when it
    // has none; the learn row of replies.
    engine::Json LearnSkillOf(Account& account, const engine::Json& character, int skillId);

    // Ancient forces (AncientCalls.cpp): registering gear into a set group, storing its
    // liberation materials, liberating its skill and opening passives.
    Reply RegisterAncientItems(const CallContext& context);
    Reply StoreAncientResources(const CallContext& context);
    Reply LiberateAncient(const CallContext& context);
    Reply OpenAncientPassive(const CallContext& context);

    // The whole-account save (SaveCalls.cpp).
    Reply BeginSave(const CallContext& context);
    Reply SaveAccountRow(const CallContext& context);
    Reply SaveTable(const CallContext& context);
    Reply CommitSave(const CallContext& context);

    // Stage starts and results (StageCalls.cpp).
    Reply StageStart(const CallContext& context);
    Reply PveStageStart(const CallContext& context);
    Reply StageResult(const CallContext& context);
    // The attack tonic: the damage buff for the stage started, and its end at the result.
    void GrantAttackTonic(Account& account, const engine::Json& stage);
    void EndAttackTonic(Account& account);
    Reply PveStageResult(const CallContext& context);
    Reply StageResultItems(const CallContext& context);
    Reply CommitStageResultItems(const CallContext& context);
    Reply SaveStageResources(const CallContext& context);
    // A paid revival inside a stage: spends "lPay" odin.
    Reply CharacterRevival(const CallContext& context);
    // What a stage start or result names: the account, its character "lCharNo" and the
    // stage row "iStageID"; when one is missing, the reply that refuses the call.
    struct StagePlay {
        Account* account = nullptr;
        engine::Json* character = nullptr;
        int stageId = 0;
        const engine::Json* stage = nullptr;
        std::optional<Reply> refusal;
    };
    StagePlay StagePlayOf(const CallContext& context);
    // The refusal of a battlefield stage's start unless it is open with a boss of the
    // stage's difficulty left; none for other stages (BattlefieldRules.cpp).
    std::optional<Reply> BattlefieldStartRefusal(const engine::Json& stage);
    // Runs step(battlefield, now) on the counts the accounts file keeps, and keeps what it
    // changed; callers hold the lock.
    template <class Step> auto WithBattlefield(Step step);
    // The answer to a started play mode: the character's experience, the account's
    // resources and two empty tables.
    // The start of a play-mode run, with what the run pays when cleared: the items a
    // clear brings (a raid's piece) and the goods.
    static Reply PlayModeStartReply(const Account& account, const engine::Json& character,
                                    const std::vector<PveReward>& rewards,
                                    const std::vector<engine::Json>& items = {});

    // Buffs (BuffCalls.cpp).
    Reply LoadBuffs(const CallContext& context);
    Reply SaveBuff(const CallContext& context);
    Reply SaveSculptureBuff(const CallContext& context);

    // Missions (MissionCalls.cpp).
    Reply UpdateMissions(const CallContext& context);
    Reply CommitMissions(const CallContext& context);
    Reply MissionReward(const CallContext& context);

    // Push token and the hub's loads (HubCalls.cpp).
    Reply RegisterPushToken(const CallContext& context);
    Reply LoadButtonImages(const CallContext& context);

    // Friends (SocialCalls.cpp): at most 30 a side, requests that wait for
    // an answer, friendship points once a day per friend, deletions limited per
    // server day, and recommended players.
    Reply LoadFriends(const CallContext& context);
    // The received and sent requests with recommended players; the hub's beforehand
    // load answers the same tables.
    Reply LoadFriendRequests(const CallContext& context);
    Reply AnswerFriendRequest(const CallContext& context);
    Reply FriendAction(const CallContext& context);
    // A nickname on the database "TOKEN" names (the friend find and the gift search).
    Reply FindPlayer(const CallContext& context);
    // Class and EXP of the players of one list on the database "TOKEN" names (the
    // friend lists and the gift targets).
    Reply ListCharacters(const CallContext& context);
    // Another player's selected character in the character rows: by account (the
    // friend detail) or by character (power information, hall of honor, champion).
    Reply FriendDetail(const CallContext& context);
    Reply CharacterDetail(const CallContext& context);
    // Whisper rooms and their pages, kept per conversation.
    Reply LoadChatGroups(const CallContext& context);
    Reply LoadChatMessages(const CallContext& context);
    // A paid chat line's odin.
    Reply UseOdin(const CallContext& context);
    // The database a "TOKEN" names ("3" or "03"); none when it is not a number.
    static std::optional<int> TokenDatabase(const CallContext& context);
    // A player of the call's world on the database "TOKEN" names; none otherwise.
    Account* PlayerOnToken(const CallContext& context, std::int64_t serial);
    // The character of the account's selected slot; none when the slot is empty.
    engine::Json* SelectedOf(Account& account);
    // "Login Date": 0 while on the chat channel, else seconds since its last call.
    int LoginSeconds(const Account& account) const;
    // A character's rows as replies describe it: head, worn gear of its current set
    // (with reinforce and transcendence), skills, costumes and ancient forces.
    std::vector<std::vector<engine::Json>> CharacterTables(Account& account, const engine::Json& character);
    bool AreFriends(const Account& one, const Account& other) const;
    bool HasAsked(const Account& asker, const Account& target) const;
    // Friends, requests and mails from an account description (the account control).
    void PrepareSocial(Account& account, const engine::Json& description);
    // The count of one of the server day's counters; a new day starts them at 0.
    std::int64_t DailyCount(Account& account, const std::string& counter) const;
    void AddDailyCount(Account& account, const std::string& counter, std::int64_t amount) const;

    // Mail and gold gifts (MailCalls.cpp).
    Reply LoadMail(const CallContext& context);
    Reply CollectMail(const CallContext& context);
    Reply LoadGoldTargets(const CallContext& context);
    Reply SendGold(const CallContext& context);
    // A mail into an account's box; fields are the mail row's plain values.
    engine::Json& AddMail(Account& account, engine::Json fields, std::int64_t expireTicks);
    // Drops the account's expired mails; true when one went.
    bool DropExpiredMail(Account& account);
    // A value of a formula row read as the client reads it: none unless the row has
    // exactly count values.
    std::optional<double> FormulaValue(int rowId, int index, int count) const;

    // Rankings (RankingCalls.cpp): a snapshot of every account at each full hour of
    // the server clock, the arena champion it makes and the reigns of the champions.
    Reply RankCharacters(const CallContext& context);
    Reply RankEquipment(const CallContext& context);
    Reply ItemInfo(const CallContext& context);
    Reply LoadHallOfHonor(const CallContext& context);
    Reply LoadGuildRank(const CallContext& context);
    Reply LoadArenaChampion(const CallContext& context);
    // Takes the snapshot when the server clock has passed into another hour.
    void RefreshRankings();
    // Seconds from the server clock to the next full hour.
    int SecondsToNextHour() const;

    // The 1vs1 arena (ArenaCalls.cpp, rules of its own in Arena.h). Its state is the
    // accounts file's arena part: "records" by character serial ({"account", "points",
    // "win", "loss", "streak", "best", "broken" (the streak the last loss broke),
    // "lastLoss" (its serial), "first" (ticks of the first paid fight; 0: none yet),
    // "matches": {serial: {"opponent", "opponentAccount", "bot", "targeted" (the other
    // side asked for this one), "fee", "paid", "reported", "outcome" ("" / "win" /
    // "loss"), "reply" (its result row once fixed), "maintained"}}}), "queue" [{"account",
    // "char", "since"}], "nextSerial", "ranking" (as last worked out) and "paidWeek".
    Reply ArenaInfo(const CallContext& context);
    Reply ArenaCharacterBase(const CallContext& context);
    Reply ArenaPowerInfo(const CallContext& context);
    Reply ArenaCheckFee(const CallContext& context);
    Reply ArenaWaiting(const CallContext& context);
    Reply ArenaCancel(const CallContext& context);
    Reply ArenaBot(const CallContext& context);
    Reply ArenaPayment(const CallContext& context);
    Reply ArenaResult(const CallContext& context);
    Reply ArenaWinMaintain(const CallContext& context);
    Reply BotRevival(const CallContext& context);
    // Works the ranking out when the clock has passed into another ten minutes, and pays
    // the week's rewards once when it has passed into another week.
    void TurnArena();
    // The arena record of a character, made empty when it has none.
    engine::Json& ArenaRecord(std::int64_t character, std::int64_t account);
    // Pairs the character with one waiting or queues it: the match's target account and serial.
    std::pair<std::int64_t, std::int32_t> ArenaMatch(Account& account, const engine::Json& character);
    // Takes the character out of the queue and drops its unpaid pairings, on both sides.
    void LeaveArenaQueue(std::int64_t character);
    // Fixes a match's outcome on one record: its points, streak and rewards; the result row.
    engine::Json SettleArenaMatch(engine::Json& record, const std::string& serial, bool win);
    // The count of a goods kind in the tab-101 row of a price type; 0 without one.
    int ArenaEntryCount(int priceType, int goods) const;
    // The odin price of an entry: formula ArenaData's parameter 0.
    std::int64_t ArenaOdinPrice() const;
    // The tab-101 rows of the shop load: arena points, fame and potions per entry kind.
    std::vector<engine::Json> ArenaShopRows() const;
    // The character and account ranked first of all; none while nobody is ranked.
    std::optional<std::pair<std::int64_t, std::int64_t>> ArenaChampion();
    // Whether the character of that account has an arena record that has fought.
    bool FoughtInArena(std::int64_t character, std::int64_t account);
    // A test's record for a prepared character: {"points", "win", "loss", "streak",
    // "best", "broken"}.
    void PrepareArenaRecord(const Account& account, const engine::Json& character,
                            const engine::Json& description);

    // Items (ItemCalls.cpp): wearing one in a gear set, and sales for gold.
    Reply EquipItem(const CallContext& context);
    Reply SellItems(const CallContext& context);
    // What a character keeps (InventoryCalls.cpp): its current gear set, its items'
    // locks and the size of its inventory.
    Reply ChangeGearSet(const CallContext& context);
    Reply LockItem(const CallContext& context);
    Reply LevelUpInventory(const CallContext& context);
    // Item growth (GrowthCalls.cpp): growth by ten serials or by a list, mix,
    // advancement, transcendence, reinforce and option change.
    Reply GrowItem(const CallContext& context);
    Reply MixItems(const CallContext& context);
    Reply AdvanceItem(const CallContext& context);
    Reply TranscendItem(const CallContext& context);
    Reply ReinforceItem(const CallContext& context);
    Reply ChangeItemOption(const CallContext& context);
    // The reinforce row a level leads to, read by position (level 1 is the first row);
    // an empty node below 1 or past the sheet.
    const engine::Json& ReinforceRow(int level) const;

    // Costumes (CostumeCalls.cpp): buying one from the shop's costume tab, wearing it,
    // its stat and element switches, its lock, growth and advancement, re-rolls of its
    // parts or stats and their rollback, and sales for gold.
    Reply PurchaseCostume(const CallContext& context);
    Reply EquipCostume(const CallContext& context);
    Reply SelectCostume(const CallContext& context);
    Reply LockCostume(const CallContext& context);
    Reply GrowCostume(const CallContext& context);
    Reply AdvanceCostume(const CallContext& context);
    Reply ModifyCostume(const CallContext& context);
    Reply RollbackCostumeModify(const CallContext& context);
    Reply SellCostumes(const CallContext& context);
    // The account of the call's world that owns the costume with that GUID, "TOKEN"
    // checked; none for 0 or a GUID nobody owns.
    Account* CostumeOwner(const CallContext& context, std::int64_t guid);
    // A new costume of a costume chart row for slot: its born grade, level 1, a drawn
    // element, three distinct stat types and three distinct gear parts.
    engine::Json NewCostumeRow(const engine::Json& costumeRow, int slot);
    // Three distinct stat types on the wire (type + 1) that the costume formula gives a
    // value, and three distinct gear parts, each drawn from the rules' generator.
    std::vector<int> DrawCostumeStats();
    std::vector<int> DrawCostumeParts();
    // The shop row with that "ID" as the shop load sends it (plain texts); none when the
    // shop has no such row (ShopCalls.cpp).
    std::optional<engine::Json> ShopRow(int id) const;
    // Completes the rows of a prepared account's costumes as a new costume's row, with
    // fixed element, stats and parts where the description leaves them out.
    void PrepareCostumes(Account& account);

    // Store purchases (StoreCalls.cpp).
    Reply StorePurchase(const CallContext& context);
    // The set-package rows of the shop load: one a grade on sale, "Rank" the grade.
    std::vector<engine::Json> PackageShopRows() const;
    // Grants the set package that the shop row, group and character's class name: the
    // set's package rows at the package's grade, a drawn set for a pick package. None
    // when no package fits.
    std::optional<std::vector<engine::Json>> GrantSetPackage(const CallContext& context, Account& account,
                                                             const engine::Json& character);

    // The shop (ShopCalls.cpp): its catalogue, kept in the stand-in's own shop chart,
    // the banner pictures, purchases for in-game currencies and the mystery box. Each
    // buy is kept per account and row (counts, days, enable times), and every draw
    // comes from the rules' generator.
    Reply LoadBanner(const CallContext& context);
    Reply PurchaseShopRow(const CallContext& context);
    Reply MysteryReward(const CallContext& context);
    // Paints the shop's banners and package pictures into the state folder's "web" folder.
    engine::Status PrepareShopPictures();
    // Every row the shop load sends, as the account sees them (a bought one-time row
    // goes out disabled); without an account, as they stand in the charts.
    std::vector<engine::Json> ShopRowsFor(const Account* account) const;
    // The row of the shop chart with that "ID"; none when the chart has none.
    std::optional<engine::Json> CatalogueRow(int id) const;
    // The instance rows of what the account bought.
    std::vector<engine::Json> ShopInstanceRows(const Account& account) const;
    // The refusal code of buying a catalogue row priced by priceRow; none when it may
    // be bought. Store rows skip the price check: the store took the money.
    std::optional<int> ShopRowRefusal(Account& account, const engine::Json& character,
                                      const engine::Json& row, const engine::Json& priceRow,
                                      bool store) const;
    // Grants a catalogue row and notes the buy: the purchase reply's four tables.
    Reply GrantShopRow(Account& account, const engine::Json& character, const engine::Json& row);
    // Regular gear of the character's class, one drawn by the grade rates of the gamble group.
    std::optional<engine::Json> DrawClassPiece(const engine::Json& character, int gambleGroup);
    // Keeps the generator's place in the accounts file: the next seed is drawn from it.
    void KeepDrawState();

    // Guilds (GuildCalls.cpp: the guild load, lists, joining, creation, ranking and
    // information; GuildMembers.cpp: members, their characters and actions, skills,
    // requests and friend invitations; GuildNotices.cpp: the notice board). The
    // caller of an action that names another account is the account of the call's
    // device; every change is written at once, and a refused call changes nothing.
    Reply RecommendGuilds(const CallContext& context);
    Reply SearchGuilds(const CallContext& context);
    Reply LoadGuildRequestsOfPlayer(const CallContext& context);
    Reply SaveGuildInvite(const CallContext& context);
    Reply CreateGuild(const CallContext& context);
    Reply SaveGuildInformation(const CallContext& context);
    Reply LoadGuildMembers(const CallContext& context);
    Reply LoadGuildCharacters(const CallContext& context);
    Reply LoadGuildSkills(const CallContext& context);
    Reply SaveGuildMember(const CallContext& context);
    Reply LoadGuildRequests(const CallContext& context);
    Reply LoadGuildFriends(const CallContext& context);
    Reply LoadGuildFriendCharacters(const CallContext& context);
    Reply LoadGuildUserInfo(const CallContext& context);
    Reply SaveGuildNotice(const CallContext& context);
    Reply LoadGuildNotices(const CallContext& context);
    // The account named by serialName in the call's world, its database the number
    // "TOKEN" carries ("1" and "01" alike).
    Account* GuildAccount(const CallContext& context, const std::string& serialName);
    // The account named by serialName in the call's world, on any database: another
    // member or player, while "TOKEN" is the caller's.
    Account* GuildPeer(const CallContext& context, const std::string& serialName);
    // The account of the call's world on the device that sent it; none without one.
    Account* GuildCaller(const CallContext& context);
    // A value of the guild basic chart.
    int GuildBasic(int type) const;
    // Whether a position may act by a column of the position chart ("btCanMemberBan").
    bool GuildMayAct(int position, const char* authority) const;
    // The guild grade of an honor: the last grade row reached.
    int GuildGrade(int honor) const;
    // The character level the guild's recruit level asks for, and the way it recruits
    // (0 freely, 1 by request, 2 by invitation): the rows at the guild's list positions.
    int GuildRequiredLevel(const Guild& guild) const;
    int GuildRecruitKind(const Guild& guild) const;
    // Whether the selected character of the account has cleared the stage.
    bool HasCleared(Account& account, int stageId);
    // "My DeletedSecond": seconds since the account left a guild, during the wait only.
    int GuildDeletedSeconds(std::int64_t account);
    // "Login Date" of a member: 0 while on the chat channel, else seconds since its last sign-in.
    int GuildLoginSeconds(std::int64_t account);
    // A row of the guild lists (recommend, search, requests).
    engine::Json GuildListRow(const Guild& guild) const;
    // Makes the account a member, its requests and invitations elsewhere dropped.
    void JoinGuild(Guild& guild, std::int64_t account);
    // Takes the account out; the guild goes with its last member.
    void LeaveGuild(Guild& guild, std::int64_t account);
    // Adds honor to a guild and a member (none: the guild alone); a new grade brings a
    // skill point.
    void AddGuildHonor(Guild& guild, std::int64_t member, int amount);
    // The merit of cleared mission stages, by the guild chart's mission row, to the
    // account's guild and to its member record; nothing outside a guild.
    void CreditMissionMerit(std::int64_t account, int clears);
    void SaveGuilds();

    // Play modes of the hub (ModeCalls.cpp): the day dungeon's and the tower's shop rows
    // and the day dungeon's entry costs for the shop load, the stage start of the day
    // dungeon (others go on to PveStageStart) and the territory overview.
    static std::vector<engine::Json> ModeShopRows();
    // A cleared tower floor pays its repeat reward, and on its first clear its first
    // reward too, as the floor's shop rows promise.
    static std::vector<PveReward> TowerFloorRewards(int floor, bool firstClear);
    static void PayPveRewards(Account& account, const std::vector<PveReward>& rewards,
                              const std::string& now);
    static std::vector<engine::Json> ModeShopDraws();
    static std::vector<engine::Json> DailyEntryCosts();
    Reply PlayModeStageStart(const CallContext& context);

    // Raids (RaidCalls.cpp): the raid tab's reward rows, the draw group a raid start
    // must name (a row of the stage's difficulty), and the piece its start draws from
    // it, which a won raid's result grants and returns.
    static std::vector<engine::Json> RaidShopRows();
    static std::optional<Reply> RaidStartRefusal(const engine::Json& stage, const CallContext& context);
    // Draws the piece a raid's clear brings when it starts, so that the start can show
    // it, and keeps it for the result.
    std::optional<engine::Json> KeepRaidDraw(const Account& account, const engine::Json& character,
                                             const engine::Json& stage, int stageId,
                                             const CallContext& context);
    std::optional<engine::Json> DrawRaidReward(Account& account, int stageId, bool won);

    // The guild war (WarCalls.cpp: the territory war, its standings and the week's
    // turn; WarPlunder.cpp: the plunder and its exchange). Standings live in the war
    // part of the guilds file: a guild's "territories" {id: points}, "holds" (last
    // week's first places), "plunderPoints", "plunderRank", "attacks", "failedDefences"
    // "battles" (the week's won attacks: {"attacker", "defender"}, kept by both guilds) and
    // "week"; a player's "territories", "weekTerritory", "weekPlunder", "plunderPoints"
    // (last week's, to exchange), "weeklyRank", "battlePoints", "territoryCount" and
    // "plunderCount".
    Reply LoadTerritoryInfo(const CallContext& context);
    Reply LoadTerritoryRank(const CallContext& context);
    Reply LoadTerritoryMemberRank(const CallContext& context);
    Reply SaveTargetTerritories(const CallContext& context);
    Reply JoinTerritory(const CallContext& context);
    Reply TerritoryResult(const CallContext& context);
    Reply PlunderStart(const CallContext& context);
    Reply PlunderResult(const CallContext& context);
    Reply ExchangePlunderPoints(const CallContext& context);
    Reply LoadDailyPlunderRank(const CallContext& context);
    Reply LoadPlunderStandings(const CallContext& context);
    Reply LoadPlunderTeam(const CallContext& context);
    Reply LoadPlunderBattles(const CallContext& context);
    Reply LoadTerritoryPlunderResults(const CallContext& context);
    // Phase without the lock (callers hold it).
    WarPhase WarPhaseNow() const;
    // Turns the war week, before each call, when the clock has passed into another:
    // standings restart, each territory's first place holds it, members keep their rank
    // and plunder points.
    void TurnWarWeek();
    // The territory row whose territory or plunder stage is stageId; none without one.
    const engine::Json* TerritoryOfStage(int stageId, bool plunder) const;
    // Today's plunder territory: the rows take the weekend's days in turn.
    const engine::Json* TodaysPlunderTerritory() const;
    // The guild holding a territory now: this week's first place, else last week's.
    Guild* TerritoryHolder(int world, int territory);
    // The guilds of a world on a territory by points, the most first.
    std::vector<Guild*> TerritoryStanding(int world, int territory);
    // The guild's rank in the plunder points of its world (1 the first).
    int PlunderRank(const Guild& guild);
    // The guilds a plunder side of a world stands for: a Bronze team's, when the side is
    // its team number, else the guild of that number; none for an unknown side.
    std::vector<Guild*> PlunderSideGuilds(int world, int side);
    // The territory shop's entry priced by price type (9 keys, 1 odin); none without one.
    std::optional<engine::Json> TerritoryEntry(int priceType) const;
    // The Bronze team a new guild plays the plunder in: the first of its world with
    // fewer than four guilds.
    int NewBronzeTeam(const Guild& guild);
    // A value of the territory basic chart.
    double TerritoryBasic(int id, double fallback = 0) const;
    // The honor one act of a guild method brings (the guild exp method chart: 1 a
    // plunder, 3 a territory battle).
    int GuildMethodHonor(int method, int fallback) const;

    std::int64_t NowTicks() const;
    // The server clock as the date-time text of replies.
    std::string NowText() const;
    // The account named by serialName in the call's world, with "TOKEN" checked when the call has one.
    Account* AccountOf(const CallContext& context, const std::string& serialName = "lAccNo");
    // The account an uploaded row names by its "v3", in the call's world.
    Account* AccountOfRow(const CallContext& context, const engine::Json& row);
    // The rows of the call's "DATA" upload; none when it is not a JSON array of objects.
    std::optional<engine::Json> UploadRows(const CallContext& context) const;
    // The table reply of an upload: one reply per row, 0 for a row take keeps, else -1;
    // -1 alone when the upload holds no rows.
    Reply EachUploadRow(const CallContext& context, const std::function<bool(const engine::Json&)>& take);
    // Item rows of the charts' item for a slot, with a new GUID; none for an unknown item.
    std::optional<engine::Json> NewItemRow(int itemId, int slot, int grade);
    // An index drawn with chances in proportion to weights (all equal when none is above
    // 0); weights must not be empty.
    std::size_t WeightedDraw(const std::vector<double>& weights);
    // The core level an item is priced by: its row's, with grade, upgrades and reinforce.
    int ItemCoreLevel(const engine::Json& item, const engine::Json& itemRow);
    // The core level of a row's core level with a grade, upgrade level and reinforce level.
    int CoreLevel(int rowLevel, int grade, int upgrade, int reinforce) const;
    // Makes the character of an empty slot: class slot + 1, its inventory, start gear
    // and skills, the ancient force of the item group of category and element (none
    // for category 0), and the account's start resources. Its serial, 0 without class.
    std::int64_t MakeCharacter(Account& account, int slot, int category, int element);
    // Gives the character of slot every skill of its class (CharacterCalls.cpp).
    void AddClassSkills(Account& account, int slot, std::int64_t characterSerial, int classId);
    // A character of a prepared account: {"slot", "category", "element", "level",
    // "cleared": [stage ids]} whose slot has a class row; the slot's character is
    // made when it is empty.
    void PrepareCharacter(Account& account, const engine::Json& description);
    void SaveAccounts();
    // Writes the stores that changed (StateJournal.h); nothing outside a call waits.
    void WriteChanges();

    // A whole-account save between its begin and its commit: the tables it uploaded,
    // in the form of the data load.
    struct HeldSave {
        bool accountRow = false;
        int slot = 3;
        std::int64_t fileVersion = 0;
        std::map<int, engine::Json> tables;
    };
    struct Script {
        engine::Json reply;
        int times = 1;
    };

    std::mutex m_mutex;
    Setup m_setup;
    StateJournal m_journal;
    bool m_inCall = false;
    bool m_accountsChanged = false;
    bool m_guildsChanged = false;
    AccountStore m_accounts{std::filesystem::path()};
    Charts m_charts;
    PatchSet m_patch;
    std::vector<World> m_worlds{World{}};
    // Rows a test added to the patch list: remote and local path.
    std::vector<std::pair<std::string, std::string>> m_extraPatchRows;
    std::int64_t m_clockOffset = 0;
    std::optional<std::int64_t> m_frozenClock;
    // The version of the guide addresses' localization patch: when this run wrote it.
    int m_guideTextVersion = 1;
    // By account serial: saves not yet committed, stage items not yet committed, and
    // the missions uploaded since the last mission commit.
    std::map<std::int64_t, HeldSave> m_heldSaves;
    std::map<std::int64_t, engine::Json> m_heldStageItems;
    // By account serial: the stage of the running play-mode run and what its start
    // promised, paid by its clear.
    std::map<std::int64_t, std::pair<int, std::vector<PveReward>>> m_pendingPveRewards;
    // By account serial: the stage of the running raid and the piece its start promised.
    std::map<std::int64_t, std::pair<int, engine::Json>> m_pendingRaidDraws;
    // By account serial: the damage buff's end before an attack tonic lengthened it for
    // the running stage ("0" when none ran), put back by the stage's result.
    std::map<std::int64_t, std::int64_t> m_tonicBuffEnds;
    std::map<std::int64_t, engine::Json> m_missionEcho;
    std::map<std::string, Script> m_scripts;
    // Every draw of the rules, in a fixed order per call; the seed control remakes it.
    engine::Random m_draws;
    // Accounts on the chat channel, and the whisper room each has open.
    std::set<std::int64_t> m_onChatChannel;
    GuildStore m_guilds;
    std::map<std::int64_t, std::int64_t> m_viewedRooms;
    // The phase the war control forced (none: the clock's), and the one last told.
    std::optional<WarPhase> m_forcedWarPhase;
    std::optional<WarPhase> m_toldWarPhase;
    // By account: the territory and stage of the joined territory battle, the upgrade
    // stone its clear pays for each wave (a resource type), and how it was entered.
    struct TerritoryJoin {
        int territory = 0;
        int stageId = 0;
        int stone = 0;
        std::vector<std::int64_t> companions;
        bool odin = false;
    };
    std::map<std::int64_t, TerritoryJoin> m_territoryJoins;
    // By account: the battle whose result was last counted, so that a repeat of that
    // report (its answer lost) is answered again without counting twice.
    std::map<std::int64_t, TerritoryJoin> m_territoryReported;
    // By account: the plunder stage and side of the started plunder until its result,
    // so that a repeat of the start (its answer lost) is not paid twice.
    std::map<std::int64_t, std::pair<int, bool>> m_plunderStarts;
    // The battlefield's status and the bosses left of its opening.
    Battlefield m_battlefield;
    // Accounts whose game-room session is up: only they are paired by the arena.
    std::set<std::int64_t> m_inGameRoom;
};

// The two-digit game database number of a world, as "TOKEN" carries it.
std::string GameDbToken(int world);

} // namespace devserver
