/*
 * Runs the built kstool as a separate process and judges it by exit code, output, error text and
 * the files it leaves. Each test writes its input with File into a folder of its own, starts the
 * tool with Run and compares the Outcome. The tests expect code 0 for success, 1 for a damaged
 * text and 2 for wrong usage or a file that cannot be read.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

class KsToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number and the test's name keep tests apart that run at the same time in
        // different processes.
        folder = fs::temp_directory_path() / ("kstool-test-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path File(const std::string& name, const std::string& text) const {
        const fs::path path = folder / name;
        // The stream is a temporary, so the text is written out and the file closed at the end of
        // this statement, before the tool opens it. Binary mode keeps line ends as given.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string Contents(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The arguments go through the shell as they are, so a path with a space would fall apart into
    // two. Both output files are overwritten by the next run, which is why their contents are read
    // into the Outcome here.
    Outcome Run(const std::string& arguments) const {
        const fs::path out = folder / "stdout";
        const fs::path err = folder / "stderr";
        const std::string command =
            std::string(KSTOOL_PATH) + " " + arguments + " >" + out.string() + " 2>" + err.string();
        const int status = std::system(command.c_str());
        // -1 stands for a tool that did not exit by itself, for example one ended by a signal, so
        // it cannot be taken for a real exit code.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents(out), Contents(err)};
    }

    fs::path folder;
};

// The form that fmt has to produce, down to the leading space, the tabs and the missing newline at
// the end. It holds the odd cases too: escaped quotes, a key without a value beside one with an
// empty string, an entry with neither key nor value, and an empty block.
const std::string canonical = " {\n"
                              "\t\"type\":\"Test.Level\",\n"
                              "\t\"name\":\"a \\\"b\\\" \\\\\",\n"
                              "\t\"none\":,\n"
                              "\t\"list\":{\n\t\t\"1\",\n\t\t:,\n\t\t{\n\t\t\t\n\t\t}\n\t},\n"
                              "\t\"empty\":\"\"\n"
                              "}";

TEST_F(KsToolTest, FmtGivesACanonicalFileBackByteForByte) {
    const fs::path path = File("level.ks", canonical);
    const Outcome outcome = Run("fmt " + path.string());
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(outcome.out, canonical);
    EXPECT_EQ(outcome.err, "");
}

TEST_F(KsToolTest, FmtRewritesLenientTextAndASecondRunChangesNothing) {
    // The same content as the canonical text, but with a comment, CRLF line ends, bare words and
    // loose spaces, all of which have to vanish.
    const fs::path path =
        File("messy.ks", "// header\r\n{ type: Test.Level ,\r\n name:\"a \\\"b\\\" \\\\\" ,none:, list:{1,:,{}},"
                         "\"empty\":\"\"}\n");
    Outcome outcome = Run("fmt " + path.string());
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(outcome.out, canonical);

    outcome = Run("fmt --in-place " + path.string());
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(Contents(path), canonical);
    // Comparing the contents alone would miss a rewrite with equal text; the write time shows it.
    const auto written = fs::last_write_time(path);
    EXPECT_EQ(Run("fmt --in-place " + path.string()).code, 0);
    EXPECT_EQ(Contents(path), canonical);
    EXPECT_EQ(fs::last_write_time(path), written) << "a canonical file is not rewritten";
}

TEST_F(KsToolTest, CheckReportsEachProblemWithItsLine) {
    struct Case {
        std::string text;
        int code;
        std::string report;
    };
    const std::vector<Case> cases{
        {canonical + "\n", 0, ""},
        {"{\n\"a\":\"1\",\n\"b\":\"2\n}", 1, ":3: unterminated quote\n"},
        {"{\n\"a\":{\n\"b\":\"1\"\n", 1, ":3: unfinished entry\n"},
        {"{\n\"a\":\"1\"\n}\n}", 1, ":4: text after the outer block\n"},
        {"", 1, ":1: no opening brace\n"},
    };
    for (const Case& item : cases) {
        const fs::path path = File("check.ks", item.text);
        const Outcome outcome = Run("check " + path.string());
        EXPECT_EQ(outcome.code, item.code) << item.text;
        // A report starts with the path just as it was given to the tool; a file without problems
        // leaves the error output empty.
        EXPECT_EQ(outcome.err, item.report.empty() ? "" : path.string() + item.report) << item.text;
    }
}

// The text ends inside the block "b". Writing back what could be read would lose data, so the file
// must keep its bytes.
TEST_F(KsToolTest, DamagedFileIsNotRewrittenInPlace) {
    const std::string damaged = "{\"a\":\"1\",\"b\":{";
    const fs::path path = File("damaged.ks", damaged);
    const Outcome outcome = Run("fmt --in-place " + path.string());
    EXPECT_EQ(outcome.code, 1);
    EXPECT_NE(outcome.err.find("not rewritten"), std::string::npos);
    EXPECT_EQ(Contents(path), damaged);
}

TEST_F(KsToolTest, UsageAndUnreadableFilesFail) {
    EXPECT_EQ(Run("").code, 2);
    EXPECT_EQ(Run("fmt").code, 2);
    EXPECT_EQ(Run("check " + (folder / "missing.ks").string()).code, 2);
}

TEST_F(KsToolTest, EveryShippedContentFileChecksClean) {
    const fs::path content = fs::path(KMT_SOURCE_DIR) / "content";
    if (!fs::exists(content)) GTEST_SKIP() << "no content folder yet";
    for (const auto& item : fs::recursive_directory_iterator(content)) {
        if (!item.is_regular_file() || item.path().extension() != ".ks") continue;
        // The language list is a comma-separated list of names, not a key/value text.
        if (item.path() == content / "Languages" / "list.ks") continue;
        // The tool's report names file and line, so it is enough as the failure message.
        const Outcome outcome = Run("check " + item.path().string());
        EXPECT_EQ(outcome.code, 0) << outcome.err;
    }
}

} // namespace
