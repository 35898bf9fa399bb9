/*
 * Reads and writes the game's JSON trees, both single values and whole files. A value getter
 * fetches the node, decodes its Base64 text and parses it, falling back to the caller's default;
 * the setters take the same road back. Data files and downloads meet in Open, which needs the pass
 * phrase and the salt from the engine settings, while the text-file methods use neither. File
 * errors come back as results, but a value that is not Base64 throws, so IsAllData can be run over
 * a tree first.
 */
#include "game/foundation/JQ_JSONCtrl.h"

#include <stdexcept>

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/device/Settings.h"
#include "engine/io/DataFile.h"
#include "engine/io/Files.h"
#include "game/foundation/JQ_WWW.h"

namespace {

// Loads the settings on first need, so callers need no set-up of their own. While the settings are
// not loaded each call tries again, and a failed load comes back as an error.
engine::Result<engine::ByteVector> Salt()
{
    if (!engine::Settings::IsLoaded()) {
        if (auto vLoaded = engine::Settings::Load(); !vLoaded) {
            return engine::Failure("no data-file salt: " + vLoaded.Error());
        }
    }
    return engine::Settings::DataFileSalt();
}

// The shared last step for files and downloads. strWhere, a path or an address, does not affect
// the opening; it goes in front of the error text to tell which source failed.
engine::Result<engine::Json> Open(engine::ByteSpan vBytes, std::string_view strPassword,
                                  std::string_view strWhere)
{
    auto vSalt = Salt();
    if (!vSalt) {
        return engine::Failure(vSalt.Error());
    }
    auto vTree = engine::LoadDataFile(vBytes, strPassword, vSalt.Value());
    if (!vTree) {
        return engine::Failure(std::string(strWhere) + ": " + vTree.Error());
    }
    return std::move(vTree).Value();
}

// An empty node is accepted so that a fresh tree can take its first key. An array or a plain value
// is refused, because setting a key would not fit what it already holds.
bool CanHoldKeys(const engine::Json& vData)
{
    return vData.IsObject() || vData.IsEmpty();
}

} // namespace

std::optional<std::string> JQ_JSONCtrl::GetString(const engine::Json& vData, std::string_view strKey)
{
    const engine::Json& vNode = vData[strKey];
    // An empty node stands for a missing key, which keeps "not there" apart from a stored text.
    if (vNode.IsEmpty()) {
        return std::nullopt;
    }
    return vNode.Text();
}

std::optional<std::string> JQ_JSONCtrl::GetData(const engine::Json& vData, std::string_view strKey)
{
    // Decoded straight from the tree: chart loading reads every value this way.
    const engine::Json& vNode = vData[strKey];
    if (vNode.IsEmpty()) {
        return std::nullopt;
    }
    auto strDecoded = engine::Base64DecodeText(vNode.Text());
    if (!strDecoded) {
        // Only damaged data gets here: callers store encoded values alone.
        throw std::runtime_error("the value of \"" + std::string(strKey) + "\" is not Base64");
    }
    return strDecoded;
}

// The stored text "MTI=" decodes to "12" and gives 12, while "YWJj" decodes to "abc" and gives the
// default. The default does not cover text that is not Base64: GetData throws before any parsing.
// The other typed getters work the same way.
int JQ_JSONCtrl::GetINT(const engine::Json& vData, std::string_view strKey, int iDefault)
{
    const auto strText = GetData(vData, strKey);
    return strText ? engine::TryParseInt(*strText).value_or(iDefault) : iDefault;
}

std::int64_t JQ_JSONCtrl::GetLONG(const engine::Json& vData, std::string_view strKey, std::int64_t lDefault)
{
    const auto strText = GetData(vData, strKey);
    return strText ? engine::TryParseLong(*strText).value_or(lDefault) : lDefault;
}

// The text "300" parses as a number but does not fit a byte, so it gives the default instead of
// wrapping to 44.
std::uint8_t JQ_JSONCtrl::GetBYTE(const engine::Json& vData, std::string_view strKey, std::uint8_t btDefault)
{
    const auto strText = GetData(vData, strKey);
    return strText ? engine::TryParseByte(*strText).value_or(btDefault) : btDefault;
}

float JQ_JSONCtrl::GetFLOAT(const engine::Json& vData, std::string_view strKey, float fDefault)
{
    const auto strText = GetData(vData, strKey);
    return strText ? engine::TryParseFloat(*strText).value_or(fDefault) : fDefault;
}

engine::DateTime JQ_JSONCtrl::GetDateTime(const engine::Json& vData, std::string_view strKey,
                                          bool bDefaultMax)
{
    // The caller picks the side on which an unknown date falls: the largest value compares as
    // later than any real date, the smallest as earlier.
    const auto dtDefault = bDefaultMax ? engine::DateTime::MaxValue() : engine::DateTime::MinValue();
    const auto strText = GetData(vData, strKey);
    return strText ? engine::DateTime::TryParse(*strText).value_or(dtDefault) : dtDefault;
}

void JQ_JSONCtrl::SetData(engine::Json& vData, std::string_view strKey,
                          std::optional<std::string_view> strValue)
{
    // None and an empty text differ: none removes the key, an empty text is encoded and stored.
    if (!strValue) {
        SetString(vData, strKey, std::nullopt);
        return;
    }
    SetString(vData, strKey, engine::Base64Encode(*strValue));
}

