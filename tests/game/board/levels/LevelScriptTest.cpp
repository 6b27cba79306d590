/*
 * Exercises level scripts through their text form: a script built in code is written out, read
 * back whole or as a header-only preview, completed from its level file and launched. Script makes
 * the sample, WriteFile puts text under the fixture's content root, and Complete runs the loading
 * coroutine to its end. DesignNode serves as the graph node through which design lookup, launch
 * and close can be watched. The list of worlds and the player preferences outlive a single test,
 * so TearDown clears both.
 */
#include "game/board/levels/LevelScriptBase.h"

#include "tests/game/board/DesignFixture.h"

#include "engine/platform/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/core/extensions/ExtensionsIEnumerator.h"
#include "framework/flow/nodes/BasicNode.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/levels/LevelFiles.h"
#include "game/board/levels/LevelScriptNodes.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/levels/LevelWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace KMatchThree::Core;
using Korvane::Serialization::Serializator;

// A build node of the tests' own: it holds a design under "level" and records its launch.
class DesignNode final : public Korvane::Nodes::BasicNode, public ILevelDesignNode, public ILevelScriptNode {
public:
    std::shared_ptr<Level> level;
    std::shared_ptr<Korvane::ContentManager::LiveContext> context;
    // Static, so that a test can watch nodes it did not make itself, such as the one inside
    // Script. It is null outside the launch test, and then nothing is recorded. That test points
    // it at a local vector and must set it back to null before the vector goes out of scope.
    static inline std::vector<std::int32_t>* launched = nullptr;
    std::shared_ptr<Level> GetLevel() const override { return level; }
    void SetContext(std::shared_ptr<Korvane::ContentManager::LiveContext> value) override { context = value; }
    void OnLauch() override {
        if (launched) launched->push_back(ID);
    }
    // Drops the context only if it is the one being closed, so closing an older run cannot take
    // away the context of a newer one.
    void OnClose(const std::shared_ptr<Korvane::ContentManager::LiveContext>& closing) override {
        if (context == closing) context.reset();
    }
    Korvane::Extensions::ExtensionsIEnumerator::AnySequence GetPorts() const override { return {}; }
    void Serialize(Korvane::Serialization::Writer& writer) const override {
        BasicNode::Serialize(writer);
        writer.Write("level", level);
    }
    void Deserialize(const Korvane::Serialization::Reader& reader) override {
        BasicNode::Deserialize(reader);
        reader.Read("level", level);
    }
};

class LevelScriptTest : public DesignTest::DesignFixture {
protected:
    void SetUp() override {
        DesignFixture::SetUp();
        // The node must be registered together with its bases before a script that holds it can be
        // read back, because the reader builds nodes from the type name in the text.
        Korvane::TypeRegistry::Instance()
            .Register<DesignNode, Korvane::Nodes::BasicNode, ILevelDesignNode, ILevelScriptNode>("Test.DesignNode");
        // An ofstream creates no folders, and WriteFile does not check its result, so without this
        // folder the level files would silently not be written.
        std::filesystem::create_directories(root / "content" / "LevelScriptOrdered");
        // Worlds left by an earlier test would upset the checks on how many there are.
        LevelWorld::all().clear();
    }
    void TearDown() override {
        LevelWorld::all().clear();
        Engine::PlayerPrefs::DeleteAll();
        DesignFixture::TearDown();
    }
    void WriteFile(const std::string& path, const std::string& text) {
        std::ofstream(root / "content" / path, std::ios::binary) << text;
    }
    // A whole level script of the world with a build node holding a 3x3 design.
    static std::shared_ptr<LevelScriptOrdered> Script(int order, std::string world, std::string name = "") {
        auto script = std::make_shared<LevelScriptOrdered>();
        script->order = order;
        script->ID = std::to_string(order);
        script->worldName = std::move(world);
        script->name = std::move(name);
        // A path that is not empty makes the difference visible between writing this key and
        // reading it.
        script->path = "somewhere";
        script->chipBody = "Jelly";
        // 300 differs from the default third threshold of 200, so stars that were lost on the way
        // would be noticed.
        script->stars->Third = 300;
        auto colors = std::make_shared<FixedSizeColorSettings>();
        colors->count = 5;
        script->colorSettings = colors;
        script->extensions.push_back(std::make_shared<ContentInfo>(LevelContent::GetItem<LevelContent>("Limit")));
        auto node = std::make_shared<DesignNode>();
        node->ID = 3;
        node->level = std::make_shared<Level>();
        node->level->size = Korvane::Utilities::int2(3, 3);
        node->level->slots.push_back(std::make_shared<SlotInfo>(Korvane::Utilities::int2(1, 1)));
        script->nodes.push_back(node);
        return script;
    }
    // Steps the loading coroutine in a tight loop, with no frames in between, until it has nothing
    // left to do. The script is filled in place, and the pointer returned is the one passed in.
    static std::shared_ptr<LevelScriptOrdered> Complete(const std::shared_ptr<LevelScriptOrdered>& script) {
        Korvane::Enumerator load = Korvane::Extensions::ExtensionsIEnumerator::Complete(script->LoadCompletely());
        while (load.MoveNext()) {
        }
        return script;
    }
};

