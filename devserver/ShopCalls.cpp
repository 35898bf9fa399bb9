// The shop: its catalogue (the server's own shop chart, which the client never reads),
// the banner and package pictures, purchases for in-game currencies and the mystery
// box. What an account bought of a row is kept in its "shop" entry, so that one-time
// rows, daily limits, timed rows and package days hold across restarts.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "devserver/Ledger.h"
#include "devserver/Refusals.h"
#include "devserver/Rules.h"
#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"
#include "engine/io/Files.h"
#include "engine/render/Png.h"
#include "engine/scene/Bundle.h"

namespace devserver {
namespace {

constexpr const char* kShopSheet = "SHOP_ROW";
constexpr const char* kGambleSheet = "SHOP_GAMBLE";
constexpr const char* kMysterySheet = "MYSTERY_REWARD";
// The key of an account's item table, for both the room checks and the adding of drawn pieces.
constexpr int kItemTable = 4;
// Also the fallback wherever a character carries no "Slot Index".
constexpr int kSlotCount = 3;

// Tabs as the rows carry them (the tab number + 1).
constexpr int kGearTab = 1;
// The top of the sold range and the jewel tab share the number 7. Tab 8 is not sold, and the
// friend tab, 9, lies outside the range, so range checks have to name it separately.
constexpr int kLastSoldTab = 7;
constexpr int kJewelTab = 7;
// The goods of the shop's friend column, sold for friendship points.
constexpr int kFriendTab = 9;

// Price types of the rows.
constexpr int kCashPrice = 2;
// Doubles as the fallback for a price row without a "PriceType", so such a row is refused like one
// marked unpriced.
constexpr int kNoPrice = 255;

// Goods types with a meaning of their own.
constexpr int kItemGoods = 0;
constexpr int kFirstStoneGoods = 7;
constexpr int kLastStoneGoods = 11;
constexpr int kOdinGoods = 15;
// GoodsResource gives 0 for this type, because its resource is drawn only at the grant; checks for
// grantable goods must therefore name it themselves.
constexpr int kRandomHalconGoods = 16;
constexpr int kStoneBundleGoods = 36;
// The first of kElements neighbouring resources, 101 to 105, which are the same ones the stone
// goods 7 to 11 map to.
constexpr int kFireHalcon = 101;
constexpr int kElements = 5;

// The plus club: while it is bought, odin bought in the jewel tab comes with a tenth more.
constexpr int kPlusClubRow = 6711;
// Applied in whole numbers, so the extra is rounded down: 25 bought gives 2 more.
constexpr int kPlusClubPercent = 10;

constexpr int kMysteryKeyRow = 301001;
constexpr int kMysteryOdinRow = 301002;
constexpr int kMysteryKey = 501;
constexpr int kFakeDrops = 3;

// The resource a goods type grants; 0 for goods that are no resource.
int GoodsResource(int goods)
{
    static const std::map<int, int> kResources = {
        {1, 301},  {2, 204}, {3, 201}, {4, 202},  {5, 203},  {6, 1},
        {12, 401}, {14, 4},  {15, 2},  {28, 110}, {35, 501},
    };
    // Stone goods lie side by side, as do their resources: 7 gives 101 and 11 gives 105. Moving
    // either range means changing the offset too.
    if (goods >= kFirstStoneGoods && goods <= kLastStoneGoods) {
        return goods + 94;
    }
    const auto found = kResources.find(goods);
    return found == kResources.end() ? 0 : found->second;
}

// Turns a class number into its bit in an item's "iClass" mask: 1 gives 1, 2 gives 2, 3 gives 4, 4
// gives 8. Numbers below 1 also give 1, which keeps the shift count from going negative.
int ClassCode(int classId)
{
    return classId >= 2 ? 1 << (classId - 1) : 1;
}

// The regular pieces of the character's class (no set, no book), in chart order.
std::vector<int> ClassPieces(const Charts& charts, const engine::Json& character)
{
    const int classCode = ClassCode(IntOf(character, "Class ID"));
    std::vector<int> pieces;
    for (const auto& item : charts.Sheet("JQ_ITEM_CHART").Items()) {
        const int mask = Charts::Int(item, "iClass");
        // The mask may hold several classes: a piece with mask 3 suits classes 1 and 2 but not
        // class 3, whose bit is 4.
        if (Charts::Int(item, "btType") == 0 && Charts::Int(item, "btBook") == 0 &&
            Charts::Int(item, "iSetGroup") == 0 && (mask & classCode) == classCode) {
            pieces.push_back(Charts::Int(item, "iID"));
        }
    }
    return pieces;
}

// The grade rows of a gamble group, in chart order.
std::vector<const engine::Json*> GambleRows(const Charts& charts, int gambleGroup)
{
    // The pointers lead into the sheet itself instead of to copies, so they hold only while the
    // sheet's rows stay in place.
    std::vector<const engine::Json*> rows;
    for (const auto& row : charts.Sheet(kGambleSheet).Items()) {
        if (Charts::Int(row, "iGambleGroupID") == gambleGroup) {
            rows.push_back(&row);
        }
    }
    return rows;
}

std::string Text(std::int64_t value)
{
    return engine::ToText(value);
}

// The smallest date: an instance row with it shows no countdown.
std::string SmallestDate()
{
    return engine::DateTime::FromTicks(0).ToString();
}

// Whole days since tick 0. Days change at midnight and not 24 hours after a buy, so 23:59 and
// 00:01 two minutes later are one day apart.
std::int64_t DayOf(std::int64_t ticks)
{
    return ticks / engine::TimeSpan::TicksPerDay;
}

// ---- Pictures ----

struct Rgb {
    // Channels run from 0 to 1; PaintStrip scales them to bytes.
    float r, g, b;
};

// A picture of a shop strip: a gradient, a band of discs and a sash, enough to tell
// the pictures apart on screen.
std::vector<std::uint8_t> PaintStrip(int width, int height, Rgb top, Rgb bottom, Rgb accent)
{
    // Filled with 255 because put writes only the three colour bytes; the fourth, alpha, keeps
    // this value and the picture stays opaque.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 255);
    auto put = [&](int x, int y, Rgb c) {
        auto* p = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
        // Clamped before the cast, since converting a float outside the byte's range is undefined.
        // The cast cuts off the fraction, so 0.5 becomes 127.
        p[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f);
        p[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f);
        p[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f);
    };
    // Everything scales with the height: a strip 150 high has discs of radius 27 spaced 67.5
    // apart.
    const float radius = static_cast<float>(height) * 0.18f;
    for (int y = 0; y < height; ++y) {
        // Runs from 0 in the top line to 1 in the bottom one. The lower bound of 1 keeps a picture
        // of a single line from dividing by zero.
        const float t = static_cast<float>(y) / static_cast<float>(std::max(1, height - 1));
        const Rgb shade{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                        top.b + (bottom.b - top.b) * t};
        for (int x = 0; x < width; ++x) {
            Rgb c = shade;
            // Discs along the middle line, one every two and a half radii.
            const float spacing = radius * 2.5f;
            // The centre of the cell that x falls in. With a spacing of 67.5, x = 100 is in cell
            // 1, whose centre is 101.25.
            const float cx = (std::floor(static_cast<float>(x) / spacing) + 0.5f) * spacing;
            const float cy = static_cast<float>(height) * 0.5f;
            if (std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy) < radius) {
                c = accent;
            }
            // A diagonal sash over the left end.
            const int sash = x + y - height / 2;
            // Tested after the disc, so the sash covers it. At height 150 it spans x 76 to 104 in
            // the top line and moves one pixel left with each line down.
            if (sash > 0 && sash < height / 5) {
                c = {1.0f, 1.0f, 1.0f};
            }
            put(x, y, c);
        }
    }
    return engine::EncodePng(width, height, pixels);
}

// shopId depends on the type: a banner has a small number of its own and names its package in
// link, while a package picture has the package's number here, such as 6701, and a link of 0.
struct ShopPicture {
    const char* fileName;
    int type;
    int shopId;
    const char* sku;
    int link;
    int width;
    int height;
    Rgb top, bottom, accent;
};

// Banners (type 0) lead to a package row; package pictures (type 1) belong to a
// package's store product.
const ShopPicture kPictures[] = {
    {"shop_banner_starter",
     0,
     1,
     "",
     6701,
     880,
     150,
     {0.9f, 0.5f, 0.2f},
     {0.5f, 0.2f, 0.1f},
     {1.0f, 0.85f, 0.3f}},
    {"shop_banner_monthly",
     0,
     2,
     "",
     6702,
     880,
     150,
     {0.2f, 0.5f, 0.9f},
     {0.1f, 0.2f, 0.5f},
     {0.7f, 0.9f, 1.0f}},
    {"shop_banner_plus",
     0,
     3,
     "",
     6711,
     880,
     150,
     {0.5f, 0.2f, 0.7f},
     {0.2f, 0.1f, 0.3f},
     {0.95f, 0.75f, 0.25f}},
    {"shop_package_starter",
     1,
     6701,
     "package_starter",
     0,
     880,
     330,
     {0.95f, 0.6f, 0.3f},
     {0.6f, 0.25f, 0.1f},
     {1.0f, 0.9f, 0.4f}},
    {"shop_package_monthly",
     1,
     6702,
     "package_monthly",
     0,
     880,
     330,
     {0.3f, 0.6f, 0.95f},
     {0.1f, 0.25f, 0.6f},
     {0.8f, 0.95f, 1.0f}},
    {"shop_package_plus",
     1,
     6711,
     "package_plus_club",
     0,
     880,
     330,
     {0.6f, 0.3f, 0.8f},
     {0.25f, 0.1f, 0.4f},
     {1.0f, 0.8f, 0.3f}},
};

} // namespace

