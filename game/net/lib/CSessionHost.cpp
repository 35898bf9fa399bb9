/*
 * Wraps one replaceable CSession behind a lock and forwards operations to the current one. The
 * session calls made under that lock set state, queue or post work but never run the event
 * callback, so a callback may call back into the host. Connect replaces the session, DetachSession
 * and Disconnected forget it, and ShutDown keeps it.
 */
#include "game/net/lib/CSessionHost.h"

#include "game/net/lib/CBody.h"
#include "game/net/lib/CPacket.h"
#include "game/net/lib/CSession.h"

namespace W6NetLib {

CSessionHost::~CSessionHost() = default;

std::shared_ptr<CSessionHost> CSessionHost::Adopt(const std::shared_ptr<CSession>& session)
{
    auto host = std::make_shared<CSessionHost>();
    host->m_session = session;
    session->Host(host);
    return host;
}

void CSessionHost::KeepAlive(int nMilliSecond)
{
    std::lock_guard lock(m_lock);
    m_nKeepAliveInterval = nMilliSecond;
}

void CSessionHost::Connect(const std::string& strIP, int nPort)
{
    std::lock_guard lock(m_lock);
    DetachLocked(true);
    m_session = CSession::Create();
    m_session->Host(shared_from_this());
    // Queued ahead of Connect on the same strand, so the connect watchdog finds its timer set up.
    m_session->KeepAlive(m_nKeepAliveInterval);
    m_session->Connect(strIP, nPort);
}

void CSessionHost::DetachSession(bool bAtOnce)
{
    std::lock_guard lock(m_lock);
    DetachLocked(bAtOnce);
}

// The caller must hold m_lock. The session's own queued work keeps it alive after the reset.
void CSessionHost::DetachLocked(bool bAtOnce)
{
    if (!m_session) {
        return;
    }
    m_session->Host(nullptr);
    m_session->SetErrorSelf();
    m_session->Shutdown(bAtOnce);
    m_session.reset();
}

bool CSessionHost::Send(CPacket p)
{
    std::lock_guard lock(m_lock);
    // A packet with a value that did not fit would carry a shifted body.
    if (!m_session || p.IsFailed()) {
        return false;
    }
    p.SetSize();
    return m_session->Send(std::move(p));
}

bool CSessionHost::Send(short wID, CBody& obj)
{
    // No lock is taken here, since the Send below takes it and m_lock is not recursive.
    CPacket packet(wID);
    packet.Write(obj);
    return Send(std::move(packet));
}

bool CSessionHost::Send(CPacket p, CBody& obj)
{
    p.Write(obj);
    return Send(std::move(p));
}

bool CSessionHost::ShutDown(bool bAtOnce)
{
    std::lock_guard lock(m_lock);
    if (!m_session) {
        return false;
    }
    m_session->SetErrorSelf();
    // The session stays bound, so Holds and GetSockError still answer for it when its close event
    // arrives.
    m_session->Shutdown(bAtOnce);
    return true;
}

void CSessionHost::StartCheckAlive()
{
    std::lock_guard lock(m_lock);
    if (m_session) {
        m_session->StartTimer();
    }
}

void CSessionHost::StopCheckAlive()
{
    std::lock_guard lock(m_lock);
    if (m_session) {
        m_session->StopTimer();
    }
}

bool CSessionHost::Disconnected()
{
    std::lock_guard lock(m_lock);
    if (!m_session) {
        return false;
    }
    m_session->Close();
    m_session->Host(nullptr);
    m_session.reset();
    return true;
}

void CSessionHost::SetErrorSelf()
{
    std::lock_guard lock(m_lock);
    if (m_session) {
        m_session->SetErrorSelf();
    }
}

SOCK_ERROR CSessionHost::GetSockError()
{
    std::lock_guard lock(m_lock);
    return m_session ? m_session->GetError() : SOCK_ERROR::NONE;
}

bool CSessionHost::Holds(const CSession* session)
{
    std::lock_guard lock(m_lock);
    // Without the null test, a null argument would match a host that has no connection.
    return session && m_session.get() == session;
}

} // namespace W6NetLib
