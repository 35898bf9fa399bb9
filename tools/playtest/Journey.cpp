/*
 * Turns the text of a journey into a list of steps, or into an error that names the line.
 * ParseLines cuts the text into lines, Tokenize cuts a line into tokens, and StepReader reads a
 * command's arguments into one step. An include goes through ParseInclude, which calls ParseLines
 * again one level deeper, so its steps land in the same list. Nothing is played here, and the
 * first error ends the reading with no steps returned. The Describe methods go the other way and
 * write a check or a target as text.
 */
#include "tools/playtest/Journey.h"

#include <charconv>
#include <fmt/format.h>

namespace solvane::playtest {
namespace {

// One piece of a line. The text is kept without its quotes, escapes or leading #, so the kind is
// what still tells the word hp from the quoted text "hp" and from the path #hp.
struct Token {
    enum class Kind : std::uint8_t { Word, Quoted, Path };
    Kind kind = Kind::Word;
    std::string text;
};

// Splits a line into words, "quoted texts" (with \" and \\) and #paths. A '#' that
// starts the line or stands alone before a blank starts a comment.
engine::Result<std::vector<Token>> Tokenize(std::string_view line)
{
    std::vector<Token> tokens;
    std::size_t at = 0;
    // The carriage return counts as blank, so a line that ended with \r\n reads like one that
    // ended with \n alone.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (at < line.size()) {
        if (blank(line[at])) {
            ++at;
            continue;
        }
        // While there are no tokens, a # opens a comment even with no blank after it, so a path
        // cannot be the first thing on a line. In tap #menu/play # note, the first # starts a path
        // and the second, followed by a blank, ends the reading.
        if (line[at] == '#' && (tokens.empty() || at + 1 == line.size() || blank(line[at + 1]))) {
            break;
        }
        Token token;
        if (line[at] == '"') {
            token.kind = Token::Kind::Quoted;
            ++at;
            bool closed = false;
            while (at < line.size()) {
                const char c = line[at++];
                if (c == '"') {
                    // The closing quote ends the token without needing a blank, so "A"or reads as
                    // the text A and the word or.
                    closed = true;
                    break;
                }
                if (c == '\\' && at < line.size() && (line[at] == '"' || line[at] == '\\')) {
                    token.text.push_back(line[at++]);
                } else {
                    token.text.push_back(c);
                }
            }
            // A text cannot run on to the next line, since ParseLines hands over one line at a
            // time.
            if (!closed) {
                return engine::Failure("a text is not closed with \"");
            }
        } else {
            token.kind = line[at] == '#' ? Token::Kind::Path : Token::Kind::Word;
            const std::size_t start = line[at] == '#' ? at + 1 : at;
            // A word or path runs to the next blank, so a quote inside it is an ordinary
            // character: a"b c" gives the two words a"b and c".
            while (at < line.size() && !blank(line[at])) {
                ++at;
            }
            token.text = std::string(line.substr(start, at - start));
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Accepts a bare word that is a number from end to end: 2.5 passes, while 5s, a quoted "5" and +5
// do not. For 5s the 5 is stored in out before the check of the end fails, so out counts only
// after true.
bool ReadNumber(const Token& token, float& out)
{
    const auto* end = token.text.data() + token.text.size();
    const auto [stop, error] = std::from_chars(token.text.data(), end, out);
    return token.kind == Token::Kind::Word && error == std::errc() && stop == end;
}

// Follows the same rule for whole numbers of 64 bits. 2.5 stops at the dot and is refused, and a
// number too large for the type is an error, not a wrapped value. Callers test narrower ranges
// themselves.
bool ReadInteger(const Token& token, std::int64_t& out)
{
    const auto* end = token.text.data() + token.text.size();
    const auto [stop, error] = std::from_chars(token.text.data(), end, out);
    return token.kind == Token::Kind::Word && error == std::errc() && stop == end;
}

// Whether "a|b|c" lists the word.
bool Names(std::string_view list, std::string_view word)
{
    while (!list.empty()) {
        const auto bar = list.find('|');
        // Whole entries are compared, so time does not match in world|times|within. After the last
        // bar find gives npos: substr then takes the rest, and the list is emptied to end the
        // loop.
        if (list.substr(0, bar) == word) {
            return true;
        }
        list = bar == std::string_view::npos ? std::string_view() : list.substr(bar + 1);
    }
    return false;
}

// Reads the arguments of one command. `args` excludes the command word.
class StepReader {
public:
    // Keeps references to both, so the step and the arguments must outlive the reader. ParseLines
    // makes one for a single call to Read.
    StepReader(JourneyStep& step, const std::vector<Token>& args) : m_step(step), m_args(args) {}

    // Fills the step in place. After a failure the step may be half filled, and ParseLines drops
    // it.
    engine::Status Read(std::string_view command);

private:
    engine::Status Count(std::size_t least, std::size_t most) const;
    // Target, Seconds, Text and Word use their index unchecked, so the caller proves the number of
    // arguments first. WholeNumber, SkillName and UnitOptions test the bound themselves.
    engine::Status Target(std::size_t index);
    engine::Status Seconds(std::size_t index, float& out) const;
    engine::Status Text(std::size_t index);
    engine::Status Word(std::size_t index);
    engine::Status Within(std::size_t index);
    engine::Status Wait();
    engine::Status Expect();
    engine::Status Server();
    engine::Status WholeNumber(std::size_t index, int& out) const;
    // The words after a call's name: "world N", "times N" and "within SECONDS", each
    // where `allowed` names it.
    engine::Status CallOptions(std::size_t index, std::string_view allowed);
    // The conditions after "room": game|chat|guild, "map N", "group N", "members N",
    // "with \"NAME\"" and, for a wait, "within SECONDS".
    engine::Status RoomOptions(std::size_t index, bool wait);
    // "unit \"NAME\"" and its conditions: "near X Z [R]", "hp N", "full", "hurt" and,
    // for a wait, "within SECONDS".
    engine::Status UnitOptions(std::size_t index, bool wait);
    // using "SKILL": the skill a unit performs.
    engine::Status SkillName(std::size_t index);
    // server hits hold|release
    engine::Status HitsControl();
    // server socket-drop PACKET [times=N]
    engine::Status SocketDropControl();
    // kill, or kill when "PATH" changes [delay=MICROSECONDS]
    engine::Status Kill();

    JourneyStep& m_step;
    const std::vector<Token>& m_args;
};

// Both limits are included. With Count(1, 1) and two arguments, the message names m_args[1], the
// first one too many; that index exists because the size is above most.
engine::Status StepReader::Count(std::size_t least, std::size_t most) const
{
    if (m_args.size() < least) {
        return engine::Failure("too few arguments");
    }
    if (m_args.size() > most) {
        return engine::Failure(fmt::format("unexpected \"{}\"", m_args[most].text));
    }
    return {};
}

// Sets the kind and value of the step's target and leaves within alone, so a caller that wants a
// label under a node sets within itself, as tap does. A bare word is refused: Play has to be
// written "Play" or #Play.
engine::Status StepReader::Target(std::size_t index)
{
    const auto& token = m_args[index];
    if (token.kind == Token::Kind::Word) {
        return engine::Failure("a target is a \"label text\" or a #node/path, not " + token.text);
    }
    if (token.text.empty()) {
        return engine::Failure("the target is empty");
    }
    m_step.target.kind =
        token.kind == Token::Kind::Path ? JourneyTarget::Kind::Path : JourneyTarget::Kind::Text;
    m_step.target.value = token.text;
    return {};
}

// Zero and fractions pass, and a negative number is refused.
engine::Status StepReader::Seconds(std::size_t index, float& out) const
{
    if (!ReadNumber(m_args[index], out) || out < 0.0f) {
        return engine::Failure("not a number of seconds: " + m_args[index].text);
    }
    return {};
}

// An empty text is accepted here; a caller that needs content checks for it, as Kill does with its
// path.
engine::Status StepReader::Text(std::size_t index)
{
    if (m_args[index].kind != Token::Kind::Quoted) {
        return engine::Failure("a text goes in double quotes");
    }
    m_step.text = m_args[index].text;
    return {};
}

// Takes a bare word or a quoted text, so a name with blanks can be given in quotes. A path or an
// empty name is refused.
engine::Status StepReader::Word(std::size_t index)
{
    if (m_args[index].kind != Token::Kind::Word && m_args[index].kind != Token::Kind::Quoted) {
        return engine::Failure("expected a name, not #" + m_args[index].text);
    }
    m_step.text = m_args[index].text;
    return m_step.text.empty() ? engine::Status(engine::Failure("the name is empty")) : engine::Status();
}

// Reads the optional end of a wait; index is the place where the word within would stand. For
// index 2, two arguments give the default time and four give the named one. Three or five are an
// error, so leftover words are caught here as well.
engine::Status StepReader::Within(std::size_t index)
{
    m_step.seconds = kDefaultWaitSeconds;
    if (m_args.size() == index) {
        return {};
    }
    if (m_args.size() != index + 2 || m_args[index].kind != Token::Kind::Word ||
        m_args[index].text != "within") {
        return engine::Failure("a wait ends with \"within SECONDS\" or nothing");
    }
    return Seconds(index + 1, m_step.seconds);
}

// Reads 0 to INT32_MAX into an int. The value is read with 64 bits first, so 3000000000 fails the
// range test and the cast cannot cut it short. An index past the end is an error, and out keeps
// its old value after a failure.
engine::Status StepReader::WholeNumber(std::size_t index, int& out) const
{
    std::int64_t value = 0;
    if (index >= m_args.size() || !ReadInteger(m_args[index], value) || value < 0 || value > INT32_MAX) {
        return engine::Failure("not a whole number: " + (index < m_args.size() ? m_args[index].text : ""));
    }
    out = static_cast<int>(value);
    return {};
}

engine::Status StepReader::CallOptions(std::size_t index, std::string_view allowed)
{
    if (Names(allowed, "within")) {
        // Set before the options are read, so that a within among them replaces it. The lists that
        // Expect passes have no within, and seconds then stays untouched.
        m_step.seconds = kDefaultWaitSeconds;
    }
    // Options come in pairs and in free order. In wait call login world 2 within 30 the index is
    // 2: world takes the 2, at moves to 4, and within takes the 30. A last word with no value
    // fails on the test of at + 1.
    for (std::size_t at = index; at < m_args.size(); at += 2) {
        const auto& word = m_args[at].text;
        if (m_args[at].kind != Token::Kind::Word || !Names(allowed, word) || at + 1 >= m_args.size()) {
            return engine::Failure(fmt::format("after the call's name: {} N, not \"{}\"", allowed, word));
        }
        engine::Status read;
        if (word == "world") {
            read = WholeNumber(at + 1, m_step.world);
        } else if (word == "times") {
            read = WholeNumber(at + 1, m_step.times);
        } else {
            // Names has already limited the word, so what is left here is within.
            read = Seconds(at + 1, m_step.seconds);
        }
        if (!read) {
            return read;
        }
    }
    return {};
}

// Reads a room's conditions in free order, and one given twice keeps its later value. Having none
// is accepted too, so expect room on its own is a valid step.
engine::Status StepReader::RoomOptions(std::size_t index, bool wait)
{
    if (wait) {
        m_step.seconds = kDefaultWaitSeconds;
    }
    auto& room = m_step.room;
    for (std::size_t at = index; at < m_args.size(); ++at) {
        const auto& token = m_args[at];
        const auto& word = token.text;
        if (token.kind != Token::Kind::Word) {
            return engine::Failure("a room is told by game|chat|guild, map N, group N, members N and "
                                   "with \"NAME\", not " +
                                   word);
        }
        if (word == "game" || word == "chat" || word == "guild") {
            // RoomCheck::Describe turns the same numbers back into words: 0 game, 1 chat, 2 guild.
            // These words take no value, so the loop goes straight on.
            room.type = word == "game" ? 0 : word == "chat" ? 1 : 2;
            continue;
        }
        const bool known = word == "map" || word == "group" || word == "members" || word == "with" ||
                           (wait && word == "within");
        if (!known || at + 1 >= m_args.size()) {
            return engine::Failure(
                fmt::format("a room is told by game|chat|guild, map N, group N, members N and with "
                            "\"NAME\"{}, not \"{}\"",
                            wait ? ", a wait by within SECONDS" : "", word));
        }
        // The test above proved that a value follows. From here at stands on that value, and the
        // loop's own step moves past it.
        ++at;
        engine::Status read;
        if (word == "with") {
            if (m_args[at].kind != Token::Kind::Quoted || m_args[at].text.empty()) {
                return engine::Failure("with takes a member's name in double quotes");
            }
            room.with = m_args[at].text;
        } else if (word == "within") {
            read = Seconds(at, m_step.seconds);
        } else {
            // The word can only be map, group or members here, and WholeNumber writes into the
            // chosen field by reference.
            read = WholeNumber(at, word == "map" ? room.map : word == "group" ? room.group : room.members);
        }
        if (!read) {
            return read;
        }
    }
    return {};
}

engine::Status StepReader::UnitOptions(std::size_t index, bool wait)
{
    if (wait) {
        m_step.seconds = kDefaultWaitSeconds;
    }
    auto& unit = m_step.unit;
    // The name is required and comes first; the conditions after it may stand in free order.
    if (index >= m_args.size() || m_args[index].kind != Token::Kind::Quoted || m_args[index].text.empty()) {
        return engine::Failure("unit takes the unit's name in double quotes");
    }
    unit.name = m_args[index].text;
    for (std::size_t at = index + 1; at < m_args.size(); ++at) {
        const auto& word = m_args[at].text;
        engine::Status read;
        if (m_args[at].kind != Token::Kind::Word) {
            read = engine::Failure("not a unit condition: " + word);
        } else if (word == "full" || word == "hurt") {
            // Both words share one field, 1 for full and 0 for hurt, so the later of the two wins.
            unit.full = word == "full" ? 1 : 0;
        } else if (word == "geared") {
            unit.geared = true;
        } else if (word == "in" && at + 1 < m_args.size() && m_args[at + 1].text == "view") {
            unit.inView = true;
            ++at;
        } else if (word == "using") {
            // No bound is tested before this, because SkillName does it: using as the last word
            // gets the message about the skill's name.
            read = SkillName(++at);
        } else if (word == "dressed" && at + 2 < m_args.size() && m_args[at + 1].text == "as" &&
                   m_args[at + 2].kind == Token::Kind::Word) {
            unit.dressedAs = m_args[at + 2].text;
            at += 2;
        } else if (word == "hp" && at + 2 < m_args.size() && m_args[at + 1].text == "above") {
            // This form is tried before hp N, which would otherwise take above for its number. For
            // hp above 50, at moves two places to the 50, and the number goes to unit.above while
            // unit.hp stays as it was.
            at += 2;
            read = WholeNumber(at, unit.above);
        } else if (word == "hp" && at + 1 < m_args.size()) {
            read = WholeNumber(++at, unit.hp);
        } else if (word == "within" && wait && at + 1 < m_args.size()) {
            read = Seconds(++at, m_step.seconds);
        } else if (word == "near" && at + 2 < m_args.size()) {
            // Two numbers must follow near, and the second one, Z, is kept in point.y.
            unit.near = true;
            if (!ReadNumber(m_args[at + 1], unit.point.x) || !ReadNumber(m_args[at + 2], unit.point.y)) {
                return engine::Failure("near X Z takes two numbers");
            }
            at += 2;
            // An optional reach follows as a third number.
            if (at + 1 < m_args.size() && ReadNumber(m_args[at + 1], unit.radius)) {
                // In near 10 -4 2 the 2 is taken as the reach. In near 10 -4 hurt the word is not
                // a number, so the reach keeps its earlier value and hurt is read on the next
                // turn.
                ++at;
            }
        } else {
            read = engine::Failure(
                fmt::format("a unit is told by near X Z [R], hp N, hp above N, full, hurt, geared, "
                            "using \"SKILL\", dressed as NAME and in view{}, not \"{}\"",
                            wait ? ", a wait by within SECONDS" : "", word));
        }
        // One place passes on the failure of whichever branch ran; a read that no branch touched
        // counts as success.
        if (!read) {
            return read;
        }
    }
    return {};
}

engine::Status StepReader::SkillName(std::size_t index)
{
    if (index >= m_args.size() || m_args[index].kind != Token::Kind::Quoted || m_args[index].text.empty()) {
        return engine::Failure("using takes the skill's name in double quotes");
    }
    m_step.unit.skill = m_args[index].text;
    return {};
}

// Sorts the waits by their first word. unit, kill, room and call are settled first, because they
// have option readers or endings of their own and are not bound by the count below. A lone number
// is next, and text, node, scene and log come last.
engine::Status StepReader::Wait()
{
    // The word no is understood before unit alone. In wait no text "A" it stays the first word,
    // matches nothing below and ends in the error for an unknown wait.
    const bool absent = !m_args.empty() && m_args[0].kind == Token::Kind::Word && m_args[0].text == "no";
    // More than one argument is required before index 1 is read, so wait no or wait unit alone
    // falls through to the errors below.
    if (m_args.size() > 1 && m_args[absent ? 1 : 0].kind == Token::Kind::Word &&
        m_args[absent ? 1 : 0].text == "unit") {
        m_step.kind = absent ? StepKind::WaitNoUnit : StepKind::WaitUnit;
        return UnitOptions(absent ? 2 : 1, true);
    }
    if (!m_args.empty() && m_args[0].kind == Token::Kind::Word && m_args[0].text == "kill") {
        m_step.kind = StepKind::WaitKill;
        return Within(1);
    }
    if (!m_args.empty() && m_args[0].kind == Token::Kind::Word && m_args[0].text == "room") {
        m_step.kind = StepKind::WaitRoom;
        return RoomOptions(1, true);
    }
    if (!m_args.empty() && m_args[0].kind == Token::Kind::Word && m_args[0].text == "call") {
        m_step.kind = StepKind::WaitCall;
        if (m_args.size() < 2) {
            return engine::Failure("wait call NAME [world N] [within SECONDS]");
        }
        if (auto name = Word(1); !name) {
            return name;
        }
        return CallOptions(2, "world|times|within");
    }
    // Nine arguments bound the list of alternatives: three texts joined by or, with a time, are
    // eight, and a fourth text would make ten and is refused.
    if (auto counted = Count(1, 9); !counted) {
        return counted;
    }
    const auto& what = m_args[0].text;
    // A lone number is a plain pause. ReadNumber recognizes it, and Seconds reads it again to
    // refuse a negative one, so wait -1 is an error.
    if (m_args[0].kind == Token::Kind::Word && m_args.size() == 1 && ReadNumber(m_args[0], m_step.seconds)) {
        m_step.kind = StepKind::WaitTime;
        return Seconds(0, m_step.seconds);
    }
    if (m_args.size() < 2 || m_args[0].kind != Token::Kind::Word) {
        return engine::Failure("wait SECONDS, or wait text|node|scene|log|call ... [within SECONDS]");
    }
    engine::Status read;
    // Tried before the plain form, whose Text(1) would refuse a path. For wait text #menu "Play"
    // within 5, menu goes to target.within, Play goes to text, and the time is looked for at index
    // 3.
    if (what == "text" && m_args[1].kind == Token::Kind::Path && m_args.size() >= 3) {
        // wait text #under/this "...": only labels under that node count.
        m_step.kind = StepKind::WaitText;
        m_step.target.within = m_args[1].text;
        if (read = Text(2); !read) {
            return read;
        }
        return Within(3);
    } else if (what == "text") {
        m_step.kind = StepKind::WaitText;
        if (read = Text(1); !read) {
            return read;
        }
        // wait text "A" or "B": until either shows, where the answer decides which.
        std::size_t at = 2;
        while (at + 1 < m_args.size() && m_args[at].kind == Token::Kind::Word && m_args[at].text == "or") {
            if (m_args[at + 1].kind != Token::Kind::Quoted) {
                return engine::Failure("wait text \"A\" or \"B\" ... [within SECONDS]");
            }
            // The first text stays in m_step.text and the further ones become fields named or, so
            // whoever uses the step has to look in both places.
            m_step.fields.emplace_back("or", m_args[at + 1].text);
            at += 2;
        }
        // By now at stands after the last alternative, which is index 4 for "A" or "B". An or with
        // nothing after it also stops the loop, and Within then refuses it.
        return Within(at);
    } else if (what == "node") {
        m_step.kind = StepKind::WaitNode;
        if (m_args[1].kind != Token::Kind::Path || m_args[1].text.empty()) {
            return engine::Failure("wait node takes a #node/path");
        }
        m_step.text = m_args[1].text;
    } else if (what == "scene") {
        m_step.kind = StepKind::WaitScene;
        read = Word(1);
    } else if (what == "log") {
        m_step.kind = StepKind::WaitLog;
        read = Text(1);
    } else {
        return engine::Failure("wait for text, node, scene, log or call, not " + what);
    }
    if (!read) {
        return read;
    }
    // Reached by node, scene and log, which have used the arguments 0 and 1.
    return Within(2);
}

// Sorts the checks by their word, and first is the index of that word with or without no before
// it. In no node #menu, first is 1 and the path stands at first + 1. A check that cannot be
// negated tests absent, and its negated form falls through to the usage text at the end.
engine::Status StepReader::Expect()
{
    const bool absent = !m_args.empty() && m_args[0].kind == Token::Kind::Word && m_args[0].text == "no";
    const std::size_t first = absent ? 1 : 0;
    // A missing or quoted word leaves this empty; it then matches no check and ends in the usage
    // text.
    const std::string what =
        m_args.size() > first && m_args[first].kind == Token::Kind::Word ? m_args[first].text : std::string();
    if (what == "call") {
        m_step.kind = absent ? StepKind::ExpectNoCall : StepKind::ExpectCall;
        if (m_args.size() < first + 2) {
            return engine::Failure("expect [no] call NAME [world N] [times N]");
        }
        if (auto name = Word(first + 1); !name) {
            return name;
        }
        // After no, the list leaves out times, so expect no call login times 2 is an error.
        return CallOptions(first + 2, absent ? "world" : "world|times");
    }
    if (what == "room") {
        m_step.kind = absent ? StepKind::ExpectNoRoom : StepKind::ExpectRoom;
        // false refuses a within: an expect looks at one moment and has no time to wait.
        return RoomOptions(first + 1, false);
    }
    if (what == "unit") {
        m_step.kind = absent ? StepKind::ExpectNoUnit : StepKind::ExpectUnit;
        return UnitOptions(first + 1, false);
    }
    if ((what == "same" || what == "changed") && !absent) {
        m_step.kind = what == "same" ? StepKind::ExpectSame : StepKind::ExpectChanged;
        if (auto counted = Count(2, 2); !counted) {
            return counted;
        }
        return Word(1);
    }
    if (what == "grown" && !absent) {
        // expect grown NAME by TERM...: each term a remembered figure's name or a number.
        m_step.kind = StepKind::ExpectGrown;
        constexpr const char* kUse = "expect grown NAME by NAME|NUMBER ...";
        if (m_args.size() < 4 || m_args[2].kind != Token::Kind::Word || m_args[2].text != "by") {
            return engine::Failure(kUse);
        }
        for (std::size_t i = 3; i < m_args.size(); ++i) {
            if (m_args[i].kind != Token::Kind::Word) {
                return engine::Failure(kUse);
            }
            // Terms keep their order and stay text, so the parser does not tell a name from a
            // number. expect grown gold by 50 bonus stores gold in text and the two terms 50 and
            // bonus.
            m_step.fields.emplace_back("term", m_args[i].text);
        }
        return Word(1);
    }
    if (what == "world" && !absent) {
        m_step.kind = StepKind::ExpectWorld;
        if (auto counted = Count(2, 2); !counted) {
            return counted;
        }
        return WholeNumber(1, m_step.world);
    }
    if (what == "log" && !absent && m_args.size() == 2) {
        m_step.kind = StepKind::ExpectLog;
        return Text(1);
    }
    // The negated form has four arguments, as many as the shortest list with or. The path in
    // second place and the test of absent keep the two apart.
    if (what == "text" && m_args.size() == first + 3 && m_args[first + 1].kind == Token::Kind::Path) {
        // expect [no] text #under/this "...": only labels under that node count.
        m_step.kind = absent ? StepKind::ExpectNoText : StepKind::ExpectText;
        m_step.target.within = m_args[first + 1].text;
        return Text(first + 2);
    }
    if (what == "covered" && !absent && m_args.size() == 2) {
        m_step.kind = StepKind::ExpectCovered;
        if (m_args[1].kind != Token::Kind::Path || m_args[1].text.empty()) {
            return engine::Failure("expect covered takes a #node/path");
        }
        m_step.text = m_args[1].text;
        return {};
    }
    if (what == "node" && m_args.size() == first + 2) {
        m_step.kind = absent ? StepKind::ExpectNoNode : StepKind::ExpectNode;
        if (m_args[first + 1].kind != Token::Kind::Path || m_args[first + 1].text.empty()) {
            return engine::Failure("expect [no] node takes a #node/path");
        }
        m_step.text = m_args[first + 1].text;
        return {};
    }
    // An even count of four or more means the word text, a first text and whole pairs of or with a
    // text, so at + 1 in the loop stays in range. Four arguments give one alternative and six give
    // two.
    if (what == "text" && !absent && m_args.size() >= 4 && m_args.size() % 2 == 0) {
        // expect text "A" or "B": either state a kill may leave.
        m_step.kind = StepKind::ExpectText;
        for (std::size_t at = 2; at < m_args.size(); at += 2) {
            if (m_args[at].kind != Token::Kind::Word || m_args[at].text != "or" ||
                m_args[at + 1].kind != Token::Kind::Quoted) {
                return engine::Failure("expect text \"A\" or \"B\" ...");
            }
            m_step.fields.emplace_back("or", m_args[at + 1].text);
        }
        return Text(1);
    }
    // The plain forms with one argument. A path instead of a quoted text gets this far too and is
    // refused by Text.
    if ((what == "text" || what == "file") && m_args.size() == first + 2) {
        if (what == "text") {
            m_step.kind = absent ? StepKind::ExpectNoText : StepKind::ExpectText;
        } else {
            m_step.kind = absent ? StepKind::ExpectNoFile : StepKind::ExpectFile;
        }
        return Text(first + 1);
    }
    return engine::Failure("expect [no] text|file \"...\", expect [no] node #path, expect covered #path, "
                           "expect [no] call NAME, "
                           "expect [no] room ..., "
                           "expect world N or expect log \"...\"");
}

// Reads the controls of the server. The verb is kept in text; its arguments become named fields,
// still as text, or go into file. The verb is itself argument 0, so the counts and indexes in this
// method include it.
engine::Status StepReader::Server()
{
    m_step.kind = StepKind::Server;
    if (m_args.empty() || m_args[0].kind != Token::Kind::Word) {
        return engine::Failure(
            "server fault|clock|seed|worlds|account|guild|war|battlefield|script|patch-entry|clear|socket|"
            "hits|announce|kickvote|monspawn "
            "...");
    }
    const std::string verb = m_args[0].text;
    m_step.text = verb;
    // Takes a word or a quoted text at an index the caller has already checked. With mayBeEmpty a
    // quoted "" passes, which patch-entry uses for its local path.
    auto value = [this](std::size_t index, bool mayBeEmpty) -> engine::Result<std::string> {
        const auto& token = m_args[index];
        if (token.kind == Token::Kind::Path) {
            return engine::Failure("expected a name or a \"text\", not #" + token.text);
        }
        if (token.text.empty() && !mayBeEmpty) {
            return engine::Failure("the name is empty");
        }
        return token.text;
    };
    if (verb == "fault") {
        if (m_args.size() < 3) {
            return engine::Failure("server fault TARGET "
                                   "delay|drop|refuse|garble|hold|lie|cut|flood|drip|swell [ms=N] [result=N] "
                                   "[times=N] [seed=N] [skip=N] [rows=N]");
        }
        auto target = value(1, false);
        if (!target) {
            return engine::Failure(target.Error());
        }
        m_step.fields = {{"target", target.Value()}, {"kind", m_args[2].text}};
        for (std::size_t at = 3; at < m_args.size(); ++at) {
            const auto& word = m_args[at].text;
            // Without an equals sign the key is the whole word and the amount is empty, which
            // ReadInteger refuses. server fault login delay ms=500 times=2 ends as target login,
            // kind delay, ms 500 and times 2. A minus sign passes, so result=-1 is valid.
            const auto equals = word.find('=');
            const std::string key = word.substr(0, equals);
            std::int64_t number = 0;
            const Token amount{Token::Kind::Word,
                               equals == std::string::npos ? std::string() : word.substr(equals + 1)};
            if (m_args[at].kind != Token::Kind::Word ||
                (key != "ms" && key != "result" && key != "times" && key != "seed" && key != "skip" &&
                 key != "rows") ||
                !ReadInteger(amount, number)) {
                return engine::Failure(
                    "a fault takes ms=N, result=N, times=N, seed=N, skip=N and rows=N, not " + word);
            }
            // The checked text is stored, not the number, and a key given twice makes two fields.
            m_step.fields.emplace_back(key, amount.text);
        }
        return {};
    }
    // This form has to come before the general one, which would take the word frozen for the time
    // to set.
    if (verb == "clock" && m_args.size() == 2 && m_args[1].kind == Token::Kind::Word &&
        m_args[1].text == "frozen") {
        m_step.fields = {{"frozen", "1"}};
        return {};
    }
    if (verb == "clock" || verb == "seed" || verb == "worlds" || verb == "account" || verb == "guild") {
        // The clock alone may have a third argument, the word frozen after its time.
        if (auto counted = Count(2, verb == "clock" ? 3 : 2); !counted) {
            return counted;
        }
        auto given = value(1, false);
        if (!given) {
            return engine::Failure(given.Error());
        }
        if (verb == "worlds" || verb == "seed") {
            int count = 0;
            // The number is read just to check its form; the field gets the text, under n for a
            // seed and under count for worlds.
            if (auto number = WholeNumber(1, count); !number) {
                return number;
            }
            m_step.fields = {{verb == "seed" ? "n" : "count", given.Value()}};
        } else if (verb == "clock") {
            m_step.fields = {{"now", given.Value()}};
            if (m_args.size() == 3) {
                if (m_args[2].kind != Token::Kind::Word || m_args[2].text != "frozen") {
                    return engine::Failure(
                        "server clock \"yyyy-MM-dd HH:mm:ss\" [frozen] or server clock frozen");
                }
                m_step.fields.emplace_back("frozen", "1");
            }
        } else {
            // The verb is account or guild here, and its argument is kept as a file and not as a
            // field.
            m_step.file = given.Value();
        }
        return {};
    }
    if (verb == "war") {
        // A wrong number of arguments gives an empty phase, which matches no state and so ends in
        // the same usage text.
        const std::string phase = m_args.size() == 2 ? m_args[1].text : std::string();
        if (phase != "nothing" && phase != "territory" && phase != "plunder" && phase != "clock") {
            return engine::Failure("server war nothing|territory|plunder|clock");
        }
        m_step.fields = {{"state", phase}};
        return {};
    }
    if (verb == "battlefield") {
        const char* usage = "server battlefield normal|ready|start|clock [bosses=N]";
        if (m_args.size() < 2 || m_args.size() > 3) {
            return engine::Failure(usage);
        }
        const std::string state = m_args[1].text;
        if (state != "normal" && state != "ready" && state != "start" && state != "clock") {
            return engine::Failure(usage);
        }
        m_step.fields = {{"state", state}};
        if (m_args.size() == 3) {
            const auto& word = m_args[2].text;
            std::int64_t number = 0;
            // The prefix bosses= has 7 characters, so bosses=3 leaves the 3, which must be a whole
            // number of zero or more.
            if (!word.starts_with("bosses=") ||
                !ReadInteger(Token{Token::Kind::Word, word.substr(7)}, number) || number < 0) {
                return engine::Failure(usage);
            }
            m_step.fields.emplace_back("bosses", word.substr(7));
        }
        return {};
    }
    if (verb == "script") {
        if (m_args.size() < 3 || m_args.size() > 4) {
            return engine::Failure("server script CALL FILE [times=N]");
        }
        auto call = value(1, false);
        auto file = value(2, false);
        if (!call || !file) {
            // When both are wrong, the error of the call is the one shown.
            return engine::Failure(!call ? call.Error() : file.Error());
        }
        m_step.fields = {{"call", call.Value()}};
        m_step.file = file.Value();
        if (m_args.size() == 4) {
            const auto& word = m_args[3].text;
            std::int64_t number = 0;
            // Zero is accepted here, while socket-drop asks for at least 1.
            if (!word.starts_with("times=") ||
                !ReadInteger(Token{Token::Kind::Word, word.substr(6)}, number) || number < 0) {
                return engine::Failure("a script takes times=N, not " + word);
            }
            m_step.fields.emplace_back("times", word.substr(6));
        }
        return {};
    }
    if (verb == "patch-entry") {
        if (auto counted = Count(3, 3); !counted) {
            return counted;
        }
        auto remote = value(1, false);
        // An empty local path is what a broken list may send.
        auto local = value(2, true);
        if (!remote || !local) {
            return engine::Failure(!remote ? remote.Error() : local.Error());
        }
        m_step.fields = {{"remote", remote.Value()}, {"local", local.Value()}};
        return {};
    }
    if (verb == "clear") {
        // The one argument counted is the verb, so clear takes nothing after it.
        return Count(1, 1);
    }
    if (verb == "socket") {
        const std::string state = m_args.size() == 2 ? m_args[1].text : std::string();
        // The size is tested first, so m_args[1] is not read when it is missing.
        if (m_args.size() != 2 || m_args[1].kind != Token::Kind::Word ||
            (state != "up" && state != "down" && state != "silent")) {
            return engine::Failure("server socket up|down|silent");
        }
        m_step.fields = {{"state", state}};
        return {};
    }
    if (verb == "hits") {
        return HitsControl();
    }
    if (verb == "socket-drop") {
        return SocketDropControl();
    }
    if (verb == "announce") {
        if (m_args.size() != 2 || m_args[1].kind != Token::Kind::Quoted || m_args[1].text.empty()) {
            return engine::Failure("server announce \"text\"");
        }
        m_step.fields = {{"text", m_args[1].text}};
        return {};
    }
    if (verb == "kickvote") {
        if (m_args.size() != 2 || m_args[1].kind != Token::Kind::Quoted || m_args[1].text.empty()) {
            return engine::Failure("server kickvote \"NICKNAME\"");
        }
        m_step.fields = {{"name", m_args[1].text}};
        return {};
    }
    if (verb == "monspawn") {
        // A game room's first member spawns the group and tells the room, as the
        // stage's own timers would.
        if (auto counted = Count(4, 4); !counted) {
            // The message from Count gives way to the usage text, and the one from WholeNumber
            // does so below.
            return engine::Failure("server monspawn MAP GROUP SPAWN");
        }
        const char* names[] = {"map", "group", "spawn"};
        // Argument 0 is the verb, so names is shifted by one: argument 1 is the map, 2 the group
        // and 3 the spawn.
        for (std::size_t at = 1; at < 4; ++at) {
            int number = 0;
            if (auto whole = WholeNumber(at, number); !whole) {
                return engine::Failure("server monspawn MAP GROUP SPAWN");
            }
            m_step.fields.emplace_back(names[at - 1], m_args[at].text);
        }
        return {};
    }
    return engine::Failure("unknown server control " + verb);
}

// Stores hold or release as the field state, next to the verb that Server has already put in text.
engine::Status StepReader::HitsControl()
{
    const std::string state = m_args.size() == 2 ? m_args[1].text : std::string();
    if (m_args.size() != 2 || m_args[1].kind != Token::Kind::Word ||
        (state != "hold" && state != "release")) {
        return engine::Failure("server hits hold|release");
    }
    m_step.fields = {{"state", state}};
    return {};
}

// The packet is stored as written and not compared with a list. When times is not given there is
// no such field, so whoever plays the step must cope with its absence.
engine::Status StepReader::SocketDropControl()
{
    const char* usage = "server socket-drop PACKET [times=N]";
    if (m_args.size() < 2 || m_args.size() > 3 || m_args[1].kind != Token::Kind::Word) {
        return engine::Failure(usage);
    }
    m_step.fields = {{"packet", m_args[1].text}};
    if (m_args.size() == 3) {
        const auto& word = m_args[2].text;
        std::int64_t number = 0;
        if (!word.starts_with("times=") || !ReadInteger(Token{Token::Kind::Word, word.substr(6)}, number) ||
            number < 1) {
            return engine::Failure(std::string(usage) + ": times is 1 or more");
        }
        m_step.fields.emplace_back("times", word.substr(6));
    }
    return {};
}

// A bare kill sets the kind and nothing else. A kill that waits for a file also puts the path in
// text and the delay, when one is given, in count.
engine::Status StepReader::Kill()
{
    m_step.kind = StepKind::Kill;
    if (m_args.empty()) {
        return {};
    }
    const char* usage = "kill, or kill when \"PATH\" changes [delay=MICROSECONDS]";
    if (m_args.size() < 3 || m_args.size() > 4 || m_args[0].kind != Token::Kind::Word ||
        m_args[0].text != "when" || m_args[2].kind != Token::Kind::Word || m_args[2].text != "changes") {
        return engine::Failure(usage);
    }
    if (auto path = Text(1); !path) {
        return path;
    }
    // An empty path would leave the step looking like a bare kill, which does not set text.
    if (m_step.text.empty() || m_step.text.ends_with('/')) {
        return engine::Failure("kill when \"PATH\" changes: the path names a file");
    }
    if (m_args.size() == 4) {
        const auto& word = m_args[3].text;
        std::int64_t delay = 0;
        // The upper limit is ten seconds. It also keeps the value within an int, so the cast below
        // is exact.
        if (!word.starts_with("delay=") || !ReadInteger(Token{Token::Kind::Word, word.substr(6)}, delay) ||
            delay < 0 || delay > 10'000'000) {
            return engine::Failure(std::string(usage) + ": the delay is up to 10000000 microseconds");
        }
        m_step.count = static_cast<int>(delay);
    }
    return {};
}

// Picks the form by the command word and sets the kind with what belongs to it. include, client
// and the if ending of a tap do not get here, because ParseLines takes them out first. A command
// that matches nothing reaches the error at the end.
engine::Status StepReader::Read(std::string_view command)
{
    engine::Status counted;
    if (command == "tap") {
        m_step.kind = StepKind::Tap;
        if (counted = Count(1, 2); !counted) {
            return counted;
        }
        // The kind is tested as well as the text, so a label that reads "world" is not taken for
        // the keyword.
        if (m_args.size() == 2 && m_args[0].kind == Token::Kind::Word && m_args[0].text == "world") {
            // tap world #node/path: an object of the 3D world, which the game ray casts.
            if (m_args[1].kind != Token::Kind::Path || m_args[1].text.empty()) {
                return engine::Failure("tap world takes a #node/path");
            }
            m_step.target.kind = JourneyTarget::Kind::World;
            m_step.target.value = m_args[1].text;
            return {};
        }
        if (m_args.size() == 2) {
            // tap #under/this "Label": the same text may stand elsewhere too.
            if (m_args[0].kind != Token::Kind::Path || m_args[0].text.empty() ||
                m_args[1].kind != Token::Kind::Quoted) {
                return engine::Failure("tap #node/path \"Label text\" taps a label under that node");
            }
            m_step.target.within = m_args[0].text;
            // Target leaves within as it was set on the line above, and the label goes into value.
            return Target(1);
        }
        return Target(0);
    }
    if (command == "press") {
        m_step.kind = StepKind::Press;
        if (counted = Count(1, 1); !counted) {
            return counted;
        }
        return Word(0);
    }
    if (command == "drag") {
        m_step.kind = StepKind::Drag;
        if (counted = Count(3, 6); !counted) {
            return counted;
        }
        // drag ... [SECONDS] tapping TARGET: a second finger taps that target meanwhile.
        std::size_t plain = m_args.size();
        // In drag "A" 0 -200 0.5 tapping "B" there are six arguments and tapping stands at index
        // 4. Target(5) reads B, and plain drops to 4, so the 0.5 is still seen as the time.
        // Without tapping, five or six arguments are an error.
        if (plain >= 5 && m_args[plain - 2].kind == Token::Kind::Word &&
            m_args[plain - 2].text == "tapping") {
            // Target writes into m_step.target and nowhere else, so the tapped target is read
            // first and copied to alsoTapped. Reading the dragged one at index 0 then overwrites
            // it; the other order would lose the dragged target.
            if (auto tapped = Target(plain - 1); !tapped) {
                return tapped;
            }
            m_step.alsoTapped = m_step.target;
            plain -= 2;
        } else if (plain > 4) {
            return engine::Failure("drag TARGET DX DY [SECONDS] [tapping TARGET]");
        }
        if (auto target = Target(0); !target) {
            return target;
        }
        if (!ReadNumber(m_args[1], m_step.delta.x) || !ReadNumber(m_args[2], m_step.delta.y)) {
            return engine::Failure("drag TARGET DX DY [SECONDS]: the distance is in UI units");
        }
        // The default comes first, and a fourth plain argument replaces it.
        m_step.seconds = kDefaultDragSeconds;
        return plain == 4 ? Seconds(3, m_step.seconds) : engine::Status();
    }
    if (command == "hold") {
        m_step.kind = StepKind::Hold;
        if (counted = Count(2, 2); !counted) {
            return counted;
        }
        if (auto key = Word(0); !key) {
            return key;
        }
        return Seconds(1, m_step.seconds);
    }
    if (command == "background" || command == "foreground") {
        m_step.kind = StepKind::Background;
        // Both commands share one kind, so the text is what tells them apart.
        m_step.text = command;
        return Count(0, 0);
    }
    if (command == "scroll") {
        m_step.kind = StepKind::Wheel;
        // The message from Count is dropped for one that shows the whole form.
        if (!Count(2, 2)) {
            return engine::Failure("scroll TARGET NOTCHES");
        }
        // The notches go into delta.y and may be negative or fractional.
        if (!ReadNumber(m_args[1], m_step.delta.y)) {
            return engine::Failure("scroll TARGET NOTCHES: the notches are a number");
        }
        return Target(0);
    }
    if (command == "resize") {
        m_step.kind = StepKind::Resize;
        if (!Count(2, 2)) {
            return engine::Failure("resize WIDTH HEIGHT: two whole numbers of pixels");
        }
        int width = 0;
        int height = 0;
        // WholeNumber lets zero through, so the test for at least one pixel is made here.
        if (!WholeNumber(0, width) || !WholeNumber(1, height) || width < 1 || height < 1) {
            return engine::Failure("resize WIDTH HEIGHT: two whole numbers of pixels");
        }
        // The size travels in the pair of floats that drag uses for its distance. A float holds
        // whole numbers exactly up to 16777216.
        m_step.delta = {static_cast<float>(width), static_cast<float>(height)};
        return {};
    }
    if (command == "type") {
        m_step.kind = StepKind::Type;
        if (counted = Count(1, 1); !counted) {
            return counted;
        }
        return Text(0);
    }
    if (command == "wait") {
        return Wait();
    }
    if (command == "expect") {
        return Expect();
    }
    if (command == "server") {
        return Server();
    }
    if (command == "shot") {
        m_step.kind = StepKind::Shot;
        if (counted = Count(1, 1); !counted) {
            return counted;
        }
        return Word(0);
    }
    if (command == "seed") {
        m_step.kind = StepKind::Seed;
        std::int64_t seed = 0;
        // A negative seed is refused here, while monkey accepts one. The test against INT32_MAX
        // comes before the cast, so no seed is cut short.
        if (m_args.size() != 1 || !ReadInteger(m_args[0], seed) || seed < 0 || seed > INT32_MAX) {
            return engine::Failure("seed N: a whole number");
        }
        m_step.seed = static_cast<std::int32_t>(seed);
        return {};
    }
    if (command == "store") {
        m_step.kind = StepKind::Store;
        if (m_args.size() != 1 || m_args[0].kind != Token::Kind::Word ||
            (m_args[0].text != "complete" && m_args[0].text != "fail" && m_args[0].text != "cancel")) {
            return engine::Failure("store complete|fail|cancel");
        }
        m_step.text = m_args[0].text;
        return {};
    }
    if (command == "remember") {
        m_step.kind = StepKind::Remember;
        if (m_args.size() < 2 || m_args[0].kind != Token::Kind::Word) {
            return engine::Failure("remember NAME #node/path, or remember NAME unit|place|look \"NAME\"");
        }
        // In the first form text holds the node's path, so the name is kept as a field in both
        // forms.
        m_step.fields = {{"name", m_args[0].text}};
        if (m_args.size() == 2 && m_args[1].kind == Token::Kind::Path && !m_args[1].text.empty()) {
            m_step.text = m_args[1].text;
            return {};
        }
        // "place" keeps where the units stand, not their HP; "look" what their models wear.
        if (m_args.size() == 3 && m_args[1].kind == Token::Kind::Word &&
            (m_args[1].text == "unit" || m_args[1].text == "place" || m_args[1].text == "look")) {
            // The count says what is kept of the unit: 0 for unit, 1 for place, 2 for look.
            m_step.count = m_args[1].text == "place" ? 1 : m_args[1].text == "look" ? 2 : 0;
            // Exactly three arguments reach this call, so UnitOptions finds the name at index 2
            // and no conditions after it.
            return UnitOptions(2, false);
        }
        return engine::Failure("remember NAME #node/path, or remember NAME unit|place|look \"NAME\"");
    }
    if (command == "kill") {
        return Kill();
    }
    if (command == "units") {
        m_step.kind = StepKind::Units;
        return Count(0, 0);
    }
    if (command == "widgets" || command == "restart") {
        m_step.kind = command == "widgets" ? StepKind::Widgets : StepKind::Restart;
        return Count(0, 0);
    }
    if (command == "monkey") {
        m_step.kind = StepKind::Monkey;
        if (counted = Count(2, 4); !counted) {
            return counted;
        }
        if (m_args.size() > 2) {
            // Three arguments pass Count but are refused here, since sparing needs its text.
            if (m_args.size() != 4 || m_args[2].text != "sparing" || m_args[2].kind != Token::Kind::Word) {
                return engine::Failure("monkey SEED COUNT [sparing \"TEXT\"]");
            }
            if (auto read = Text(3); !read) {
                return read;
            }
        }
        std::int64_t seed = 0;
        std::int64_t count = 0;
        // The range is that of a signed 32-bit number, so a seed such as -5 is valid and the cast
        // below is exact.
        if (!ReadInteger(m_args[0], seed) || seed < INT32_MIN || seed > INT32_MAX) {
            return engine::Failure("monkey SEED COUNT: the seed is a whole number");
        }
        if (!ReadInteger(m_args[1], count) || count < 0 || count > 1'000'000) {
            return engine::Failure("monkey SEED COUNT: the count is a whole number up to 1000000");
        }
        m_step.seed = static_cast<std::int32_t>(seed);
        m_step.count = static_cast<int>(count);
        return {};
    }
    return engine::Failure("unknown command " + std::string(command));
}

} // namespace

// Writes the conditions in the words RoomOptions reads, in a fixed order. A number below zero
// counts as not given and is left out. Type 0, map 3 and members 2, with nothing else given, read
// as room game map 3 members 2.
std::string RoomCheck::Describe() const
{
    std::string text = "room";
    if (type >= 0) {
        text += type == 0 ? " game" : type == 1 ? " chat" : " guild";
    }
    for (const auto& [name, value] :
         {std::pair<const char*, int>{"map", map}, {"group", group}, {"members", members}}) {
        if (value >= 0) {
            text += fmt::format(" {} {}", name, value);
        }
    }
    if (!with.empty()) {
        text += " with \"" + with + "\"";
    }
    return text;
}

// Writes the conditions in the words UnitOptions reads, in a fixed order whatever order the
// journey used. A near is written with its reach even when the line gave none, so the text can
// show a number that the line lacks.
std::string UnitCheck::Describe() const
{
    std::string text = "unit \"" + name + "\"";
    if (near) {
        text += fmt::format(" near {} {} {}", point.x, point.y, radius);
    }
    if (hp >= 0) {
        text += fmt::format(" hp {}", hp);
    }
    if (above >= 0) {
        text += fmt::format(" hp above {}", above);
    }
    // Matches the values from UnitOptions, 1 for full and 0 for hurt; below zero, neither was
    // asked for.
    if (full >= 0) {
        text += full == 1 ? " full" : " hurt";
    }
    if (!skill.empty()) {
        text += " using \"" + skill + "\"";
    }
    if (geared) {
        text += " geared";
    }
    if (!dressedAs.empty()) {
        text += " dressed as " + dressedAs;
    }
    if (inView) {
        text += " in view";
    }
    return text;
}

// Writes a target as a journey line does: #menu/play, world #tower, or a label in quotes with its
// node before it, as in #menu "Play". The node in within is written for a label and left out for
// the other two kinds.
std::string JourneyTarget::Describe() const
{
    if (kind == Kind::Path) {
        return "#" + value;
    }
    if (kind == Kind::World) {
        return "world #" + value;
    }
    return (within.empty() ? "" : "#" + within + " ") + "\"" + value + "\"";
}

namespace {

// Shared steps nest a little (a town entry inside a stage entry), never in a loop.
constexpr int kMaxIncludeDepth = 4;

// Declared ahead of its body because ParseInclude and ParseLines call each other.
engine::Result<std::vector<JourneyStep>>
ParseLines(std::string_view text, const JourneyIncludeReader& readInclude, int firstClient, int depth);

engine::Result<std::vector<JourneyStep>>
ParseInclude(const std::vector<Token>& args, const JourneyIncludeReader& readInclude, int client, int depth)
{
    if (args.size() != 1) {
        return engine::Failure("include NAME");
    }
    const auto& name = args[0].text;
    // The reader is a callable that may be empty; calling it then would throw, so an include
    // becomes an ordinary error.
    if (!readInclude) {
        return engine::Failure(fmt::format("include {}: no file can be read here", name));
    }
    // The journey itself has depth 0, so includes may nest four deep and a fifth level fails. The
    // limit also ends a text that includes itself, which would otherwise recurse without end.
    if (depth >= kMaxIncludeDepth) {
        return engine::Failure(
            fmt::format("include {}: includes nest deeper than {}", name, kMaxIncludeDepth));
    }
    auto text = readInclude(name);
    if (!text) {
        return engine::Failure(fmt::format("include {}: {}", name, text.Error()));
    }
    auto steps = ParseLines(text.Value(), readInclude, client, depth + 1);
    if (!steps) {
        return engine::Failure(fmt::format("include {}, {}", name, steps.Error()));
    }
    for (auto& step : steps.Value()) {
        // The inner call has already named the steps of deeper includes, and a filled name is
        // kept. includedFrom is therefore the innermost text, the one whose lines step.line
        // counts.
        if (step.includedFrom.empty()) {
            step.includedFrom = name;
        }
    }
    return steps;
}

// Adds the steps in reading order, with those of an include standing where its line stood. Lines
// count from 1, and number starts afresh for an included text.
engine::Result<std::vector<JourneyStep>>
ParseLines(std::string_view text, const JourneyIncludeReader& readInclude, int firstClient, int depth)
{
    std::vector<JourneyStep> steps;
    // `client N` alone switches the client of the lines after it.
    int client = firstClient;
    int number = 0;
    std::size_t start = 0;
    for (bool last = false; !last;) {
        const auto end = text.find('\n', start);
        // The last line needs no newline. end + 1 then wraps round to 0, but the loop ends before
        // start is used again. An empty text makes one pass with an empty line and gives an empty
        // list.
        last = end == std::string_view::npos;
        const auto line = text.substr(start, last ? std::string_view::npos : end - start);
        start = end + 1;
        ++number;
        auto tokens = Tokenize(line);
        if (!tokens) {
            return engine::Failure(fmt::format("line {}: {}", number, tokens.Error()));
        }
        // Blank lines and comments give no tokens. number has already moved on, so later errors
        // still name the right line.
        if (tokens.Value().empty()) {
            continue;
        }
        const auto& words = tokens.Value();
        if (words[0].kind != Token::Kind::Word) {
            return engine::Failure(fmt::format("line {}: a line starts with a command", number));
        }
        JourneyStep step;
        step.line = number;
        step.client = client;
        std::size_t command = 0;
        if (words[0].text == "client") {
            std::int64_t chosen = 0;
            if (words.size() < 2 || !ReadInteger(words[1], chosen) || chosen < 1 ||
                chosen > kJourneyClients) {
                return engine::Failure(
                    fmt::format("line {}: client N [COMMAND ...], N from 1 to {}", number, kJourneyClients));
            }
            if (words.size() == 2) {
                // client belongs to this call, so a switch inside an included text does not reach
                // the lines after the include.
                client = static_cast<int>(chosen);
                continue;
            }
            // client N COMMAND ...: this line alone plays on that client.
            step.client = static_cast<int>(chosen);
            // In client 2 tap "Play" the words are client, 2, tap and the text, so the command
            // stands at index 2 and its arguments begin at 3.
            command = 2;
            if (words[command].kind != Token::Kind::Word) {
                return engine::Failure(fmt::format("line {}: a command follows client N", number));
            }
        }
        std::vector<Token> args(words.begin() + static_cast<std::ptrdiff_t>(command) + 1, words.end());
        if (words[command].text == "include") {
            // With step.client passed on, client 2 include town plays the whole text on client 2,
            // except where that text names a client itself.
            auto included = ParseInclude(args, readInclude, step.client, depth);
            if (!included) {
                return engine::Failure(fmt::format("line {}: {}", number, included.Error()));
            }
            for (auto& each : included.Value()) {
                steps.push_back(std::move(each));
            }
            continue;
        }
        // tap TARGET if text "...": a prompt that the game shows only by chance.
        if (words[command].text == "tap" && args.size() >= 4) {
            // tap "OK" if text "Sale" has four arguments, so the tail starts at index 1. It is cut
            // off before StepReader sees the line, since Count(1, 2) would refuse it, and "OK"
            // alone is left.
            const auto tail = args.end() - 3;
            if (tail[0].kind == Token::Kind::Word && tail[0].text == "if" &&
                tail[1].kind == Token::Kind::Word && tail[1].text == "text" &&
                tail[2].kind == Token::Kind::Quoted) {
                step.onlyIfText = tail[2].text;
                args.erase(tail, args.end());
            }
        }
        // Errors from StepReader carry no place, so the line number is put in front here.
        if (auto read = StepReader(step, args).Read(words[command].text); !read) {
            return engine::Failure(fmt::format("line {}: {}", number, read.Error()));
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

} // namespace

engine::Result<std::vector<JourneyStep>> ParseJourney(std::string_view text,
                                                      const JourneyIncludeReader& readInclude)
{
    // Lines before the first client N play on client 1, and depth 0 leaves the full number of
    // include levels.
    return ParseLines(text, readInclude, 1, 0);
}

} // namespace solvane::playtest
