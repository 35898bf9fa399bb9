#pragma once

// The player's own standing in the guild, held by the account.
class JQ_GuildPersonalInfomation {};
