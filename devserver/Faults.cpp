/*
 * Keeps a locked table of the faults switched on per request target, and holds the functions that
 * damage a reply on purpose. Set stores a fault under its target; Take counts it down and hands
 * back a copy. The reply functions share no state with that table: TellLie and SwellTable parse
 * the JSON, alter one place and write the tree out again, while CutPoint only picks a length. The
 * random draws come from a generator started from the caller's seed, so a seed stands for one
 * particular damage to a given reply.
 */
#include "devserver/Faults.h"

#include <algorithm>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace devserver {

void FaultSwitches::Set(const std::string& target, Fault fault)
{
    const std::lock_guard lock(m_mutex);
    // A target holds one fault at most: setting it again replaces the whole entry, along with
    // whatever was left of its skip and times counts.
    m_faults[target] = fault;
}

void FaultSwitches::Clear()
{
    const std::lock_guard lock(m_mutex);
    m_faults.clear();
}

std::optional<Fault> FaultSwitches::Take(const std::string& target)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_faults.find(target);
    if (found == m_faults.end()) {
        return std::nullopt;
    }
    // Skipped requests are counted off before times is touched. With skip 2 and times 1, the first
    // two requests get nothing, the third gets the fault and the fourth finds no entry.
    if (found->second.skip > 0) {
        --found->second.skip;
        return std::nullopt;
    }
    // Copied first, because the erase below ends the entry's life. A times of 0 fails the first
    // test, so it is not decremented and the entry stays until it is replaced or cleared.
    const Fault fault = found->second;
    if (fault.times > 0 && --found->second.times == 0) {
        m_faults.erase(found);
    }
    return fault;
}

engine::Result<FaultKind> ParseFaultKind(const std::string& text)
{
    if (text == "delay") {
        return FaultKind::Delay;
    }
    if (text == "drop") {
        return FaultKind::Drop;
    }
    if (text == "refuse") {
        return FaultKind::Refuse;
    }
    if (text == "garble") {
        return FaultKind::Garble;
    }
    if (text == "hold") {
        return FaultKind::Hold;
    }
    if (text == "lie") {
        return FaultKind::Lie;
    }
    if (text == "cut") {
        return FaultKind::Cut;
    }
    if (text == "flood") {
        return FaultKind::Flood;
    }
    if (text == "drip") {
        return FaultKind::Drip;
    }
    if (text == "swell") {
        return FaultKind::Swell;
    }
    // Names are matched exactly, so "Delay" or an empty text ends here. The list in the message is
    // written by hand and has to grow with the chain above.
    return engine::Failure("unknown fault kind \"" + text +
                           "\" (delay, drop, refuse, garble, hold, lie, cut, flood, drip, swell)");
}

namespace {

// Where a lie can go in a reply tree.
struct LiePlaces {
    // An object with a member to drop.
    std::vector<engine::Json*> objects;
    // A table with rows to empty.
    std::vector<engine::Json*> tables;
    // A value that reads as a whole number.
    std::vector<engine::Json*> numbers;
};

void FindLiePlaces(engine::Json& node, LiePlaces& places)
{
    if (node.IsObject()) {
        if (node.Count() > 0) {
            places.objects.push_back(&node);
        }
        for (auto& [key, member] : node.Members()) {
            FindLiePlaces(member, places);
        }
    } else if (node.IsArray()) {
        if (node.Count() > 0) {
            places.tables.push_back(&node);
        }
        for (auto& item : node.Items()) {
            FindLiePlaces(item, places);
        }
    } else if (node.IsText()) {
        // The digits are only visible once the Base64 is decoded: "NDI=" counts as a number
        // because it decodes to 42.
        const auto plain = engine::Base64DecodeText(node.Text());
        if (plain && !plain->empty() && engine::TryParseLong(*plain)) {
            places.numbers.push_back(&node);
        }
    }
}

// Numbers no honest reply holds where a count, an id or an amount stands.
constexpr const char* kOutOfRange[] = {"-1", "-2147483648", "99999999999", "2147483647", "one"};

} // namespace

Lie LieOfSeed(int seed)
{
    const auto kind = static_cast<unsigned>(seed) % 3U;
    return kind == 0 ? Lie::DropKey : kind == 1 ? Lie::EmptyTable : Lie::NumberOutOfRange;
}

std::string TellLie(const std::string& reply, int seed)
{
    auto parsed = engine::Json::Parse(reply);
    if (!parsed.Ok()) {
        return reply;
    }
    // The tree settles here before FindLiePlaces runs, since places keeps raw pointers into it. A
    // single change is made before the text is written, so no pointer is used after one.
    engine::Json tree = std::move(parsed.tree);
    LiePlaces places;
    FindLiePlaces(tree, places);
    engine::Random random(seed);
    auto pick = [&random](const std::vector<engine::Json*>& from) {
        return from[static_cast<std::size_t>(random.Next(static_cast<int>(from.size())))];
    };
    // The seed's own kind of lie first, then the others, so every reply that can lie does.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Seed 4 gives 4 % 3 = 1, so an empty table is tried first, then a number (5), then a
        // dropped key (6).
        switch (LieOfSeed(seed + attempt)) {
        case Lie::DropKey:
            if (!places.objects.empty()) {
                engine::Json* object = pick(places.objects);
                int at = random.Next(static_cast<int>(object->Count()));
                std::string key;
                for (const auto& [name, member] : object->Members()) {
                    if (at-- == 0) {
                        key = name;
                        break;
                    }
                }
                object->Remove(key);
                return tree.ToText();
            }
            break;
        case Lie::EmptyTable:
            if (!places.tables.empty()) {
                pick(places.tables)->Items().clear();
                return tree.ToText();
            }
            break;
        case Lie::NumberOutOfRange:
            if (!places.numbers.empty()) {
                const int which = random.Next(static_cast<int>(std::size(kOutOfRange)));
                *pick(places.numbers) =
                    engine::Json(engine::Base64Encode(std::string_view(kOutOfRange[which])));
                return tree.ToText();
            }
            break;
        }
    }
    return reply;
}

std::string SwellTable(const std::string& reply, int table, int rows)
{
    auto parsed = engine::Json::Parse(reply);
    if (!parsed.Ok() || !parsed.tree.IsObject() || rows <= 0) {
        return reply;
    }
    engine::Json tree = std::move(parsed.tree);
    const std::string name = "table" + engine::ToText(table);
    engine::Json* grown = nullptr;
    for (auto& [key, member] : tree.Members()) {
        if (key == name && member.IsArray() && member.Count() > 0) {
            grown = &member;
        }
    }
    if (grown == nullptr) {
        return reply;
    }
    auto& items = grown->Items();
    const std::size_t own = items.size();
    items.reserve(static_cast<std::size_t>(rows));
    // The modulus is the original row count, which is not zero because empty tables were passed
    // over. Three rows grown to 8 gain copies of rows 0, 1, 2, 0 and 1; a target at or below the
    // present count adds nothing.
    for (std::size_t at = own; at < static_cast<std::size_t>(rows); ++at) {
        items.push_back(items[at % own]);
    }
    return tree.ToText();
}

std::size_t CutPoint(std::size_t length, int seed)
{
    if (length < 2) {
        return length == 0 ? 0 : 1;
    }
    engine::Random random(seed);
    // A length of 10 draws 0 to 8 and so cuts after 1 to 9 bytes. The cap of 2^30 keeps the cast
    // to int in range for very long answers.
    return 1 + static_cast<std::size_t>(
                   random.Next(static_cast<int>(std::min<std::size_t>(length - 1, 1U << 30))));
}

} // namespace devserver
