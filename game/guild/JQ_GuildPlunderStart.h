#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

class JQ_GuildPlunderDailyRankData;
class JQ_OBJBase;
class JQ_StageCtrl;
class JQ_StageData;

// What the war tab and the plunder popup do alike to start a plunder: the opponent
// text the stage shows, the stage row, the battle counter request and the launch.

// The Bronze rows (teams below 100) grouped by team in ascending team order, keeping
// the reply order inside each team.
std::map<int, std::vector<engine::Shared<JQ_GuildPlunderDailyRankData>>>
GroupPlunderTeams(const std::vector<engine::Shared<JQ_GuildPlunderDailyRankData>>& vArray);

// "text_key_format_team" with the team as players count it (team + 1).
std::string PlunderTeamText(int iTeam);

// The stage row of the day's plunder stage; none for id 0 or an id the chart lacks.
engine::Shared<JQ_StageData> FindPlunderStage(int iStageID);

// The text naming whom the player fights: for an attack on row number lNumber (a team
// number in Bronze) its team or strGuildName, for a defence the player's own team or
// guild; empty without a guild.
std::string PlunderOpponentText(bool bAttack, std::int64_t lNumber, const std::string& strGuildName);

// Asks the chat channel for the live battle counters when that session is ready.
void SendPlunderBattleInfo(JQ_OBJBase& vSender);

// After the start call: keeps the stage's set-up in the territory settings, tells the
// guild about an attack and launches the stage; nothing without the stage row.
bool LaunchPlunderStage(int iStageID, bool bAttack, const std::string& strOpponent,
                        const engine::Ref<JQ_StageCtrl>& vStageCtrl);
