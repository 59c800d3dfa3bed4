// The catalogue "games.json" read into the model: which games are advertised and in what order, which
// catalogues fail the parse and with what message, store links and package identifiers; and the
// module's JSON and Base64 helpers.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "services/crosspromo/cp_game.h"
#include "services/crosspromo/cp_game_json.h"
#include "services/crosspromo/cp_model.h"
#include "services/crosspromo/cp_utils.h"
#include "support/engine_fixture.h"

namespace CrossPromotion {
namespace {

// Builds small catalogues as text, parses them into a CPModel and checks what the model then
// advertises. The model finds its own entry by comparing applicationId with the package
// identifiers listed, then resolves the advertised names against the other games. A failed parse
// returns false with a message and leaves the previous result in place. The later tests work
// without a model, on single Game objects and on the file and Base64 functions.
constexpr const char* kThisApp = "org.pomelia.game";

// A catalogue listing this application, advertising `advertised` (JSON array text), with `games` (JSON
// objects text, comma-separated) after it.
std::string Catalogue(const std::string& advertised, const std::string& games, const std::string& self = "") {
    // The extra fields in self land inside this application's object straight after the advertised
    // list, so a non-empty self must begin with a comma.
    return R"({"Games": [{"Name": "Pomelia", "PlayStoreBundle": "org.pomelia.game", "AdvertisedGamesAndroid": )" +
           advertised + self + "}" + (games.empty() ? "" : ", " + games) + "]}";
}

// The last two entries can be looked up by name but not advertised: one has no package identifier,
// and the other's contains characters that would add a parameter to a store link.
const std::string kThreeGames =
    R"({"Name": "A", "PlayStoreBundle": "com.maker.a", "IconName": "a.png"},
       {"Name": "B", "PlayStoreBundle": "com.maker.b", "IconName": "b.png", "Description": "Bee"},
       {"Name": "C", "PlayStoreBundle": "com.maker.c", "IconName": "c.png"},
       {"Name": "NoBundle", "IconName": "n.png"},
       {"Name": "BadBundle", "PlayStoreBundle": "com.maker.x&id=evil", "IconName": "x.png"})";

class CatalogueParse : public eng::test::EngineTest {
protected:
    // Creates the model on first use and then returns the same one, so a test can parse twice into
    // it. The application identifier is set before any parse, because without it the catalogue's
    // own entry could not be found.
    CPModel& Model() {
        if (!model_) {
            model_ = engine().CreateObject("Model")->Add<CPModel>();
            model_->applicationId = kThisApp;
        }
        return *model_;
    }
    // Reads the names in the model's order, so comparing the list checks the order as well as the
    // selection.
    std::vector<std::string> Advertised() {
        std::vector<std::string> names;
        for (const GamePtr& g : Model().gamesToAdvertise) names.push_back(g->Name);
        return names;
    }
    CPModel* model_ = nullptr;
};

TEST_F(CatalogueParse, AdvertisedGamesKeepCatalogueOrderAndThoseWithoutAUsableBundleAreSkipped) {
    std::string error;
    ASSERT_TRUE(Model().ParseDataFile(
        Catalogue(R"([{"format": "Icon", "gameName": "C"}, {"format": "Banner", "gameName": "NoBundle"},
                      {"gameName": "A"}, {"format": 3, "gameName": "BadBundle"}, {"gameName": "B"}])",
                  kThreeGames),
        error))
        << error;
    // The order is that of the advertised list, C, A, B, and not that of the Games array. A game
    // without a usable identifier is dropped without failing the parse, unlike a name that is not
    // in the catalogue at all.
    EXPECT_EQ(Advertised(), (std::vector<std::string>{"C", "A", "B"}));
    ASSERT_NE(Model().thisGame, nullptr);
    EXPECT_EQ(Model().thisGame->Name, "Pomelia");
    // Absent fields keep their defaults.
    EXPECT_FALSE(Model().ShowDirectlyFromWidget);
    EXPECT_FLOAT_EQ(Model().WidgetRefreshRate, 180);
    EXPECT_EQ(Model().dataFile.IconsPath, "icons/");
    EXPECT_EQ(Model().dataFile.HostingUrl, "");
}

