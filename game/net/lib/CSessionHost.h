#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "game/net/lib/HOST_TYPE.h"
#include "game/net/lib/SOCK_ERROR.h"

namespace W6NetLib {

class CBody;
class CPacket;
class CSession;

// One logical connection, which outlives the TCP connections it makes one after the
// other: every Connect starts a fresh one and lets the old one go. Every operation
// takes the host's lock, so the main thread and the library's threads can share it.
// A host lives in a std::shared_ptr (its connections point back at it).
class CSessionHost : public std::enable_shared_from_this<CSessionHost> {
public:
    CSessionHost() = default;
    CSessionHost(const CSessionHost&) = delete;
    CSessionHost& operator=(const CSessionHost&) = delete;
    virtual ~CSessionHost();

    // A HOST_NULL host around a connection that has no host any more; the connection
    // is bound to it.
    static std::shared_ptr<CSessionHost> Adopt(const std::shared_ptr<CSession>& session);

    // The keep-alive interval in milliseconds for the connections made from now on;
    // 0 (the default) gives them no keep-alive timer.
    void KeepAlive(int nMilliSecond);
    // Lets the current connection go at once and starts a new one to a numeric IPv4
    // address.
    void Connect(const std::string& strIP, int nPort);
    // Unbinds the connection, records SELF on it and shuts it down; its close event
    // still arrives, with a HOST_NULL host.
    void DetachSession(bool bAtOnce);

    // Sets the frame's length from its write position and queues it. False without a
    // connection, when the connection refuses it, or when a value did not fit.
    bool Send(CPacket p);
    // A new packet with the id and the object's fields.
    bool Send(short wID, CBody& obj);
    // The object's fields behind what the packet already holds (a carrier's pre-data).
    bool Send(CPacket p, CBody& obj);

    // Records SELF (over any earlier error) and shuts the connection down; false
    // without a connection.
    bool ShutDown(bool bAtOnce);
    void StartCheckAlive();
    void StopCheckAlive();
    // The owner's answer to the close event: the connection is closed without an event
    // and forgotten. False without a connection.
    bool Disconnected();
    void SetErrorSelf();
    // NONE without a connection.
    SOCK_ERROR GetSockError();

    HOST_TYPE a_bHostType() const { return m_bHostType; }
    // The connection is the current one of this host.
    bool Holds(const CSession* session);

protected:
    HOST_TYPE m_bHostType = HOST_TYPE::HOST_NULL;

private:
    void DetachLocked(bool bAtOnce);

    std::mutex m_lock;
    std::shared_ptr<CSession> m_session;
    int m_nKeepAliveInterval = 0;
};

} // namespace W6NetLib
