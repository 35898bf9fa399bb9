#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include "game/net/lib/CPacket.h"
#include "game/net/lib/SOCK_ERROR.h"

namespace W6NetLib {

class CSessionHost;

// One TCP connection to a real-time server, made by its host for one connect. It
// cuts the received stream into frames, checks and unscrambles each, and hands every
// frame and connection event to the one process-wide callback; it scrambles queued
// packets in order into a send buffer and pumps it; a keep-alive timer probes an idle
// or unanswered line. Every failure records its reason and ends in one close event.
//
// Its work runs on the library's I/O threads. A strand of the connection serialises
// everything that touches the socket, the buffers, the counters and the timer (the
// part a send-buffer lock guards); the send queue has a lock of its own, since the
// game's thread fills it.
class CSession : public std::enable_shared_from_this<CSession> {
public:
    // Receives SESSION_CONNECT, every frame but the keep-alive answer, SESSION_CLOSE.
    // Called without library locks; it must return quickly.
    using EventCallback = std::function<void(CPacket)>;

    // Base of the keep-alive timings: the game keeps the defaults, tests shorten them.
    struct Timings {
        // Connect watchdog and the wait for an answer after a send; one less marks
        // an outstanding probe.
        int CheckInvterval = 3500;
        // Added to the idle interval per received frame, modulo 10.
        int nRecvStep = 1000;
    };

    static std::shared_ptr<CSession> Create();
    CSession(const CSession&) = delete;
    CSession& operator=(const CSession&) = delete;
    ~CSession();

    static void SetEventCallback(EventCallback callback);
    static void SetTimings(const Timings& timings);
    static Timings GetTimings();

    // Sets up the keep-alive timer; nothing when nMilliSecond <= 0.
    void KeepAlive(int nMilliSecond);
    // Starts the connect watchdog, then connects to a numeric IPv4 address.
    void Connect(const std::string& strIP, int nPort);
    // False, dropping the packet, after a shutdown or on a socket not connected.
    bool Send(CPacket packet);
    // At once, or once the packets already accepted have gone out.
    void Shutdown(bool bAtOnce);
    // Closes the socket and drops the timer and the queue; raises no event.
    void Close();
    void StartTimer();
    void StopTimer();
    bool IsValid() const;

    SOCK_ERROR GetError() const { return m_error.load(); }
    // Frames dropped because the peer sent an id only this side may raise.
    int GetProtocolErrors() const { return m_nProtocolErrors.load(); }
    // Records the error when none is recorded yet.
    void SetError(SOCK_ERROR eError);
    void SetErrorSelf() { m_error.store(SOCK_ERROR::SELF); }

    std::shared_ptr<CSessionHost> Host() const;
    void Host(const std::shared_ptr<CSessionHost>& host);

private:
    CSession();

    void ConnectInStrand(const std::string& strIP, int nPort);
    void OnConnected(const boost::system::error_code& error);
    void BeginReceive();
    void OnReceived(const boost::system::error_code& error, std::size_t nBytes);
    void TakeFrames();
    void SendProbe(short wID);

    void QueuePump();
    void Pump();
    void OnSent(const boost::system::error_code& error, std::size_t nBytes);

    // Records the error (when none is recorded) and shuts down at once.
    void EndAtOnce(SOCK_ERROR eError);
    void ShutdownInStrand(bool bAtOnce);
    void CloseSocket();
    void RaiseClose();
    void Deliver(CPacket packet);

    void KeepAliveInStrand(int nMilliSecond);
    void SetInterval(int nMilliSecond);
    void ArmTimer();
    void StartTimerInStrand(int nMilliSecond);
    void StopTimerInStrand();
    void DropTimer();
    void OnTimer(std::uint64_t nTicket);

    bool SocketUsable();
    template <class F> void InStrand(F&& work);

    boost::asio::strand<boost::asio::io_context::executor_type> m_strand;
    boost::asio::ip::tcp::socket m_sock;

    mutable std::mutex m_hostLock;
    std::weak_ptr<CSessionHost> m_host;

    std::atomic<bool> m_bShutdown = false;
    std::atomic<bool> m_bConnected = false;
    std::atomic<SOCK_ERROR> m_error = SOCK_ERROR::NONE;
    std::atomic<int> m_nProtocolErrors = 0;
    bool m_crypt = true;
    bool m_bCloseing = false;

    std::mutex m_sendQueueLock;
    std::deque<CPacket> m_qSend;

    CPacket m_recv;
    std::uint32_t m_nRecvNum = 0;

    std::vector<std::uint8_t> m_bufSend;
    int m_nBufSize = 0;
    int m_nSentOffset = 0;
    std::uint32_t m_nSentNum = 0;
    bool m_bCanSend = true;

    boost::asio::steady_timer m_keepAlive;
    bool m_bTimer = false;
    bool m_bTimerRunning = false;
    int m_nTimerInterval = 0;
    std::uint64_t m_nTimerTicket = 0;
    int m_nKeepAliveInterval = 0x7fffffff;
};

} // namespace W6NetLib
