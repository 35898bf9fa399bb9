#include "game/foundation/Encryptor.h"

#include <filesystem>
#include <istream>
#include <iterator>
#include <ostream>

#include "engine/core/Text.h"
#include "engine/device/Settings.h"
#include "engine/io/Cipher.h"
#include "engine/io/Compression.h"
#include "engine/io/DataFile.h"
#include "engine/io/Files.h"
#include "game/data/charts/JQ_ChartMGR.h"
#include "game/foundation/JQ_ResMGR.h"

namespace {

struct CipherKeys {
    engine::ByteVector key;
    engine::ByteVector iv;
};

engine::Result<engine::ByteVector> Salt()
{
    if (!engine::Settings::IsLoaded()) {
        if (auto vLoaded = engine::Settings::Load(); !vLoaded) {
            return engine::Failure("no data-file salt: " + vLoaded.Error());
        }
    }
    return engine::Settings::DataFileSalt();
}

// Derived once per pass phrase for the process: the saves of a file reuse its key.
engine::Result<CipherKeys> Keys(std::string_view strPasswd)
{
    auto vSalt = Salt();
    if (!vSalt) {
        return engine::Failure(vSalt.Error());
    }
    auto vDerived = engine::Pbkdf2Sha1Cached(strPasswd, vSalt.Value(), engine::DataFileIterations,
                                             engine::AesKeySize + engine::AesBlockSize);
    if (!vDerived) {
        return engine::Failure(vDerived.Error());
    }
    const auto& vBytes = vDerived.Value();
    const auto vSplit = vBytes.begin() + static_cast<std::ptrdiff_t>(engine::AesKeySize);
    return CipherKeys{engine::ByteVector(vBytes.begin(), vSplit), engine::ByteVector(vSplit, vBytes.end())};
}

// Patch lists name the targets, so nothing may be written but the patch's own files
// in the data folder.
engine::Status CheckTarget(const std::string& strTo)
{
    namespace fs = std::filesystem;
    const fs::path vRaw = strTo;
    for (const auto& vPart : vRaw) {
        if (vPart == "..") {
            return engine::Failure("refused target with \"..\": " + strTo);
        }
    }
    fs::path vFolder = fs::absolute(engine::Settings::DataFolder()).lexically_normal();
    if (!vFolder.has_filename()) {
        vFolder = vFolder.parent_path();
    }
    const fs::path vTarget = fs::absolute(vRaw).lexically_normal();
    const fs::path vInside = vTarget.lexically_relative(vFolder);
    if (!vTarget.has_filename() || vInside.empty() || vInside == "." || *vInside.begin() == "..") {
        return engine::Failure("refused target outside the data folder: " + strTo);
    }
    if (!Encryptor::IsPatchFilePath(vInside.generic_string())) {
        return engine::Failure("refused target that is no patch file: " + strTo);
    }
    return {};
}

// "/Assets/" as the name "Assets".
std::string_view WithoutSlashes(std::string_view strPath)
{
    while (strPath.starts_with('/')) {
        strPath.remove_prefix(1);
    }
    while (strPath.ends_with('/')) {
        strPath.remove_suffix(1);
    }
    return strPath;
}

engine::GzipMode ModeOf(bool bCompress)
{
    return bCompress ? engine::GzipMode::Compress : engine::GzipMode::Decompress;
}

} // namespace

engine::Result<engine::ByteVector> Encryptor::EncryptByteToByte(engine::ByteSpan vData,
                                                                std::string_view strPasswd)
{
    auto vKeys = Keys(strPasswd);
    if (!vKeys) {
        return engine::Failure(vKeys.Error());
    }
    return engine::AesEncrypt(vData, vKeys.Value().key, vKeys.Value().iv);
}

engine::Result<engine::ByteVector> Encryptor::DecryptByteToByte(engine::ByteSpan vData,
                                                                std::string_view strPasswd)
{
    auto vKeys = Keys(strPasswd);
    if (!vKeys) {
        return engine::Failure(vKeys.Error());
    }
    return engine::AesDecrypt(vData, vKeys.Value().key, vKeys.Value().iv);
}