TEST_F(LevelScriptTest, AWholeLevelFileReadsBackItsHeaderExtensionsAndGraph) {
    const auto script = Script(7, "Meadow", "Seven");
    const std::string text = Serializator::ToRaw(script);
    const auto read = LevelScriptBase::Load<LevelScriptOrdered>(text, false);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->IsPreview());
    EXPECT_EQ(read->worldName, "Meadow");
    EXPECT_EQ(read->path, "") << "\"path\" is written, never read";
    EXPECT_EQ(read->order, 7);
    EXPECT_EQ(read->ID, "7");
    EXPECT_EQ(read->ToString(), "7. Seven");
    EXPECT_EQ(read->stars->Third, 300);
    EXPECT_EQ(read->chipBody, "Jelly");
    ASSERT_TRUE(std::dynamic_pointer_cast<FixedSizeColorSettings>(read->colorSettings));
    EXPECT_EQ(read->colorSettings->Count(), 5);
    ASSERT_EQ(read->extensions.size(), 1u);
    const auto designs = read->GetDesigns();
    ASSERT_EQ(designs.size(), 1u);
    EXPECT_EQ(designs[0]->size, Korvane::Utilities::int2(3, 3));
    // The first text still holds "somewhere" and the second an empty path, so those two cannot be
    // compared with each other. Only a text written from a read script is stable, and one more
    // read and write must reproduce it exactly.
    EXPECT_EQ(text.find("\"path\":\"\""), std::string::npos);
    const std::string again = Serializator::ToRaw(read);
    EXPECT_NE(again.find("\"path\":\"\""), std::string::npos);
    EXPECT_EQ(Serializator::ToRaw(LevelScriptBase::Load<LevelScriptOrdered>(again, false)), again);
    // Looks up the first occurrence of each key and requires the positions to rise. A nested
    // object that wrote one of these keys too early would fail the check as well.
    std::size_t last = 0;
    for (const char* key :
         {"\"world\"", "\"path\"", "\"order\"", "\"id\"", "\"name\"", "\"stars\"", "\"colorSettings\"",
          "\"localizationKey\"", "\"difficulty\"", "\"chipBody\"", "\"extensions\"", "\"nodes\"", "\"connections\""}) {
        const auto at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, last) << key;
        last = at;
    }
    EXPECT_EQ(LevelScriptBase::Load<LevelScriptOrdered>(R"({"type":"KMatchThree.Core.Level"})", false), nullptr)
        << "a text of no script class";
}

