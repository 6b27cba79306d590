/*
 * Checks the console's commands by running whole lines and comparing what they print. Run starts a
 * line as a coroutine, steps frames until it ends and returns the collected output. The tests
 * cover the built-in commands, quick commands registered from plain functions, file loading, and
 * the scene commands, whose selection carries over from one line to the next. Printed lines are
 * compared together with their markup, so a success, an error and plain text cannot be mistaken
 * for each other.
 */
#include "framework/debugview/console/Commands.h"

#include "engine/display/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/debug/inspection/DebugMembers.h"
#include "framework/debug/secrets/SecretTexts.h"
#include "framework/serialization/stores/TextData.h"
#include "tests/framework/debugview/DebugViewFixture.h"

#include <fstream>

namespace {

using Korvane::Console::CommandRoutine;
using Korvane::Console::Commands;
using Korvane::Console::ConsoleMarkup;
using Korvane::Console::QuickCommand;
using Korvane::Console::QuickMethod;
using Lines = std::vector<std::string>;

// Yields its names one by one, so a quick command made from it prints a line for each.
CommandRoutine PageNames() {
    for (std::string name : {"Title", "Lobby"}) co_yield name;
}

// The 32-bit parameter matters as much as the throw: a number too large for it fails while the
// argument is read, before this body runs, while a number that fits gets here and throws.
std::string Broken(std::int32_t) { throw std::runtime_error("no such page"); }

std::string Echo(std::string_view word) { return "echo " + std::string(word); }

/// Runs console lines on the main loop and keeps what they print.
class CommandsTest : public DebugViewTesting::DebugViewFixture {
protected:
    /// Starts the line and runs frames until it ends (at most the bound); what it printed.
    Lines Run(const std::string& line, int frameBound = 600) {
        // Output of an earlier line is dropped first, so the result belongs to this line alone.
        printed.clear();
        const auto routine = Korvane::Coroutines::GlobalCoroutine::Run(
            Commands::Execute(line, [this](const std::string& text) { printed.push_back(text); }));
        // The bound keeps a routine that never ends from hanging the test: 600 frames of 1/60 s
        // are ten seconds of game time. A line cut off here returns what it has printed so far.
        for (int frame = 0; frame < frameBound && !routine->IsComplete(); ++frame) Step();
        return printed;
    }
    // Filled by the callback given to Execute, which holds a pointer to this fixture, so a line
    // has to end before the fixture goes.
    Lines printed;
};

TEST_F(CommandsTest, TheFirstWordPicksACommandInAnyCaseAndSubCommandsMatchExactly) {
    const Lines help = Run("HELP");
    ASSERT_FALSE(help.empty());
    EXPECT_TRUE(std::is_sorted(help.begin(), help.end()));
    for (const std::string expected :
         {"clear - clear the console", "help - show the list of commands", "hide - close the console",
          "scene select @parent - select parent object", "set framerate default - change target FPS to default (60)",
          "set vsync 1 - change VSycn settings to 1 (variants: 0, 1 or 2)"})
        EXPECT_NE(std::find(help.begin(), help.end(), expected), help.end()) << expected;
    EXPECT_EQ(std::find_if(help.begin(), help.end(), [](const auto& line) { return line.starts_with("hello"); }),
              help.end())
        << "hello has no help line";

    // Starts from 1 so that a wrongly accepted "VSYNC 0" would show. The first word ignores case,
    // but a sub-command must match exactly; otherwise nothing is printed and nothing changes. Only
    // an unknown first word is reported as not found.
    Engine::Application::SetVSyncCount(1);
    EXPECT_EQ(Run("set VSYNC 0"), Lines{});
    EXPECT_EQ(Engine::Application::vSyncCount(), 1);
    EXPECT_EQ(Run("set"), Lines{});
    EXPECT_EQ(Run("nothing here"), Lines{"This command is not found"});
}

TEST_F(CommandsTest, SetChangesTheScreenSettingsOrSaysWhatWentWrong) {
    Korvane::Console::Commands::Reset();
    struct Case {
        std::string line;
        std::string printed;
    };
    // The rows run in order on the same settings. Numbers outside 0 to 2 are clamped for vsync (5
    // becomes 2, -3 becomes 0), a word that is no number gives a parsing error, and a wrong count
    // of words gives an example line.
    const Case cases[] = {
        {"set vsync 5", ConsoleMarkup::Success("VSync is set to 2")},
        {"set vsync -3", ConsoleMarkup::Success("VSync is set to 0")},
        {"set vsync x", ConsoleMarkup::Error("Error of parsing. Use only 0, 1 and 2 values.")},
        {"set vsync", ConsoleMarkup::Error("set vsync 1 (example)")},
        {"set framerate 30 40", ConsoleMarkup::Error("set framerate 30 (example)")},
        {"set framerate fast", ConsoleMarkup::Error("Error of parsing. Use only integer values.")},
        {"set framerate 20", ConsoleMarkup::Success("Frame rate is set to 20")},
        {"set framerate default", ConsoleMarkup::Success("Frame rate is set to 60")},
        {"set resolution 480 600", ConsoleMarkup::Success("Resolution is set to 480x600")},
        {"set resolution 480 tall", ConsoleMarkup::Error("Error of parsing. Use only integer values.")},
        {"set resolution 480", ConsoleMarkup::Error("set resolution 480 600 (example)")},
        {"set resolution default", ConsoleMarkup::Success("Resolution is set to 1080x1920")},
    };
    for (const Case& c : cases) EXPECT_EQ(Run(c.line), Lines{c.printed}) << c.line;
    // What the rows leave behind: vsync is still 0 from the -3 row, because the two failing rows
    // after it changed nothing, and the last "default" rows restored the frame rate and the screen
    // size.
    EXPECT_EQ(Engine::Application::vSyncCount(), 0);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(Engine::Screen::width(), 1080);
    Run("set resolution 480 600");
    EXPECT_EQ(Engine::Screen::width(), 480);
    EXPECT_EQ(Engine::Screen::height(), 600);
}

TEST_F(CommandsTest, QuickCommandsMatchAnywhereAndAFailingOneLetsTheNextTry) {
    QuickCommand::Register(QuickCommand("ui pages", "", "Show all page names"),
                           QuickMethod::Of("PageNames", &PageNames));
    QuickCommand::Register(QuickCommand("page"), QuickMethod::Of("Broken", &Broken));
    QuickCommand::Register(QuickCommand("page"), QuickMethod::Of("Echo", &Echo));
    // Comes after the registrations, so that the lines below are matched against a registry that
    // includes them.
    Commands::Reset();

    EXPECT_EQ(Run("show me the ui pages please"), (Lines{"Title", "Lobby"}));
    // 99999999999 is above 2147483647, the largest 32-bit integer, so Broken is passed over and
    // Echo gets the word as text.
    EXPECT_EQ(Run("page 99999999999"), Lines{"echo 99999999999"})
        << "the first cannot read its number, the second takes it";
    // 7 can be read as an integer, so Broken is chosen and throws; once a method has been called,
    // the next one is no longer tried.
    EXPECT_EQ(Run("page 7"), Lines{}) << "a method failing when called ends its routine without output";
    EXPECT_EQ(Run("page"), Lines{"This command is not found"});
    const Lines help = Run("help");
    EXPECT_NE(std::find(help.begin(), help.end(), "ui pages - Show all page names"), help.end());
}

TEST_F(CommandsTest, AQuickCommandWithAnUnsupportedParameterFailsTheRegistryWithItsName) {
    // The plus turns the lambda into a plain function pointer, the same form the other quick
    // methods are given in.
    QuickCommand::Register(QuickCommand("twice"), QuickMethod::Of(
                                                      "Twice", +[](double) {}));
    Commands::Reset();
    // One bad registration affects every line, not just its own command: even help prints only the
    // error, which names the method to correct.
    EXPECT_EQ(Run("help"),
              Lines{ConsoleMarkup::Error(
                  "Twice has parameters with unsupported types. You can use only int, float and string.")});
}

TEST_F(CommandsTest, LoadTextReadsOnlyInsideTheContentFolder) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    const auto root = std::filesystem::temp_directory_path() / ("kmt-console-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "content" / "Data");
    std::ofstream(root / "content" / "Data" / "Pages.ks") << "pages";
    std::ofstream(root / "outside.ks") << "outside";
    Engine::ApplicationPaths::SetContentFolder(root / "content");
    Korvane::Serialization::TextData::RegisterCommands();
    Commands::Reset();

    EXPECT_EQ(Run("loadtext Data/Pages.ks"), Lines{ConsoleMarkup::Alias("pages")});
    // Three ways out of the folder: a relative step up, an absolute path, and a path that enters
    // Data first and then climbs past the root. Each must give one error line instead of the file.
    for (const std::string& path : Lines{"../outside.ks", (root / "outside.ks").string(), "Data/../../outside.ks"}) {
        const Lines printed = Run("loadtext " + path);
        ASSERT_EQ(printed.size(), 1u) << path;
        EXPECT_NE(printed[0].find("leaves the content folder"), std::string::npos) << path;
        EXPECT_EQ(printed[0].find("outside\""), std::string::npos) << path;
    }
    // Drops the override before the folder is deleted, so that later tests are not left with a
    // content path that no longer exists.
    Engine::ApplicationPaths::SetContentFolder({});
    std::filesystem::remove_all(root);
}

/// A scene of World (Board, Pieces (Chip), Lights) beside the fixture's EventSystem.
class SceneCommandsTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        world = Engine::GameObject::Create("World");
        for (const char* name : {"Board", "Pieces", "Lights"})
            Engine::GameObject::Create(name)->transform()->SetParent(world->transform(), false);
        // Child 1 is Pieces, since children keep the order in which they were attached. The
        // index-based selections in the tests depend on this order.
        Engine::GameObject::Create("Chip")->transform()->SetParent(world->transform()->GetChild(1), false);
        // Gives each test the same starting point, because scene commands act on the current
        // selection.
        Run("scene select @root");
    }
    static std::string Selected(const std::string& name) { return ConsoleMarkup::Success(name + " is selected"); }
    std::shared_ptr<Engine::GameObject> world;
};