engine::Result<std::optional<engine::ByteVector>> Encryptor::DecryptToByte(const std::string& strFrom,
                                                                           std::string_view strPasswd)
{
    if (!engine::FileExists(strFrom)) {
        return std::optional<engine::ByteVector>();
    }
    auto vBytes = engine::ReadFile(strFrom);
    if (!vBytes) {
        return engine::Failure(vBytes.Error());
    }
    auto vPlain = DecryptByteToByte(vBytes.Value(), strPasswd);
    if (!vPlain) {
        return engine::Failure(strFrom + ": " + vPlain.Error());
    }
    return std::optional<engine::ByteVector>(std::move(vPlain).Value());
}

engine::Status Encryptor::EncryptToFile(const std::string& strFrom, const std::string& strTo,
                                        std::string_view strPasswd)
{
    if (!engine::FileExists(strFrom)) {
        return {};
    }
    auto vBytes = engine::ReadFile(strFrom);
    if (!vBytes) {
        return engine::Failure(vBytes.Error());
    }
    auto vCipher = EncryptByteToByte(vBytes.Value(), strPasswd);
    if (!vCipher) {
        return engine::Failure(vCipher.Error());
    }
    return engine::WriteFileAtomic(strTo, vCipher.Value());
}

engine::Status Encryptor::DecryptToFile(const std::string& strFrom, const std::string& strTo,
                                        std::string_view strPasswd)
{
    auto vPlain = DecryptToByte(strFrom, strPasswd);
    if (!vPlain) {
        return engine::Failure(vPlain.Error());
    }
    if (!vPlain.Value()) {
        return {};
    }
    return engine::WriteFileAtomic(strTo, *vPlain.Value());
}

engine::Status Encryptor::EncryptToStream(std::istream& vFrom, std::ostream& vTo, std::string_view strPasswd)
{
    const engine::ByteVector vData{std::istreambuf_iterator<char>(vFrom), std::istreambuf_iterator<char>()};
    if (vFrom.bad()) {
        return engine::Failure("the input stream could not be read");
    }
    auto vCipher = EncryptByteToByte(vData, strPasswd);
    if (!vCipher) {
        return engine::Failure(vCipher.Error());
    }
    const auto& vBytes = vCipher.Value();
    vTo.write(reinterpret_cast<const char*>(vBytes.data()), static_cast<std::streamsize>(vBytes.size()));
    if (!vTo) {
        return engine::Failure("the output stream could not be written");
    }
    return {};
}

bool Encryptor::IsPatchFilePath(std::string_view strPath)
{
    const auto vParts = engine::Split(strPath, '/');
    for (const auto& strPart : vParts) {
        // A backslash is no separator here: it would name a file beside the folders.
        if (strPart.empty() || strPart == "." || strPart == ".." || strPart.find('\\') != std::string::npos ||
            strPart.find('\0') != std::string::npos || strPart.find(':') != std::string::npos) {
            return false;
        }
    }
    if (vParts.size() == 1) {
        return vParts.front() == WithoutSlashes(JQ_ResMGR::m_strAssetBundleConfig);
    }
    return vParts.front() == WithoutSlashes(JQ_ResMGR::m_strAssetBundleDir) ||
           vParts.front() == WithoutSlashes(JQ_ChartMGR::m_strCHART_PATH);
}

engine::Status Encryptor::Compress(const std::string& strFrom, const std::string& strTo, bool bCompress)
{
    if (auto vChecked = CheckTarget(strTo); !vChecked) {
        return vChecked;
    }
    return engine::GzipFileToFile(strFrom, strTo, ModeOf(bCompress));
}

engine::Status Encryptor::Compress(engine::ByteSpan vDATA, const std::string& strTo, bool bCompress)
{
    if (auto vChecked = CheckTarget(strTo); !vChecked) {
        return vChecked;
    }
    return engine::GzipToFile(vDATA, strTo, ModeOf(bCompress));
}

engine::Status Encryptor::Compress(std::istream& vInput, std::ostream& vOutput, bool bCompress)
{
    return engine::GzipStream(vInput, vOutput, ModeOf(bCompress));
}