TEST_F(LevelScriptTest, TheCatalogueHoldsHeadersAndGroupsWorldsInOrderOfFirstAppearance) {
    LevelScriptOrderedPreviews catalogue;
    // The two worlds alternate, so grouping has to gather orders 1, 3 and 5 under A and 2 and 4
    // under B. A comes first because its first level does.
    catalogue.scripts = {Script(1, "A"), Script(2, "B"), Script(3, "A"), Script(4, "B"), Script(5, "A")};
    // The copy shares its script pointers with catalogue, so a preloadMode left on by the write
    // would show in the scripts checked next.
    const std::string text = Serializator::ToRaw(std::make_shared<LevelScriptOrderedPreviews>(catalogue));
    EXPECT_FALSE(catalogue.scripts[0]->preloadMode) << "cleared again after the write";
    EXPECT_EQ(text.find("\"nodes\""), std::string::npos);
    EXPECT_EQ(text.find("\"chipBody\""), std::string::npos);
    WriteFile("LevelScriptOrdered/LevelsPreview.ks", text);

    Korvane::Enumerator load = Korvane::Extensions::ExtensionsIEnumerator::Complete(LevelWorld::LoadCatalogue());
    while (load.MoveNext()) {
    }
    const auto& worlds = LevelWorld::all();
    ASSERT_EQ(worlds.size(), 2u);
    EXPECT_EQ(worlds[0]->name, "A");
    EXPECT_EQ(worlds[1]->name, "B");
    ASSERT_EQ(worlds[0]->levels.size(), 3u);
    // GetLevel takes a position within the world, counted from 1, and not the script's order:
    // position 3 of A is the script of order 5. Positions 0 and 4 lie outside its three levels and
    // give null.
    EXPECT_EQ(worlds[0]->GetLevel(1)->order, 1);
    EXPECT_EQ(worlds[0]->GetLevel(3)->order, 5);
    EXPECT_EQ(worlds[0]->GetLevel(0), nullptr);
    EXPECT_EQ(worlds[0]->GetLevel(4), nullptr);
    const auto preview = worlds[1]->GetLevel(2);
    EXPECT_TRUE(preview->IsPreview());
    EXPECT_TRUE(preview->nodes.empty());
    EXPECT_TRUE(preview->extensions.empty());
    EXPECT_FALSE(preview->chipBody);
    EXPECT_EQ(preview->stars->Third, 300) << "the header is all there";

    // The list still holds two worlds from the first load. Loading with the file gone must empty
    // it and not leave the old worlds standing.
    std::filesystem::remove(root / "content" / "LevelScriptOrdered" / "LevelsPreview.ks");
    Korvane::Enumerator again = Korvane::Extensions::ExtensionsIEnumerator::Complete(LevelWorld::LoadCatalogue());
    while (again.MoveNext()) {
    }
    EXPECT_TRUE(LevelWorld::all().empty()) << "a missing catalogue gives no worlds";
}

