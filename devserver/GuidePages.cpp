/*
 * Serves the guide texts from one constant table, as HTML and as a localization table.
 * GuidePageHtml looks a page up by its short name and builds a complete document around its title
 * and paragraphs, escaping both on the way. GuideAddressTable walks the same entries and pairs
 * each text key with the address that ends in that page's name. Because both read kPages, a new
 * entry there gets its page and its address row together. Nothing is changed after start-up, so
 * the functions can be called in any order.
 */
#include "devserver/GuidePages.h"

#include <algorithm>

namespace devserver {
namespace {

// The pages say what the stand-in's own rules do (ModeCalls.cpp, StageCalls.cpp).
const std::vector<GuidePage> kPages = {
    {"tower",
     "text_key_url_kaya_explanation_global",
     "Kaya's tower",
     {"The tower is a ladder of floors. A floor opens once every floor below it is cleared.",
      "Each entry takes one tower key. Keys come back with time; the key count in the top bar shows when.",
      "The first clear of a floor pays both of its rewards: Halcons and gold. Every later clear "
      "pays the gold again."}},
    {"daily",
     "text_key_url_daily_explanation_global",
     "Daily dungeon",
     {"Each day the dungeon holds one element, in turn: fire, ice, thunder, poison and dark.",
      "An entry at the lowest magnification takes one day key for today's element. Higher "
      "magnifications and harder difficulties are paid in odin.",
      "A clear pays Halcons of the day's element; harder difficulties pay more of them."}},
    {"subjugation",
     "text_key_url_suppression_explanation_global",
     "Hunting fields",
     {"A hunting field is shared with the other players of its channel; the fight goes on while you look "
      "at a menu.",
      "Monsters there pay gold and experience, saved as you play. A field boss appears now and then: "
      "the channel hears of it.",
      "Staying too long lowers the gold a field pays for a while."}},
    {"raid",
     "text_key_url_raid_explanation_global",
     "Raids",
     {"A raid is fought by a party of three: your character and two companions, chosen among your other "
      "characters, your friends' characters and the helpers.",
      "Each start takes one raid key. Choose the reward first: weapon, armour, cape or accessory.",
      "A won raid gives one piece of gear of that kind for your class; a harder difficulty gives a "
      "higher grade."}},
    {"battlefield",
     "text_key_url_battlefield_explanation_global",
     "Battlefield",
     {"The battlefield opens at every odd hour for 30 minutes; the town says so ten minutes before.",
      "Two teams of four fight each other and the bosses. Each difficulty has three bosses an opening; "
      "once they are down, that difficulty is closed until the next one.",
      "Every kill raises your team's gold bonus and every death lowers it. A team-mate who stands idle "
      "may be voted out by the others."}},
    {"arena",
     "text_key_url_arena_explanation_global",
     "Arena",
     {"An arena fight takes one arena key, or odin for a premium battle, which pays more.",
      "The arena looks for another player first; after a short wait you fight a saved copy of a player "
      "near your points instead.",
      "A win gives twice the points of a loss, and every win in a streak adds a bonus. The rankings are "
      "worked out every ten minutes; the weekly reward of your grade is paid on Monday."}},
    {"guild",
     "text_key_url_guild_explanation_global",
     "Guilds",
     {"A guild holds up to 30 members. Join one from the search list, or found your own for 100,000 gold "
      "once a character has cleared the stage the founding asks for.",
      "A member who leaves, or is removed, waits a day before joining or founding another guild.",
      "From Monday to Friday the guilds fight the territory war: each entry takes a territory key, or odin "
      "without one, and the guild with the most points holds the territory.",
      "On Saturday and Sunday from 20:00 to 22:00 the guilds plunder each other: break another guild's core "
      "for plunder points, or defend your own."}},
    {"chemistry",
     "text_key_url_chemistry_explanation_global",
     "Chemistry",
     {"Gear of one set worn together raises the chemistry of the set.",
      "Wear every piece of a set to have its whole effect; the detail of a piece shows which pieces belong "
      "to its set."}},
};

// Works in one pass over the bytes, so the ampersand of an entity just written is not escaped
// again: "a<b & c" becomes "a&lt;b &amp; c". Quotes pass unchanged, which suits text between tags
// but not attribute values. UTF-8 bytes outside the three cases are copied as they are.
std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

} // namespace

// The reference is to the table itself, which lives as long as the program. The table is filled
// during static initialization, so static initializers in other source files must not rely on it.
const std::vector<GuidePage>& GuidePages()
{
    return kPages;
}

std::optional<std::string> GuidePageHtml(std::string_view name)
{
    // The comparison is of whole names by content and is case-sensitive: "raid" finds a page,
    // "Raid" and "raid/" do not.
    const auto page = std::find_if(kPages.begin(), kPages.end(),
                                   [&](const GuidePage& candidate) { return candidate.name == name; });
    if (page == kPages.end()) {
        return std::nullopt;
    }
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + Escaped(page->title) +
                       "</title></head>\n<body>\n";
    // Paragraphs keep their table order, and each is escaped by itself so that the surrounding
    // tags stay markup.
    for (const char* paragraph : page->paragraphs) {
        html += "<p>" + Escaped(paragraph) + "</p>\n";
    }
    return html + "</body></html>\n";
}

std::string GuideAddressTable(const std::string& baseAddress)
{
    // Every language gets the same address.
    std::string table = "KEY,한국어,English\n";
    // Each row must have as many fields as the header: the key and one address per language
    // column. Fields are not quoted, so a comma in the base address would shift the columns.
    for (const auto& page : kPages) {
        // The slash is added here, so the base address must come without one at its end.
        const std::string address = baseAddress + "/guide/" + page.name;
        table += std::string(page.addressKey) + "," + address + "," + address + "\n";
    }
    return table;
}

} // namespace devserver
