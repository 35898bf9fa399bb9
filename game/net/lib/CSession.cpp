/*
 * Runs TCP connections on a small shared pool of Boost.Asio threads, with each connection's work
 * posted to its own strand. A connect leads into a receive loop: BeginReceive reads, OnReceived
 * and TakeFrames cut out and decrypt frames, and Deliver hands them to the callback. Going out,
 * Send queues on the caller's thread, and Pump encrypts into a flat buffer that OnSent drains.
 * Failures meet in EndAtOnce or RaiseClose, where m_bCloseing lets a single close event through.
 * KeepAlive has to come before Connect, or the connect runs without a watchdog.
 */
#include "game/net/lib/CSession.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>

#include "engine/core/Log.h"
#include "game/net/lib/CSessionHost.h"
#include "game/net/lib/Crypt.h"
#include "game/net/lib/LOCAL_EVENT.h"

namespace W6NetLib {
namespace {

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;

constexpr int kIoThreads = 2;

// The class-wide callback and timings.
struct CommonState {
    std::mutex lock;
    CSession::EventCallback OnSessionEvent;
    CSession::Timings timings;
};

CommonState& Common()
{
    static CommonState common;
    return common;
}

// The I/O threads every connection's work runs on. They stop at exit; the context
// itself is never destroyed, so a connection released after that still finds it.
class Runtime {
public:
    static asio::io_context& Io()
    {
        static Runtime runtime;
        return *runtime.m_io;
    }

private:
    Runtime() : m_io(new asio::io_context()), m_guard(asio::make_work_guard(*m_io))
    {
        // Building the common state first makes it outlive the runtime, since statics are
        // destroyed in reverse order; the I/O threads may still read it until the destructor has
        // joined them.
        Common();
        for (int i = 0; i < kIoThreads; ++i) {
            m_threads.emplace_back([io = m_io] { io->run(); });
        }
    }
    ~Runtime()
    {
        m_guard.reset();
        m_io->stop();
        for (auto& thread : m_threads) {
            thread.join();
        }
    }