TEST_F(LevelScriptTest, APreviewIsCompletedFromItsLevelFileWhichWinsWhereItHasAKey) {
    auto file = Script(4, "A", "From the file");
    WriteFile("LevelScriptOrdered/level_4.ks", Serializator::ToRaw(file));
    // Previews come from the catalogue, which keeps no text of them: the level file is read.
    const auto Preview = [](const std::string& inner) {
        LevelScriptOrderedPreviews catalogue;
        // This text format writes a list in braces, so "scripts":{{...}} is a list with one
        // object. The inner text supplies the rest of that object's keys.
        Serializator::FromTextData(catalogue,
                                   R"({"scripts":{{"type":"KMatchThree.Core.LevelScriptOrdered",)" + inner + "}}}");
        return catalogue.scripts.at(0);
    };
    const auto preview = Preview(R"("world":"A","order":"4","id":"4","name":"Catalogue","localizationKey":"kept")");
    ASSERT_TRUE(preview && preview->IsPreview());
    // The ID "4" leads to level_4.ks, which is read over the preview in place. Keys present in the
    // file replace what the catalogue gave, so "Catalogue" turns into "From the file", and the
    // nodes come in with them.
    Complete(preview);
    EXPECT_FALSE(preview->IsPreview());
    EXPECT_EQ(preview->name, "From the file");
    EXPECT_EQ(preview->localizationKey, "") << "the file's own empty key is a key";
    EXPECT_EQ(preview->GetDesigns().size(), 1u);
    EXPECT_FALSE(preview->raw);

    auto lacking = Preview(R"("id":"5","name":"Catalogue")");
    std::string unnamed = Serializator::ToRaw(Script(5, "A"));
    // Cuts the 10 characters of "name":"", out of the text, so that the file has no such key at
    // all. An empty value would not do, since it counts as a key and would replace the catalogue's
    // name. Should the search find nothing, erase throws and the test fails.
    unnamed.erase(unnamed.find("\"name\":\"\","), 10);
    WriteFile("LevelScriptOrdered/level_5.ks", unnamed);
    Complete(lacking);
    EXPECT_EQ(lacking->name, "Catalogue") << "a file without \"name\" keeps the catalogue's";
    EXPECT_EQ(lacking->order, 5);

    // A script read as a preview from a whole text keeps that text and completes from it.
    WriteFile("LevelScriptOrdered/level_4.ks", "");
    const auto kept = LevelScriptBase::Load<LevelScriptOrdered>(Serializator::ToRaw(file), true);
    ASSERT_TRUE(kept && kept->IsPreview() && kept->nodes.empty());
    // level_4.ks has just been emptied, so the design found afterwards can only come from the kept
    // text.
    Complete(kept);
    EXPECT_EQ(kept->GetDesigns().size(), 1u);
}

TEST_F(LevelScriptTest, AMissingFileOrAnUnsafeIDLeavesAPreviewAndSaysWhy) {
    struct Case {
        const char* id;
        const char* message;
    };
    // The ID becomes part of a file path, so one that holds a path or a space is refused with its
    // own message. An empty ID gets the same message as an ID without a file. In each case the
    // script has to stay a preview, so that it is not taken for a complete one.
    for (const Case& c :
         {Case{"missing", "The design doesn't have raw data for loading"},
          Case{"../../Data/LevelContent", "may hold only letters"}, Case{"a b", "may hold only letters"},
          Case{"", "The design doesn't have raw data for loading"}}) {
        auto script = std::make_shared<LevelScriptOrdered>();
        script->ID = c.id;
        script->MarkAsPreview();
        Engine::LogCapture log;
        Complete(script);
        EXPECT_TRUE(script->IsPreview()) << c.id;
        // Only the first error is compared, so the reason must be logged before any error that
        // follows from it.
        const auto errors = log.Of(Engine::LogType::Error);
        ASSERT_FALSE(errors.empty()) << c.id;
        EXPECT_NE(errors.front().find(c.message), std::string::npos) << c.id << ": " << errors.front();
    }
    auto empty = std::make_shared<LevelScriptOrdered>();
    empty->ID = "";
    EXPECT_EQ(empty->LevelFilePath(), "LevelScriptOrdered/level_.ks");
}

