#pragma once

#include "game/net/lib/SOCK_ERROR.h"

// The game names the close reasons of its sessions without the library's namespace.
using W6NetLib::SOCK_ERROR;
