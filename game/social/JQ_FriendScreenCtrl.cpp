#include "game/social/JQ_FriendScreenCtrl.h"

ENGINE_DESCRIBE(JQ_FriendScreenCtrl)