TEST_F(LevelScriptTest, TheTestLevelPreferencesNameARegisteredScriptClassAndASafeIDOnly) {
    WriteFile("LevelScriptOrdered/level_T-1.ks", Serializator::ToRaw(Script(9, "T")));
    struct Case {
        const char* type;
        const char* id;
        bool opens;
    };
    // The type may be given as the short class name or the full one. "Data" and Level do not name
    // a script class, the fifth case gives a path where an ID belongs, and T-2 is well formed but
    // has no file.
    for (const Case& c :
         {Case{"LevelScriptOrdered", "T-1", true}, Case{"KMatchThree.Core.LevelScriptOrdered", "T-1", true},
          Case{"Data", "T-1", false}, Case{"KMatchThree.Core.Level", "T-1", false},
          Case{"LevelScriptOrdered", "../LevelScriptOrdered/level_T-1", false},
          Case{"LevelScriptOrdered", "T-2", false}}) {
        // Both keys are set again in each round, because GetTestScript removes the pair whatever
        // the outcome.
        Engine::PlayerPrefs::SetString("TestScript_ID", c.id);
        Engine::PlayerPrefs::SetString("TestScript_Type", c.type);
        // A new capture for each round keeps the errors of an earlier case from counting for this
        // one.
        Engine::LogCapture log;
        const auto script = LevelScriptBase::GetTestScript();
        EXPECT_EQ(script != nullptr, c.opens) << c.type << " " << c.id;
        if (script) {
            EXPECT_FALSE(script->IsPreview());
        } else {
            EXPECT_FALSE(log.Of(Engine::LogType::Error).empty()) << c.type << " " << c.id;
        }
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey("TestScript_ID")) << "used once, refused or not";
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey("TestScript_Type"));
    }
    // A lone key is not used up: the call gives null and leaves it in place, unlike a refused
    // pair.
    Engine::PlayerPrefs::SetString("TestScript_ID", "T-1");
    EXPECT_EQ(LevelScriptBase::GetTestScript(), nullptr) << "only one of the two is set";
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("TestScript_ID"));
}

// The script outlives its runs: closing one reaches every script node, so none keeps that run alive.
TEST_F(LevelScriptTest, LaunchingHandsEveryScriptNodeTheContextBeforeAnyIsLaunchedAndClosingTakesItBack) {
    auto script = Script(1, "A");
    auto second = std::make_shared<DesignNode>();
    second->ID = 8;
    script->nodes.push_back(second);
    std::vector<std::int32_t> launched;
    DesignNode::launched = &launched;
    const auto context = Korvane::ContentManager::LiveContext::Create("Level");
    script->Launch(context);
    DesignNode::launched = nullptr;
    // 3 is the node that Script made and 8 the one added here, so nodes are launched in the order
    // of the list.
    EXPECT_EQ(launched, (std::vector<std::int32_t>{3, 8}));
    EXPECT_EQ(context->GetArgument<LevelScriptBase>(), script);
    EXPECT_EQ(second->context, context);
    // The context is destroyed before the script is told to close, so a node has to recognise it
    // by its pointer and not by whether it is still live.
    context->Destroy();
    script->Close(context);
    // A node that kept its shared pointer would hold the destroyed context in memory for as long
    // as the script lives.
    for (const auto& node : script->nodes) {
        const auto design = std::dynamic_pointer_cast<DesignNode>(node);
        ASSERT_TRUE(design);
        EXPECT_FALSE(design->context) << design->ID;
    }
}

TEST_F(LevelScriptTest, StarsAndLocalizationKeys) {
    LevelStars stars;
    // The default thresholds are 50, 100 and 200. The scores sit just below and exactly on them,
    // which shows that reaching a threshold is enough: 99 gives one star and 100 gives two.
    for (const auto& [score, count] :
         std::vector<std::pair<int, int>>{{49, 0}, {50, 1}, {99, 1}, {100, 2}, {199, 2}, {200, 3}})
        EXPECT_EQ(stars.GetCount(score), count) << score;
    EXPECT_EQ(stars.GetValue(2), 100);
    // There is no fourth star, and asking for its threshold gives 0 instead of failing.
    EXPECT_EQ(stars.GetValue(4), 0);
    auto script = Script(2, "Meadow");
    // A script counts as localized only once it has a key of its own. The full key then joins
    // "Levels", the world, that key and the requested name with slashes.
    EXPECT_FALSE(script->IsLocalized());
    script->localizationKey = "two";
    EXPECT_EQ(script->GetFullLocalizationKey("hello"), "Levels/Meadow/two/hello");
    LevelScriptBase base;
    EXPECT_EQ(base.ToString(), "Level Script Base");
}

} // namespace
