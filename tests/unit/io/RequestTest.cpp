/*
 * Runs Request against local files and against a loopback server whose routes misbehave in chosen
 * ways: they stall, trickle, announce too much or never end. The transfers go on in the
 * background, so the tests poll a request's state with WaitUntil and only then look at its result.
 * Routes that stop halfway wait for the server's Release, which lets a test observe a
 * half-finished transfer without relying on timing. Shutting down the pump cannot be undone within
 * a process, so that scenario runs last, in a child process.
 */
#include "engine/io/Request.h"
#include "engine/io/Files.h"
#include "engine/io/RequestPump.h"

#include "TestFolder.h"
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {

// Polls like a frame loop would, for at most ten seconds.
template <class Condition> bool WaitUntil(Condition condition)
{
    // The steady clock is unaffected by changes of the system time, so the deadline cannot jump.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// True for any ending, including an error; callers check Error() for the outcome.
bool Finishes(const Request& request)
{
    return WaitUntil([&] { return request.IsDone(); });
}

bool Contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

// Routes of the test server.
void Serve(const ReceivedRequest& request, Connection& connection)
{
    const std::string& target = request.target;
    if (target.starts_with("/echo")) {
        // The answer repeats the request line, then one line per header, a blank line and the raw
        // body, so tests can search it for what actually arrived.
        std::string body = request.method + " " + target + "\n";
        for (const auto& [name, value] : request.headers) {
            body += name + ": " + value + "\n";
        }
        connection.Send(Reply(200, "OK", body + "\n" + request.body));
    } else if (target == "/missing") {
        connection.Send(Reply(404, "Not Found", "no such page"));
    } else if (target.starts_with("/long?")) {
        // Answers with the length of the target alone, so a very long query can be checked by
        // comparing one number.
        connection.Send(Reply(200, "OK", std::to_string(target.size())));
    } else if (target == "/chunked") {
        // Chunked encoding puts a hexadecimal length before each piece, and a chunk of length 0
        // ends the body. The client never learns the total in advance.
        connection.Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
        connection.Send("5\r\nfirst\r\n");
        if (connection.WaitForRelease()) {
            connection.Send("6\r\nsecond\r\n0\r\n\r\n");
        }
    } else if (target == "/sized") {
        // Exactly half of the announced 1000 bytes go out before the pause, which puts progress at
        // 0.5.
        connection.Send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n");
        connection.Send(std::string(500, 'a'));
        if (connection.WaitForRelease()) {
            connection.Send(std::string(500, 'b'));
        }
    } else if (target == "/hang") {
        // Ten bytes of an announced 1000, then silence: the client sees that the transfer has
        // begun but never its end.
        connection.Send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n0123456789");
        connection.WaitForRelease();
    } else if (target == "/endless") {
        // No length, and blanks until the client gives up (bounded for safety).
        connection.Send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        // 16384 pieces of 64 KiB make 1 GiB at most; a failed Send ends the loop earlier once the
        // client has closed.
        const std::string piece(64 * 1024, ' ');
        for (int i = 0; i < 16 * 1024 && connection.Send(piece); ++i) {
        }
    } else if (target == "/announced") {
        // Announces 100 MiB but sends three bytes, so a limit can only be noticed from the
        // announced length.
        connection.Send("HTTP/1.1 200 OK\r\nContent-Length: 104857600\r\nConnection: close\r\n\r\nabc");
        connection.WaitForRelease();
    } else if (target == "/drip") {
        // A byte every 100 ms: alive, but far below any useful speed.
        connection.Send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n");
        // 200 bytes at 100 ms each would take about 20 seconds; the loop stops when sending fails.
        for (int i = 0; i < 200 && connection.Send("x"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    } else {
        connection.Send(Reply(500, "Internal Server Error", "unknown route"));
    }
}

class RequestOverHttp : public testing::Test {
protected:
    // Each test gets a server of its own, which lives as long as the fixture.
    LoopbackServer server{Serve};
};

TEST(RequestOverFile, ReadsLocalFilesWithProgress)
{
    TestFolder folder;
    const auto path = folder / "Charts/item.vorp";
    ByteVector content(3'000'000);
    // The period of 251 does not divide any power of two, so blocks of a usual buffer size that
    // are lost, repeated or swapped change the content.
    for (std::size_t i = 0; i < content.size(); ++i) {
        content[i] = static_cast<std::uint8_t>(i % 251);
    }
    ASSERT_TRUE(WriteFileAtomic(path, content).Ok());

    // "file:///" plus an absolute path, and the standard three-slash form.
    for (const std::string& url : {"file:///" + path.string(), "file://" + path.string()}) {
        Request request(url);
        float last = 0.0f;
        bool monotonic = true;
        // Each poll also checks that progress never falls and never passes 1. IsDone is read
        // first, so the poll that ends the wait takes its progress from a finished request.
        ASSERT_TRUE(WaitUntil([&] {
            const bool done = request.IsDone();
            const float progress = request.Progress();
            monotonic = monotonic && progress >= last && progress <= 1.0f;
            last = progress;
            return done;
        }));
        EXPECT_TRUE(monotonic);
        EXPECT_EQ(request.Progress(), 1.0f);
        EXPECT_EQ(request.Error(), "");
        // Compared inside EXPECT_TRUE so that a mismatch does not print three million bytes.
        EXPECT_TRUE(request.Bytes() == content);
        EXPECT_EQ(request.Size(), content.size());
        EXPECT_EQ(request.Url(), url);
    }
}

TEST(RequestOverFile, MissingFilesAndBadAddressesFail)
{
    TestFolder folder;
    ASSERT_TRUE(CreateDirectories(folder / "Assets").Ok());
    // An absent file, a folder, and an address without an absolute path; each error must name the
    // path so a log line is enough to find it.
    const std::pair<std::string, std::string> cases[] = {
        {"file:///" + (folder / "absent.vorp").string(), "absent.vorp"},
        {"file:///" + (folder / "Assets").string(), "Assets"},
        {"file://relative/path", "relative/path"},
    };
    for (const auto& [url, named] : cases) {
        Request request(url);
        ASSERT_TRUE(Finishes(request)) << url;
        EXPECT_TRUE(Contains(request.Error(), named)) << request.Error();
        EXPECT_TRUE(request.Bytes().empty());
        // Progress reaches 1 on failure as well, so it tells that a request is over and not that
        // it succeeded.
        EXPECT_EQ(request.Progress(), 1.0f);
    }
}

TEST_F(RequestOverHttp, GetSendsHeadersAndPostSendsBody)
{
    Request get(server.Url("/echo?a=1"), std::nullopt, {{"Device-Id", "abc-123"}, {"Packet-Seq", "7"}});
    ASSERT_TRUE(Finishes(get));
    EXPECT_EQ(get.Error(), "");
    EXPECT_EQ(get.StatusCode(), 200);
    EXPECT_TRUE(Contains(get.Text(), "GET /echo?a=1\n")) << get.Text();
    EXPECT_TRUE(Contains(get.Text(), "Device-Id: abc-123\n")) << get.Text();
    EXPECT_TRUE(Contains(get.Text(), "Packet-Seq: 7\n")) << get.Text();
    EXPECT_EQ(get.Size(), get.Bytes().size());

    // The zero and 0xff bytes show that the body is sent by its length, not as NUL-terminated or
    // converted text.
    const ByteVector body{'k', '=', 0, 0xff, 'v'};
    Request post(server.Url("/echo"), body, {{"Content-Type", "application/octet-stream"}});
    ASSERT_TRUE(Finishes(post));
    EXPECT_EQ(post.Error(), "");
    const std::string text = post.Text();
    EXPECT_TRUE(text.starts_with("POST /echo\n")) << text;
    // The server put the body at the very end of its answer, so the suffix must match byte for
    // byte.
    EXPECT_TRUE(text.ends_with(std::string(body.begin(), body.end()))) << text;
}

TEST_F(RequestOverHttp, HttpErrorKeepsTheBody)
{
    Request request(server.Url("/missing"));
    ASSERT_TRUE(Finishes(request));
    // An HTTP error sets the error text from the status line, yet the body stays readable, unlike
    // after an abort.
    EXPECT_EQ(request.Error(), "404 Not Found");
    EXPECT_EQ(request.StatusCode(), 404);
    EXPECT_EQ(request.Text(), "no such page");
}

TEST_F(RequestOverHttp, LongQueryArrivesWhole)
{
    const std::string target = "/long?data=" + std::string(150'000, 'q');
    Request request(server.Url(target));
    ASSERT_TRUE(Finishes(request));
    EXPECT_EQ(request.Error(), "");
    // The target is 11 characters of "/long?data=" plus 150000, so the answer is "150011".
    EXPECT_EQ(request.Text(), std::to_string(target.size()));
}

TEST_F(RequestOverHttp, ProgressGrowsBeforeDone)
{
    // Without a length (chunked) and with one.
    Request chunked(server.Url("/chunked"));
    // Only "first" has arrived and the server is holding the rest, so this state lasts until
    // Release.
    ASSERT_TRUE(WaitUntil([&] { return chunked.Size() == 5; }));
    EXPECT_FALSE(chunked.IsDone());
    // With no known total, progress must still move off 0 but stay below 1 until the end.
    EXPECT_GT(chunked.Progress(), 0.0f);
    EXPECT_LT(chunked.Progress(), 1.0f);
    EXPECT_TRUE(chunked.Bytes().empty()) << "the body is handed out once done";
    server.Release();
    ASSERT_TRUE(Finishes(chunked));
    EXPECT_EQ(chunked.Text(), "firstsecond");
    EXPECT_EQ(chunked.Progress(), 1.0f);

    Request sized(server.Url("/sized"));
    // Size and progress are waited for separately, so nothing depends on both being updated at the
    // same instant. 500 of 1000 gives exactly 0.5, which a float holds without rounding.
    ASSERT_TRUE(WaitUntil([&] { return sized.Size() == 500; }));
    ASSERT_TRUE(WaitUntil([&] { return sized.Progress() == 0.5f; }));
    EXPECT_FALSE(sized.IsDone());
    server.Release();
    ASSERT_TRUE(Finishes(sized));
    EXPECT_EQ(sized.Size(), 1000u);
    EXPECT_EQ(sized.Error(), "");
}

TEST_F(RequestOverHttp, AbortFromAWatchdogMidFlight)
{
    Request request(server.Url("/hang"));
    // Aborts from a second thread while this one polls the same request, so Abort and the getters
    // must work concurrently.
    std::thread watchdog([&] {
        if (WaitUntil([&] { return request.Size() > 0; })) {
            request.Abort();
        }
    });
    const bool finished = Finishes(request);
    // Joined before the assertion, because a failed ASSERT returns from the test and destroying a
    // joinable std::thread ends the process.
    watchdog.join();
    ASSERT_TRUE(finished);
    EXPECT_TRUE(Contains(request.Error(), "aborted")) << request.Error();
    // The ten bytes received before the abort are not handed out.
    EXPECT_TRUE(request.Bytes().empty());
    EXPECT_EQ(request.Progress(), 1.0f);
    // Aborting a request that has already ended is allowed.
    request.Abort();

    // The worker goes on with other requests.
    Request next(server.Url("/echo"));
    ASSERT_TRUE(Finishes(next));
    EXPECT_EQ(next.Error(), "");
}

TEST_F(RequestOverHttp, DestroyedInFlightAndRefusedRequests)
{
    {
        // Leaving the block destroys the request while its transfer still runs; the tests after it
        // show the rest goes on.
        Request dropped(server.Url("/hang"));
        ASSERT_TRUE(WaitUntil([&] { return dropped.Size() > 0; }));
    }
    // A port where nothing listens: bound, then closed again.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port makes bind pick a free one, and getsockname then reports which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(probe);

    const std::string refused[] = {
        "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/",
        "ftp://127.0.0.1/file",
        "not an address",
    };
    // A bad address does not throw from the constructor; it shows up like any other failed
    // request, as done with an error.
    for (const std::string& url : refused) {
        Request request(url);
        ASSERT_TRUE(Finishes(request)) << url;
        EXPECT_NE(request.Error(), "") << url;
    }
    // The line break inside the value would start a second header on the wire, so the request must
    // fail with an error about the header instead of being sent.
    Request smuggled(server.Url("/echo"), std::nullopt, {{"Device-Id", "x\r\nX-Admin: 1"}});
    ASSERT_TRUE(Finishes(smuggled));
    EXPECT_TRUE(Contains(smuggled.Error(), "header")) << smuggled.Error();
}

// The cases pass 0 for each limit they leave off.
RequestLimits Limits(std::size_t maxBytes, long totalSeconds, long lowSpeedBytes, long lowSpeedSeconds)
{
    RequestLimits limits;
    limits.maxBytes = maxBytes;
    limits.totalSeconds = totalSeconds;
    limits.lowSpeedBytes = lowSpeedBytes;
    limits.lowSpeedSeconds = lowSpeedSeconds;
    return limits;
}

TEST_F(RequestOverHttp, AnAnswerPastItsLimitFailsSoon)
{
    // Only the byte limit counts as passing a limit: a slow or silent server is not one.
    struct Case {
        const char* target;
        RequestLimits limits;
        bool passedLimit;
    };
    // The first breaks the byte limit by what it sends, the second by what it announces. "/drip"
    // sends about 10 bytes a second against a minimum of 1024 held over 1 second, and "/hang" runs
    // into a total time of 1 second.
    const Case cases[] = {
        {"/endless", Limits(1024 * 1024, 0, 0, 0), true},
        {"/announced", Limits(1024 * 1024, 0, 0, 0), true},
        {"/drip", Limits(0, 0, 1024, 1), false},
        {"/hang", Limits(0, 1, 0, 0), false},
    };
    for (const auto& [target, limits, passedLimit] : cases) {
        const auto start = std::chrono::steady_clock::now();
        Request request(server.Url(target), std::nullopt, {}, limits);
        ASSERT_TRUE(Finishes(request)) << target;
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_NE(request.Error(), "") << target;
        EXPECT_EQ(request.PassedLimit(), passedLimit) << target;
        EXPECT_LT(seconds, 5.0) << target;
        // Size stays within the limit even for the endless body, so what goes past it is not
        // counted as received.
        EXPECT_LE(request.Size(), 1024u * 1024u) << target;
    }
    // Frees handlers that may still be held in WaitForRelease.
    server.Release();
}

TEST_F(RequestOverHttp, ABodyFileTakesTheAnswerInsteadOfMemory)
{
    TestFolder folder;
    const auto saved = folder / "download";
    RequestLimits limits;
    limits.bodyFile = saved;
    Request request(server.Url("/sized"), std::nullopt, {}, limits);
    server.Release();
    ASSERT_TRUE(Finishes(request));
    EXPECT_EQ(request.Error(), "");
    EXPECT_TRUE(request.Bytes().empty());
    // Size counts what was received even though the bytes went to the file and Bytes() stays
    // empty.
    EXPECT_EQ(request.Size(), 1000u);
    auto written = ReadFile(saved);
    ASSERT_TRUE(written.Ok());
    EXPECT_EQ(written.Value().size(), 1000u);

    // A full storage fails the request and says so in the system's words.
    limits.bodyFile = "/dev/full";
    // Every write to /dev/full fails with ENOSPC, which stands in for a full disk.
    Request full(server.Url("/echo"), std::nullopt, {}, limits);
    ASSERT_TRUE(Finishes(full));
    EXPECT_TRUE(Contains(full.Error(), std::strerror(ENOSPC))) << full.Error();
}

TEST(RequestOverFile, LocalFilesKeepTheLimitAndTheBodyFile)
{
    TestFolder folder;
    const auto path = folder / "Charts/item.vorp";
    ASSERT_TRUE(WriteFileAtomic(path, ByteVector(3000, 7)).Ok());

    // One byte under the file's 3000, so a local file is measured like a remote body.
    Request over("file://" + path.string(), std::nullopt, {}, Limits(2999, 0, 0, 0));
    ASSERT_TRUE(Finishes(over));
    EXPECT_TRUE(Contains(over.Error(), "limit")) << over.Error();

    // Exactly the file's size: reaching the limit is allowed, only passing it fails.
    RequestLimits limits = Limits(3000, 0, 0, 0);
    limits.bodyFile = folder / "copy";
    Request copied("file://" + path.string(), std::nullopt, {}, limits);
    ASSERT_TRUE(Finishes(copied));
    EXPECT_EQ(copied.Error(), "");
    EXPECT_TRUE(copied.Bytes().empty());
    EXPECT_TRUE(ReadFile(folder / "copy").Value() == ByteVector(3000, 7));
}

// Stopping the pump ends the process's requests for good, so this runs in a
// process of its own and reports through its exit code.
int ShutdownScenario()
{
    // Failures are counted rather than asserted, since the parent process sees only the exit code
    // and the text on stderr.
    int failures = 0;
    auto check = [&failures](bool condition, const std::string& what) {
        if (!condition) {
            std::fprintf(stderr, "failed: %s\n", what.c_str());
            ++failures;
        }
    };
    {
        LoopbackServer server(Serve);
        Request running(server.Url("/hang"));
        check(WaitUntil([&] { return running.Size() > 0; }), "the transfer starts");
        RequestPump::Shutdown();
        // No waiting: Shutdown has ended the running request by the time it returns.
        check(running.IsDone(), "a running request is done");
        check(Contains(running.Error(), "shut down"), "running: " + running.Error());

        Request late(server.Url("/echo"));
        // With the pump stopped nothing would ever finish a new request, so it must be done as
        // soon as it is constructed.
        check(late.IsDone(), "a later request is done at once");
        check(Contains(late.Error(), "shut down"), "late: " + late.Error());
    }
    return failures;
}

TEST(RequestPumpDeathTest, ShutdownEndsWhatRuns)
{
    // The "threadsafe" style runs the test binary again for the child instead of only forking, so
    // the child does not inherit state from threads that no longer exist in it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(ShutdownScenario()), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace engine