TEST_F(CatalogueParse, TheQueueHoldsEveryGameOrOnlyTheFirstWithDirectShow) {
    std::string error;
    ASSERT_TRUE(Model().ParseDataFile(
        Catalogue(R"([{"gameName": "A"}, {"gameName": "B"}, {"gameName": "C"}])", kThreeGames,
                  R"(, "ShowDirectlyFromWidgetAndroid": true, "AdvertiseOnlyFirstGameAndroid": true,
                     "WidgetRefreshRate": 30.5)"),
        error))
        << error;
    EXPECT_TRUE(Model().ShowDirectlyFromWidget);
    EXPECT_TRUE(Model().AdvertiseOnlyFirstGame);
    EXPECT_FLOAT_EQ(Model().WidgetRefreshRate, 30.5f);
    // Parsing fills the model but the queue is filled by this separate call. All three games are
    // advertised, yet with both flags set only the first one is queued.
    Model().AddGamesToAdvertisingQueue();
    ASSERT_EQ(Model().gameAdvertisingQueue.size(), 1u);
    EXPECT_EQ(Model().gameAdvertisingQueue.front()->Name, "A");
}

struct BadCatalogue {
    const char* name;
    std::string text;
    const char* message;  // part of the parse error
};

// GoogleTest finds this by argument type and prints the short name in place of the whole catalogue
// text.
void PrintTo(const BadCatalogue& c, std::ostream* os) {
    *os << c.name;
}

class CatalogueParseFails : public CatalogueParse, public ::testing::WithParamInterface<BadCatalogue> {};

