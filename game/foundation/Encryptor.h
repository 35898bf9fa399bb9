#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/io/ByteVector.h"

// The cipher of data files (AES-256-CBC, key and IV by PBKDF2 over the pass phrase
// and the deployment's salt) and the gzip packing of patch downloads.
class Encryptor {
public:
    // Copy buffer of the gzip packing.
    static constexpr std::size_t m_iDEF_BUFF_SIZE = 1'024'000;

    static engine::Result<engine::ByteVector> EncryptByteToByte(engine::ByteSpan vData,
                                                                std::string_view strPasswd);
    // Fails on a wrong pass phrase or damaged data.
    static engine::Result<engine::ByteVector> DecryptByteToByte(engine::ByteSpan vData,
                                                                std::string_view strPasswd);
    // The plaintext of the whole file; none when the file does not exist.
    static engine::Result<std::optional<engine::ByteVector>> DecryptToByte(const std::string& strFrom,
                                                                           std::string_view strPasswd);
    // Read strFrom whole, cipher or decipher it, write strTo; nothing when strFrom does
    // not exist.
    static engine::Status EncryptToFile(const std::string& strFrom, const std::string& strTo,
                                        std::string_view strPasswd);
    static engine::Status DecryptToFile(const std::string& strFrom, const std::string& strTo,
                                        std::string_view strPasswd);
    // The whole of vFrom, enciphered into vTo.
    static engine::Status EncryptToStream(std::istream& vFrom, std::ostream& vTo, std::string_view strPasswd);

    // Whether a path relative to the data folder names a file the patch may write: the
    // bundle map, or a file in the asset or chart folders. The client's own files
    // (the device id, the settings, the receipts, the local account) are none of them.
    static bool IsPatchFilePath(std::string_view strPath);

    // Packs (bCompress) or unpacks the input into the file strTo. Patch lists name the
    // target, so it must be a patch file of the data folder (IsPatchFilePath); a folder
    // standing there is replaced, and only once the whole stream is good.
    static engine::Status Compress(const std::string& strFrom, const std::string& strTo, bool bCompress);
    static engine::Status Compress(engine::ByteSpan vDATA, const std::string& strTo, bool bCompress);
    static engine::Status Compress(std::istream& vInput, std::ostream& vOutput, bool bCompress);
};
