// Fixtures of other suites that these tests use, built into this program once: the
// game-room session with its loopback peer, and the play scene's probes.
#include "tests/unit/net/GameRoomFixture.cpp"
#include "tests/unit/net/NetTestPeer.cpp"
#include "tests/unit/stage/PlaySceneFixture.cpp"
