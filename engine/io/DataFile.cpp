/*
 * Turns a Json tree into an enciphered data file and back. Saving packs the tree, compresses it
 * with bzip2, encodes that as Base64 and encrypts the text; loading undoes the steps in reverse
 * order and stops at the first that fails. Both sides get key and IV from Derive, so a file opens
 * only with the pass phrase and salt it was saved with.
 */
#include "engine/io/DataFile.h"

#include <string>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/io/Cipher.h"
#include "engine/io/Compression.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

struct KeyAndIv {
    ByteVector key;
    ByteVector iv;
};

// Asks for 48 bytes in one derivation and splits them: the first 32 are the key, the last 16 the
// IV. Changing the split, the length or the round count makes existing files unreadable.
Result<KeyAndIv> Derive(std::string_view passPhrase, ByteSpan salt)
{
    auto derived = Pbkdf2Sha1Cached(passPhrase, salt, DataFileIterations, AesKeySize + AesBlockSize);
    if (!derived) {
        return Failure(derived.Error());
    }
    const auto& bytes = derived.Value();
    return KeyAndIv{ByteVector(bytes.begin(), bytes.begin() + AesKeySize),
                    ByteVector(bytes.begin() + AesKeySize, bytes.end())};
}

} // namespace

Result<ByteVector> EncodeDataFile(const Json& tree, std::string_view passPhrase, ByteSpan salt)
{
    auto packed = Bzip2Compress(tree.ToPacked());
    if (!packed) {
        return Failure(packed.Error());
    }
    const std::string text = Base64Encode(packed.Value());
    auto keys = Derive(passPhrase, salt);
    if (!keys) {
        return Failure(keys.Error());
    }
    // Only a view of text, which must stay alive until AesEncrypt returns.
    const ByteSpan plain(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return AesEncrypt(plain, keys.Value().key, keys.Value().iv);
}

Status SaveDataFile(const std::filesystem::path& path, std::string_view passPhrase, ByteSpan salt,
                    const Json& tree)
{
    // The whole file is built in memory before path is touched, so an encoding error leaves the
    // existing file alone.
    auto bytes = EncodeDataFile(tree, passPhrase, salt);
    if (!bytes) {
        return Failure(bytes.Error());
    }
    return WriteFileAtomic(path, bytes.Value());
}

Result<Json> LoadDataFile(ByteSpan bytes, std::string_view passPhrase, ByteSpan salt)
{
    // Turns away tiny input before the costly derivation. Other bad lengths, such as 20 bytes, are
    // caught by AesDecrypt.
    if (bytes.size() < AesBlockSize) {
        return Failure("not a data file: shorter than one cipher block");
    }
    auto keys = Derive(passPhrase, salt);
    if (!keys) {
        return Failure(keys.Error());
    }
    auto plain = AesDecrypt(bytes, keys.Value().key, keys.Value().iv);
    if (!plain) {
        return Failure("not a data file of this name: " + plain.Error());
    }
    const auto& text = plain.Value();
    // A wrong key can by chance leave valid padding; the garbage it gives then has to get past
    // this and the later steps.
    auto packed = Base64Decode(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    if (!packed) {
        return Failure("damaged data file: the deciphered text is not Base64");
    }
    auto unpacked = Bzip2Decompress(*packed);
    if (!unpacked) {
        return Failure("damaged data file: " + unpacked.Error());
    }
    auto tree = Json::FromPacked(unpacked.Value());
    if (!tree.Ok()) {
        return Failure("damaged data file: " + tree.error);
    }
    // A member of a local is not moved implicitly on return, so the move is spelled out.
    return std::move(tree.tree);
}

} // namespace engine