void JQ_JSONCtrl::SetString(engine::Json& vData, std::string_view strKey,
                            std::optional<std::string_view> strValue)
{
    // Checked before the removal as well, so neither branch touches a node that cannot hold keys.
    if (!CanHoldKeys(vData)) {
        return;
    }
    if (!strValue) {
        vData.Remove(strKey);
        return;
    }
    vData.Set(strKey, engine::Json(*strValue));
}

engine::Result<engine::Json> JQ_JSONCtrl::LoadFromDataFile(const std::string& strPath,
                                                           std::string_view strPassword,
                                                           std::uint64_t lMaxBytes)
{
    // The size bound goes into the read itself, so a file that is too large is turned away before
    // it is decoded.
    auto vBytes = engine::ReadRegularFile(strPath, lMaxBytes);
    if (!vBytes) {
        return engine::Failure(vBytes.Error());
    }
    return Open(vBytes.Value(), strPassword, strPath);
}

engine::Result<engine::Json> JQ_JSONCtrl::LoadFromDataFile(const std::string& strPath)
{
    // The pass phrase is the last part of the path: "a/b.dat" opens with "b.dat". The file can
    // therefore move to another folder but cannot be renamed. Saving without a pass phrase uses
    // the same rule, so the two match.
    return LoadFromDataFile(strPath, engine::FileNamePart(strPath));
}

engine::Result<engine::Json> JQ_JSONCtrl::LoadFromFile(const std::string& strPath, std::uint64_t lMaxBytes)
{
    return LoadFromDataFile(strPath, engine::FileNamePart(strPath), lMaxBytes);
}

engine::Result<engine::Json> JQ_JSONCtrl::LoadFromDataWWW(const Shared<JQ_WWW>& vWWW,
                                                          std::string_view strPassword)
{
    // A failed request is stopped here, so its bytes are never taken for a data file. The null
    // test must come first, as the error is read from the request.
    if (!vWWW || vWWW->a_bERROR()) {
        return engine::Failure("no downloaded data: " +
                               (vWWW ? vWWW->a_strError() : std::string("no request")));
    }
    return Open(vWWW->a_vBytes(), strPassword, vWWW->a_strURL());
}

engine::Result<engine::Json> JQ_JSONCtrl::LoadFromDataWWW(const Shared<JQ_WWW>& vWWW)
{
    // This overload needs its own null test because it reads the address before the other one is
    // called.
    if (!vWWW) {
        return engine::Failure("no downloaded data: no request");
    }
    // Held in a local so that the text outlives the file name taken from it for the call below.
    const std::string strURL = vWWW->a_strURL();
    return LoadFromDataWWW(vWWW, engine::FileNamePart(strURL));
}

engine::Status JQ_JSONCtrl::SaveToDataFile(const std::string& strPath, std::string_view strPassword,
                                           const engine::Json& vData)
{
    // Without a salt the save ends here, and an existing file is not touched.
    auto vSalt = Salt();
    if (!vSalt) {
        return engine::Failure(vSalt.Error());
    }
    return engine::SaveDataFile(strPath, strPassword, vSalt.Value(), vData);
}

engine::Status JQ_JSONCtrl::SaveToDataFile(const std::string& strPath, const engine::Json& vData)
{
    return SaveToDataFile(strPath, engine::FileNamePart(strPath), vData);
}

engine::Result<engine::Json> JQ_JSONCtrl::LoadFromTextFile(const std::string& strPath)
{
    auto vBytes = engine::ReadFile(strPath);
    if (!vBytes) {
        return engine::Failure(vBytes.Error());
    }
    const auto& vText = vBytes.Value();
    // The parser gets a view of the bytes just read, not a copy, so vBytes has to live until
    // parsing is done.
    auto vParsed =
        engine::Json::Parse(std::string_view(reinterpret_cast<const char*>(vText.data()), vText.size()));
    if (!vParsed.Ok()) {
        return engine::Failure(strPath + ": " + vParsed.error);
    }
    return std::move(vParsed.tree);
}

engine::Status JQ_JSONCtrl::SaveToTextFile(const std::string& strPath, const engine::Json& vData)
{
    // The whole text is built first and handed over in one call, so the target is not written
    // piece by piece.
    return engine::WriteFileAtomic(strPath, vData.ToText());
}

Shared<engine::Json> JQ_JSONCtrl::LoadFromTextWWW(const Shared<JQ_WWW>& vWWW)
{
    // Gives null without a request; otherwise the answer is whatever the request's own GetJSON
    // gives.
    return vWWW ? vWWW->GetJSON() : nullptr;
}

// Walks the tree depth first and stops at the first text that does not decode: ["MTI=", "?"] fails
// on its second item. Numbers, empty nodes and containers with nothing in them pass, since they
// hold no text to check.
bool JQ_JSONCtrl::IsAllData(const engine::Json& vNode)
{
    if (vNode.IsText()) {
        return engine::Base64DecodeText(vNode.Text()).has_value();
    }
    if (vNode.IsArray()) {
        for (const auto& vItem : vNode.Items()) {
            if (!IsAllData(vItem)) {
                return false;
            }
        }
    } else if (vNode.IsObject()) {
        for (const auto& [strKey, vMember] : vNode.Members()) {
            if (!IsAllData(vMember)) {
                return false;
            }
        }
    }
    return true;
}

bool JQ_JSONCtrl::HasRows(const engine::Json& vTable)
{
    // The array test comes first, so an object or a missing table gives false without its items
    // being asked for.
    return vTable.IsArray() && !vTable.Items().empty();
}