TEST_F(SceneCommandsTest, SelectWalksItsWordsInTurnAndStopsAtTheFirstThatFails) {
    // EventSystem has index 0 because the base fixture creates it before World.
    EXPECT_EQ(Run("scene list"), (Lines{ConsoleMarkup::ColorizeText("Childs of @Root", Engine::Color::green(), true),
                                        "0. EventSystem", "1. World"}));
    // Each word starts from the result of the one before: the first @1 is World among the root
    // objects, the second is Pieces among World's children. The lines that follow go on from
    // Pieces.
    EXPECT_EQ(Run("scene select @1 @1"), (Lines{Selected("World"), Selected("Pieces")}));
    EXPECT_EQ(Run("scene select Chip"), Lines{Selected("Chip")});
    EXPECT_EQ(Run("scene select @0"), Lines{ConsoleMarkup::Error("Current object doesn't have any childs")});
    EXPECT_EQ(Run("scene select @parent"), Lines{Selected("Pieces")}) << "a leaf can still go up";
    // The path goes to the root, World, Pieces and back to World, where @9 is out of range. The
    // final @0 is not tried, so no further line is printed. The @ words ignore case, as @ROOT
    // shows.
    EXPECT_EQ(Run("scene select @ROOT @1 @1 @parent @9 @0"),
              (Lines{Selected("@Root"), Selected("World"), Selected("Pieces"), Selected("World"),
                     ConsoleMarkup::Error("Out or range!")}));
    EXPECT_EQ(Run("scene select @2"), Lines{Selected("Lights")}) << "the failed word kept World selected";
    EXPECT_EQ(Run("scene list"),
              (Lines{ConsoleMarkup::ColorizeText("Childs of Lights", Engine::Color::green(), true), "None..."}));
    struct Case {
        std::string line;
        Lines printed;
    };
    // These rows share one selection too. The plain @root row brings it back to the root, so that
    // details and destroy are both refused there.
    const Case cases[] = {
        {"scene select @root @x", {Selected("@Root"), ConsoleMarkup::Error("Wrong format!")}},
        {"scene select Nobody", {ConsoleMarkup::Error("The child is not found")}},
        {"scene select @parent", {ConsoleMarkup::Error("@Root is already selected")}},
        {"scene select World @parent", {Selected("World"), ConsoleMarkup::Error("@Root is already selected")}},
        {"scene select @root", {Selected("@Root")}},
        {"scene details", {ConsoleMarkup::Error("Can't show details of @Root")}},
        {"scene destroy", {ConsoleMarkup::Error("@Root can't be removed")}},
    };
    for (const Case& c : cases) EXPECT_EQ(Run(c.line), c.printed) << c.line;
    // The usage help is a single printed text with line breaks inside, not one line per option.
    EXPECT_EQ(Run("scene select").size(), 1u);
    EXPECT_NE(Run("scene select")[0].find("scene select @root - to select the root\n"), std::string::npos);
}

