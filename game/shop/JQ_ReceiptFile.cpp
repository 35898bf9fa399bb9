#include "game/shop/JQ_ReceiptFile.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/io/Files.h"
#include "game/foundation/JQ_JSONCtrl.h"

namespace {

// More damaged copies than this are not kept apart: the last name is reused.
constexpr int kMaxAsideCopies = 100;
// Far more than the receipts of every purchase a player could leave pending.
constexpr std::uint64_t kMaxReceiptBytes = 4 * 1024 * 1024;

} // namespace

bool JQ_ReceiptFile::Exists() const
{
    return engine::FileExists(m_strPath);
}

engine::Result<engine::Json> JQ_ReceiptFile::Read() const
{
    if (!Exists()) {
        return engine::Json::Array();
    }
    auto vData = JQ_JSONCtrl::LoadFromFile(m_strPath, kMaxReceiptBytes);
    if (!vData) {
        return engine::Failure(vData.Error());
    }
    if (!vData.Value().IsArray()) {
        return engine::Failure("the root is not a list");
    }
    return std::move(vData).Value();
}

engine::Status JQ_ReceiptFile::Write(const engine::Json& vEntries) const
{
    if (vEntries.Count() == 0) {
        return engine::RemoveAll(m_strPath);
    }
    return JQ_JSONCtrl::SaveToFile(m_strPath, vEntries);
}

engine::Status JQ_ReceiptFile::MoveAside() const
{
    std::string strAside = m_strPath + ".bad";
    for (int i = 1; i < kMaxAsideCopies && engine::FileExists(strAside); ++i) {
        strAside = m_strPath + ".bad" + std::to_string(i);
    }
    auto vBytes = engine::ReadRegularFile(m_strPath, kMaxReceiptBytes);
    if (!vBytes) {
        // Too large to copy in memory: the file itself goes aside.
        std::error_code vError;
        std::filesystem::rename(m_strPath, strAside, vError);
        if (vError) {
            return engine::Failure(vBytes.Error() + "; " + vError.message());
        }
        return {};
    }
    return engine::WriteFileAtomic(strAside, vBytes.Value());
}
