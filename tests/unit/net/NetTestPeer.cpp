/*
 * Plays the server end of the sessions over real loopback sockets. An accept thread takes
 * connections and starts a reader thread for each one it keeps; the reader cuts the byte stream
 * into frames, unscrambles them, answers logins and probes, and records what came in. Test code
 * sends from its own thread to the newest open connection of a type. One mutex guards the links,
 * login results and record, and a separate one on each link keeps its outgoing frames in order.
 */
#include "tests/unit/net/NetTestPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "game/net/lib/CBody.h"
#include "game/net/lib/Crypt.h"
#include "game/net/lib/LOCAL_EVENT.h"
#include "game/net/packets/CS_LOGIN_ACK.h"
#include "game/net/packets/CS_LOGIN_REQ.h"

namespace solvane::testing {

// One accepted connection, shared by the list of links, its reader thread and whichever thread is
// sending. The type stays COUNT until a login names it, so sends by type cannot find the link
// before then.
struct NetTestPeer::Link {
    int iDescriptor = -1;
    int iIndex = 0;
    GROUP_TYPE eType = GROUP_TYPE::COUNT;
    bool bOpen = true;
    // Scrambling counters, one per direction, from 0 on each connection.
    std::uint32_t nSent = 0;
    // Only the reader thread of this connection touches this counter, so it needs no lock; nSent
    // is also advanced by test threads and is guarded by sendLock.
    std::uint32_t nReceived = 0;
    std::mutex sendLock;
};

NetTestPeer::NetTestPeer()
{
    OpenListener();
}

void NetTestPeer::OpenListener()
{
    m_iListener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port is opened again after a stop while its old connections linger.
    const int iReuse = 1;
    ::setsockopt(m_iListener, SOL_SOCKET, SO_REUSEADDR, &iReuse, sizeof iReuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 on the first call lets the system pick a free port. It is read back below and kept,
    // so a later Listen binds the same number.
    address.sin_port = htons(static_cast<std::uint16_t>(m_iPort));
    ::bind(m_iListener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(m_iListener, 16);
    socklen_t size = sizeof address;
    ::getsockname(m_iListener, reinterpret_cast<sockaddr*>(&address), &size);
    m_iPort = ntohs(address.sin_port);
    // Has to be set before the thread starts, as Accept would otherwise find it false and return
    // at once.
    m_bListening = true;
    m_acceptThread = std::thread([this] { Accept(); });
}

void NetTestPeer::StopListening()
{
    if (!m_bListening) {
        return;
    }
    m_bListening = false;
    // The thread still polls the descriptor, so it is joined before the close. It notices the
    // cleared flag within one 20 millisecond poll. Connections already accepted stay up.
    m_acceptThread.join();
    ::close(m_iListener);
    m_iListener = -1;
}

void NetTestPeer::Listen()
{
    if (!m_bListening) {
        OpenListener();
    }
}

NetTestPeer::~NetTestPeer()
{
    m_bStopping = true;
    // With the accept thread gone, the lists of links and threads can no longer grow while they
    // are walked below.
    StopListening();
    {
        std::lock_guard lock(m_lock);
        for (auto& vLink : m_links) {
            ::shutdown(vLink->iDescriptor, SHUT_RDWR);
        }
    }
    // The shutdown above wakes readers blocked in recv. They are joined without m_lock held, since
    // Serve takes it on its way out, and descriptors are closed only after that so no reader can
    // still be using one.
    for (auto& thread : m_threads) {
        thread.join();
    }
    for (auto& vLink : m_links) {
        ::close(vLink->iDescriptor);
    }
}

void NetTestPeer::SetLoginResult(GROUP_TYPE eType, int nResult)
{
    std::lock_guard lock(m_lock);
    m_loginResults[eType] = nResult;
}

void NetTestPeer::RefuseConnections(bool bRefuse)
{
    m_bRefuse = bRefuse;
}

void NetTestPeer::Accept()
{
    while (m_bListening && !m_bStopping) {
        pollfd poll{m_iListener, POLLIN, 0};
        // The short timeout lets the loop look at its stop flags again even when nobody connects.
        if (::poll(&poll, 1, 20) <= 0) {
            continue;
        }
        const int iDescriptor = ::accept4(m_iListener, nullptr, nullptr, SOCK_CLOEXEC);
        if (iDescriptor < 0) {
            continue;
        }
        // Refused connections count too, which lets a test count connection attempts while
        // RefuseConnections is on.
        ++m_iAccepted;
        if (m_bRefuse) {
            HangUp(iDescriptor);
            continue;
        }
        auto vLink = std::make_shared<Link>();
        vLink->iDescriptor = iDescriptor;
        // The index is the link's place in the list, so reading the size and appending must happen
        // under one lock.
        std::lock_guard lock(m_lock);
        vLink->iIndex = static_cast<int>(m_links.size());
        m_links.push_back(vLink);
        m_threads.emplace_back([this, vLink] { Serve(vLink); });
    }
}

void NetTestPeer::HangUp(int iDescriptor)
{
    // Closing with the client's login still unread would reset the line, which the
    // client takes for a broken connection; whether the login got here first depends
    // on timing. So the end is sent first and what the client sent is read off until it
    // closes its side too (or a second has passed): the client always sees the host close.
    ::shutdown(iDescriptor, SHUT_WR);
    char aDrain[256];
    pollfd vPoll{iDescriptor, POLLIN, 0};
    while (::poll(&vPoll, 1, 1000) > 0 && ::recv(iDescriptor, aDrain, sizeof aDrain, 0) > 0) {
    }
    ::close(iDescriptor);
}

void NetTestPeer::Serve(std::shared_ptr<Link> vLink)
{
    W6NetLib::CPacket vStream;
    vStream.ExpandIoBuffer(W6NetLib::CPacket::kMaxSize);
    vStream.Rewind(0);
    while (true) {
        vStream.Flush();
        const int iFree = vStream.GetBufferSize() - vStream.GetReadBytes();
        const ssize_t nCount = ::recv(vLink->iDescriptor, vStream.GetBuffer() + vStream.GetReadBytes(),
                                      static_cast<std::size_t>(iFree), 0);
        // Zero is the other side's end and a negative value an error or a shut down socket; each
        // ends the reader.
        if (nCount <= 0) {
            break;
        }
        vStream.SetReadBytes(static_cast<int>(nCount));
        // One recv may bring several frames or part of one, so complete frames are taken out in a
        // loop and a partial one waits for more bytes.
        while (vStream.CheckMessage() == W6NetLib::CPacket::kComplete) {
            W6NetLib::CPacket vFrame;
            vFrame.Retrieve(vStream);
            // The counter advances once for each frame and must stay in step with the sender's, as
            // it takes part in the unscrambling.
            if (!W6NetLib::Crypt::Decrypt(vLink->nReceived++, vFrame)) {
                ::shutdown(vLink->iDescriptor, SHUT_RDWR);
                return;
            }
            OnFrame(vLink, vFrame);
        }
    }
    std::lock_guard lock(m_lock);
    vLink->bOpen = false;
}

void NetTestPeer::OnFrame(const std::shared_ptr<Link>& vLink, W6NetLib::CPacket& vPacket)
{
    const short wID = vPacket.GetID();
    if (wID == static_cast<short>(CS_LOGIN_REQ::kID)) {
        CS_LOGIN_REQ vLogin;
        vPacket.Rewind(W6NetLib::CPacket::m_wHeaderSize);
        vPacket.Read(vLogin);
        CS_LOGIN_ACK vAck;
        {
            std::lock_guard lock(m_lock);
            // Set before the frame is recorded, so the login itself is already listed under its
            // type. A refused login sets it as well.
            vLink->eType = vLogin.eType;
            const auto found = m_loginResults.find(vLogin.eType);
            vAck.nResult = found == m_loginResults.end() ? 0 : found->second;
            // Numbers start at 900 and are shared by all connections, so the third login answered
            // gets 902 whatever its type.
            vAck.lSeqNo = m_lNextSeqNo++;
        }
        vAck.lUserID = vLogin.lUserID;
        // A login that asks for no group is given one from its type: 100 for type 0, 101 for type
        // 1. A group that was asked for is confirmed as it is.
        vAck.nGroupID = vLogin.nGroupID != 0 ? vLogin.nGroupID : 100 + static_cast<int>(vLogin.eType);
        vAck.btTeam = 1;
        W6NetLib::CPacket vReply(static_cast<short>(CS_LOGIN_ACK::kID));
        vReply.Write(vAck);
        SendPacket(*vLink, std::move(vReply));
    } else if (wID == static_cast<short>(W6NetLib::LOCAL_EVENT::SESSION_ALIVE_REQ)) {
        SendPacket(*vLink, W6NetLib::CPacket(static_cast<short>(W6NetLib::LOCAL_EVENT::SESSION_ALIVE_ACK)));
    }
    std::lock_guard lock(m_lock);
    m_received.push_back({vLink->iIndex, vLink->eType, vPacket});
}

bool NetTestPeer::SendPacket(Link& vLink, W6NetLib::CPacket vPacket)
{
    vPacket.SetSize();
    // Taking the counter and writing the bytes form one step: if two threads swapped places
    // between them, the client would unscramble frames with the wrong counter.
    std::lock_guard lock(vLink.sendLock);
    W6NetLib::Crypt::Encrypt(vLink.nSent++, vPacket);
    const auto* pBytes = vPacket.GetBuffer();
    std::size_t nLeft = vPacket.GetSize();
    while (nLeft > 0) {
        // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error instead of a signal that would end the test process.
        const ssize_t nCount = ::send(vLink.iDescriptor, pBytes, nLeft, MSG_NOSIGNAL);
        if (nCount <= 0) {
            return false;
        }
        pBytes += nCount;
        nLeft -= static_cast<std::size_t>(nCount);
    }
    return true;
}

std::shared_ptr<NetTestPeer::Link> NetTestPeer::LinkOf(GROUP_TYPE eType)
{
    std::lock_guard lock(m_lock);
    // Newest first, so after a reconnect the current connection is found rather than an earlier
    // one of the same type.
    for (auto it = m_links.rbegin(); it != m_links.rend(); ++it) {
        if ((*it)->eType == eType && (*it)->bOpen) {
            return *it;
        }
    }
    return nullptr;
}

bool NetTestPeer::Send(GROUP_TYPE eType, short wID, W6NetLib::CBody& vBody)
{
    auto vLink = LinkOf(eType);
    if (!vLink) {
        return false;
    }
    W6NetLib::CPacket vPacket(wID);
    vPacket.Write(vBody);
    return SendPacket(*vLink, std::move(vPacket));
}

bool NetTestPeer::SendHeaderOnly(GROUP_TYPE eType, short wID)
{
    auto vLink = LinkOf(eType);
    return vLink && SendPacket(*vLink, W6NetLib::CPacket(wID));
}

bool NetTestPeer::SendFrame(GROUP_TYPE eType, W6NetLib::CPacket vPacket)
{
    auto vLink = LinkOf(eType);
    return vLink && SendPacket(*vLink, std::move(vPacket));
}

void NetTestPeer::Drop(GROUP_TYPE eType)
{
    if (auto vLink = LinkOf(eType)) {
        // LinkOf has released the lock by now; holding it around that call would deadlock, as the
        // mutex is not recursive.
        std::lock_guard lock(m_lock);
        // Cleared here without waiting for the reader, so a send right after Drop reports false.
        vLink->bOpen = false;
        ::shutdown(vLink->iDescriptor, SHUT_RDWR);
    }
}

std::vector<NetTestPeer::Received> NetTestPeer::Frames()
{
    std::lock_guard lock(m_lock);
    return m_received;
}

std::vector<NetTestPeer::Received> NetTestPeer::Frames(short wID)
{
    std::vector<Received> vFrames;
    // The other overload takes the lock itself and returns a list of its own, so none is taken
    // here.
    for (auto& vFrame : Frames()) {
        if (vFrame.vPacket.GetID() == wID) {
            vFrames.push_back(vFrame);
        }
    }
    return vFrames;
}

} // namespace solvane::testing