TEST_P(CatalogueParseFails, WithTheReasonAndNothingChanged) {
    std::string error;
    // A good catalogue goes in first, so that there is something a failed parse could damage; the
    // list must still be A alone afterwards.
    ASSERT_TRUE(Model().ParseDataFile(Catalogue(R"([{"gameName": "A"}])", kThreeGames), error));
    EXPECT_FALSE(Model().ParseDataFile(GetParam().text, error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_EQ(Advertised(), (std::vector<std::string>{"A"}));
}

// The unknown name comes after a valid one, so the parse fails when part of the list is already
// resolved. A refresh rate of 1e300 is valid JSON and a finite double, but far beyond the largest
// float, about 3.4e38; zero is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, CatalogueParseFails,
    ::testing::Values(
        BadCatalogue{"UnknownGame", Catalogue(R"([{"gameName": "A"}, {"gameName": "Zed"}])", kThreeGames),
                     "the catalogue advertises the unknown game \"Zed\""},
        BadCatalogue{"ThisAppMissing", R"({"Games": [{"Name": "A", "PlayStoreBundle": "com.maker.a"}]})",
                     "does not list this application"},
        BadCatalogue{"NotJson", "{\"Games\": [", "parse"},
        BadCatalogue{"NotAnObject", "[1, 2]", "not a JSON object"},
        BadCatalogue{"WrongType", Catalogue(R"([{"gameName": 7}])", kThreeGames), "type"},
        BadCatalogue{"UnknownFormat", Catalogue(R"([{"format": "Video", "gameName": "A"}])", kThreeGames),
                     "unknown format"},
        BadCatalogue{"RefreshRateTooLong", Catalogue("[]", kThreeGames, R"(, "WidgetRefreshRate": 1e300)"),
                     "WidgetRefreshRate"},
        BadCatalogue{"RefreshRateZero", Catalogue("[]", kThreeGames, R"(, "WidgetRefreshRate": 0)"),
                     "WidgetRefreshRate"}),
    [](const ::testing::TestParamInfo<BadCatalogue>& info) { return std::string(info.param.name); });

TEST(CatalogueGame, StoreLinksAreBuiltOnlyFromPackageIdentifiersWithThisAppAsReferrer) {
    Game g;
    g.PlayStoreBundle = "com.maker.game_two";
    // The referrer's own separators are percent-encoded, %3D for an equals sign and %26 for an
    // ampersand, so that both utm values stay inside the single referrer parameter.
    EXPECT_EQ(g.GetDownloadUrl(),
              "market://details?id=com.maker.game_two&referrer=utm_source%3Dorg.pomelia.game%26utm_medium%3D"
              "crosspromotion");
    // An identifier needs at least two parts joined by dots, each starting with a letter. The
    // entries break this with a single part, empty parts, a leading digit, or characters such as a
    // space, ampersand, slash, semicolon or hyphen. Both functions answer with an empty string, so
    // no partial link comes out.
    for (const char* bad : {"", "com", "com..a", ".com.a", "com.a.", "1com.a", "com.a b", "com.a&x=1",
                            "com.a/../b", "com.a;rm", "com.-a"}) {
        g.PlayStoreBundle = bad;
        EXPECT_EQ(g.GetBundle(), "") << bad;
        EXPECT_EQ(g.GetDownloadUrl(), "") << bad;
    }
    // The form is correct here, but at 302 characters the text is too long to be accepted.
    EXPECT_FALSE(IsPackageIdentifier("a." + std::string(300, 'b')));
    EXPECT_TRUE(IsPackageIdentifier("A.b1_2.C"));
}

TEST(CatalogueGame, IconNameAndJoinedListsFollowTheCatalogue) {
    Game g;
    g.IconAssetPath = "Assets/Icons/star.png";
    // The name is what follows the last slash, or the whole path when there is no slash.
    EXPECT_EQ(g.GetIconNameOnly(), "star.png");
    g.IconAssetPath = "plain.png";
    EXPECT_EQ(g.GetIconNameOnly(), "plain.png");
    g.AdvertisedGamesAndroid = {{Format::Icon, "A"}};
    g.AdvertisedGamesiOS = {{Format::Banner, "B"}, {Format::Icon, "C"}};
    // The Android entries come first and the iOS ones follow, each list in its own order: A, then
    // B and C.
    const auto both = g.GetAdvertisedGamesForAndroidAndiOS();
    ASSERT_EQ(both.size(), 3u);
    EXPECT_EQ(both[0].gameName, "A");
    EXPECT_EQ(both[2].gameName, "C");
}

TEST(CrossPromotionUtils, JsonFilesRoundTripTheCatalogue) {
    eng::test::TempDir dir;
    GameCollectionFile file;
    file.HostingUrl = "https://promo.example/";
    auto g = std::make_shared<Game>();
    g->Name = "A";
    g->PlayStoreBundle = "com.maker.a";
    // A format other than the common Icon and Banner is used, so the check after loading shows
    // that the value itself survives the file.
    g->AdvertisedGamesAndroid = {{Format::LargeBanner, "B"}};
    file.Games.push_back(g);
    const std::string path = dir.Path() + "/games.json";
    std::string error;
    ASSERT_TRUE(Utils::SaveJsonFile(path, file, &error)) << error;
    auto loaded = Utils::LoadJsonFile<GameCollectionFile>(path, &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->HostingUrl, "https://promo.example/");
    ASSERT_EQ(loaded->Games.size(), 1u);
    EXPECT_EQ(loaded->Games[0]->PlayStoreBundle, "com.maker.a");
    ASSERT_EQ(loaded->Games[0]->AdvertisedGamesAndroid.size(), 1u);
    EXPECT_EQ(loaded->Games[0]->AdvertisedGamesAndroid[0].format, Format::LargeBanner);
    // A missing file gives no result and a message, not an empty collection that could pass for a
    // valid catalogue.
    EXPECT_FALSE(Utils::LoadJsonFile<GameCollectionFile>(dir.Path() + "/missing.json", &error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
    // Saving does not create missing folders; it reports failure.
    EXPECT_FALSE(Utils::SaveJsonFile(dir.Path() + "/no/such/folder/x.json", file, &error));
}

TEST(CrossPromotionUtils, Base64IsStandardAndRefusesMalformedText) {
    struct Case {
        const char* text;
        const char* base64;
    };
    // The inputs cover each padding length: one byte gives two equals signs, two bytes give one,
    // and three give none. For "f", 0x66, the bits 011001 and 10 filled up to 100000 are 25 and
    // 32, which are Z and g, hence "Zg==". The last two cases hold bytes above 0x7F, which must
    // not be treated as negative numbers.
    for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{"foobar", "Zm9vYmFy"}, Case{"\xc3\xa9t\xc3\xa9", "w6l0w6k="},
                          Case{"\xff\xfe?>", "//4/Pg=="}}) {
        EXPECT_EQ(Utils::Base64Encode(c.text), c.base64) << c.text;
        // Comparing with an optional keeps an empty decoded text apart from a refusal, which
        // matters for the first case.
        EXPECT_EQ(Utils::Base64Decode(c.base64), std::optional<std::string>(c.text)) << c.base64;
    }
    // Refused are lengths that are not a multiple of four, misplaced or excess padding, spaces and
    // line ends, the URL alphabet's hyphen and underscore, and a second encoded text after the
    // padding.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v=Zm9", "Zm 9", "Zm9v\n", "Zm-_", "=Zm9", "Zg==Zg=="})
        EXPECT_FALSE(Utils::Base64Decode(bad)) << bad;
}

}  // namespace
}  // namespace CrossPromotion
