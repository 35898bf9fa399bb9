// The pictures the hub's banner popup downloads: two banners painted here, each
// stored as a one-picture bundle under the state folder's "web" folder, where the file
// host serves it, in a Korean and an "_EN" copy. Beside them the localization patch
// that points the guide addresses at this server's own pages. The button-image call
// lists them all.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/GuidePages.h"
#include "devserver/Rules.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Png.h"
#include "engine/scene/Bundle.h"

namespace devserver {

namespace {

constexpr int kWidth = 640;
constexpr const char* kGuideText = "guide_text";
constexpr int kLocalizationType = 101;
constexpr int kHeight = 320;

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

class Canvas {
public:
    Canvas() : m_pixels(static_cast<std::size_t>(kWidth * kHeight * 4), 255) {}

    void Put(int x, int y, Rgb c, float alpha = 1.0f)
    {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) {
            return;
        }
        auto* p = &m_pixels[static_cast<std::size_t>((y * kWidth + x) * 4)];
        const Rgb old{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
        const Rgb mixed = Mix(old, c, std::clamp(alpha, 0.0f, 1.0f));
        p[0] = static_cast<std::uint8_t>(std::clamp(mixed.r, 0.0f, 1.0f) * 255.0f);
        p[1] = static_cast<std::uint8_t>(std::clamp(mixed.g, 0.0f, 1.0f) * 255.0f);
        p[2] = static_cast<std::uint8_t>(std::clamp(mixed.b, 0.0f, 1.0f) * 255.0f);
    }

    // A vertical gradient from top to bottom.
    void Gradient(Rgb top, Rgb bottom)
    {
        for (int y = 0; y < kHeight; ++y) {
            const Rgb c = Mix(top, bottom, static_cast<float>(y) / (kHeight - 1));
            for (int x = 0; x < kWidth; ++x) {
                Put(x, y, c);
            }
        }
    }

    // A disc with a soft edge.
    void Disc(float cx, float cy, float radius, Rgb c, float alpha = 1.0f)
    {
        for (int y = static_cast<int>(cy - radius - 2); y <= static_cast<int>(cy + radius + 2); ++y) {
            for (int x = static_cast<int>(cx - radius - 2); x <= static_cast<int>(cx + radius + 2); ++x) {
                const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
                Put(x, y, c, alpha * std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
            }
        }
    }

    // Everything below a sine-shaped ridge line.
    void Hill(float base, float height, float waves, float phase, Rgb c)
    {
        for (int x = 0; x < kWidth; ++x) {
            const float ridge =
                base - height * (0.5f + 0.5f * std::sin(x * waves / kWidth * 6.2832f + phase));
            for (int y = std::max(0, static_cast<int>(ridge)); y < kHeight; ++y) {
                Put(x, y, c);
            }
        }
    }

    // A filled polygon, by the even-odd rule.
    void Polygon(const std::vector<std::pair<float, float>>& points, Rgb c)
    {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                bool inside = false;
                for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const auto [xi, yi] = points[i];
                    const auto [xj, yj] = points[j];
                    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) {
                        inside = !inside;
                    }
                }
                if (inside) {
                    Put(x, y, c);
                }
            }
        }
    }

    std::vector<std::uint8_t> Png() const { return engine::EncodePng(kWidth, kHeight, m_pixels); }

private:
    std::vector<std::uint8_t> m_pixels;
};

// The festival banner: a golden crown over a purple evening with sparkles.
std::vector<std::uint8_t> PaintFestival()
{
    Canvas canvas;
    canvas.Gradient({0.24f, 0.12f, 0.42f}, {0.78f, 0.36f, 0.3f});
    for (int i = 0; i < 40; ++i) {
        const float x = static_cast<float>((i * 157) % kWidth);
        const float y = static_cast<float>((i * 89) % (kHeight - 80));
        canvas.Disc(x, y, 1.5f + (i % 3), {1.0f, 0.95f, 0.7f}, 0.8f);
    }
    canvas.Hill(300.0f, 40.0f, 1.5f, 0.3f, {0.2f, 0.1f, 0.28f});
    const Rgb gold{0.98f, 0.78f, 0.25f};
    canvas.Polygon({{230, 210}, {410, 210}, {430, 100}, {375, 150}, {320, 70}, {265, 150}, {210, 100}}, gold);
    canvas.Polygon({{228, 212}, {412, 212}, {412, 236}, {228, 236}}, {0.9f, 0.62f, 0.18f});
    canvas.Disc(320, 66, 12, {0.95f, 0.3f, 0.35f});
    canvas.Disc(210, 96, 9, {0.35f, 0.6f, 0.95f});
    canvas.Disc(430, 96, 9, {0.35f, 0.6f, 0.95f});
    return canvas.Png();
}

