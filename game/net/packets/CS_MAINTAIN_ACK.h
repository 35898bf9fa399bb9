#pragma once

// The server announces maintenance.
class CS_MAINTAIN_ACK {};
