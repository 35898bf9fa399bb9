#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/core/Result.h"

// The pending store purchases on disk: a data file whose root is an array of entries,
// oldest first. It is the only record of purchases that were paid and not yet granted,
// so every change replaces the whole file by one rename: a crash leaves the old
// content or the new one, never neither.
class JQ_ReceiptFile {
public:
    explicit JQ_ReceiptFile(std::string strPath) : m_strPath(std::move(strPath)) {}

    bool Exists() const;
    // The entries; an empty array when there is no file, a failure when it cannot be
    // read or its root is not an array.
    engine::Result<engine::Json> Read() const;
    // Replaces the file with the entries; with none left the file is removed.
    engine::Status Write(const engine::Json& vEntries) const;
    // Copies an unreadable file's bytes to a free name beside it ("Receipt.vorp.bad",
    // "Receipt.vorp.bad1", ...), so that a later write cannot destroy them.
    engine::Status MoveAside() const;

    const std::string& a_strPath() const { return m_strPath; }

private:
    std::string m_strPath;
};
