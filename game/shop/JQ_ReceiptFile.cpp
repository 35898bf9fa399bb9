#include "game/shop/JQ_ReceiptFile.h"

#include "engine/io/Files.h"
#include "game/foundation/JQ_JSONCtrl.h"

namespace {

// More damaged copies than this are not kept apart: the last name is reused.
constexpr int kMaxAsideCopies = 100;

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
    auto vData = JQ_JSONCtrl::LoadFromFile(m_strPath);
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
    auto vBytes = engine::ReadFile(m_strPath);
    if (!vBytes) {
        return engine::Failure(vBytes.Error());
    }
    std::string strAside = m_strPath + ".bad";
    for (int i = 1; i < kMaxAsideCopies && engine::FileExists(strAside); ++i) {
        strAside = m_strPath + ".bad" + std::to_string(i);
    }
    return engine::WriteFileAtomic(strAside, vBytes.Value());
}
