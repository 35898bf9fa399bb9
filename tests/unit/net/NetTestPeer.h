#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "game/net/GROUP_TYPE.h"
#include "game/net/lib/CPacket.h"

namespace W6NetLib {
class CBody;
}

namespace solvane::testing {

// A tiny real-time server on 127.0.0.1 for the session tests. It speaks the
// library's frames, scrambled per connection and direction, answers probes, and
// answers each login by the result the test chose for that session type. Every
// received frame is kept, in order, with the type its connection logged in as.
class NetTestPeer {
public:
    struct Received {
        int iConnection = 0;
        GROUP_TYPE eType = GROUP_TYPE::COUNT;
        W6NetLib::CPacket vPacket;
    };

    NetTestPeer();
    ~NetTestPeer();
    NetTestPeer(const NetTestPeer&) = delete;
    NetTestPeer& operator=(const NetTestPeer&) = delete;

    int Port() const { return m_iPort; }

    // The login answer's result for a session type; 0 when not set.
    void SetLoginResult(GROUP_TYPE eType, int nResult);
    // Connections accepted from now on are hung up at once, as by a host that closes them.
    void RefuseConnections(bool bRefuse);
    // Stops listening, so that connects are refused as by a stopped server; Listen opens
    // the same port again.
    void StopListening();
    void Listen();

    // Sends a packet on the live connection that logged in as that type; false without one.
    bool Send(GROUP_TYPE eType, short wID, W6NetLib::CBody& vBody);
    bool SendHeaderOnly(GROUP_TYPE eType, short wID);
    // A frame built by the test (a carrier with its sub id and pre-data).
    bool SendFrame(GROUP_TYPE eType, W6NetLib::CPacket vPacket);
    // Closes the live connection of that type from the server side.
    void Drop(GROUP_TYPE eType);

    std::vector<Received> Frames();
    // The received frames with that id, in arrival order.
    std::vector<Received> Frames(short wID);
    int Accepted() const { return m_iAccepted.load(); }

private:
    struct Link;

    void OpenListener();
    void Accept();
    // Closes a connection cleanly: the client reads the end, never a reset.
    static void HangUp(int iDescriptor);
    void Serve(std::shared_ptr<Link> vLink);
    void OnFrame(const std::shared_ptr<Link>& vLink, W6NetLib::CPacket& vPacket);
    bool SendPacket(Link& vLink, W6NetLib::CPacket vPacket);
    std::shared_ptr<Link> LinkOf(GROUP_TYPE eType);

    int m_iListener = -1;
    int m_iPort = 0;
    std::atomic<bool> m_bStopping = false;
    std::atomic<bool> m_bListening = false;
    std::atomic<bool> m_bRefuse = false;
    std::atomic<int> m_iAccepted = 0;
    std::thread m_acceptThread;

    std::mutex m_lock;
    std::map<GROUP_TYPE, int> m_loginResults;
    std::vector<std::shared_ptr<Link>> m_links;
    std::vector<std::thread> m_threads;
    std::vector<Received> m_received;
    std::int64_t m_lNextSeqNo = 900;
};

} // namespace solvane::testing
