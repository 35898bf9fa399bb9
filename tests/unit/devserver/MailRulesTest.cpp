// The stand-in's mailbox and gold gifts over real HTTP: collecting once, expiry,
// the gift rules from the formula rows, the day's limits on the server clock and
// returned gifts.

#include "SocialServer.h"

namespace {

using namespace social;

std::string Resources(int gold, int odin)
{
    return R"("tables": {"2": [{"Type": "1", "Count": ")" + std::to_string(gold) +
           R"(", "MaxTime": "2020-01-01 00:00:00"}, {"Type": "2", "Count": ")" + std::to_string(odin) +
           R"(", "MaxTime": "2020-01-01 00:00:00"}]})";
}

class MailRulesTest : public SocialServerTest {
protected:
    std::vector<Fields> Mail(const std::string& account)
    {
        return Rows(Call("jq_load_mail", {{"TOKEN", "01"}, {"lAccNo", account}}), 1);
    }

    // One mail of the account collected by account "by" with character "character".
    engine::Json Collect(const std::string& by, const std::string& character, const std::string& guid)
    {
        const std::string data = R"([{"v2":"device","v3":")" + by + R"(","v4":")" + character +
                                 R"(","v5":")" + guid + R"(","v6":"0"}])";
        return Call("jq_mail_getreward", {{"TOKEN", "01"}, {"DATA", data}});
    }

    engine::Json Send(const std::string& from, int kind, const std::string& to, int count,
                      const std::string& mailNo = "0")
    {
        return Call("jq_send_gold", {{"TOKEN", "01"},
                                     {"lSendAccNo", from},
                                     {"btMailType", std::to_string(kind)},
                                     {"strMailType", "text_key_ui_send_gold_basic_msg"},
                                     {"lReceiveAccNo", to},
                                     {"strTitle", ""},
                                     {"strMessage", ""},
                                     {"iResourceID", "1"},
                                     {"iShopID", "0"},
                                     {"iCount", std::to_string(count)},
                                     {"lMailNo", mailNo}});
    }
};

// The result of one element of a collection's "DATA".
std::string PartResult(const engine::Json& reply)
{
    return engine::Base64DecodeText(reply["DATA"][0]["table0"][0]["Result"].Text()).value_or("");
}

TEST_F(MailRulesTest, MailIsCollectedOnceAndExpires)
{
    const std::string ann = Prepare("ann", "Ann", Resources(100, 0) + R"(, "characters": [{"slot": 0}],
        "mail": [{"Mail Type": 4, "Resource ID": 1, "Count": 500},
                 {"Mail Type": 4, "Resource ID": 2, "Count": 5, "minutes": 2}])");
    const std::string bo = Prepare("bo", "Bo", R"("characters": [{"slot": 0}])");
    const std::string character = CharacterOf(ann);
    const auto mail = Mail(ann);
    ASSERT_EQ(mail.size(), 2u);
    // The soonest expiry first.
    EXPECT_EQ(mail[0].at("Count"), "5");
    const std::string gold = mail[1].at("GUID");

    EXPECT_EQ(PartResult(Collect(bo, CharacterOf(bo), gold)), "-1");
    EXPECT_EQ(PartResult(Collect(ann, CharacterOf(bo), gold)), "-1");
    EXPECT_EQ(PartResult(Collect(ann, character, "424242")), "-1");
    const auto collected = Collect(ann, character, gold);
    EXPECT_EQ(PartResult(collected), "0");
    EXPECT_EQ(engine::Base64DecodeText(collected["DATA"][0]["table1"][0]["Count"].Text()), "500");
    EXPECT_EQ(engine::Base64DecodeText(collected["DATA"][0]["table3"][0]["GUID"].Text()), gold);
    EXPECT_EQ(engine::Base64DecodeText(collected["DATA"][0]["table4"][0]["Count"].Text()), "600");
    // A repeated collection (an answer that went astray) pays nothing more.
    Restart();
    const auto again = Collect(ann, character, gold);
    EXPECT_EQ(PartResult(again), "0");
    EXPECT_TRUE(again["DATA"][0]["table1"].Items().empty());
    EXPECT_EQ(engine::Base64DecodeText(again["DATA"][0]["table3"][0]["GUID"].Text()), gold);
    EXPECT_EQ(LoadedResource(Server(), ann, "1"), "600");

    // Three minutes on the odin mail has gone, from the load and from a collection.
    const std::string odin = Mail(ann)[0].at("GUID");
    SetClock("2030-01-10 09:33:00");
    EXPECT_EQ(PartResult(Collect(ann, character, odin)), "-2");
    EXPECT_TRUE(Mail(ann).empty());
    EXPECT_EQ(TopResult(Call("jq_mail_getreward", {{"TOKEN", "01"}, {"DATA", "not rows"}})), "-1");
}