/// A component that lists a token among its members.
class Credentials : public Engine::Component, public Korvane::DebugTools::IDebugMembers {
public:
    std::vector<Korvane::DebugTools::DebugMember> GetDebugMembers() const override {
        // Covers both ways a secret can leak: the token member is flagged and must be left out,
        // while the url is not flagged but contains the same text.
        return {{"user", "ada"}, {"token", "s3cr3t-token", true}, {"url", "https://x/?key=s3cr3t-token"}};
    }
};

TEST_F(SceneCommandsTest, DetailsListComponentsWithoutTheirSecretsAndDestroyMovesUp) {
    world->transform()->GetChild(0)->gameObject()->AddComponent<Credentials>();
    Korvane::DebugTools::SecretTexts::Add("s3cr3t-token");
    Run("scene select World Board");
    const Lines details = Run("scene details");
    // A headline, then two lines for each of the two components: its name and one text holding its
    // members.
    ASSERT_EQ(details.size(), 5u);
    EXPECT_EQ(details[0], ConsoleMarkup::Success("Details of Board"));
    EXPECT_EQ(details[1], ConsoleMarkup::Alias("Transform"));
    EXPECT_NE(details[2].find("   localPosition: (0, 0, 0)"), std::string::npos);
    EXPECT_EQ(details[3], ConsoleMarkup::Alias("Credentials"));
    EXPECT_NE(details[4].find("   user: ada"), std::string::npos);
    EXPECT_EQ(details[4].find("token:"), std::string::npos);
    // The url member carries the same token without a flag, so this holds only because the text
    // was registered with SecretTexts.
    EXPECT_EQ(details[4].find("s3cr3t"), std::string::npos);
    Korvane::DebugTools::SecretTexts::Clear();

    // The selected object is gone afterwards, so its parent is selected and the next line has a
    // valid object to work on. The remaining children are numbered from 0 again.
    EXPECT_EQ(Run("scene destroy"), (Lines{ConsoleMarkup::Success("Board is removed"), Selected("World")}));
    EXPECT_EQ(Run("scene list"), (Lines{ConsoleMarkup::ColorizeText("Childs of World", Engine::Color::green(), true),
                                        "0. Pieces", "1. Lights"}));
}

} // namespace
