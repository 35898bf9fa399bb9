/*
 * Holds one server's row as plain values that are written by a single read and then only looked
 * at. FromJSON fetches each value under the key constants below, and the accessors hand the
 * results to the screen. Name and condition are localization keys, not display text, so a caller
 * must translate them before showing them.
 */
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Json;
}

// One world server of the server list, read from one row of its reply.
class JQ_ServerItem {
public:
    // These spellings must match the keys in the reply: a mismatch raises no error, the field just
    // takes its fallback.
    static constexpr const char* m_strIDKEY = "ID";
    static constexpr const char* m_strTypeKEY = "Type";
    static constexpr const char* m_strNameKEY = "Name";
    static constexpr const char* m_strURLKEY = "URL";
    static constexpr const char* m_strNewKEY = "New";
    static constexpr const char* m_strHasNickKEY = "HasNick";
    static constexpr const char* m_strConditionKEY = "Condition";
    static constexpr const char* m_strConditionColorKEY = "ConditionColor";
    static constexpr const char* m_strStatusCodeKEY = "StatusCode";
    static constexpr const char* m_strMagnificationKEY = "Magnification";
    static constexpr const char* m_strRateKEY = "Rate";

    // Lets a derived item be destroyed through a pointer to this class, as FromJSON can be
    // overridden.
    virtual ~JQ_ServerItem() = default;

    // Reads the row; a missing key keeps its default. A damaged (not Base64) value
    // throws, abandoning the row.
    virtual void FromJSON(const engine::Json& vDATA);

    int a_iID() const { return m_iID; }
    std::uint8_t a_btType() const { return m_btType; }
    // The string accessors return references into this object, so they must not outlive it, and
    // another FromJSON changes what they show.
    const std::string& a_strNameKey() const { return m_strNameKey; }
    const std::string& a_strURL() const { return m_strURL; }
    bool a_bNew() const { return m_bNew; }
    bool a_bHasNick() const { return m_bHasNick; }
    const std::string& a_strConditionKey() const { return m_strConditionKey; }
    const std::string& a_strConditionColor() const { return m_strConditionColor; }
    int a_iStatusCode() const { return m_iStatusCode; }
    int a_iMagnification() const { return m_iMagnification; }
    int a_iRate() const { return m_iRate; }

private:
    // An item that has not been read yet shows the same values as one read from an empty row.
    int m_iID = 0;
    std::uint8_t m_btType = 0;
    std::string m_strNameKey;
    std::string m_strURL;
    bool m_bNew = false;
    bool m_bHasNick = false;
    std::string m_strConditionKey;
    std::string m_strConditionColor;
    int m_iStatusCode = 0;
    int m_iMagnification = 0;
    int m_iRate = 0;
};
