// Values of every type: what reads give back, before and after the file is closed and reopened.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/store/store.h"
#include "engine/store/store_test_files.h"

namespace eng {
namespace {

using test::StoreFolder;

// No case below writes any of these three defaults, so a getter that returns one has found no
// value of its own type.
constexpr int kIntDefault = -77;
constexpr float kFloatDefault = -7.5f;
const std::string kStringDefault = "default";

// One value written with a setter; `expect` checks it through every getter.
struct TypedCase {
    const char* name;
    void (*write)(Store&, const std::string&);
    // Runs twice per case, on the store that wrote the value and on the reopened one. The const
    // Store& limits it to reads.
    void (*expect)(const Store&, const std::string&);
};

// A case that needs more than one value adds a suffix to its key, such as "max" or "inf".
// Captureless lambdas convert to the plain function pointers of TypedCase.
const TypedCase kTypedCases[] = {
    {"int", [](Store& s, const std::string& k) { s.SetInt(k, -123456); },
     [](const Store& s, const std::string& k) {
         EXPECT_EQ(s.GetInt(k, kIntDefault), -123456);
         // Numbers are not converted between types: the stored int -123456 reads as -7.5 through
         // GetFloat(), not as -123456.0.
         EXPECT_EQ(s.GetFloat(k, kFloatDefault), kFloatDefault);
         EXPECT_EQ(s.GetString(k, kStringDefault), kStringDefault);
     }},
    {"int extremes",
     [](Store& s, const std::string& k) {
         // Both ends of the range must survive; a detour through float would round the maximum
         // 2147483647 up to 2147483648.
         s.SetInt(k, std::numeric_limits<int>::min());
         s.SetInt(k + "max", std::numeric_limits<int>::max());
     },
     [](const Store& s, const std::string& k) {
         EXPECT_EQ(s.GetInt(k, kIntDefault), std::numeric_limits<int>::min());
         EXPECT_EQ(s.GetInt(k + "max", kIntDefault), std::numeric_limits<int>::max());
     }},
    {"float", [](Store& s, const std::string& k) { s.SetFloat(k, 0.1f); },
     [](const Store& s, const std::string& k) {
         EXPECT_EQ(s.GetFloat(k, kFloatDefault), 0.1f);  // bit-exact, not rounded through text
         EXPECT_EQ(s.GetInt(k, kIntDefault), kIntDefault);
         EXPECT_EQ(s.GetString(k, kStringDefault), kStringDefault);
     }},
    {"float specials",
     [](Store& s, const std::string& k) {
         // SQLite turns a NaN bound as a double into NULL, so this value would be lost if floats
         // were written that way.
         s.SetFloat(k, std::numeric_limits<float>::quiet_NaN());
         s.SetFloat(k + "inf", -std::numeric_limits<float>::infinity());
         // The smallest positive float becomes 0 if it is flushed or printed with too few digits.
         s.SetFloat(k + "tiny", std::numeric_limits<float>::denorm_min());
     },
     [](const Store& s, const std::string& k) {
         // NaN is not equal to itself, so EXPECT_EQ could not pass here. The default is an
         // ordinary number, so isnan() also shows that the value was found.
         EXPECT_TRUE(std::isnan(s.GetFloat(k, kFloatDefault)));
         EXPECT_EQ(s.GetFloat(k + "inf", kFloatDefault), -std::numeric_limits<float>::infinity());
         EXPECT_EQ(s.GetFloat(k + "tiny", kFloatDefault), std::numeric_limits<float>::denorm_min());
     }},
    {"string of digits", [](Store& s, const std::string& k) { s.SetString(k, "42"); },
     [](const Store& s, const std::string& k) {
         EXPECT_EQ(s.GetString(k, kStringDefault), "42");
         EXPECT_EQ(s.GetInt(k, kIntDefault), kIntDefault);  // not parsed
         EXPECT_EQ(s.GetFloat(k, kFloatDefault), kFloatDefault);
     }},
    {"empty and binary strings",
     [](Store& s, const std::string& k) {
         // An empty string is a value, not a missing key: reading it must give "" rather than
         // "default", and HasKey() must be true.
         s.SetString(k, "");
         // The length 5 counts a, the zero byte, b, 0xff and the newline. Without it the string
         // would end at the zero byte and hold only "a".
         s.SetString(k + "bin", std::string("a\0b\xff\n", 5));
     },
     [](const Store& s, const std::string& k) {
         EXPECT_EQ(s.GetString(k, kStringDefault), "");
         EXPECT_TRUE(s.HasKey(k));
         EXPECT_EQ(s.GetString(k + "bin", kStringDefault), std::string("a\0b\xff\n", 5));
     }},
    {"type replaced by a later write",
     [](Store& s, const std::string& k) {
         // The second write must replace the type along with the value, so GetInt() finds nothing
         // afterwards, not the old 5.
         s.SetInt(k, 5);
         s.SetString(k, "five");
     },
     [](const Store& s, const std::string& k) {
         EXPECT_EQ(s.GetString(k, kStringDefault), "five");
         EXPECT_EQ(s.GetInt(k, kIntDefault), kIntDefault);
     }},
};

TEST(StoreValues, EachTypeReadsBackBeforeAndAfterReopen) {
    StoreFolder folder;
    const std::string file = folder.File("prefs.db");
    // All cases share one file, so later rounds open a store that already holds the earlier cases'
    // values. The case name in the key keeps them apart.
    for (const TypedCase& c : kTypedCases) {
        SCOPED_TRACE(c.name);
        const std::string key = std::string("key ") + c.name;
        {
            auto store = Store::Open(file);
            ASSERT_TRUE(store->IsPersistent());
            c.write(*store, key);
            c.expect(*store, key);
            EXPECT_TRUE(store->HasKey(key));
            EXPECT_TRUE(store->Save());
        }
        // Starts after the first store has closed, so it covers just the reopen and the reads,
        // which must log nothing.
        LogCapture log;
        auto reopened = Store::Open(file);
        c.expect(*reopened, key);
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(StoreValues, MissingKeysGiveTheDefault) {
    auto store = Store::OpenInMemory();
    EXPECT_FALSE(store->HasKey("absent"));
    // Without a second argument the defaults are 0, 0.0f and "".
    EXPECT_EQ(store->GetInt("absent"), 0);
    EXPECT_EQ(store->GetInt("absent", kIntDefault), kIntDefault);
    EXPECT_EQ(store->GetFloat("absent"), 0.0f);
    EXPECT_EQ(store->GetFloat("absent", kFloatDefault), kFloatDefault);
    EXPECT_EQ(store->GetString("absent"), "");
    EXPECT_EQ(store->GetString("absent", kStringDefault), kStringDefault);
}

TEST(StoreValues, InMemoryStoreWorksAndHasNoPath) {
    auto store = Store::OpenInMemory();
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(store->Path(), "");
    store->SetInt("a", 1);
    store->SetString("b", "x");
    // Save() succeeds without a file and still clears the pending state, so callers need no
    // special case for a store in memory.
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->GetString("b"), "x");
}

TEST(StoreValues, EntriesAreSortedWithTypesAndText) {
    auto store = Store::OpenInMemory();
    // Written in the order c, b, a, d, so the sorted result cannot come from insertion order.
    store->SetString("c.name", "Pomelo \"Jr\"");
    store->SetFloat("b.volume", 0.1f);
    store->SetInt("a.level", -12);
    store->SetInt("d.gems", 0);
    std::vector<StoreEntry> entries = store->Entries();
    // Stops the test on a wrong count, since the lines below index entries 0 to 3.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].key, "a.level");
    EXPECT_EQ(entries[0].type, StoreType::Int);
    EXPECT_EQ(entries[0].intValue, -12);
    EXPECT_EQ(entries[0].ValueText(), "-12");
    EXPECT_EQ(entries[1].key, "b.volume");
    EXPECT_EQ(entries[1].type, StoreType::Float);
    EXPECT_EQ(entries[1].floatValue, 0.1f);
    // 0.1f widened to double is about 0.100000001490116; the text must be the short form that
    // still names the same float.
    EXPECT_EQ(entries[1].ValueText(), "0.1");
    EXPECT_EQ(entries[2].key, "c.name");
    EXPECT_EQ(entries[2].type, StoreType::String);
    EXPECT_EQ(entries[2].ValueText(), "Pomelo \"Jr\"");
    EXPECT_EQ(entries[3].key, "d.gems");
    EXPECT_STREQ(StoreTypeName(entries[1].type), "float");
}

// Keys and values are bound as parameters: SQL in them is stored as text and never runs.
TEST(StoreValues, KeysWithQuotesAndSqlAreStoredLiterally) {
    // Besides quotes and SQL the list has a parameter name, an empty key, LIKE wildcards,
    // non-ASCII text and a key with a zero byte, whose length 10 is 3 + 1 + 6.
    const std::vector<std::string> keys = {
        "it's",
        "\"double\"",
        "'; DROP TABLE kv; --",
        "x' OR '1'='1",
        "Robert'); DELETE FROM kv WHERE ('1'='1",
        "?1",
        "",
        "line\nbreak\ttab",
        std::string("nul\0inside", 10),
        "zażółć gęślą jaźń",
        "%_*",
    };
    StoreFolder folder;
    const std::string file = folder.File("prefs.db");
    {
        auto store = Store::Open(file);
        // Each value starts with its own key, so a value stored under the wrong key would show,
        // and SQL is tried on the value side too.
        for (const auto& key : keys) store->SetString(key, key + "'); DROP TABLE kv; --");
        store->SetInt("sentinel", 7);
        ASSERT_TRUE(store->Save());
        // Pasted into a WHERE clause, this key would match every row and empty the table.
        store->DeleteKey("x' OR '1'='1");  // must remove that key only
        ASSERT_TRUE(store->Save());
    }
    auto store = Store::Open(file);
    EXPECT_EQ(store->GetInt("sentinel"), 7);
    EXPECT_FALSE(store->HasKey("x' OR '1'='1"));
    std::vector<StoreEntry> entries = store->Entries();
    // 11 keys written, 1 deleted and 1 sentinel added give 11 again.
    EXPECT_EQ(entries.size(), keys.size());  // the other keys and the sentinel, nothing more
    for (const auto& key : keys) {
        if (key == "x' OR '1'='1") continue;
        SCOPED_TRACE(key);
        EXPECT_EQ(store->GetString(key, kStringDefault), key + "'); DROP TABLE kv; --");
    }
}

}  // namespace
}  // namespace eng