// The news banner: a morning over green hills with the sun and a road.
std::vector<std::uint8_t> PaintNews()
{
    Canvas canvas;
    canvas.Gradient({0.36f, 0.6f, 0.92f}, {0.86f, 0.92f, 0.98f});
    canvas.Disc(520, 80, 46, {1.0f, 0.92f, 0.55f}, 0.35f);
    canvas.Disc(520, 80, 34, {1.0f, 0.88f, 0.45f});
    canvas.Disc(140, 70, 26, {1.0f, 1.0f, 1.0f}, 0.9f);
    canvas.Disc(175, 62, 32, {1.0f, 1.0f, 1.0f}, 0.9f);
    canvas.Disc(212, 74, 22, {1.0f, 1.0f, 1.0f}, 0.9f);
    canvas.Hill(230.0f, 50.0f, 1.2f, 1.0f, {0.36f, 0.58f, 0.32f});
    canvas.Hill(270.0f, 36.0f, 2.1f, 2.4f, {0.44f, 0.68f, 0.34f});
    canvas.Polygon({{300, 320}, {360, 320}, {334, 250}, {326, 250}}, {0.86f, 0.76f, 0.55f});
    return canvas.Png();
}

struct WebBanner {
    const char* fileName;
    int type;
    int link;
    std::vector<std::uint8_t> (*paint)();
};

// Type 4 leads to a package of the shop, type 3 to a package of the item collection
// (the link's digits: category 1, group 1, set 1, every class). Both kinds keep their
// version in the client's settings, so the client downloads each once.
const WebBanner kBanners[] = {
    {"town_festival", 4, 6711, &PaintFestival},
    {"town_news", 3, 1010107, &PaintNews},
};

} // namespace

engine::Status Rules::PrepareWebBanners()
{
    const auto folder = m_setup.state / "web";
    if (auto made = engine::CreateDirectories(folder); !made) {
        return made;
    }
    for (const auto& banner : kBanners) {
        const auto png = banner.paint();
        for (const std::string& name : {std::string(banner.fileName), std::string(banner.fileName) + "_EN"}) {
            engine::BundleWriter writer;
            writer.AddAsset(name, engine::AssetKind::Picture, png);
            if (auto written = writer.Write(folder / name); !written) {
                return written;
            }
        }
    }
    // The patch names this server's address, which changes from run to run: a newer
    // version makes the client fetch it again rather than keep an older run's copy.
    const std::string table = GuideAddressTable(m_setup.baseAddress);
    engine::BundleWriter writer;
    writer.AddAsset(kGuideText, engine::AssetKind::Text, engine::ByteVector(table.begin(), table.end()));
    if (auto written = writer.Write(folder / kGuideText); !written) {
        return written;
    }
    const auto since2020 =
        std::chrono::system_clock::now().time_since_epoch() - std::chrono::seconds(1577836800);
    m_guideTextVersion = static_cast<int>(
        std::max<std::int64_t>(1, std::chrono::duration_cast<std::chrono::seconds>(since2020).count()));
    return {};
}

Reply Rules::LoadButtonImages(const CallContext&)
{
    std::vector<engine::Json> rows;
    int id = 1;
    for (const auto& banner : kBanners) {
        const std::string label = "text_key_ui_town_news";
        rows.push_back(Row({{"ID", std::to_string(id)},
                            {"FileName", banner.fileName},
                            {"SKU", ""},
                            {"URL", m_setup.baseAddress + "/web"},
                            {"Type", std::to_string(banner.type)},
                            {"Version", "1"},
                            {"Index", std::to_string(id)},
                            {"Link", std::to_string(banner.link)},
                            {"Label", label}}));
        ++id;
    }
    rows.push_back(Row({{"ID", std::to_string(id)},
                        {"FileName", kGuideText},
                        {"SKU", ""},
                        {"URL", m_setup.baseAddress + "/web"},
                        {"Type", std::to_string(kLocalizationType)},
                        {"Version", std::to_string(m_guideTextVersion)},
                        {"Index", std::to_string(id)},
                        {"Link", "0"},
                        {"Label", ""}}));
    return std::move(Reply().Table(std::move(rows)));
}

} // namespace devserver
