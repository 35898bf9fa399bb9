#pragma once

#include "engine/io/RequestBody.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct RequestState;

// True for "file://" addresses, which are read from disk instead of the network.
bool IsFileAddress(std::string_view url);

// Reads a local file for a Request on the worker thread, one piece per call, so
// that one big file does not hold up the other transfers.
class FileTransfer {
public:
    // Opens the file; a bad address or a missing file finishes the request at once.
    explicit FileTransfer(std::shared_ptr<RequestState> state);
    ~FileTransfer();
    FileTransfer(const FileTransfer&) = delete;
    FileTransfer& operator=(const FileTransfer&) = delete;

    void ReadSome();
    bool IsFinished() const { return m_descriptor < 0; }
    const std::shared_ptr<RequestState>& State() const { return m_state; }

private:
    void Fail(const std::string& error);

    std::shared_ptr<RequestState> m_state;
    RequestBody m_body;
    ByteVector m_piece;
    int m_descriptor = -1;
};

} // namespace engine