// ---- Catalogue ----

std::optional<engine::Json> Rules::CatalogueRow(int id) const
{
    // Searches the chart only, in order, so the first row with the ID wins. The result is a
    // separate copy with each value turned to text, which callers may change without touching the
    // chart.
    for (const auto& row : m_charts.Sheet(kShopSheet).Items()) {
        if (Charts::Int(row, "ID") == id) {
            auto plain = engine::Json::Object();
            for (const auto& [key, value] : row.Members()) {
                plain.Set(key, Charts::Text(row, key));
            }
            return plain;
        }
    }
    return std::nullopt;
}

// Joins the rows of the play modes, packages, arena and raid with the chart's. With an account,
// one-time rows it has already bought are switched off; with null, no account's buys are looked
// at.
std::vector<engine::Json> Rules::ShopRowsFor(const Account* account) const
{
    // The order matters to ShopRow, which takes the first row with a matching ID: a row from these
    // groups comes before a chart row of the same number.
    auto rows = ModeShopRows();
    const auto packages = PackageShopRows();
    rows.insert(rows.end(), packages.begin(), packages.end());
    const auto arenaRows = ArenaShopRows();
    rows.insert(rows.end(), arenaRows.begin(), arenaRows.end());
    const auto raidRows = RaidShopRows();
    rows.insert(rows.end(), raidRows.begin(), raidRows.end());
    for (const auto& chartRow : m_charts.Sheet(kShopSheet).Items()) {
        // Dereferenced without a check because the ID was just read from the same sheet, so the
        // lookup finds a row.
        auto row = *CatalogueRow(Charts::Int(chartRow, "ID"));
        // A bought one-time row stays in the list with "Enable" 0 instead of being left out.
        if (account != nullptr && IntOf(row, "OnlyOnece") != 0 &&
            IntOf(account->shop[row["ID"].Text()], "count") > 0) {
            row.Set("Enable", "0");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Finds rows of any group, where CatalogueRow knows only the chart. It builds the whole list for
// each call, and since it passes no account, bought one-time rows are not switched off in its
// result.
std::optional<engine::Json> Rules::ShopRow(int id) const
{
    for (auto& row : ShopRowsFor(nullptr)) {
        if (IntOf(row, "ID") == id) {
            return std::move(row);
        }
    }
    return std::nullopt;
}

// Turns the account's kept buys into the state shown beside the rows. "DailyBuyCount" has three
// meanings, chosen by the kind of row: the full limit for a timed row, the days left for a
// package, and today's buys for the others.
std::vector<engine::Json> Rules::ShopInstanceRows(const Account& account) const
{
    const std::int64_t now = NowTicks();
    std::vector<engine::Json> rows;
    for (const auto& [id, bought] : account.shop.Members()) {
        // The statue's buff and the play modes' rows are sold outside the catalogue.
        const int rowId = engine::TryParseInt(id).value_or(0);
        // The chart is asked first; only an ID it lacks costs the building of the full list in
        // ShopRow.
        auto row = CatalogueRow(rowId);
        if (!row) {
            row = ShopRow(rowId);
        }
        // A kept buy whose row no longer exists is left out of the reply, but its entry stays in
        // the account.
        if (!row) {
            continue;
        }
        std::string enable = SmallestDate();
        std::string start = SmallestDate();
        std::int64_t count = 0;
        // Tested before the package group, so a row with both counts as timed. ShopRowRefusal
        // gives "ResetTime" the same precedence, and the two must agree or the screen would show a
        // different state from the one enforced.
        if (IntOf(*row, "ResetTime") > 0) {
            enable = engine::DateTime::FromTicks(LongOf(bought, "enable")).ToString();
            count = IntOf(*row, "DailyLimit");
        } else if (IntOf(*row, "PackageGroupID") > 0) {
            // A package of days: its count is the days left of the last buy.
            const std::int64_t days = DayOf(now) - DayOf(LongOf(bought, "start"));
            // With a "DailyLimit" of 30 and a buy on day 100, day 100 shows 30, day 110 shows 20,
            // and from day 130 on the lower bound holds it at 0.
            count = std::max<std::int64_t>(0, IntOf(*row, "DailyLimit") - days);
        } else if (LongOf(bought, "day") == DayOf(now)) {
            // Reached only if the last buy was today; otherwise the count stays 0, so a daily
            // limit renews without anything having to reset the entry.
            count = LongOf(bought, "dayCount");
        }
        // GrantShopRow notes a start for each kind of row, so this date is not limited to
        // packages.
        if (LongOf(bought, "start") > 0) {
            start = engine::DateTime::FromTicks(LongOf(bought, "start")).ToString();
        }
        rows.push_back(Row({{"ID", id},
                            {"DailyBuyCount", Text(count)},
                            {"EnableTime", enable},
                            {"PackageStart", start},
                            {"PackageLevel", "0"}}));
    }
    return rows;
}

// Sends the whole shop in one reply. The tables are added without names, so their order is what
// tells them apart: result, rows, the account's buys, draws, entry costs, tabs.
Reply Rules::LoadShop(const CallContext& context)
{
    const Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    // The draws' amounts by gamble group, one row per group and tab.
    std::map<std::pair<int, int>, std::pair<int, int>> gambles;
    // Several rows may share a tab and group; try_emplace keeps one entry for them, with a
    // smallest and largest count of 1.
    for (const auto& row : m_charts.Sheet(kShopSheet).Items()) {
        const int group = Charts::Int(row, "GambleGroupID");
        if (group > 0) {
            gambles.try_emplace({Charts::Int(row, "TabIndex"), group}, 1, 1);
        }
    }
    auto draws = ModeShopDraws();
    for (const auto& [key, counts] : gambles) {
        draws.push_back(Row({{"TabIndex", Text(key.first)},
                             {"GambleGroupID", Text(key.second)},
                             {"CountMIN", Text(counts.first)},
                             {"CountMAX", Text(counts.second)}}));
    }
    // The screen's tabs that the catalogue sells in; the jewel tab carries the event mark.
    std::set<int> sold;
    // The set drops repeated tabs and sorts them. Friend goods on tab 9 can be bought but do not
    // appear in this list.
    for (const auto& row : m_charts.Sheet(kShopSheet).Items()) {
        const int tab = Charts::Int(row, "TabIndex");
        if (tab >= kGearTab && tab <= kLastSoldTab) {
            sold.insert(tab);
        }
    }
    std::vector<engine::Json> tabs;
    for (const int tab : sold) {
        tabs.push_back(Row({{"TabID", Text(tab)}, {"Active", tab == kJewelTab ? "1" : "0"}}));
    }
    Reply reply;
    reply.ResultRow(0);
    reply.Table(ShopRowsFor(account));
    reply.Table(ShopInstanceRows(*account));
    reply.Table(draws);
    reply.Table(DailyEntryCosts());
    reply.Table(tabs);
    return reply;
}

// ---- Pictures ----

engine::Status Rules::PrepareShopPictures()
{
    // Created first, since the bundles below are written straight into it; a failure here or in a
    // write ends the work and is handed to the caller.
    const auto folder = m_setup.state / "web";
    if (auto made = engine::CreateDirectories(folder); !made) {
        return made;
    }
    // Each picture is painted once and written twice, under its plain name and with "_EN" added.
    // The asset inside a bundle has the same name as its file.
    for (const auto& picture : kPictures) {
        const auto png =
            PaintStrip(picture.width, picture.height, picture.top, picture.bottom, picture.accent);
        for (const std::string& name :
             {std::string(picture.fileName), std::string(picture.fileName) + "_EN"}) {
            engine::BundleWriter writer;
            writer.AddAsset(name, engine::AssetKind::Picture, png);
            if (auto written = writer.Write(folder / name); !written) {
                return written;
            }
        }
    }
    return {};
}

// Lists the pictures by the names PrepareShopPictures writes into the "web" folder, so both must
// keep using kPictures. "Index" counts from 1 in table order, so reordering the table renumbers
// the entries.
Reply Rules::LoadBanner(const CallContext&)
{
    std::vector<engine::Json> rows;
    int index = 1;
    for (const auto& picture : kPictures) {
        rows.push_back(Row({{"ID", Text(picture.shopId)},
                            {"FileName", picture.fileName},
                            {"SKU", picture.sku},
                            {"URL", m_setup.baseAddress + "/web"},
                            {"Type", Text(picture.type)},
                            {"Version", "1"},
                            {"Index", Text(index++)},
                            {"Link", Text(picture.link)},
                            {"Label", ""}}));
    }
    return std::move(Reply().Table(std::move(rows)));
}

// ---- Purchases ----

std::optional<int> Rules::ShopRowRefusal(Account& account, const engine::Json& character,
                                         const engine::Json& row, const engine::Json& priceRow,
                                         bool store) const
{
    // The fallback is -1 because 0 is a real type: a row without a goods type would otherwise pass
    // as item goods.
    const int goods = IntOf(row, "GoodsType", -1);
    const int tab = IntOf(row, "TabIndex");
    // Element rows of a bundle are sold only through their bundle, so they pass while off.
    const bool elementRow = IntOf(row, "iUseClientGroup") > 0;
    const bool grantable = goods == kItemGoods || goods == kRandomHalconGoods || GoodsResource(goods) > 0;
    // The price comes from priceRow, which for an element row is its bundle, while limits and kept
    // buys below are those of the row itself.
    const int priceType = IntOf(priceRow, "PriceType", kNoPrice);
    const bool soldTab = (tab >= kGearTab && tab <= kLastSoldTab) || tab == kFriendTab;
    // These rows cannot be bought this way at all, whatever the account holds. The last test ties
    // the price to the path: cash rows pass only with store set, and rows in game currencies only
    // without it.
    if (!soldTab || !grantable || (IntOf(row, "Enable") == 0 && !elementRow) || priceType == kNoPrice ||
        (priceType == kCashPrice) != store) {
        return Code(ShopPurchaseRefusal::Unknown);
    }
    const auto& bought = account.shop[row["ID"].Text()];
    const std::int64_t now = NowTicks();
    // "count" runs over the whole life of the account, unlike "dayCount".
    if (IntOf(row, "OnlyOnece") != 0 && LongOf(bought, "count") > 0) {
        return Code(ShopPurchaseRefusal::NotNow);
    }
    if (IntOf(row, "ResetTime") > 0 && now < LongOf(bought, "enable")) {
        return Code(ShopPurchaseRefusal::NotNow);
    }
    const int limit = IntOf(row, "DailyLimit");
    // A package with a limit of 30 bought on day 100 is refused up to day 129 and can be bought
    // again on day 130, the day ShopInstanceRows first shows 0 days left.
    if (IntOf(row, "PackageGroupID") > 0 && IntOf(row, "ResetTime") == 0) {
        // A package of days cannot be bought again while days are left.
        if (LongOf(bought, "start") > 0 && DayOf(now) - DayOf(LongOf(bought, "start")) < limit) {
            return Code(ShopPurchaseRefusal::NotNow);
        }
    } else if (limit > 0 && IntOf(row, "ResetTime") == 0 && LongOf(bought, "day") == DayOf(now) &&
               LongOf(bought, "dayCount") >= limit) {
        // A limit of 0 means no daily limit. "dayCount" is only compared if the last buy was
        // today, so with a limit of 3 the fourth buy of a day is refused and the next day starts
        // afresh.
        return Code(ShopPurchaseRefusal::NotNow);
    }
    // Skipped for store purchases, whose cash price is not held as a resource of the account.
    if (!store && ResourceCount(account, PriceResource(priceType)) < LongOf(priceRow, "PriceValue")) {
        return Code(ShopPurchaseRefusal::NotNow);
    }
    // All pieces must fit at once: with room for 50 and 48 held, a row of 2 passes and a row of 3
    // is refused. Checking here, before any payment, means nothing is spent on pieces without a
    // place.
    if (goods == kItemGoods) {
        const int slot = IntOf(character, "Slot Index", kSlotCount);
        const auto held = RowsOfSlot(account, kItemTable, slot).size();
        if (static_cast<std::int64_t>(held) + LongOf(row, "Count") > LongOf(character, "Inven MAX")) {
            return Code(ShopPurchaseRefusal::Unknown);
        }
    }
    return std::nullopt;
}

// Draws the grade by the group's rates, then a piece of the class with equal chances. The new row
// is only returned; the caller decides whether it enters the item table, which lets the mystery
// box show pieces it does not grant.
std::optional<engine::Json> Rules::DrawClassPiece(const engine::Json& character, int gambleGroup)
{
    const std::vector<int> pieces = ClassPieces(m_charts, character);
    std::vector<double> rates;
    std::vector<int> grades;
    for (const auto& row : GambleRows(m_charts, gambleGroup)) {
        rates.push_back(Charts::Number(*row, "fRate"));
        grades.push_back(Charts::Int(*row, "btGrade"));
    }
    // Both draws need something to choose from, so this has to come before them.
    if (pieces.empty() || rates.empty()) {
        return std::nullopt;
    }
    // rates and grades are filled in step, so the index drawn from one fits the other.
    const int grade = grades[WeightedDraw(rates)];
    const int itemId = pieces[static_cast<std::size_t>(m_draws.Next(static_cast<int>(pieces.size())))];
    return NewItemRow(itemId, IntOf(character, "Slot Index", kSlotCount), grade);
}

// Grants the goods, notes the buy, saves and answers with the new state. It neither checks nor
// charges, so ShopRowRefusal and the payment must come first.
Reply Rules::GrantShopRow(Account& account, const engine::Json& character, const engine::Json& row)
{
    const int goods = IntOf(row, "GoodsType");
    const std::int64_t count = LongOf(row, "Count");
    std::vector<engine::Json> items;
    if (goods == kItemGoods) {
        // Each piece is drawn by itself, so pieces of one buy can differ in item and grade. The
        // row is copied into the table before it is moved into the reply; the other order would
        // store an emptied row.
        for (std::int64_t i = 0; i < count; ++i) {
            if (auto item = DrawClassPiece(character, IntOf(row, "GambleGroupID"))) {
                account.Rows(kItemTable).Add(*item);
                items.push_back(std::move(*item));
            }
        }
    } else {
        int resource = GoodsResource(goods);
        if (goods == kRandomHalconGoods) {
            resource = kFireHalcon + m_draws.Next(kElements);
        }
        std::int64_t amount = count + LongOf(row, "iBonusCount");
        // The tenth is taken from "Count" alone, not from the bonus: 300 with a bonus of 30 gives
        // 330, and the club makes it 360.
        if (goods == kOdinGoods && IntOf(row, "TabIndex") == kJewelTab &&
            LongOf(account.shop[Text(kPlusClubRow)], "start") > 0) {
            amount += count * kPlusClubPercent / 100;
        }
        // SetResource is given the new total, not the difference, hence the current count is added
        // in.
        SetResource(account, resource, ResourceCount(account, resource) + amount, NowText());
    }

    // Note the buy.
    const std::int64_t now = NowTicks();
    // The first buy of a row finds no object here and starts an empty one, whose counts then read
    // as 0.
    auto& bought = account.shop.Member(row["ID"].Text());
    if (!bought.IsObject()) {
        bought = engine::Json::Object();
    }
    bought.Set("count", Text(LongOf(bought, "count") + 1));
    // Must be read before "day" is overwritten below; otherwise yesterday's count would pass for
    // today's. A "dayCount" of 3 from yesterday becomes 1 with this buy.
    const std::int64_t dayCount = LongOf(bought, "day") == DayOf(now) ? LongOf(bought, "dayCount") : 0;
    bought.Set("day", Text(DayOf(now)));
    bought.Set("dayCount", Text(dayCount + 1));
    // Each buy moves the start, so a package's days run from the latest one.
    bought.Set("start", Text(now));
    if (IntOf(row, "ResetTime") > 0) {
        // Whole seconds, so the countdown shows round times.
        const std::int64_t second = now - now % engine::TimeSpan::TicksPerSecond;
        // "ResetTime" is in minutes. ShopRowRefusal compares this moment with the clock, and
        // ShopInstanceRows sends it as the countdown's end.
        bought.Set("enable", Text(second + IntOf(row, "ResetTime") * engine::TimeSpan::TicksPerMinute));
    }
    // Has to come before the save, so that the new seed is set by the time the accounts are
    // written.
    KeepDrawState();
    SaveAccounts();

    Reply reply;
    reply.ResultRow(0);
    reply.Table(ResourceRows(account));
    reply.Table(ShopInstanceRows(account));
    // Sent even when empty, as for resource goods, so that the table after it keeps its place.
    reply.Table(items);
    reply.Table({Row({{"Levelup Mail", "0"}})});
    return reply;
}

// Buys a chart row for a game currency: find the character and row, settle which row holds the
// price, check, charge, grant. Rows of the play modes are not found here, because only the chart
// is searched.
Reply Rules::PurchaseShopRow(const CallContext& context)
{
    Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    const engine::Json* character = CharacterBySerial(*account, context.Long("lCharNo").value_or(0));
    const auto row = CatalogueRow(static_cast<int>(context.Long("iShopID").value_or(0)));
    if (character == nullptr || !row) {
        return std::move(Reply().ResultRow(Code(ShopPurchaseRefusal::Unknown)));
    }
    // A bundle's element row is priced by its bundle.
    auto priceRow = row;
    // "iUseClientGroup" holds the ID of the bundle's own row. If the chart lacks that row,
    // priceRow becomes empty and the purchase is refused just below.
    if (IntOf(*row, "iUseClientGroup") > 0) {
        priceRow = CatalogueRow(IntOf(*row, "iUseClientGroup"));
    }
    // The bundle itself is refused, since it is bought by way of one of its element rows. The test
    // for an empty priceRow must stay ahead of the calls that dereference it.
    if (!priceRow || IntOf(*row, "GoodsType") == kStoneBundleGoods) {
        return std::move(Reply().ResultRow(Code(ShopPurchaseRefusal::Unknown)));
    }
    // Passing false marks this as a purchase in game currency, so rows with a cash price are
    // turned down.
    if (const auto refusal = ShopRowRefusal(*account, *character, *row, *priceRow, false)) {
        return std::move(Reply().ResultRow(*refusal));
    }
    // Charged only after every check has passed. The save follows inside GrantShopRow, so price,
    // goods and noted buy are written together.
    Spend(*account, PriceResource(IntOf(*priceRow, "PriceType")), LongOf(*priceRow, "PriceValue"), NowText());
    return GrantShopRow(*account, *character, *row);
}

// ---- Mystery box ----

Reply Rules::MysteryReward(const CallContext& context)
{
    // The draw names only the character.
    const std::int64_t characterSerial = context.Long("lCharNo").value_or(0);
    // The search is limited to the caller's world and goes by the character's serial, as no
    // account is given.
    Account* account = m_accounts.FindIf([&](const Account& candidate) {
        return candidate.world == context.world && HasCharacter(candidate, characterSerial);
    });
    // With no account named in the call, the token must match the one derived from the found
    // account's GameDb. An unknown character and a wrong token get the same answer.
    if (account == nullptr || context.Text("TOKEN") != GameDbToken(account->GameDb())) {
        return Reply(-1);
    }
    const engine::Json* character = CharacterBySerial(*account, characterSerial);
    const int shopId = static_cast<int>(context.Long("iShopID").value_or(0));
    const auto row = CatalogueRow(shopId);
    // Only the two box rows are accepted; any other chart row is refused even though it exists.
    if (character == nullptr || !row || (shopId != kMysteryKeyRow && shopId != kMysteryOdinRow)) {
        return std::move(Reply().ResultRow(Code(MysteryRefusal::Unknown)));
    }
    const int currency = shopId == kMysteryKeyRow ? kMysteryKey : kOdin;
    if (ResourceCount(*account, currency) < LongOf(*row, "PriceValue")) {
        return std::move(Reply().ResultRow(
            Code(shopId == kMysteryKeyRow ? MysteryRefusal::KeyShort : MysteryRefusal::OdinShort)));
    }
    // A free place is required whatever comes up, because the draw may give a piece and its
    // outcome is not known before the price is paid.
    const int slot = IntOf(*character, "Slot Index", kSlotCount);
    if (static_cast<std::int64_t>(RowsOfSlot(*account, kItemTable, slot).size()) >=
        LongOf(*character, "Inven MAX")) {
        return std::move(Reply().ResultRow(Code(MysteryRefusal::Unknown)));
    }
    const auto& odds = m_charts.Sheet(kMysterySheet).Items();
    // A gear row whose piece this character cannot be given (no piece of its class, or
    // no grade row of its group) never comes up, as a fake or as the reward.
    const bool hasPieces = !ClassPieces(m_charts, *character).empty();
    auto givable = [&](const engine::Json& reward) {
        return Charts::Int(reward, "btType") != 1 ||
               (hasPieces && !GambleRows(m_charts, Charts::Int(reward, "iGambleGroupID")).empty());
    };
    std::vector<double> rates;
    double total = 0.0;
    for (const auto& reward : odds) {
        // One rate is pushed per row, including rows that cannot be given, so that an index into
        // rates is also an index into odds. Negative rates count as 0.
        rates.push_back(givable(reward) ? std::max(0.0, Charts::Number(reward, "fRate")) : 0.0);
        total += rates.back();
    }
    // Asked before the payment, so a character for whom nothing can come up keeps its key or odin.
    if (std::none_of(odds.begin(), odds.end(), givable)) {
        return std::move(Reply().ResultRow(Code(MysteryRefusal::Unknown)));
    }
    if (total <= 0.0) {
        // Rates all 0: every row that can be given is as likely.
        for (std::size_t i = 0; i < odds.size(); ++i) {
            // With three rows of which the second cannot be given, the rates become 1, 0, 1 and
            // the other two have even chances.
            rates[i] = givable(odds[i]) ? 1.0 : 0.0;
        }
    }
    // The last refusal lies above this line; from here on the call pays out and answers with
    // success.
    Spend(*account, currency, LongOf(*row, "PriceValue"), NowText());
    // One drop as the box shows it; the real one is granted.
    auto drop = [&](const engine::Json& reward, bool fake) {
        auto result = Row({{"HIT", Text(Charts::Int(reward, "btHit"))},
                           {"Fake", fake ? "1" : "0"},
                           {"Type", Text(Charts::Int(reward, "btType"))},
                           {"ID", Text(Charts::Int(reward, "iValue"))},
                           {"Count", Text(Charts::Int(reward, "iCount"))},
                           {"Grade", Text(Charts::Int(reward, "btGrade"))},
                           {"GUID", "0"}});
        // For gear, the item and grade come from a draw of the character's class and replace those
        // of the reward row. A fake takes the same draw but keeps GUID "0" and is not added to the
        // items.
        if (Charts::Int(reward, "btType") == 1) {
            auto piece = DrawClassPiece(*character, Charts::Int(reward, "iGambleGroupID"));
            if (!piece) {
                return result;
            }
            result.Set("ID", (*piece)["Item ID"].Text());
            result.Set("Grade", (*piece)["Grade"].Text());
            if (!fake) {
                result.Set("GUID", (*piece)["GUID"].Text());
                account->Rows(kItemTable).Add(*piece);
            }
        } else if (!fake) {
            // For rewards other than gear, "iValue" is the number of the resource itself.
            const int resource = Charts::Int(reward, "iValue");
            SetResource(*account, resource, ResourceCount(*account, resource) + Charts::Int(reward, "iCount"),
                        NowText());
        }
        return result;
    };
    std::vector<engine::Json> drops;
    // Fakes use the same rates as the reward, and the granted drop comes last in the table. Each
    // fake also uses up draws, so changing their number changes what a given seed grants.
    for (int i = 0; i < kFakeDrops; ++i) {
        drops.push_back(drop(odds[WeightedDraw(rates)], true));
    }
    drops.push_back(drop(odds[WeightedDraw(rates)], false));
    KeepDrawState();
    SaveAccounts();

    Reply reply;
    reply.ResultRow(0);
    reply.Table(drops);
    reply.Table(ResourceRows(*account));
    return reply;
}

// Reduces the generator's state to a single number that can be kept: a new seed is drawn, the
// generator restarts from it and the accounts store it. A generator built from the kept seed then
// continues with the same draws as this one. Call it after the draws and before SaveAccounts.
void Rules::KeepDrawState()
{
    const std::int32_t seed = m_draws.Next();
    // The running generator must restart too; if only the seed were stored, its next draws would
    // differ from those of one built from that seed.
    m_draws = engine::Random(seed);
    m_accounts.SetDrawSeed(seed);
}

} // namespace devserver