TEST_F(MailRulesTest, GiftsFollowTheFormulaRowsAndTheDaysLimits)
{
    const std::string ann =
        Prepare("ann", "Ann", Resources(150000, 100) + R"(, "characters": [{"slot": 0, "level": 10}])");
    const std::string bo =
        Prepare("bo", "Bo", Resources(0, 15) + R"(, "characters": [{"slot": 1, "level": 3}])");
    const std::string low =
        Prepare("low", "Low", Resources(5000, 100) + R"(, "characters": [{"slot": 0, "level": 9}])");

    struct Case {
        const char* what;
        std::string from;
        int kind;
        std::string to;
        int count;
        const char* result;
    };
    const std::vector<Case> refused = {
        {"below the least level", low, 100, bo, 1000, "-10"},
        {"not a whole step", ann, 100, bo, 1500, "-1"},
        {"no step", ann, 100, bo, 0, "-1"},
        {"past the maximum", ann, 100, bo, 101000, "-1"},
        {"to oneself", ann, 100, ann, 1000, "-1"},
        {"to nobody", ann, 100, "424242", 1000, "-1"},
        {"not a gift kind", ann, 4, bo, 1000, "-1"},
        {"a return of no gift", bo, 102, ann, 1000, "-1"},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(Result(Send(c.from, c.kind, c.to, c.count)), c.result) << c.what;
    }

    // The receiver pays: Ann's gold goes, her odin stays; Bo pays 20 odin on collecting.
    const auto sent = Send(ann, 100, bo, 2000);
    EXPECT_EQ(Result(sent), "0");
    EXPECT_EQ(LoadedResource(Server(), ann, "1"), "148000");
    EXPECT_EQ(LoadedResource(Server(), ann, "2"), "100");
    auto mail = Mail(bo);
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0].at("Mail Type"), "100");
    EXPECT_EQ(mail[0].at("Send AccountNo"), ann);
    EXPECT_EQ(mail[0].at("Send Nickname"), "Ann");
    EXPECT_EQ(mail[0].at("Count"), "2000");
    const std::string boCharacter = CharacterOf(bo, 1);
    EXPECT_EQ(PartResult(Collect(bo, boCharacter, mail[0].at("GUID"))), "-2") << "15 odin for a fee of 20";
    Prepare("bo", "Bo", Resources(0, 25) + R"(, "characters": [{"slot": 1, "level": 3}])");
    // The account was made anew, so the gift is sent again.
    EXPECT_EQ(Result(Send(ann, 100, bo, 2000)), "0");
    mail = Mail(bo);
    EXPECT_EQ(PartResult(Collect(bo, CharacterOf(bo, 1), mail[0].at("GUID"))), "0");
    EXPECT_EQ(LoadedResource(Server(), bo, "1"), "2000");
    EXPECT_EQ(LoadedResource(Server(), bo, "2"), "5");

    // The sender pays: 10 odin, refused without it; Bo returns it for free.
    EXPECT_EQ(Result(Send(ann, 101, bo, 1000)), "0");
    EXPECT_EQ(LoadedResource(Server(), ann, "2"), "90");
    const std::string gift = Mail(bo)[0].at("GUID");
    EXPECT_EQ(Result(Send(bo, 103, ann, 2000, gift)), "-1") << "another count";
    EXPECT_EQ(Result(Send(bo, 102, ann, 1000, gift)), "-1") << "another kind";
    EXPECT_EQ(Result(Send(bo, 103, ann, 1000, gift)), "0");
    EXPECT_TRUE(Mail(bo).empty());
    // The same return again (its answer went astray) is done, and sends nothing more;
    // another count for that gift is still refused.
    Restart();
    EXPECT_EQ(Result(Send(bo, 103, ann, 1000, gift)), "0");
    EXPECT_EQ(Result(Send(bo, 103, ann, 2000, gift)), "-1");
    const auto returned = Mail(ann);
    ASSERT_EQ(returned.size(), 1u);
    EXPECT_EQ(returned[0].at("Mail Type"), "103");
    EXPECT_EQ(PartResult(Collect(ann, CharacterOf(ann), returned[0].at("GUID"))), "0");
    EXPECT_EQ(LoadedResource(Server(), ann, "1"), "146000");

    // Ann has sent 5,000 today: 96,000 more passes the day's 100,000. Bo, made anew,
    // has received 3,000, so 98,000 more passes his.
    EXPECT_EQ(Result(Send(ann, 100, bo, 96000)), "-11");
    const std::string cy =
        Prepare("cy", "Cy", Resources(200000, 2000) + R"(, "characters": [{"slot": 0, "level": 10}])");
    EXPECT_EQ(Result(Send(cy, 101, bo, 98000)), "-12");
    EXPECT_EQ(LoadedResource(Server(), cy, "1"), "200000");
    Restart();
    EXPECT_EQ(Result(Send(ann, 100, bo, 95000)), "0");
    // A new server day starts both counts again.
    SetClock("2030-01-11 00:00:05");
    EXPECT_EQ(Result(Send(cy, 101, bo, 100000)), "0");
    EXPECT_EQ(LoadedResource(Server(), cy, "2"), "1000");
    EXPECT_EQ(Result(Send(cy, 101, bo, 1000)), "-11");
    EXPECT_EQ(Result(Send(ann, 100, bo, 52000)), "-2");
    EXPECT_EQ(Result(Send(low, 101, ann, 1000)), "-10");
}

} // namespace