    asio::io_context* m_io;
    asio::executor_work_guard<asio::io_context::executor_type> m_guard;
    std::vector<std::thread> m_threads;
};

CSession::Timings CurrentTimings()
{
    auto& common = Common();
    std::lock_guard lock(common.lock);
    return common.timings;
}

} // namespace

CSession::CSession()
    : m_strand(asio::make_strand(Runtime::Io())), m_sock(Runtime::Io()), m_bufSend(CPacket::kMaxSize, 0),
      m_keepAlive(Runtime::Io())
{
    m_recv.ExpandIoBuffer(CPacket::kMaxSize);
    m_recv.Rewind(0);
}

CSession::~CSession() = default;

std::shared_ptr<CSession> CSession::Create()
{
    return std::shared_ptr<CSession>(new CSession());
}

void CSession::SetEventCallback(EventCallback callback)
{
    auto& common = Common();
    std::lock_guard lock(common.lock);
    common.OnSessionEvent = std::move(callback);
}

void CSession::SetTimings(const Timings& timings)
{
    auto& common = Common();
    std::lock_guard lock(common.lock);
    common.timings = timings;
}

CSession::Timings CSession::GetTimings()
{
    return CurrentTimings();
}

// Queues the work even when already on the strand, so it runs after the current handler has
// returned. The captured self keeps the connection alive until then, which is why callers can
// capture a bare this. A shared_ptr must already own the object, or shared_from_this throws.
template <class F> void CSession::InStrand(F&& work)
{
    asio::post(m_strand, [self = shared_from_this(), work = std::forward<F>(work)]() mutable { work(); });
}

std::shared_ptr<CSessionHost> CSession::Host() const
{
    std::lock_guard lock(m_hostLock);
    return m_host.lock();
}

void CSession::Host(const std::shared_ptr<CSessionHost>& host)
{
    std::lock_guard lock(m_hostLock);
    m_host = host;
}

void CSession::SetError(SOCK_ERROR eError)
{
    auto eNone = SOCK_ERROR::NONE;
    // Swaps only while NONE is stored, so the first reason stays: after HOST_CLOSED, a later SELF
    // from Shutdown changes nothing.
    m_error.compare_exchange_strong(eNone, eError);
}

bool CSession::IsValid() const
{
    return m_bConnected.load();
}

bool CSession::SocketUsable()
{
    if (!m_bConnected.load() || !m_sock.is_open()) {
        return false;
    }
    boost::system::error_code error;
    m_sock.available(error);
    return !error;
}

void CSession::Deliver(CPacket packet)
{
    EventCallback callback;
    {
        auto& common = Common();
        std::lock_guard lock(common.lock);
        callback = common.OnSessionEvent;
    }
    if (callback) {
        callback(std::move(packet));
    }
}

// Connecting and receiving.

void CSession::Connect(const std::string& strIP, int nPort)
{
    InStrand([this, strIP, nPort] { ConnectInStrand(strIP, nPort); });
}

void CSession::ConnectInStrand(const std::string& strIP, int nPort)
{
    // Let go before the connect could start.
    if (m_bShutdown.load() || m_bCloseing) {
        return;
    }
    // Does nothing unless KeepAlive set up the timer. At the default 3500 ms, a connect still
    // pending then is ended by OnTimer, because its probe cannot be sent on an unconnected line.
    StartTimerInStrand(CurrentTimings().CheckInvterval);
    boost::system::error_code error;
    const auto address = asio::ip::make_address_v4(strIP, error);
    if (error || nPort < 0 || nPort > 65535) {
        EndAtOnce(SOCK_ERROR::CONNECT);
        return;
    }
    m_sock.open(Tcp::v4(), error);
    if (error) {
        EndAtOnce(SOCK_ERROR::CONNECT);
        return;
    }
    const Tcp::endpoint endpoint(address, static_cast<unsigned short>(nPort));
    m_sock.async_connect(endpoint, asio::bind_executor(m_strand, [self = shared_from_this()](auto error) {
                             self->OnConnected(error);
                         }));
}

void CSession::OnConnected(const boost::system::error_code& error)
{
    if (error || m_bShutdown.load()) {
        EndAtOnce(SOCK_ERROR::CONNECT);
        return;
    }
    // Set before the event goes out, since Send refuses packets while it is false and the callback
    // may send straight away.
    m_bConnected = true;
    Deliver(CPacket(static_cast<short>(LOCAL_EVENT::SESSION_CONNECT), shared_from_this()));
    BeginReceive();
}

void CSession::BeginReceive()
{
    if (!SocketUsable()) {
        SetError(SOCK_ERROR::WAITFORMESSAGE);
        RaiseClose();
        return;
    }
    m_recv.Flush();
    if (m_bTimer) {
        // Moves the timer back to the idle interval, which ends the connect watchdog and also
        // clears an outstanding probe. With an interval of 10000, the default step and 23 frames
        // received, 23 % 10 = 3 gives 13000 ms.
        SetInterval(m_nKeepAliveInterval + static_cast<int>(m_nRecvNum % 10) * CurrentTimings().nRecvStep);
    }
    const int nFree = CPacket::kMaxSize - m_recv.GetReadBytes();
    if (nFree <= 0) {
        EndAtOnce(SOCK_ERROR::INVALIDPACKET);
        return;
    }
    m_sock.async_read_some(
        asio::buffer(m_recv.GetBuffer() + m_recv.GetReadBytes(), static_cast<std::size_t>(nFree)),
        asio::bind_executor(m_strand, [self = shared_from_this()](auto error, std::size_t n) {
            self->OnReceived(error, n);
        }));
}

void CSession::OnReceived(const boost::system::error_code& error, std::size_t nBytes)
{
    // The peer's orderly close reads as 0 bytes.
    if (error && error != asio::error::eof) {
        EndAtOnce(SOCK_ERROR::RECEIVE);
        return;
    }
    if (!SocketUsable()) {
        SetError(SOCK_ERROR::RECEIVE);
        RaiseClose();
        return;
    }
    if (error || nBytes == 0) {
        EndAtOnce(SOCK_ERROR::HOST_CLOSED);
        return;
    }
    // After a shutdown the bytes are left uncounted, so the next read overwrites them; reading
    // goes on so that the end of the stream is still noticed.
    if (!m_bShutdown.load()) {
        m_recv.SetReadBytes(static_cast<int>(nBytes));
        TakeFrames();
    }
    BeginReceive();
}

void CSession::TakeFrames()
{
    while (!m_bShutdown.load()) {
        const int nResult = m_recv.CheckMessage();
        if (nResult == CPacket::kIncomplete) {
            return;
        }
        if (nResult == CPacket::kInvalid) {
            EndAtOnce(SOCK_ERROR::INVALIDPACKET);
            return;
        }
        CPacket packet(shared_from_this());
        packet.Retrieve(m_recv);
        if (m_crypt && !Crypt::Decrypt(m_nRecvNum, packet)) {
            EndAtOnce(SOCK_ERROR::DECRYPT);
            return;
        }
        // The count is an input to Decrypt, so it advances for each decrypted frame, including the
        // keep-alive answers and the dropped ones below.
        ++m_nRecvNum;
        const short wID = packet.GetID();
        if (wID == static_cast<short>(LOCAL_EVENT::SESSION_ALIVE_ACK)) {
            continue;
        }
        if (IsLibraryEvent(wID)) {
            // Connect and close come from this side only: a peer sending them lies
            // about the connection, so the frame is dropped and the line goes on.
            ++m_nProtocolErrors;
            engine::Log::Warning("CSession",
                                 "dropped a frame with the library's own id " + std::to_string(wID));
            continue;
        }
        if (wID == static_cast<short>(LOCAL_EVENT::SESSION_ALIVE_REQ)) {
            SendProbe(static_cast<short>(LOCAL_EVENT::SESSION_ALIVE_ACK));
        }
        Deliver(std::move(packet));
    }
}

void CSession::SendProbe(short wID)
{
    Send(CPacket(wID));
}

// Sending.

bool CSession::Send(CPacket packet)
{
    if (m_bShutdown.load() || !m_bConnected.load()) {
        return false;
    }
    bool bFirst = false;
    {
        std::lock_guard lock(m_sendQueueLock);
        m_qSend.push_back(std::move(packet));
        // Only the push onto an empty queue posts a pump. Later packets are taken by that same
        // pump or, while a write is under way, by the one OnSent posts.
        bFirst = m_qSend.size() == 1;
    }
    if (bFirst) {
        QueuePump();
    }
    return true;
}

void CSession::QueuePump()
{
    InStrand([this] { Pump(); });
}

void CSession::Pump()
{
    if (!SocketUsable()) {
        SetError(SOCK_ERROR::SEND);
        RaiseClose();
        return;
    }
    for (;;) {
        CPacket packet;
        int nLength = 0;
        bool bTooLarge = false;
        {
            std::lock_guard lock(m_sendQueueLock);
            if (m_qSend.empty()) {
                break;
            }
            const CPacket& front = m_qSend.front();
            nLength = front.GetSize();
            // 512 bytes stay free at the end: with 15000 bytes buffered, a frame of up to 4968
            // still fits, as 15000 + 4968 + 512 = 20480.
            const bool bFits = nLength >= CPacket::m_wHeaderSize && nLength <= front.GetBufferSize() &&
                               m_nBufSize + nLength + CPacket::kGrowStep <= CPacket::kMaxSize;
            // Buffered bytes will drain, so the frame waits in the queue and OnSent pumps again.
            // With an empty buffer, waiting would change nothing, and the connection is ended
            // instead.
            if (!bFits && m_nBufSize > 0) {
                break;
            }
            if (bFits) {
                packet = std::move(m_qSend.front());
                m_qSend.pop_front();
            } else {
                bTooLarge = true;
            }
        }
        if (bTooLarge) {
            // A frame longer than 19,968 bytes can never leave.
            EndAtOnce(SOCK_ERROR::SEND);
            return;
        }
        // Encryption waits until here because m_nSentNum must follow the order in which frames
        // enter the stream, and only the strand touches that counter.
        if (m_crypt) {
            Crypt::Encrypt(m_nSentNum, packet);
        }
        // Appending works while a write is under way, since that write reads only earlier bytes
        // and the vector is never resized.
        std::memcpy(m_bufSend.data() + m_nBufSize, packet.GetBuffer(), static_cast<std::size_t>(nLength));
        m_nBufSize += nLength;
        ++m_nSentNum;
    }
    if (!m_bCanSend || m_nSentOffset >= m_nBufSize) {
        return;
    }
    m_bCanSend = false;
    // Turns the idle wait into a wait for an answer, such as 10000 ms down to 3500. Further sends
    // find 3500 below the keep-alive interval and leave the deadline alone, so steady sending
    // cannot hide a silent peer.
    if (m_bTimer && m_nTimerInterval >= m_nKeepAliveInterval) {
        SetInterval(CurrentTimings().CheckInvterval);
    }
    m_sock.async_write_some(
        asio::buffer(m_bufSend.data() + m_nSentOffset, static_cast<std::size_t>(m_nBufSize - m_nSentOffset)),
        asio::bind_executor(
            m_strand, [self = shared_from_this()](auto error, std::size_t n) { self->OnSent(error, n); }));
}

void CSession::OnSent(const boost::system::error_code& error, std::size_t nBytes)
{
    if (error) {
        EndAtOnce(SOCK_ERROR::SENDCOMPLETE);
        return;
    }
    m_bCanSend = true;
    m_nSentOffset += static_cast<int>(nBytes);
    // A write may take only part of the bytes, and space is regained only when all are gone: with
    // 8000 of 18000 sent, m_nBufSize stays 18000 and the next write starts at 8000.
    if (m_nSentOffset >= m_nBufSize) {
        m_nSentOffset = 0;
        m_nBufSize = 0;
    }
    if (!SocketUsable()) {
        SetError(SOCK_ERROR::SENDCOMPLETE);
        RaiseClose();
        return;
    }
    bool bQueued = false;
    {
        std::lock_guard lock(m_sendQueueLock);
        bQueued = !m_qSend.empty();
    }
    if (m_bShutdown.load() && !bQueued && m_nBufSize == 0) {
        // The last pending send of a shutdown after pending sends.
        EndAtOnce(SOCK_ERROR::SEND);
        return;
    }
    if (m_nSentOffset < m_nBufSize || bQueued) {
        QueuePump();
    }
}

// Shutting down and closing.

void CSession::EndAtOnce(SOCK_ERROR eError)
{
    SetError(eError);
    m_bShutdown = true;
    ShutdownInStrand(true);
}

void CSession::Shutdown(bool bAtOnce)
{
    SetError(SOCK_ERROR::SELF);
    // Set on the caller's thread, so Send refuses packets from here on, while packets already
    // queued can still leave when bAtOnce is false.
    m_bShutdown = true;
    InStrand([this, bAtOnce] { ShutdownInStrand(bAtOnce); });
}

void CSession::ShutdownInStrand(bool bAtOnce)
{
    if (m_bCloseing) {
        return;
    }
    if (!SocketUsable()) {
        CloseSocket();
        DropTimer();
        RaiseClose();
        return;
    }
    if (bAtOnce) {
        CloseSocket();
        RaiseClose();
    } else {
        bool bQueued = false;
        {
            std::lock_guard lock(m_sendQueueLock);
            bQueued = !m_qSend.empty();
        }
        // With nothing pending the outstanding receive now ends, and with it the
        // connection; otherwise the last send completion finishes the shutdown.
        if (!bQueued && m_nBufSize == 0) {
            boost::system::error_code ignored;
            m_sock.shutdown(Tcp::socket::shutdown_both, ignored);
        }
    }
    DropTimer();
}

void CSession::CloseSocket()
{
    m_bConnected = false;
    boost::system::error_code ignored;
    if (m_sock.is_open()) {
        m_sock.shutdown(Tcp::socket::shutdown_both, ignored);
        m_sock.close(ignored);
    }
}

// Several handlers can fail for one lost connection and each queue this work; the first sets
// m_bCloseing and the others return. A socket that is still usable raises no event.
void CSession::RaiseClose()
{
    InStrand([this] {
        if (m_bCloseing || SocketUsable()) {
            return;
        }
        m_bCloseing = true;
        DropTimer();
        Deliver(CPacket(static_cast<short>(LOCAL_EVENT::SESSION_CLOSE), shared_from_this()));
    });
}

void CSession::Close()
{
    {
        std::lock_guard lock(m_sendQueueLock);
        m_qSend.clear();
    }
    m_bShutdown = true;
    InStrand([this] {
        // The owner has its answer already: no close event follows.
        m_bCloseing = true;
        DropTimer();
        // m_bCloseing must already be set here, as closing aborts the pending read and write,
        // whose handlers would otherwise raise the close event.
        CloseSocket();
    });
}

// Keep-alive.

void CSession::KeepAlive(int nMilliSecond)
{
    InStrand([this, nMilliSecond] { KeepAliveInStrand(nMilliSecond); });
}

void CSession::KeepAliveInStrand(int nMilliSecond)
{
    if (nMilliSecond <= 0) {
        return;
    }
    DropTimer();
    const int nCheck = CurrentTimings().CheckInvterval;
    // Keeps the idle interval above the check interval, which Pump relies on to tell the two waits
    // apart: with the defaults, 2000 and 3500 both become 3600, while 3501 stays.
    m_nKeepAliveInterval = nMilliSecond > nCheck ? nMilliSecond : nCheck + 100;
    m_bTimer = true;
    m_bTimerRunning = false;
    m_nTimerInterval = nMilliSecond;
}

void CSession::StartTimer()
{
    InStrand([this] { StartTimerInStrand(CurrentTimings().CheckInvterval); });
}

void CSession::StopTimer()
{
    InStrand([this] { StopTimerInStrand(); });
}

void CSession::SetInterval(int nMilliSecond)
{
    if (!m_bTimer) {
        return;
    }
    m_nTimerInterval = nMilliSecond;
    if (m_bTimerRunning) {
        ArmTimer();
    }
}

void CSession::ArmTimer()
{
    // Setting a new expiry cancels the earlier wait, but a handler already queued still runs; its
    // old number makes OnTimer ignore it. The handler can therefore disregard its error code.
    const std::uint64_t nTicket = ++m_nTimerTicket;
    m_keepAlive.expires_after(std::chrono::milliseconds(m_nTimerInterval));
    m_keepAlive.async_wait(asio::bind_executor(
        m_strand, [self = shared_from_this(), nTicket](auto) { self->OnTimer(nTicket); }));
}

void CSession::StartTimerInStrand(int nMilliSecond)
{
    if (!m_bTimer) {
        return;
    }
    m_nTimerInterval = nMilliSecond;
    m_bTimerRunning = true;
    ArmTimer();
}

void CSession::StopTimerInStrand()
{
    m_bTimerRunning = false;
    ++m_nTimerTicket;
    m_keepAlive.cancel();
}

void CSession::DropTimer()
{
    StopTimerInStrand();
    m_bTimer = false;
}

void CSession::OnTimer(std::uint64_t nTicket)
{
    if (nTicket != m_nTimerTicket || !m_bTimerRunning) {
        return;
    }
    m_bTimerRunning = false;
    const int nProbeMark = CurrentTimings().CheckInvterval - 1;
    // An interval one below the check interval marks a probe as sent. With the defaults, a send
    // unanswered for 3500 ms triggers a probe with a 3499 ms wait; if that runs out too, the
    // interval equals the mark and the connection ends.
    if (m_nTimerInterval != nProbeMark) {
        StartTimerInStrand(nProbeMark);
        if (Send(CPacket(static_cast<short>(LOCAL_EVENT::SESSION_ALIVE_REQ)))) {
            return;
        }
    }
    // The probe went unanswered, or could not even be sent.
    EndAtOnce(SocketUsable() ? SOCK_ERROR::TIMEOUT : SOCK_ERROR::CONNECT);
}

} // namespace W6NetLib
